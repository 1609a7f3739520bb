#pragma once

#include <atomic>

namespace sansu {

class RecordsDatabase;

// Sends the sheets waiting in the machine's outbox to the server, oldest
// first. A sheet leaves the outbox only once the server has it, and the
// server keeps a sheet once even when it arrives twice (the program stopped
// between the two steps), so every sheet arrives exactly once. Stops at the
// first sheet the server does not take, or when `stop` is set.
struct SendResult {
    int sent = 0;
    bool allSent = false;
};
SendResult SendOutbox(RecordsDatabase& machine, RecordsDatabase& server, const std::atomic<bool>* stop = nullptr);

} // namespace sansu
