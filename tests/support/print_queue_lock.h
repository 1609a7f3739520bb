#pragma once

#include <QDir>
#include <QLockFile>

namespace sansu::test {

// The test queues are shared by every test process of a run, and ctest runs
// them side by side: a test that cancels every job of a queue it leaves, or
// looks for the newest file the PDF printer wrote, must not meet another's
// jobs. Held for as long as it lives; a lock left by a process that died is
// taken over.
class PrintQueueLock {
public:
    PrintQueueLock()
        : file_(QDir::temp().filePath(QStringLiteral("sansu-test-print-queues.lock")))
    {
        file_.setStaleLockTime(0); // only a dead holder's lock is stale, however long a test prints
        file_.lock();
    }

private:
    QLockFile file_;
};

} // namespace sansu::test
