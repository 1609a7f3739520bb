// One classroom machine of the school at the bell, for the test beside it:
//   sansu_classroom_machine FOLDER CONNINFO CLASS NAME COUNT INTERVAL_MS
// grades COUNT sheets of the pupil NAME, one every INTERVAL_MS, into a
// records store on FOLDER with the school's server CONNINFO (its own
// classroom login), as Grade does: the sheet handed to the store on the
// window's thread. Prints "kept UID" as each is kept on the machine, then,
// once every sheet has left the machine (or a minute after the last),
// "waiting N" and "longest_hand_over_ms M" (how long a hand-over held the
// thread Grade runs on), and ends.
#include "records/records_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 7)
        return 2;
    const QString name = QString::fromLocal8Bit(argv[4]);
    const int count = std::atoi(argv[5]);
    const int interval = std::atoi(argv[6]);
    sansu::RecordsStore store({QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                               QString::fromLocal8Bit(argv[3])});
    QObject::connect(&store, &sansu::RecordsStore::sheetKept, [](const sansu::SheetRecord& s) {
        std::printf("kept %s\n", qUtf8Printable(s.uid));
        std::fflush(stdout);
    });
    int graded = 0;
    qint64 longest = 0;
    QTimer bell;
    QElapsedTimer sinceLast;
    QTimer drained;
    drained.setInterval(100);
    QObject::connect(&drained, &QTimer::timeout, [&] {
        if ((store.waitForIdle(0) && store.waitingForServer() == 0) || sinceLast.elapsed() > 60000)
            app.quit();
    });
    QObject::connect(&bell, &QTimer::timeout, [&] {
        QElapsedTimer handOver;
        handOver.start();
        store.record({.uid = QStringLiteral("%1-%2").arg(name).arg(graded),
                      .pupilKey = name,
                      .pupilName = name,
                      .form = QStringLiteral("Form3"),
                      .title = QStringLiteral("倍数、約数"),
                      .level = 1,
                      .operation = {},
                      .score = graded % 101,
                      .most = 100,
                      .seconds = 30,
                      .gradedAt = QDateTime::currentMSecsSinceEpoch(),
                      .version = QStringLiteral("test")});
        longest = std::max(longest, handOver.elapsed());
        if (++graded == count) {
            bell.stop();
            sinceLast.start();
            drained.start();
        }
    });
    bell.start(interval);
    app.exec();
    std::printf("waiting %d\nlongest_hand_over_ms %lld\n", store.waitingForServer(), static_cast<long long>(longest));
    std::fflush(stdout);
    return 0;
}
