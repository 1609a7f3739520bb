#include "frame/fit_label.h"

#include "frame/free_room.h"
#include "frame/spoken_reading.h"
#include "frame/twips.h"
#include "reading/furigana_setting.h"
#include "reading/ruby_text.h"

#include <QApplication>

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace sansu {
namespace {

// The text a label shows. A label with a buddy shows its access key as an
// underlined letter, without the ampersand that marks it ("&&" shows one
// ampersand); `key` is where that letter stands, -1 when there is none.
struct Shown {
    QString text;
    qsizetype key = -1;
};

Shown withAccessKey(const QString& text, bool mnemonic)
{
    if (!mnemonic || !text.contains(QLatin1Char('&')))
        return {text};
    Shown shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
            if (text[i] != QLatin1Char('&') && shown.key < 0)
                shown.key = shown.text.size();
        }
        shown.text += text[i];
    }
    return shown;
}

bool countsInLines(QChar c) { return !c.isSpace() && c != QChar(0x3000); }

// Marks a sentence (frame/spoken_reading.cpp asks for it by this name).
constexpr char kSentence[] = "sansuSentence";

// Every sentence shown is fitted again when ふりがな are turned on or off.
void watchFurigana()
{
    static const std::function<void()> stop = WatchFurigana([](bool) {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* label = qobject_cast<FitLabel*>(w); label && label->property(kSentence).toBool())
                label->fitFurigana();
    });
}

} // namespace

FitLabel::FitLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

QRect FitLabel::textRoom() const
{
    // A bordered box keeps air between its border and its text: two pixels
    // at the sides and one above and below (at 96 dpi).
    if (frameWidth() == 0)
        return contentsRect();
    const int side = Twips(30);
    const int end = Twips(15);
    return contentsRect().adjusted(side, end, -side, -end);
}

QString FitLabel::shownText() const { return withAccessKey(text(), buddy() != nullptr).text; }

TextFit FitLabel::fit() const
{
    const QSize room = textRoom().size();
    const QString shown = shownText();
    const QString marks = showsFurigana() ? ReadingMarks(this) : QString();
    if (shown != cachedText_ || room != cachedRoom_ || font() != cachedFont_ || alignment() != cachedAlign_
        || marks != cachedMarks_ || cached_.lines.isEmpty()) {
        cachedText_ = shown;
        cachedRoom_ = room;
        cachedFont_ = font();
        cachedAlign_ = alignment();
        cachedMarks_ = marks;
        cachedRuby_.reset();
        if (!marks.isEmpty())
            cachedRuby_ = FitRuby(marks, cachedFont_, room);
        if (cachedRuby_ && cachedRuby_->fits)
            cached_ = {.font = cachedRuby_->font, .lines = RubyBaseLines(*cachedRuby_)};
        else
            cached_ = FitText(cachedText_, cachedFont_, room, cachedAlign_);
        cachedInk_.reset();
    }
    return cached_;
}

void FitLabel::readAsSentence()
{
    watchFurigana();
    setProperty(kSentence, true);
    fitFurigana();
}

bool FitLabel::showsFurigana() const
{
    if (!FuriganaShown() || !property(kSentence).toBool())
        return false;
    const QString marks = ReadingMarks(this);
    // Marks of a text shown before are not this text's.
    return !marks.isEmpty() && QString::fromStdU16String(ShownText(marks.toStdU16String())) == shownText()
        && CarriesFurigana(marks);
}

bool FitLabel::furiganaFit() const
{
    fit();
    return cachedRuby_ && cachedRuby_->fits;
}

void FitLabel::fitFurigana()
{
    const QRect designed = geometry().marginsRemoved(Grown(this));
    Grow(this, designed, {});
    if (!showsFurigana()) {
        update();
        return;
    }
    // The room the design leaves above and below, as little of it as the
    // text needs at its designed size; all of it where that is not enough.
    const auto whole = [this] { return furiganaFit() && fit().font.pointSizeF() >= font().pointSizeF(); };
    const QMargins free = FreeRoom(this, designed, Twips(30));
    for (int extra = 0; extra <= free.top() + free.bottom() && !whole(); ++extra) {
        const int down = std::min(extra / 2, free.bottom());
        const int up = std::min(extra - down, free.top());
        Grow(this, designed, {0, up, 0, extra - up});
    }
    update();
}

void FitLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    drawText(painter);
}

void FitLabel::growToText()
{
    const QRect designed = geometry().marginsRemoved(Grown(this));
    const auto whole = [this] {
        const TextFit f = fit();
        return f.fits && f.font.pointSizeF() >= font().pointSizeF();
    };
    Grow(this, designed, {});
    if (text().isEmpty() || whole())
        return;
    const QMargins free = FreeRoom(this, designed, Twips(30));
    for (int extra = 1; extra <= free.top() + free.bottom(); ++extra) {
        const int down = std::min(extra / 2, free.bottom());
        const int up = std::min(extra - down, free.top());
        Grow(this, designed, {0, up, 0, extra - up});
        if (whole())
            return;
    }
    Grow(this, designed, {});
}

QRectF FitLabel::inkRect() const
{
    if (text().isEmpty())
        return {};
    const TextFit f = fit();
    const QRect room = textRoom();
    if (cachedRuby_ && cachedRuby_->fits)
        return RubyBounds(*cachedRuby_, room.size(), alignment()).translated(room.topLeft());
    if (!cachedInk_)
        cachedInk_ = InkRect(f.lines, f.font, room.size(), alignment());
    return cachedInk_->translated(room.topLeft() + f.shift);
}

QRect FitLabel::inkBounds() const
{
    if (text().isEmpty() || !fit().fits)
        return inkRect().toAlignedRect();
    return textRoom().adjusted(-1, -1, 1, 1);
}

void FitLabel::drawText(QPainter& painter) const
{
    if (text().isEmpty())
        return;
    const TextFit f = fit();
    const QRect room = textRoom();
    if (cachedRuby_ && cachedRuby_->fits) {
        DrawRuby(painter, *cachedRuby_, room, alignment(),
                 palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        return;
    }
    // Each line where it was measured, so that nothing of it is cut.
    const QList<QPointF> origins = LineOrigins(f.lines, f.font, room.size(), alignment());
    painter.save();
    painter.setFont(f.font);
    const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
    painter.setPen(ink);
    // The access key, counted among the characters the lines keep (they
    // drop blanks where they break).
    const Shown shown = withAccessKey(text(), buddy() != nullptr);
    qsizetype key = -1;
    if (shown.key >= 0)
        key = std::count_if(shown.text.begin(), shown.text.begin() + shown.key, countsInLines);
    const QFontMetricsF fm(f.font);
    for (qsizetype i = 0; i < f.lines.size(); ++i) {
        const QPointF at = origins[i] + room.topLeft() + f.shift;
        const QString& line = f.lines[i];
        painter.drawText(at, line);
        for (qsizetype c = 0; c < line.size() && key >= 0; ++c) {
            if (!countsInLines(line[c]))
                continue;
            if (key-- == 0) {
                const qreal left = at.x() + fm.horizontalAdvance(line.left(c));
                painter.fillRect(QRectF(left, at.y() + fm.underlinePos(), fm.horizontalAdvance(line[c]), fm.lineWidth()),
                                 ink);
                key = -1;
            }
        }
    }
    painter.restore();
}

} // namespace sansu
