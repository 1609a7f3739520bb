/*
 * Turns the arguments into the exit status of one command, or into an empty optional when the
 * window is to open. Parsing comes first, then --help and --version, then the checks on how
 * options combine, and last the choice of the command. That last step leans on the checks before
 * it: by then at most one command is set, no option is given twice, and --report has its -o. Each
 * refusal goes through UsageError, so it ends with status 2.
 */
#include "shell/command_line.h"

#include "shell/app_info.h"
#include "shell/teacher_commands.h"
#include "shell/worksheet_command.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <memory>

namespace sansu {
namespace {

// The options of the toolkit itself, which it reads when the window opens
// (-platform offscreen, -style fusion, ...): accepted, not listed.
const char* const kToolkitOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                                "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                                "display", "geometry", "style", "stylesheet", "qmljsdebugger",
                                                "title", "name", "visual"};
// These take no value, so a word after one of them counts as a stray argument: "-reverse abc" is
// refused because of "abc".
const char* const kToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// A value name that is not empty is what makes the parser expect a value after the option; the
// same name stands for that value in the help.
QCommandLineOption Valued(const char* name, const char* description, const char* value)
{
    return {QString::fromLatin1(name), QString::fromUtf8(description), QString::fromLatin1(value)};
}

// The options serve twice: addTo registers them with the parser, and RunCommandLine later passes
// the same members to isSet and value, so that no option name is spelled a second time there.
struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Shows the program's version.")};
    QCommandLineOption exportRecords = Valued("export-records",
                                              "Writes every pupil's sheets (of one class with --class) to "
                                              "<file.csv>: UTF-8, one row per sheet. With a school server, read "
                                              "through the teacher's connection.",
                                              "file.csv");
    QCommandLineOption report = Valued("report",
                                       "Writes the progress report of the pupil <name> (of this machine's class, "
                                       "or of --class) as a PDF file, named with -o.",
                                       "name");
    QCommandLineOption inClass = Valued("class", "The class of --export-records or --report (the class without a "
                                                 "name: \"\").",
                                        "class");
    QCommandLineOption worksheets = Valued("worksheets",
                                           "Prints worksheets of the drill <FormN> and their answer keys (to the "
                                           "default printer, or to the PDF file -o names).",
                                           "FormN");
    QCommandLineOption level = Valued("level", "The level of --worksheets: 1, 2 or 3.", "level");
    QCommandLineOption operation = Valued("operation", "The operation of --worksheets, by name or number.",
                                          "operation");
    QCommandLineOption count = Valued("count", "How many different worksheets (1 to 1000).", "n");
    QCommandLineOption names = Valued("names", "One worksheet for each name of <file> (UTF-8, one a line).", "file");
    QCommandLineOption sheet = Valued("sheet", "Draws the worksheet of <number> again.", "number");
    QCommandLineOption paper = Valued("paper", "The paper of --worksheets: a4 or b5.", "paper");
    QCommandLineOption output = Valued("o", "The file --report or --worksheets writes.", "file.pdf");
    // Takes no value, unlike the other commands that do something for one name or file: the
    // password does not appear among the arguments.
    QCommandLineOption setTeacherPassword{
        QStringLiteral("set-teacher-password"),
        QStringLiteral("Asks twice for the teacher's password, without showing it, and keeps its hash: in the "
                       "system's settings file when run as root, else in this user's.")};
    QCommandLineOption serverSetupSql{QStringLiteral("server-setup-sql"),
                                      QStringLiteral("Prints the SQL that sets up a school's PostgreSQL server: "
                                                     "tables, roles, grants and functions.")};

