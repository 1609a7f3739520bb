#include "shell/login_retry_delay.h"

#include <limits>

namespace sansu {

std::chrono::milliseconds RetryDelay::after(int wrongTries)
{
    if (wrongTries <= 0)
        return std::chrono::milliseconds(0);
    std::chrono::milliseconds delay = kFirst;
    // Doubling stops at the longest wait, before the count could overflow.
    for (int i = 1; i < wrongTries && delay < kLongest; ++i)
        delay *= 2;
    return delay < kLongest ? delay : kLongest;
}

std::chrono::milliseconds RetryDelay::wrongTry()
{
    if (wrongTries_ < std::numeric_limits<int>::max())
        ++wrongTries_;
    return after(wrongTries_);
}

} // namespace sansu
