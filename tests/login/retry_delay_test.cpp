// The wait before a wrong password is refused: it doubles with each wrong
// try in a row, from 1 second up to 30 seconds, and a right try starts the
// count again.
#include "shell/login_retry_delay.h"

#include <climits>
#include <gtest/gtest.h>

namespace sansu {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

TEST(RetryDelay, DoublesFromOneSecondToThirtyAtMost)
{
    const struct {
        int wrongTries;
        milliseconds wait;
    } cases[] = {
        {-1, seconds(0)}, {0, seconds(0)},   {1, seconds(1)},     {2, seconds(2)},
        {3, seconds(4)},  {4, seconds(8)},   {5, seconds(16)},    {6, seconds(30)},
        {7, seconds(30)}, {64, seconds(30)}, {INT_MAX, seconds(30)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RetryDelay::after(c.wrongTries), c.wait) << c.wrongTries << " wrong tries";
}

TEST(RetryDelay, CountsWrongTriesInARowUntilARightOne)
{
    RetryDelay delay;
    const struct {
        bool right;
        milliseconds wait; // before the refusal of a wrong try
    } tries[] = {
        {false, seconds(1)}, {false, seconds(2)}, {false, seconds(4)}, {true, {}},
        {false, seconds(1)}, {false, seconds(2)}, {true, {}},          {true, {}},
        {false, seconds(1)},
    };
    int i = 0;
    for (const auto& t : tries) {
        SCOPED_TRACE(i++);
        if (t.right) {
            delay.rightTry();
            EXPECT_EQ(delay.wrongTries(), 0);
        } else {
            EXPECT_EQ(delay.wrongTry(), t.wait);
        }
    }
    for (int k = 0; k < 100; ++k)
        delay.wrongTry();
    EXPECT_EQ(delay.wrongTry(), RetryDelay::kLongest);
}

} // namespace
} // namespace sansu
