#pragma once

#include "records/personal_best.h"
#include "records/sheet_record.h"

#include <atomic>
#include <mutex>

namespace sansu {

class RecordsStore;
enum class RecordsNotice;

// What the records store's threads share with the store: counts, and the
// way to its signals. Each thread holds it, so that the server's thread,
// should the end of the program not wait for it, never touches a store that
// is gone: what it says then goes nowhere.
struct StoreLink {
    explicit StoreLink(RecordsStore* store)
        : store_(store)
    {
    }

    // Set when the store ends: no new work is begun.
    std::atomic<bool> closing{false};
    // Sheets and sends handed in and not yet tried (see waitForIdle).
    std::atomic<int> pending{0};
    // Sheets in the machine's outbox.
    std::atomic<int> waiting{0};
    // Readable once the store ends, so that every wait for the server ends with it.
    int wake = -1;
    // Held while a thread closes its connection to the records file: the
    // connection closed last takes the file's log into the file and removes
    // it, which neither does when both close at the same moment.
    std::mutex fileClosing;

    // From either thread: one piece of work is done; a sheet is kept; the
    // pupil is told, once of each kind (`count`: see RecordsStore::notice);
    // the pupil's sheet beats their own best.
    void finishedOne();
    void keptOne(const SheetRecord& sheet);
    void tellOnce(RecordsNotice what, int count = 0);
    void tellBest(const SheetRecord& sheet, const PersonalBest& best);
    // The store is going: nothing more reaches it.
    void detach();

private:
    template <class F>
    void post(F step);

    std::mutex mutex_;
    RecordsStore* store_;
    std::atomic<unsigned> told_{0};
};

} // namespace sansu
