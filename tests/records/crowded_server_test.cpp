// A school's machines share the connections its server allows: forty
// stores against a server that takes far fewer at once all deliver their
// sheets, since each connects when it has something to send and lets go
// when it has had nothing to do for a while.
#include "test_databases.h"

#include "records/records_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <mutex>

namespace sansu::test {
namespace {

// What the stores' threads say in the log.
std::mutex SaidMutex;
QStringList Said;

void Hear(QtMsgType, const QMessageLogContext&, const QString& message)
{
    const std::lock_guard<std::mutex> lock(SaidMutex);
    Said << message;
}

TEST(CrowdedServer, FortyMachinesOnAServerOfFiveConnectionsAllDeliver)
{
    SANSU_NEED_TEST_SERVER(shared);
    constexpr int kMachines = 40;
    constexpr int kSheets = 3;
    // Superusers (the tests' role) get no connection of the five held back.
    OwnServer server({QStringLiteral("max_connections = 5"), QStringLiteral("superuser_reserved_connections = 0")});
    ASSERT_TRUE(server.running()) << "tools/start_postgres.sh could not make a server";

    // A lesson's pace made quicker: a connection without work goes after a
    // fifth of a second, a refused machine tries again within a second.
    RecordsStore::Timing timing;
    timing.idleCloseMs = 200;
    timing.firstRetryMs = 50;
    timing.mostRetryMs = 1000;
    std::vector<std::unique_ptr<QTemporaryDir>> folders;
    std::vector<std::unique_ptr<RecordsStore>> machines;
    QStringList expected;
    Said.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Hear);
    for (int m = 0; m < kMachines; ++m) {
        folders.push_back(std::make_unique<QTemporaryDir>());
        machines.push_back(std::make_unique<RecordsStore>(
            RecordsStore::Place{folders.back()->path(), server.connectionString()}, timing));
        for (int n = 0; n < kSheets; ++n) {
            const SheetRecord sheet = MakeSheet(m * kSheets + n);
            machines.back()->record(sheet);
            expected << sheet.uid;
        }
    }
    QElapsedTimer waited;
    waited.start();
    const auto allSent = [&machines] {
        return std::all_of(machines.begin(), machines.end(),
                           [](const auto& store) { return store->waitForIdle(0) && store->waitingForServer() == 0; });
    };
    while (!allSent() && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    machines.clear();
    qInstallMessageHandler(previous);

    EXPECT_TRUE(Said.filter(QStringLiteral("too many clients")).size() > 0)
        << "the server never turned a machine away: the test shows nothing";
    expected.sort();
    const QStringList arrived = UidsOnServer(server.connectionString());
    EXPECT_EQ(arrived.size(), expected.size()) << "sheets on the server";
    EXPECT_TRUE(arrived == expected) << "each sheet once";
}

} // namespace
} // namespace sansu::test
