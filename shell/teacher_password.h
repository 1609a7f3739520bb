#pragma once

#include "shell/login_retry_delay.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace sansu {

// The teacher's password, which opens what only a teacher may see. Set by
// whoever runs the machine or the school (sansu6 --set-teacher-password),
// it is kept only as its memory-hard hash (login_hash.h) under
// [teacher] password_hash= in the system-wide settings file (written by
// root, readable by all, writable by root), or, on a home machine where
// nobody is root, in the user's own settings file. The system-wide one
// counts where it is set: a pupil's own file cannot stand in for it. Plain
// C++, for the teacher's window and the command line alike.

// The two files, from the environment as Qt's settings find them:
// $XDG_CONFIG_DIRS (its first folder; /etc/xdg) and $XDG_CONFIG_HOME
// (~/.config), each with sansu6.conf.
struct TeacherPasswordFiles {
    std::string system;
    std::string user;
};
TeacherPasswordFiles DefaultTeacherPasswordFiles();

// The hash that counts, and the file it is in; nothing when neither file
// sets one.
struct StoredHash {
    std::string hash;
    std::string file;
};
std::optional<StoredHash> StoredTeacherHash(const TeacherPasswordFiles& files);

// Keeps `hash` as the teacher's password: in the system-wide file when
// `asRoot` (0644), else in the user's own (0600), every other setting of
// the file kept as it was. Refused without root when the system-wide file
// sets a password already (the user's would not count). Returns an empty
// text, or why not (English, for the command line); `keptIn` names the file.
std::string KeepTeacherHash(const std::string& hash, const TeacherPasswordFiles& files, bool asRoot,
                            std::string* keptIn = nullptr);

// The check the teacher's window makes of a typed password. A wrong one
// is refused after a wait that doubles with each wrong try in a row (1
// second, then 2, 4, ... at most 30: RetryDelay); until the wait is over
// no try is checked at all, right or wrong. A right one is let in at once
// and starts the count again. The password is only looked at: the caller
// wipes its own copy once check() returns.
class TeacherPasswordCheck {
public:
    using Clock = std::chrono::steady_clock;
    explicit TeacherPasswordCheck(TeacherPasswordFiles files = DefaultTeacherPasswordFiles());

    // Whether a teacher's password is set (without it nothing opens).
    bool isSet() const;

    enum class Verdict {
        Right,
        Wrong,   // refuse it once `wait` has passed
        Waiting, // a try before the last wrong one's wait was over: not checked; `wait` is what is left
        NotSet,  // no password is set: nothing opens
    };
    struct Answer {
        Verdict verdict;
        std::chrono::milliseconds wait{0};
    };
    Answer check(std::string_view typed, Clock::time_point now = Clock::now());

private:
    TeacherPasswordFiles files_;
    RetryDelay delay_;
    Clock::time_point nextTry_{};
};

} // namespace sansu
