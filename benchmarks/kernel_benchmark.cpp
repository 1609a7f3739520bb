// The kernel's helpers run for every box at every Grade.
#include "kernel/format_number.h"
#include "kernel/read_number.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ReadNumber(benchmark::State& state)
{
    // One iteration reads all six texts, so the reported time covers six calls and shifts when a
    // text is added.
    const std::u16string texts[] = {u"12", u" 024 ", u"0.3", u"１２", u"12cm", u""};
    for (auto _ : state)
        for (const auto& t : texts)
            benchmark::DoNotOptimize(sansu::ReadNumber(t));
}
BENCHMARK(BM_ReadNumber);

void BM_FormatSingle(benchmark::State& state)
{
    // One iteration formats all five values, among them a third, which no float holds exactly.
    const float values[] = {12.0f, 0.5f, 1.0f / 3.0f, 6369993.0f, 66.666664f};
    for (auto _ : state)
        for (float v : values)
            benchmark::DoNotOptimize(sansu::FormatSingle(v));
}
BENCHMARK(BM_FormatSingle);

} // namespace
