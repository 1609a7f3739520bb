#pragma once

#include "support/scripted_random.h"

namespace sansu::test {

// The draws of one question of the story drill: five pairs, k before the
// whole, where pair q is (k, whole / 10) and the others (1, 10); at question
// 3 the train length (60, 120 or 180); last Tama-chan's swim n (1..4600).
inline void ScriptStoryQuestion(ScriptedRandom& random, int q, int k, int tens, int trainLength, int swim)
{
    for (int j = 0; j < 5; ++j) {
        random.push(j == q ? k - 1 : 0, 9);
        random.push(j == q ? tens - 1 : 0, 9);
    }
    if (q == 3)
        random.push(trainLength / 60 - 1, 3);
    random.push(swim - 1, 4600);
}

} // namespace sansu::test
