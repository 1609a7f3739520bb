// A program that only records sheets, for the tests that kill it while it
// writes or run two of it at once:
//   sansu_records_writer FOLDER PREFIX COUNT [--wait]
// hands COUNT sheets (uids PREFIX-0, PREFIX-1, ...) to a records store on
// FOLDER, after a line on stdin when --wait is given, prints "kept UID" as
// each is kept and ends when all are.
#include "records/records_store.h"

#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const int count = std::atoi(argv[3]);
    if (argc > 4 && std::string(argv[4]) == "--wait") {
        std::string line;
        std::getline(std::cin, line);
    }
    sansu::RecordsStore store({QString::fromLocal8Bit(argv[1]), {}});
    int kept = 0;
    QObject::connect(&store, &sansu::RecordsStore::sheetKept, [&](const sansu::SheetRecord& s) {
        std::printf("kept %s\n", qUtf8Printable(s.uid));
        std::fflush(stdout);
        if (++kept == count)
            app.quit();
    });
    for (int n = 0; n < count; ++n)
        store.record({.uid = QStringLiteral("%1-%2").arg(prefix).arg(n),
                      .pupilKey = prefix,
                      .pupilName = prefix,
                      .form = QStringLiteral("Form3"),
                      .title = QStringLiteral("倍数、約数"),
                      .level = 1,
                      .operation = {},
                      .score = n % 101,
                      .most = 100,
                      .seconds = n,
                      .gradedAt = 1715000000000LL + n,
                      .version = QStringLiteral("test")});
    return count == 0 ? 0 : app.exec();
}
