#include "records/score_band.h"

namespace sansu {

ScoreBand BandOf(int score, int most, int sheets)
{
    if (sheets <= 0)
        return ScoreBand::None;
    if (most <= 0 || score <= 0)
        return ScoreBand::Low;
    // Whole numbers only: 3 of 4 is exactly 75 in a hundred, never a float
    // a hair below it.
    const long long hundredths = static_cast<long long>(score) * 100;
    const long long whole = static_cast<long long>(most);
    if (score >= most)
        return ScoreBand::Full;
    if (hundredths >= 75 * whole)
        return ScoreBand::High;
    if (hundredths >= 50 * whole)
        return ScoreBand::Middle;
    return ScoreBand::Low;
}

unsigned BandColour(ScoreBand band)
{
    // Light grounds that differ in lightness as well as hue, so that dark
    // text reads on each and a grey print keeps them apart.
    switch (band) {
    case ScoreBand::Full: return 0x7fc97fu;
    case ScoreBand::High: return 0xc7e9a0u;
    case ScoreBand::Middle: return 0xffe08au;
    case ScoreBand::Low: return 0xf6a88fu;
    case ScoreBand::None: return 0xffffffu;
    }
    return 0xffffffu;
}

QString BandMark(ScoreBand band)
{
    switch (band) {
    case ScoreBand::Full: return QStringLiteral("◎");
    case ScoreBand::High: return QStringLiteral("○");
    case ScoreBand::Middle: return QStringLiteral("△");
    case ScoreBand::Low: return QStringLiteral("▲");
    case ScoreBand::None: return QStringLiteral("－");
    }
    return {};
}

QString BandLegend(ScoreBand band)
{
    switch (band) {
    case ScoreBand::Full: return QStringLiteral("100てん");
    case ScoreBand::High: return QStringLiteral("75てん いじょう");
    case ScoreBand::Middle: return QStringLiteral("50てん いじょう");
    case ScoreBand::Low: return QStringLiteral("50てん みまん");
    case ScoreBand::None: return QStringLiteral("まだ していない");
    }
    return {};
}

} // namespace sansu
