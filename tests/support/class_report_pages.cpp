/*
 * Builds class summaries for the tests and reads a class report's PDF pages back. A summary comes
 * straight from a table of cells, or from generated sheets that are inserted into a temporary
 * records file and counted by ClassRecords. Reading back starts from the words' boxes: those
 * beside a name are split into the line of scores and the line of sheet counts, and the marks kept
 * on the way tell GroundBand where to sample the page's image. Boxes are in points and images in
 * pixels, so the image's dpi has to come with it.
 */
#include "support/class_report_pages.h"

#include "support/records_history.h"

#include "records/pupil_name.h"
#include "records/records_file.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace sansu::test {

// Pupils and cells are joined only by PupilKey of the same spelling; a cell whose pupil is not in
// the list is still added.
ClassSummary SummaryOf(const std::vector<const char*>& pupils, const std::vector<SummaryCase>& cells)
{
    ClassSummary summary;
    for (const char* p : pupils)
        summary.pupils.push_back({PupilKey(QString::fromUtf8(p)), QString::fromUtf8(p), {QDate(2026, 10, 5)}});
    for (const SummaryCase& c : cells)
        summary.cells.push_back({PupilKey(QString::fromUtf8(c.pupil)), QLatin1String(c.form), c.level,
                                 QString::fromUtf8(c.operation), c.sheets, c.score, c.most});
    return summary;
}

// A word belongs to the row when it starts right of the name and its middle is less than 12 points
// from the name's. With the name's middle at 100, words at 94 and 101 are scores, one at 106 is a
// sheet count and one at 112 is left out, as y grows downwards.
GridRowWords GridRowAt(const std::vector<PdfWord>& words, const PdfWord& name)
{
    const PdfWord* at = &name;
    const double middle = at->box.center().y();
    std::vector<PdfWord> row;
    for (const PdfWord& w : words)
        if (w.box.left() > at->box.right() && std::abs(w.box.center().y() - middle) < 12)
            row.push_back(w);
    // The rule for marks below looks at the first word, so the row has to run left to right before
    // it.
    std::sort(row.begin(), row.end(), [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
    GridRowWords found;
    for (const PdfWord& w : row) {
        // A cell of no sheets shows its mark alone, in the row's middle.
        if (std::abs(w.box.center().y() - middle) < 2 || w.box.center().y() < middle) {
            found.scores << w.text;
            // The row's first score word is kept whatever it holds, later ones only if they do not
            // begin with a digit: "A 10 B 8" keeps A and B.
            if (found.scores.size() == 1 || !w.text.front().isDigit())
                found.marks.push_back(w);
        } else {
            found.sheets << w.text;
        }
    }
    return found;
}

std::optional<GridRowWords> GridRowOn(const std::vector<PdfWord>& words, const QString& name)
{
    const auto at = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == name; });
    if (at == words.end())
        return std::nullopt;
    return GridRowAt(words, *at);
}

std::optional<ScoreBand> GroundBand(const QImage& page, int dpi, const PdfWord& mark)
{
    // A point is 1/72 inch. At 144 dpi the scale is 2, so a mark with its left edge at 100 and its
    // middle at 50 is sampled at pixel (198, 100).
    const double scale = dpi / 72.0;
    const QColor pixel = page.pixelColor(static_cast<int>((mark.box.left() - 0.8) * scale),
                                         static_cast<int>(mark.box.center().y() * scale));
    std::optional<ScoreBand> nearest;
    int best = 1 << 30;
    for (const ScoreBand band : kScoreBands) {
        const QColor c = QColor::fromRgb(BandColour(band));
        const int d = std::abs(c.red() - pixel.red()) + std::abs(c.green() - pixel.green()) + std::abs(c.blue() - pixel.blue());
        if (d < best) {
            best = d;
            nearest = band;
        }
    }
    // The distance sums the three channels' differences: 10 in each makes 30 and still names the
    // band, while a sum of 40 gives nothing.
    return best < 40 ? nearest : std::nullopt;
}

ClassSummary RealisticClass(int pupils, const QDate& from, const QDate& to)
{
    static const char* const names[] = {"あおい", "いつき", "うた", "えいた", "おとは", "かいと", "きらら", "くるみ",
                                        "けんた", "こはる", "さくら", "しおん", "すばる", "せな", "そうた", "たくみ",
                                        "ちひろ", "つばさ", "てるみ", "ともや", "なぎさ", "にこ", "ぬい", "ねね",
                                        "のぞみ", "はると", "ひなた", "ふうか", "へいじ", "ほのか"};
    // Declared before the file, so it is destroyed after it.
    const QTemporaryDir folder;
    FileOpening file = OpenRecordsFile(folder.path());
    EXPECT_TRUE(file.opening.db) << file.opening.error.toStdString();
    const QString inClass = QStringLiteral("6年1組");
    for (int p = 0; p < pupils; ++p) {
        QString name = QString::fromUtf8(names[p % std::size(names)]);
        // From pupil 30 on the names repeat, and the number keeps their keys apart: pupil 30 is
        // the first name with 2 after it.
        if (p >= static_cast<int>(std::size(names)))
            name += QString::number(p / std::size(names) + 1);
        if (p == 3)
            name = QStringLiteral("ながいなまえの こどもの なまえは とても ながい");
        // Pupils 0, 7 and 14 get 400 sheets, pupils 5, 16 and 27 get 6, the others 60 to 208
        // (pupil 1 gets 97). The test for 400 comes first, so pupil 49, who meets both, gets 400.
        const int sheets = p % 7 == 0 ? 400 : p % 11 == 5 ? 6 : 60 + 37 * (p % 5);
        std::vector<SheetRecord> history = RealisticHistory(name, sheets, to.addDays(-(p * 5 % 12)), static_cast<unsigned>(p + 1));
        for (SheetRecord& s : history)
            s.className = inClass;
        EXPECT_TRUE(file.opening.db->insert(history)) << file.opening.db->lastError().toStdString();
    }
    ClassRecords records(*file.opening.db);
    const std::optional<ClassSummary> summary = records.summary(inClass, from, to);
    EXPECT_TRUE(summary) << records.lastError().toStdString();
    return summary.value_or(ClassSummary{});
}

std::vector<QSizeF> PageSizes(const QString& pdf)
{
    QProcess info;
    // pdfinfo gives a numbered size line for each page only when asked for a range, and the
    // pattern below needs that number; 9999 stands for the last page.
    info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                           QStringLiteral("9999"), pdf});
    info.waitForFinished();
    std::vector<QSizeF> sizes;
    static const QRegularExpression size(QStringLiteral("Page +\\d+ size: +([\\d.]+) x ([\\d.]+)"));
    for (auto m = size.globalMatch(QString::fromUtf8(info.readAllStandardOutput())); m.hasNext();) {
        const auto match = m.next();
        sizes.emplace_back(match.captured(1).toDouble(), match.captured(2).toDouble());
    }
    return sizes;
}

} // namespace sansu::test
