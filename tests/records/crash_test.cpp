// Real processes: one killed (SIGKILL) while it writes, again and again; two
// writing at the same moment.
#include "records/records_file.h"

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sansu::test {
namespace {

// Starts the separate records writer, which prints a line for each sheet it has kept, and checks
// those lines against the records file afterwards. ReadKept() collects the printed uids; one test
// kills writers in the middle of their work, the other lets two run side by side on one folder.
// The file is opened here only once the writers have ended. With `wait` the writer holds back
// until a line arrives on its standard input. The process belongs to `parent`.
QProcess* StartWriter(const QString& folder, const QString& prefix, int count, bool wait, QObject* parent)
{
    auto* p = new QProcess(parent);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args{folder, prefix, QString::number(count)};
    if (wait)
        args << QStringLiteral("--wait");
    p->start(QStringLiteral(SANSU_RECORDS_WRITER), args);
    EXPECT_TRUE(p->waitForStarted(30000));
    return p;
}

// The uids the writer has said it kept, reading until there are `atLeast`.
QStringList ReadKept(QProcess& p, int atLeast)
{
    QStringList kept;
    while (kept.size() < atLeast) {
        // Waits for whole lines, so a uid is not cut in two. Thirty seconds of silence or the end
        // of the process gives back what has come so far.
        while (!p.canReadLine())
            if (!p.waitForReadyRead(30000))
                return kept;
        const QString line = QString::fromUtf8(p.readLine()).trimmed();
        if (line.startsWith(QLatin1String("kept ")))
            kept << line.mid(5);
    }
    return kept;
}

TEST(RecordsCrash, AWriterKilledAgainAndAgainLosesNoKeptSheetAndLeavesASoundFile)
{
    QTemporaryDir folder;
    QObject owner;
    QSet<QString> kept;
    constexpr int kRuns = 12;
    for (int run = 0; run < kRuns; ++run) {
        QProcess* writer = StartWriter(folder.path(), QStringLiteral("run%1").arg(run), 500, false, &owner);
        // Killed after a different number of kept sheets each time, with
        // more of them on their way.
        const QStringList said = ReadKept(*writer, 1 + run % 4);
        // Between 1 and 4 sheets: run 5 waits for 1 + 5 % 4 = 2. Fewer means the writer stopped by
        // itself.
        ASSERT_EQ(said.size(), 1 + run % 4) << "run " << run;
        writer->kill();
        ASSERT_TRUE(writer->waitForFinished(30000));
        // Lines printed before the kill but not yet read count as kept too. The 500 is only an
        // upper limit; the ended process stops the reading.
        for (const QString& uid : said + ReadKept(*writer, 500))
            kept.insert(uid);
    }

    const FileOpening opened = OpenRecordsFile(folder.path());
    ASSERT_TRUE(opened.opening.db) << opened.opening.error.toStdString();
    // A kill must not look like damage: the same file has to open again, with no fresh one in its
    // place.
    EXPECT_TRUE(opened.movedAsideTo.isEmpty());
    EXPECT_EQ(opened.opening.db->integrityCheck(), QStringLiteral("ok"));
    QSet<QString> stored;
    opened.opening.db->forEachSheet([&stored](const SheetRecord& s) { stored.insert(s.uid); });
    // Checked in this direction only, because a sheet may be stored and its writer killed before
    // the line is printed.
    for (const QString& uid : kept)
        EXPECT_TRUE(stored.contains(uid)) << uid.toStdString() << " was kept and is lost";
}

TEST(RecordsCrash, TwoCopiesGradingAtOnceKeepEverySheet)
{
    QTemporaryDir folder;
    QObject owner;
    constexpr int kSheets = 25;
    QProcess* first = StartWriter(folder.path(), QStringLiteral("first"), kSheets, true, &owner);
    QProcess* second = StartWriter(folder.path(), QStringLiteral("second"), kSheets, true, &owner);
    // Sent once both processes have started, so that they open the file and write at about the
    // same time.
    for (QProcess* p : {first, second})
        p->write("go\n");
    for (QProcess* p : {first, second}) {
        EXPECT_EQ(ReadKept(*p, kSheets).size(), kSheets);
        ASSERT_TRUE(p->waitForFinished(30000));
        EXPECT_EQ(p->exitCode(), 0);
    }
    const FileOpening opened = OpenRecordsFile(folder.path());
    ASSERT_TRUE(opened.opening.db);
    // The prefixes differ, so no uid of one writer can be taken for a repeat of the other's: 2 *
    // 25 = 50.
    EXPECT_EQ(opened.opening.db->count(), 2 * kSheets);
    EXPECT_EQ(opened.opening.db->integrityCheck(), QStringLiteral("ok"));
}

} // namespace
} // namespace sansu::test
