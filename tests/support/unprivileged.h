#pragma once

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace sansu::test {

// What follows runs as the user nobody while this lives, when the tests run
// as root: root reads any file whatever its permissions, so a file of mode
// 000 is unreadable only to another user. The ids are kept as the saved ones
// and taken back at the end; every thread of the process changes with them.
// As anyone else it changes nothing.
class Unprivileged {
public:
    static constexpr uid_t kNobody = 65534;

    Unprivileged()
    {
        if (geteuid() != 0)
            return;
        groups_.resize(static_cast<std::size_t>(getgroups(0, nullptr)));
        groups_.resize(static_cast<std::size_t>(getgroups(static_cast<int>(groups_.size()), groups_.data())));
        const gid_t nogroup = kNobody;
        active_ = setgroups(1, &nogroup) == 0 && setresgid(kNobody, kNobody, 0) == 0
               && setresuid(kNobody, kNobody, 0) == 0;
    }
    ~Unprivileged()
    {
        if (!active_)
            return;
        if (setresuid(0, 0, 0) == 0 && setresgid(0, 0, 0) == 0)
            setgroups(groups_.size(), groups_.data());
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

    // Whether the tests run as root (and so this changed the user).
    bool changed() const { return active_; }

private:
    std::vector<gid_t> groups_;
    bool active_ = false;
};

} // namespace sansu::test
