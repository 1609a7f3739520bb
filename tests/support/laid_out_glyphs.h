#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QString>
#include <QTextLayout>
#include <utility>
#include <vector>

namespace sansu::test {

// The glyphs `text` is laid out in on one line of `font`, with their places:
// two layouts that give the same look the same.
inline std::vector<std::pair<QList<quint32>, QList<QPointF>>> LaidOutGlyphs(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::vector<std::pair<QList<quint32>, QList<QPointF>>> runs;
    for (const QGlyphRun& run : layout.glyphRuns())
        runs.emplace_back(run.glyphIndexes(), run.positions());
    return runs;
}

} // namespace sansu::test
