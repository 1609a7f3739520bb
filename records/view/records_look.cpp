#include "records/view/records_look.h"

#include "frame/fonts.h"
#include "frame/look.h"
#include "records/view/records_summary.h"
#include "records/view/stamp_month.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QStringList>

namespace sansu {

QFont RecordsHeadingFont() { return DesignFont(Face::Gothic, 14.25, true); }
// The table's texts are laid out at every paint, and as the text boxes' are:
// without shaping, which in the Gothic face changes none of them.
QFont RecordsTableFont() { return TextBoxFont(Face::Gothic, 9.75, true); }
QFont RecordsHeaderFont() { return TextBoxFont(Face::Gothic, 9, true); }
QFont RecordsTextFont() { return DesignFont(Face::Gothic, 9.75, true); }
QFont RecordsCaptionFont() { return DesignFont(Face::Gothic, 11.25, true); }
QFont RecordsButtonFont() { return DesignFont(Face::Mincho, 9.75, true); }
QFont ChartLabelFont() { return DesignFont(Face::Gothic, 8.25, false); }
QFont StampedDayFont() { return DesignFont(Face::Gothic, 8.25, true); }

namespace {

QString Named(QRgb colour) { return QColor(colour).name(); }

} // namespace

QString RecordsButtonStyle(int vertical, int horizontal)
{
    const Colours c = ShownColours();
    // The ring replaces the dark edge and goes a pixel deeper than the
    // ring's two, so that two change with the focus; it takes as much of
    // the room round the caption, which stays where it was.
    return QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; padding: %5px %6px; }"
                          "QPushButton:focus { border: %7px solid %4; padding: %8px %9px; }"
                          "QPushButton:disabled { color: %10; border-color: %11; }")
        .arg(Named(ShownGround(c, 0xC0C0FF)), Named(ShownInk(c, 0x000000)),
             Named(c == Colours::Plain ? 0x606060 : ShownEdge(c, 0xC0C0FF)), Named(FocusRing(c)))
        .arg(vertical)
        .arg(horizontal)
        .arg(kFocusRingWidth + 1)
        .arg(vertical - kFocusRingWidth)
        .arg(horizontal - kFocusRingWidth)
        .arg(Named(ShownDisabledInk(c, 0x808080)), Named(c == Colours::Plain ? 0xA0A0A0 : ShownDisabledInk(c, 0xA0A0A0)));
}

QString RecordsTableStyle(QRgb gridline)
{
    const Colours c = ShownColours();
    return QStringLiteral("QTableWidget { background: %1; gridline-color: %2; }"
                          "QHeaderView::section { background: %3; color: %6; border: 1px solid %4; padding: 2px; }"
                          "QTableWidget::item:selected { background: %5; color: %6; }")
        .arg(Named(ShownGround(c, 0xFFFFFF)), Named(ShownGround(c, gridline)), Named(ShownGround(c, 0xC0C0FF)),
             Named(c == Colours::Plain ? 0x8080C0 : ShownEdge(c, 0xC0C0FF)), Named(ShownGround(c, 0xFFC0FF)),
             Named(ShownInk(c, 0x000000)));
}

QString ClassGridStyle()
{
    const Colours c = ShownColours();
    return RecordsTableStyle(0xA0A0A0)
         + QStringLiteral("QHeaderView::section:vertical { background: %1; padding: 2px 6px; }"
                          "QHeaderView::section:vertical:checked { background: %2; }")
               .arg(Named(ShownGround(c, 0xFFFFFF)), Named(ShownGround(c, 0xFFC0FF)));
}

namespace {

// Each character of `texts` once.
QString Characters(const QStringList& texts)
{
    QSet<QChar> seen;
    QString out;
    for (const QString& text : texts)
        for (const QChar c : text)
            if (!c.isSpace() && !seen.contains(c)) {
                seen.insert(c);
                out += c;
            }
    return out;
}

// Draws each character of `characters` in `font` as the windows draw
// their texts (warm-up draws the windows into such an image too), at each
// quarter of a pixel across (a glyph is rendered for each place within a
// pixel it is drawn at).
void DrawCharacters(const QFont& font, const QString& characters)
{
    const qreal ratio = qGuiApp->devicePixelRatio(); // as the windows' pixels are
    QImage image(QSize(64, 64) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    for (const QChar c : characters)
        for (const qreal x : {0.0, 0.25, 0.5, 0.75})
            painter.drawText(QPointF(x, 32), QString(c));
}

} // namespace

std::vector<PreparedText> RecordsTextsToPrepare(const std::vector<DrillInfo>& drills)
{
    // What the table shows of every drill: its title (with an operation),
    // its levels and its figures (and the dates of the last day
    // practised); the words above the charts for each; the pupil's heading,
    // the notes, the charts' titles, the best sheets and the stamp card.
    const QStringList operations{QStringLiteral("（たし算）"), QStringLiteral("（ひき算）"), QStringLiteral("（かけ算）"),
                                 QStringLiteral("（わり算）")};
    QStringList table{QStringLiteral("０１２３４５６７８９－"), QStringLiteral("0123456789/かいてんびょう年月日")};
    table << operations;
    QStringList captions{BestCaption(), QStringLiteral("スタンプカード")}, headings, texts;
    for (const DrillInfo& d : drills) {
        table << d.title;
        SummaryRow row;
        row.drill = d;
        row.level = d.hasLevel ? 1 : 0;
        captions << ChartHeading(row, true) << ChartHeading(row, false) << LevelText(2) << LevelText(3);
    }
    captions << operations;
    for (const bool named : {false, true})
        headings << RecordsHeading({named ? QStringLiteral("x") : QString(), QStringLiteral("（なまえなし）"), {}});
    texts << AllNoteTexts() << ChartTitle(ChartKind::Score) << ChartTitle(ChartKind::Time)
          << QStringLiteral("0123456789年月");
    return {
        {RecordsTableFont(), Characters(table)},
        {RecordsHeaderFont(), Characters(SummaryHeadings() + BestHeadings())},
        {ChartLabelFont(), Characters(QStringList{QStringLiteral("0123456789/"), ChartEmptyText(ChartKind::Time)}
                                      + WeekdayNames())},
        {StampedDayFont(), QStringLiteral("0123456789")},
        {RecordsCaptionFont(), Characters(captions)},
        {RecordsHeadingFont(), Characters(headings)},
        {RecordsTextFont(), Characters(texts)},
        {RecordsButtonFont(), Characters({QStringLiteral("とじる"), QStringLiteral("いんさつ"), QStringLiteral("まえの月"),
                                          QStringLiteral("つぎの月")})},
    };
}

std::vector<std::function<void()>> RecordsTextSteps(const std::vector<DrillInfo>& drills)
{
    // A few dozen characters a step.
    constexpr qsizetype kPerStep = 24;
    std::vector<std::function<void()>> steps;
    for (const PreparedText& t : RecordsTextsToPrepare(drills))
        for (qsizetype i = 0; i < t.characters.size(); i += kPerStep)
            steps.emplace_back([font = t.font, part = t.characters.mid(i, kPerStep)] { DrawCharacters(font, part); });
    return steps;
}

} // namespace sansu
