#pragma once

#include <atomic>
#include <thread>
#include <vector>

namespace sansu::test {

// A server on 127.0.0.1 that accepts every connection and never answers, like
// a print server that hangs. It runs on a thread of its own, so it accepts
// even while the test's thread is held up. Stopping it (or destroying it)
// closes every connection, and whoever waited on one gets an error.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    int port() const { return port_; }
    int connections() const { return connections_.load(); }
    void stop();

private:
    void run();

    int listener_ = -1;
    int port_ = 0;
    std::atomic<int> connections_{0};
    std::atomic<bool> stopping_{false};
    std::vector<int> accepted_;
    std::thread thread_;
};

} // namespace sansu::test
