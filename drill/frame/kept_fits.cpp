// The kept fits: each text laid out once for its font and room, and the
// fonts kept loaded at every size they are laid out in.
#include "frame/text_fit.h"

#include "frame/text_wrap.h"

#include <QCache>
#include <QHash>
#include <QSet>
#include <functional>

namespace sansu {

QFont KeptFont(const QFont& font, double points, int stretch)
{
    QFont f = font;
    f.setPointSizeF(points);
    f.setStretch(stretch);
    static QSet<QFont> kept;
    return *kept.insert(f);
}

namespace {

// What a fit is told by: one-line fits (of a box or a caption) have a width
// alone, fits into a box a room and an alignment.
struct FitKey {
    QString text;
    QFont font;
    QSize room;
    int align = 0;
    bool oneLine = false;
    bool operator==(const FitKey&) const = default;
};

size_t qHash(const FitKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.room.width(), key.room.height(), key.align, key.oneLine);
}

// Enough for every text of every window, and for the problems of many
// sheets, a few hundred bytes each.
constexpr qsizetype kKeptFits = 4000;

// A fit from the ones kept, or `measure`'s, then kept. Each thread keeps its
// own (the windows are laid out on one).
thread_local qint64 measuredFits = 0;

TextFit keptFit(FitKey key, const std::function<TextFit()>& measure)
{
    thread_local QCache<FitKey, TextFit> kept(kKeptFits);
    if (const TextFit* fit = kept.object(key))
        return *fit;
    ++measuredFits;
    TextFit fit = measure();
    kept.insert(std::move(key), new TextFit(fit));
    return fit;
}

} // namespace

qint64 MeasuredFitCount() { return measuredFits; }

TextFit FitOneLine(const QString& text, const QFont& designed, int width)
{
    // What a box mostly holds, a number that fits, is told without laying
    // it out, or keeping it.
    if (NumberPlainlyFits(QFontMetricsF(designed), text, width))
        return {.font = designed, .lines = {text}};
    return keptFit({text, designed, QSize(width, 0), 0, true}, [&] { return MeasureOneLine(text, designed, width); });
}

TextFit FitText(const QString& text, const QFont& designed, QSize room, Qt::Alignment align)
{
    return keptFit({text, designed, room, static_cast<int>(align), false},
                   [&] { return MeasureFit(text, designed, room, align); });
}

} // namespace sansu