    // The options of which only one may be given. --help and --version are not among them, as they
    // are answered before the commands are counted. The pointers lead into this object and are
    // good only as long as it lives.
    std::vector<const QCommandLineOption*> commands() const
    {
        return {&exportRecords, &report, &worksheets, &setTeacherPassword, &serverSetupSql};
    }
    // The options that are refused without --worksheets and handed on with it. -o is left out
    // because --report takes it too; it has a check and a hand-over of its own.
    std::vector<const QCommandLineOption*> ofWorksheets() const
    {
        return {&level, &operation, &count, &names, &sheet, &paper};
    }
    void addTo(QCommandLineParser& parser) const
    {
        // A new option must be added to this list as well as declared above: the parser refuses a
        // name it was not given as unknown.
        for (const QCommandLineOption* o : {&help, &version, &exportRecords, &report, &inClass, &worksheets, &level,
                                            &operation, &count, &names, &sheet, &paper, &output, &setTeacherPassword,
                                            &serverSetupSql})
            parser.addOption(*o);
        for (const char* name : kToolkitOptionsWithValue) {
            // The value name makes the parser take the next word as well. Without it, "-platform
            // offscreen" would leave "offscreen" as a positional argument, which RunCommandLine
            // refuses.
            QCommandLineOption o(QLatin1String(name), QString(), QStringLiteral("value"));
            o.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(o);
        }
        for (const char* name : kToolkitFlags) {
            QCommandLineOption o{QString::fromLatin1(name)};
            o.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(o);
        }
    }
};

// One line, as every refusal of the command line is.
int UsageError(const QString& why)
{
    // The converted bytes are a temporary that lives until the end of this statement, long enough
    // for the call to print them.
    std::fprintf(stderr, "sansu6: %s (usage: sansu6 --help)\n", why.toLocal8Bit().constData());
    return 2;
}

// The toolkit's options, then the commands as they are written.
QString HelpText(const QCommandLineParser& parser, int& argc, char** argv)
{
    // The parser names the program from the application's arguments.
    const QCoreApplication app(argc, argv);
    return parser.helpText()
         + QStringLiteral("\nCommands:\n"
                          "  sansu6                                   the drills, in a window\n"
                          "  sansu6 --export-records FILE.csv [--class CLASS]\n"
                          "  sansu6 --report NAME -o FILE.pdf [--class CLASS]\n"
                          "  sansu6 --set-teacher-password\n"
                          "  sansu6 --server-setup-sql\n"
                          "  ")
         + WorksheetUsage() + QLatin1Char('\n');
}

// The worksheet command's options as its own reader takes them, each once.
int RunWorksheets(const QCommandLineParser& parser, const Options& o, int& argc, char** argv)
{
    // The list is written afresh from the parsed values, each as a word of its own: "--level=2
    // --worksheets Form5" becomes "--worksheets Form5 --level 2". The reader thus meets one
    // spelling and one order, whatever was typed.
    QStringList arguments{QStringLiteral("--worksheets"), parser.value(o.worksheets)};
    for (const QCommandLineOption* option : o.ofWorksheets())
        if (parser.isSet(*option))
            arguments << QStringLiteral("--") + option->names().first() << parser.value(*option);
    if (parser.isSet(o.output))
        arguments << QStringLiteral("-o") << parser.value(o.output);
    QString error;
    // Only the form of the options was checked so far; whether a level or a count makes sense is
    // left to this reader.
    const std::optional<WorksheetRequest> request = ReadWorksheetRequest(arguments, &error);
    // An error text refuses the request even if the reader returned one.
    if (!request || !error.isEmpty())
        return UsageError(error);
    return RunWorksheetRequest(*request, argc, argv);
}

} // namespace

