/*
 * Carries out the command-line tasks: the CSV export, one pupil's PDF report, setting the
 * teacher's password and printing the set-up SQL. Each runs straight through and leaves at the
 * first failure by way of Fail(), so its status 0 is reached only when every step has worked.
 * Export and report begin alike: they check the class, open the records for reading, and tell on
 * stderr how many sheets were left out.
 */
#include "shell/teacher_commands.h"

#include "records/class_name.h"
#include "records/csv_export.h"
#include "records/pupil_name.h"
#include "records/records_access.h"
#include "records/server_setup_sql.h"
#include "shell/login_hash.h"
#include "shell/menu_page.h"
#include "shell/program.h"
#include "shell/records_view_loader.h"
#include "shell/teacher_password.h"
#include "shell/terminal_secret.h"

#include <QApplication>
#include <cstdio>
#include <unistd.h>

namespace sansu {
namespace {

// Gives back the failing exit status, so that a command can print its reason and end in one return
// statement.
int Fail(const QString& why)
{
    std::fprintf(stderr, "sansu6: %s\n", why.toLocal8Bit().constData());
    return 1;
}

// One line for the sheets a read left out (rows changed inside the records).
void SayLeftOut(int leftOut)
{
    // The wording follows the number: 1 gives "1 sheet is left out: its values", 3 gives "3 sheets
    // are left out: their values". Nothing is printed for 0.
    if (leftOut > 0)
        std::fprintf(stderr, "sansu6: %d sheet%s left out: %s values cannot be right (damaged inside the records)\n",
                     leftOut, leftOut == 1 ? " is" : "s are", leftOut == 1 ? "its" : "their");
}

// The class a command names, checked as the setting is; else this machine's.
std::optional<QString> ClassOf(const std::optional<QString>& given, QString* refusal)
{
    // Without a given class the refusal stays untouched and the result is empty. The export passes
    // that emptiness on, while the report puts this machine's class in its place.
    if (!given)
        return std::nullopt;
    const ClassSetting checked = CheckedClass(*given, QStringLiteral("--class"));
    *refusal = checked.refusal;
    // The name is returned even when the class is refused, so callers must look at the refusal
    // before they use it.
    return checked.name;
}

} // namespace

int ExportRecordsCommand(const QString& file, const std::optional<QString>& className)
{
    QString refusal;
    const std::optional<QString> inClass = ClassOf(className, &refusal);
    if (!refusal.isEmpty())
        return Fail(refusal);
    RecordsAccess access = OpenRecordsToRead(RecordsPlacesFromSettings());
    if (!access.db)
        return Fail(access.error);
    qint64 written = 0;
    // An empty text means success; only then is the number in `written` reported.
    if (const QString error = ExportRecords(*access.db, file, inClass, &written); !error.isEmpty())
        return Fail(error);
    SayLeftOut(access.db->leftOut());
    std::printf("sansu6: %lld sheets written to %s\n", static_cast<long long>(written), file.toLocal8Bit().constData());
    return 0;
}

int ReportCommand(const QString& typedName, const QString& file, const std::optional<QString>& className, int& argc,
                  char** argv)
{
    // The report is drawn, not shown: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform has to be settled by now, because QApplication loads its platform plugin while
    // it is constructed. A value the user has set in the environment is kept.
    QApplication app(argc, argv);
    Program::configureApplication(app);
    QString refusal;
    const RecordsPlaces places = RecordsPlacesFromSettings();
    const QString inClass = ClassOf(className, &refusal).value_or(places.machine.className);
    if (!refusal.isEmpty())
        return Fail(refusal);
    RecordsAccess access = OpenRecordsToRead(places);
    if (!access.db)
        return Fail(access.error);
    // The records are searched by this key, not by the name as typed; the typed name serves only
    // for the message when nothing is found.
    const QString key = PupilKey(typedName);
    // No result means the read failed, and an empty list means the pupil has no sheets in this
    // class; the two end with different messages.
    const auto sheets = access.db->sheetsOf(key, RecordsDatabase::Table::Sheets, inClass);
    if (!sheets)
        return Fail(QStringLiteral("cannot read the records: %1").arg(access.db->lastError()));
    SayLeftOut(access.db->leftOut());
    if (sheets->empty())
        return Fail(QStringLiteral("no sheets are kept for %1 of %2")
                        .arg(PupilShown(PupilName(typedName)), ClassShown(inClass)));
    QString error;
    RecordsView* view = LoadRecordsView(&error);
    if (!view)
        return Fail(error);
    // The name as the pupil last typed it.
    const QString shown = PupilShown(sheets->back().pupilName);
    PupilHistory history;
    history.sheets = *sheets;
    // The count goes into the history as well, so the report is given it besides the line on
    // stderr.
    history.leftOut = access.db->leftOut();
    error = view->writeReport({key, shown, MenuDrills()}, history, file);
    if (!error.isEmpty())
        return Fail(error);
    std::printf("sansu6: the report of %s is written to %s\n", shown.toLocal8Bit().constData(),
                file.toLocal8Bit().constData());
    return 0;
}

int SetTeacherPasswordCommand()
{
    // Refused before anything is asked, so a piped password is never read.
    if (!isatty(STDIN_FILENO))
        return Fail(QStringLiteral("--set-teacher-password reads the password from a terminal, where it is not "
                                   "shown; standard input is not one"));
    std::string hash;
    {
        Secret password;
        Secret again;
        AskSecretOnTerminal("teacher's password: ", password);
        AskSecretOnTerminal("the same again: ", again);
        if (password.text() != again.text())
            return Fail(QStringLiteral("the two passwords differ; nothing is changed"));
        // bytes.size() is the room in the buffer and password.size the length typed. An entry that
        // did not fit is turned down here, before a shortened password could be hashed.
        if (!password.complete)
            return Fail(QStringLiteral("a password may be at most %1 bytes long; nothing is changed")
                            .arg(password.bytes.size()));
        if (password.size == 0)
            return Fail(QStringLiteral("the password is empty; nothing is changed"));
        hash = HashPassword(password.text());
    } // the password's buffers are wiped here
    // HashPassword() reports failure by an empty text. Returning here leaves the settings files
    // untouched.
    if (hash.empty())
        return Fail(QStringLiteral("not enough memory to make the password's hash; nothing is changed"));
    std::string keptIn;
    // The effective user decides, so a run under sudo writes the system-wide file and an ordinary
    // run the user's own.
    const std::string error = KeepTeacherHash(hash, DefaultTeacherPasswordFiles(), geteuid() == 0, &keptIn);
    if (!error.empty())
        return Fail(QString::fromStdString(error) + QStringLiteral("; nothing is changed"));
    std::printf("sansu6: the teacher's password is set (its hash is kept in %s)\n", keptIn.c_str());
    return 0;
}

int ServerSetupSqlCommand()
{
    const QByteArray sql = ServerSetupSql().toUtf8();
    // Standard output is buffered, so a full disk or a closed pipe may show only at the flush;
    // success needs both the full byte count and a clean flush.
    return std::fwrite(sql.constData(), 1, static_cast<std::size_t>(sql.size()), stdout)
                   == static_cast<std::size_t>(sql.size())
                && std::fflush(stdout) == 0
             ? 0
             : Fail(QStringLiteral("cannot write the SQL to standard output"));
}

} // namespace sansu
