/*
 * Passes what the threads report on to the store's signals. Each report is a step that post queues
 * for the store's own thread; after detach nothing more is queued.
 */
#include "records/store_link.h"

#include "records/records_store.h"

namespace sansu {

template <class F>
void StoreLink::post(F step)
{
    // Held through the queueing too, so that detach cannot return while store_ is in use here.
    const std::lock_guard<std::mutex> lock(mutex_);
    if (store_)
        QMetaObject::invokeMethod(store_, [store = store_, step = std::move(step)] { step(store); },
                                  Qt::QueuedConnection);
}

void StoreLink::finishedOne()
{
    // fetch_sub returns the count before: 1 means none is left.
    if (pending.fetch_sub(1) == 1)
        post([](RecordsStore* store) { emit store->idleNow(); });
}

void StoreLink::keptOne(const SheetRecord& sheet)
{
    post([sheet](RecordsStore* store) { emit store->sheetKept(sheet); });
}

void StoreLink::tellOnce(RecordsNotice what, int count)
{
    const unsigned bit = 1u << static_cast<unsigned>(what);
    // fetch_or returns the old bits, so of two threads only one gets past.
    if (told_.fetch_or(bit) & bit)
        return;
    post([what, count](RecordsStore* store) { emit store->notice(what, count); });
}

void StoreLink::tellBest(const SheetRecord& sheet, const PersonalBest& best)
{
    post([sheet, best](RecordsStore* store) { emit store->personalBest(sheet, best); });
}

void StoreLink::detach()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    store_ = nullptr;
}

} // namespace sansu