// The order of the steps decides which answer wins. An unknown option is refused even beside
// --help, while --help beside two commands still prints the help, since the commands are counted
// only afterwards.
std::optional<int> RunCommandLine(int& argc, char** argv)
{
    // The window's start is not slowed by reading no arguments.
    if (argc <= 1)
        return std::nullopt;
    QStringList arguments;
    // The program's own name goes in too: parse() skips the first entry, so without it the first
    // real argument would be lost.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    // -o, -platform, -style: one dash, one name, as the toolkit reads them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("%1: arithmetic drills for sixth graders. Without a command it opens its window; each "
                       "command runs without a display.")
            .arg(AppTitle()));
    const Options o;
    o.addTo(parser);
    // parse() only reports a failure, where process() would print and end the program itself; it
    // also needs no application object, and none exists yet.
    if (!parser.parse(arguments))
        return UsageError(parser.errorText());
    // No command takes a bare word, so a forgotten dash or an unquoted space in a name ends here:
    // "--report Ann Lee" is refused for "Lee".
    if (!parser.positionalArguments().isEmpty())
        return UsageError(QStringLiteral("unknown argument: %1").arg(parser.positionalArguments().first()));
    if (parser.isSet(o.help)) {
        // The text is passed as an argument to "%s", so that a percent sign in it is printed and
        // not read as a format.
        std::printf("%s", HelpText(parser, argc, argv).toLocal8Bit().constData());
        return 0;
    }
    if (parser.isSet(o.version)) {
        std::printf("sansu6 %d.%d.%d\n", kVersionMajor, kVersionMinor, kVersionRevision);
        return 0;
    }
    // isSet counts a command once however often it is given: "--report A --report B" makes 1 here
    // and is refused by the next check instead.
    int commands = 0;
    for (const QCommandLineOption* c : o.commands())
        commands += parser.isSet(*c) ? 1 : 0;
    if (commands > 1)
        return UsageError(QStringLiteral("one command at a time"));
    // optionNames() has one entry for each time an option was met, so "--level 1 --level 2" lists
    // "level" twice. Without this check value() would quietly take the last one. The toolkit's
    // options are held to the same rule.
    for (const QString& name : parser.optionNames())
        if (parser.optionNames().count(name) > 1)
            return UsageError(QStringLiteral("%1%2 is given more than once")
                                  .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
    const bool worksheets = parser.isSet(o.worksheets);
    const bool report = parser.isSet(o.report);
    if (parser.isSet(o.output) && !report && !worksheets)
        return UsageError(QStringLiteral("-o belongs to --report or --worksheets"));
    if (parser.isSet(o.inClass) && !report && !parser.isSet(o.exportRecords))
        return UsageError(QStringLiteral("--class belongs to --export-records or --report"));
    for (const QCommandLineOption* option : o.ofWorksheets())
        if (parser.isSet(*option) && !worksheets)
            return UsageError(QStringLiteral("--%1 belongs to --worksheets").arg(option->names().first()));
    // Only --report insists on a file; --worksheets without -o goes to the default printer.
    if (report && !parser.isSet(o.output))
        return UsageError(QStringLiteral("--report needs -o FILE.pdf"));

    // Keeps two cases apart: no --class gives an empty optional, while --class "" gives an empty
    // text, the class without a name. Passing the bare value would make them the same.
    const std::optional<QString> inClass =
        parser.isSet(o.inClass) ? std::optional<QString>(parser.value(o.inClass)) : std::nullopt;
    if (parser.isSet(o.exportRecords)) {
        // This command is not handed argc and argv, so the application object is made here and
        // lives until the command has returned.
        const QCoreApplication app(argc, argv);
        // Set outright, because Qt otherwise takes the name from the executable, which changes
        // when the file is renamed.
        QCoreApplication::setApplicationName(QStringLiteral("sansu6"));
        return ExportRecordsCommand(parser.value(o.exportRecords), inClass);
    }
    if (report)
        return ReportCommand(parser.value(o.report), parser.value(o.output), inClass, argc, argv);
    if (worksheets)
        return RunWorksheets(parser, o, argc, argv);
    if (parser.isSet(o.setTeacherPassword))
        return SetTeacherPasswordCommand();
    if (parser.isSet(o.serverSetupSql))
        return ServerSetupSqlCommand();
    // Only the toolkit's own options: the window opens with them.
    return std::nullopt;
}

} // namespace sansu
