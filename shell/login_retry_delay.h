#pragma once

#include <chrono>

namespace sansu {

// How long a sign-in waits before it answers a wrong password: 1 second
// after the first wrong try, twice as long after each further one, and never
// more than 30 seconds. Guessing a password by trying many is then slow,
// while a mistyped password costs a second. A right password is answered at
// once and starts the count again. Plain C++, for every password the program
// asks for.
class RetryDelay {
public:
    static constexpr std::chrono::milliseconds kFirst{1000};
    static constexpr std::chrono::milliseconds kLongest{30000};

    // The wait before the refusal of the `wrongTries`-th wrong try in a row
    // (none for 0).
    static std::chrono::milliseconds after(int wrongTries);

    // Counts a wrong try; returns the wait before it is refused.
    std::chrono::milliseconds wrongTry();
    void rightTry() { wrongTries_ = 0; }
    int wrongTries() const { return wrongTries_; }

private:
    int wrongTries_ = 0;
};

} // namespace sansu
