#include "support/scripted_random.h"

namespace sansu::test {

float ScriptedRandom::nextUnit()
{
    ++consumed;
    if (draws_.empty()) {
        ++overruns;
        return fill_;
    }
    const float u = draws_.front();
    draws_.pop_front();
    return u;
}

ScriptedRandom& ScriptedRandom::push(int k, int n)
{
    // The middle of k's interval survives rounding to float for any n we use.
    draws_.push_back(static_cast<float>((k + 0.5) / n));
    return *this;
}

ScriptedRandom& ScriptedRandom::pushOneBased(std::initializer_list<int> values, int n)
{
    for (int v : values)
        push(v - 1, n);
    return *this;
}

ScriptedRandom& ScriptedRandom::pushUnit(float u)
{
    draws_.push_back(u);
    return *this;
}

} // namespace sansu::test
