/*
 * Listens on a loopback port the system picks and hands the socket to a thread that collects
 * connections. Listening starts before the thread does, so a client can connect as soon as the
 * constructor returns.
 */
#include "support/silent_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sansu::test {

SilentServer::SilentServer()
{
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0; // any free port
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(listener_, 16) != 0
        || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return; // port() stays 0; the test fails on it
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { run(); });
}

SilentServer::~SilentServer() { stop(); }

void SilentServer::run()
{
    while (!stopping_.load()) {
        pollfd waiting{.fd = listener_, .events = POLLIN, .revents = 0};
        // The 20 ms limit lets the loop see stopping_ even when nobody connects.
        if (::poll(&waiting, 1, 20) > 0) {
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection >= 0) {
                accepted_.push_back(connection); // held open, never read, never answered
                ++connections_;
            }
        }
    }
    for (const int connection : accepted_)
        ::close(connection);
    ::close(listener_);
}

void SilentServer::stop()
{
    // The thread closes the sockets itself, so joining is enough. Without a thread, a listener
    // left by a failed set-up is closed here; the -1 below keeps a second call from closing it
    // again.
    stopping_ = true;
    if (thread_.joinable())
        thread_.join();
    else if (listener_ >= 0 && port_ == 0)
        ::close(listener_);
    listener_ = -1;
}

} // namespace sansu::test
