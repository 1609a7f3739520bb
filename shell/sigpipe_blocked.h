#pragma once

#include <csignal>
#include <ctime>
#include <pthread.h>

namespace sansu {

// Writing to a connection the other end has just closed (an X server that
// cut a client off during a reset, for one) raises SIGPIPE, which ends the
// process without a word. Blocked on this thread while this lasts; one
// raised meanwhile is taken away before it is unblocked again. A thread that
// had it blocked already keeps it as it was.
class SigpipeBlocked {
public:
    SigpipeBlocked()
    {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_, &before_);
    }
    ~SigpipeBlocked()
    {
        if (sigismember(&before_, SIGPIPE))
            return;
        const timespec now{0, 0};
        while (sigtimedwait(&pipe_, nullptr, &now) == SIGPIPE) {
        }
        pthread_sigmask(SIG_SETMASK, &before_, nullptr);
    }
    SigpipeBlocked(const SigpipeBlocked&) = delete;
    SigpipeBlocked& operator=(const SigpipeBlocked&) = delete;

private:
    sigset_t pipe_{};
    sigset_t before_{};
};

} // namespace sansu
