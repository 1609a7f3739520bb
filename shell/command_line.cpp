#include "shell/command_line.h"

#include "records/csv_export.h"
#include "records/pupil_name.h"
#include "records/records_access.h"
#include "records/records_file.h"
#include "records/server_setting.h"
#include "shell/menu_page.h"
#include "shell/program.h"
#include "shell/records_view_loader.h"
#include "shell/worksheet_command.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <memory>

namespace sansu {
namespace {

struct Command {
    enum Kind { None, Export, Report, Wrong } kind = None;
    QString file;
    QString name;
};

Command Parse(int argc, char** argv)
{
    Command c;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(a, "--export-records") == 0 && hasValue && c.kind == Command::None) {
            c.kind = Command::Export;
            c.file = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strcmp(a, "--report") == 0 && hasValue && c.kind == Command::None) {
            c.kind = Command::Report;
            c.name = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strcmp(a, "-o") == 0 && hasValue && c.file.isEmpty()) {
            c.file = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strncmp(a, "--export-records", 16) == 0 || std::strcmp(a, "--report") == 0
                   || std::strcmp(a, "-o") == 0) {
            c.kind = Command::Wrong;
        }
    }
    if (c.kind == Command::None && !c.file.isEmpty())
        c.kind = Command::Wrong;
    if ((c.kind == Command::Export || c.kind == Command::Report) && c.file.isEmpty())
        c.kind = Command::Wrong;
    return c;
}

int Fail(const QString& why)
{
    std::fprintf(stderr, "sansu6: %s\n", why.toLocal8Bit().constData());
    return 1;
}

RecordsStore::Place Place() { return {RecordsFolder(), RecordsServerSetting()}; }

// One line for the sheets a read left out (rows changed inside the records).
void SayLeftOut(int leftOut)
{
    if (leftOut > 0)
        std::fprintf(stderr, "sansu6: %d sheet%s left out: %s values cannot be right (damaged inside the records)\n",
                     leftOut, leftOut == 1 ? " is" : "s are", leftOut == 1 ? "its" : "their");
}

int ExportAll(const QString& file)
{
    RecordsAccess access = OpenRecordsToRead(Place());
    if (!access.db)
        return Fail(access.error);
    const qint64 count = access.db->count();
    if (const QString error = ExportRecords(*access.db, file); !error.isEmpty())
        return Fail(error);
    SayLeftOut(access.db->leftOut());
    std::printf("sansu6: %lld sheets written to %s\n", static_cast<long long>(count - access.db->leftOut()),
                file.toLocal8Bit().constData());
    return 0;
}

int Report(const QString& typedName, const QString& file)
{
    RecordsAccess access = OpenRecordsToRead(Place());
    if (!access.db)
        return Fail(access.error);
    const QString key = PupilKey(typedName);
    const auto sheets = access.db->sheetsOf(key);
    if (!sheets)
        return Fail(QStringLiteral("cannot read the records: %1").arg(access.db->lastError()));
    SayLeftOut(access.db->leftOut());
    if (sheets->empty())
        return Fail(QStringLiteral("no sheets are kept for %1").arg(PupilShown(PupilName(typedName))));
    QString error;
    RecordsView* view = LoadRecordsView(&error);
    if (!view)
        return Fail(error);
    // The name as the pupil last typed it.
    const QString shown = PupilShown(sheets->back().pupilName);
    PupilHistory history;
    history.sheets = *sheets;
    history.leftOut = access.db->leftOut();
    error = view->writeReport({key, shown, MenuDrills()}, history, file);
    if (!error.isEmpty())
        return Fail(error);
    std::printf("sansu6: the report of %s is written to %s\n", shown.toLocal8Bit().constData(),
                file.toLocal8Bit().constData());
    return 0;
}

QString Usage()
{
    return QStringLiteral("usage: sansu6                            the drills, in a window\n"
                          "       sansu6 --export-records FILE.csv   every pupil's sheets as CSV\n"
                          "       sansu6 --report NAME -o FILE.pdf   one pupil's progress report\n"
                          "       ")
        + WorksheetUsage() + QLatin1Char('\n');
}

} // namespace

std::optional<int> RunCommandLine(int& argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        std::printf("%s", Usage().toLocal8Bit().constData());
        return 0;
    }
    QString error;
    if (const std::optional<WorksheetRequest> worksheets = ReadWorksheetRequest(arguments, &error)) {
        if (!error.isEmpty()) {
            std::fprintf(stderr, "sansu6: %s\n", error.toLocal8Bit().constData());
            return 2;
        }
        return RunWorksheetRequest(*worksheets, argc, argv);
    }
    const Command command = Parse(argc, argv);
    switch (command.kind) {
    case Command::None: return std::nullopt;
    case Command::Wrong: std::fprintf(stderr, "%s", Usage().toLocal8Bit().constData()); return 2;
    case Command::Export: {
        QCoreApplication app(argc, argv);
        app.setApplicationName(QStringLiteral("sansu6"));
        return ExportAll(command.file);
    }
    case Command::Report: {
        // The report is drawn, not shown: no display is needed.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        Program::configureApplication(app);
        return Report(command.name, command.file);
    }
    }
    return std::nullopt;
}

} // namespace sansu
