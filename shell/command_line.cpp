#include "shell/command_line.h"

#include "shell/app_info.h"
#include "shell/teacher_commands.h"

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
const char* const kToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Shows the program's version.")};
    QCommandLineOption exportRecords{QStringLiteral("export-records"),
                                     QStringLiteral("Writes every pupil's sheets (of one class with --class) to "
                                                    "<file.csv>: UTF-8, one row per sheet. With a school server, "
                                                    "read through the teacher's connection."),
                                     QStringLiteral("file.csv")};
    QCommandLineOption report{QStringLiteral("report"),
                              QStringLiteral("Writes the progress report of the pupil <name> (of this machine's "
                                             "class, or of --class) as a PDF file, named with -o."),
                              QStringLiteral("name")};
    QCommandLineOption output{QStringLiteral("o"), QStringLiteral("The file --report writes."),
                              QStringLiteral("file.pdf")};
    QCommandLineOption inClass{QStringLiteral("class"),
                               QStringLiteral("The class of --export-records or --report (the class without a "
                                              "name: \"\")."),
                               QStringLiteral("class")};
    QCommandLineOption setTeacherPassword{
        QStringLiteral("set-teacher-password"),
        QStringLiteral("Asks twice for the teacher's password, without showing it, and keeps its hash: in the "
                       "system's settings file when run as root, else in this user's.")};
    QCommandLineOption serverSetupSql{QStringLiteral("server-setup-sql"),
                                      QStringLiteral("Prints the SQL that sets up a school's PostgreSQL server: "
                                                     "tables, roles, grants and functions.")};

    void addTo(QCommandLineParser& parser)
    {
        for (const QCommandLineOption* o :
             {&help, &version, &exportRecords, &report, &output, &inClass, &setTeacherPassword, &serverSetupSql})
            parser.addOption(*o);
        for (const char* name : kToolkitOptionsWithValue) {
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

int UsageError(const QString& why)
{
    std::fprintf(stderr, "sansu6: %s\nusage: see sansu6 --help\n", why.toLocal8Bit().constData());
    return 2;
}

QString HelpText(QCommandLineParser& parser, int& argc, char** argv)
{
    // The parser names the program from the application's arguments.
    const QCoreApplication app(argc, argv);
    return parser.helpText();
}

} // namespace

std::optional<int> RunCommandLine(int& argc, char** argv)
{
    // The window's start is not slowed by reading no arguments.
    if (argc <= 1)
        return std::nullopt;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    // -o, -platform, -style: one dash, one name, as the toolkit reads them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("%1: arithmetic drills for sixth graders. Without a command it opens its window; each "
                       "command runs without a display.")
            .arg(AppTitle()));
    Options o;
    o.addTo(parser);
    if (!parser.parse(arguments))
        return UsageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return UsageError(QStringLiteral("unknown argument: %1").arg(parser.positionalArguments().first()));
    if (parser.isSet(o.help)) {
        std::printf("%s", HelpText(parser, argc, argv).toLocal8Bit().constData());
        return 0;
    }
    if (parser.isSet(o.version)) {
        std::printf("sansu6 %d.%d.%d\n", kVersionMajor, kVersionMinor, kVersionRevision);
        return 0;
    }
    int commands = 0;
    for (const QCommandLineOption* c : {&o.exportRecords, &o.report, &o.setTeacherPassword, &o.serverSetupSql})
        commands += parser.isSet(*c) ? 1 : 0;
    if (commands > 1)
        return UsageError(QStringLiteral("one command at a time"));
    for (const QCommandLineOption* c : {&o.exportRecords, &o.report, &o.output, &o.inClass})
        if (parser.values(*c).size() > 1)
            return UsageError(QStringLiteral("--%1 is given more than once").arg(c->names().last()));
    const std::optional<QString> inClass =
        parser.isSet(o.inClass) ? std::optional<QString>(parser.value(o.inClass)) : std::nullopt;
    if (parser.isSet(o.output) && !parser.isSet(o.report))
        return UsageError(QStringLiteral("-o belongs to --report"));
    if (inClass && !parser.isSet(o.report) && !parser.isSet(o.exportRecords))
        return UsageError(QStringLiteral("--class belongs to --export-records or --report"));
    if (parser.isSet(o.report) && !parser.isSet(o.output))
        return UsageError(QStringLiteral("--report needs -o FILE.pdf"));

    if (parser.isSet(o.exportRecords)) {
        const QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("sansu6"));
        return ExportRecordsCommand(parser.value(o.exportRecords), inClass);
    }
    if (parser.isSet(o.report))
        return ReportCommand(parser.value(o.report), parser.value(o.output), inClass, argc, argv);
    if (parser.isSet(o.setTeacherPassword))
        return SetTeacherPasswordCommand();
    if (parser.isSet(o.serverSetupSql))
        return ServerSetupSqlCommand();
    // Only the toolkit's own options: the window opens with them.
    return std::nullopt;
}

} // namespace sansu
