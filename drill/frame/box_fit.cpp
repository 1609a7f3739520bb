#include "frame/box_fit.h"

#include "frame/free_room.h"
#include "frame/text_fit.h"
#include "frame/twips.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <array>
#include <cmath>

namespace sansu {
namespace {

// The narrowest a text box's digits are drawn, as a part of their width.
constexpr int kNarrowestStretch = 60;
constexpr int kStretchStep = 5;

// The width a box's text may take: inside its frame and margins, with a
// little air between the text and the border.
int boxTextWidth(const QLineEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    constexpr int kInnerMargin = 2; // QLineEdit's own space on either side of the text
    constexpr int kAir = 1;
    return contents.width() - margins.left() - margins.right() - 2 * (kInnerMargin + kAir);
}

// A box shows what is typed at the largest size that leaves a little air
// between the text and the border, so long numbers never touch or run past
// it. A number wider than the box at its designed size first takes the room
// the design leaves beside the box; only what still does not fit is drawn
// smaller, down to a size a child reads, and then narrower as well, at that
// height. The box is back at its designed size once its text fits there.
//
// A box is fitted on every change of its text, a hundred at once when a
// board is graded, so each box keeps what does not change between its texts:
// its designed font and the advances of the number characters in it, how
// much of its width its frame and margins take, and the room it has grown by
// (which only its fitting changes).
class BoxFit {
public:
    BoxFit(QLineEdit* box, const QFont& designed)
        : box_(box), designed_(designed), chrome_(box->width() - boxTextWidth(box)), grown_(Grown(box))
    {
        const QFontMetricsF fm(designed);
        for (std::size_t i = 0; i < kNumberCharacters.size(); ++i)
            advances_[i] = fm.horizontalAdvance(QChar(kNumberCharacters[i]));
    }

    void operator()()
    {
        const QString text = box_->text();
        const QRect designedRect = box_->geometry().marginsRemoved(grown_);
        // What a box mostly holds, a number that fits as designed, is told
        // without measuring more.
        TextFit fit = plainlyFits(text, designedRect.width() - chrome_)
                        ? TextFit{.font = designed_, .lines = {text}}
                        : FitOneLine(text, designed_, designedRect.width() - chrome_);
        QMargins grow;
        if (!fit.fits || fit.font.pointSizeF() < designed_.pointSizeF()) {
            // Only a box with room beside it needs to know by how much its
            // text is too wide.
            const QMargins free = FreeRoomAcross(box_, designedRect, Twips(30), &beside_);
            if (free.left() > 0 || free.right() > 0) {
                const int need = static_cast<int>(std::ceil(QFontMetricsF(designed_).horizontalAdvance(text)))
                    + chrome_ - designedRect.width();
                grow = Across(need, free, box_->alignment());
            }
        }
        if (grow != grown_) {
            Grow(box_, designedRect, grow);
            grown_ = grow;
        }
        const int width = box_->width() - chrome_;
        Q_ASSERT(width == boxTextWidth(box_));
        if (!grow.isNull())
            fit = FitOneLine(text, designed_, width);
        QFont font = fit.font;
        if (!fit.fits) {
            // Narrower in steps, rounded down so that it fits, which keeps the
            // narrowed fonts few.
            const qreal wide = QFontMetricsF(font).horizontalAdvance(text);
            int stretch = static_cast<int>(width * 100 / wide);
            stretch -= stretch % kStretchStep;
            font = KeptFont(font, font.pointSizeF(), std::max(kNarrowestStretch, stretch));
        }
        if (font != box_->font())
            box_->setFont(font);
    }

private:
    // Whether `text` is a number that fits `width` in the designed font by
    // the sum of its characters' advances, as FitOneLine first tells it.
    bool plainlyFits(const QString& text, int width) const
    {
        qreal sum = 0;
        for (const QChar c : text) {
            const int at = NumberCharacterIndex(c.unicode());
            if (at < 0)
                return false;
            sum += advances_[static_cast<std::size_t>(at)];
        }
        return sum <= width;
    }

    QLineEdit* box_;
    QFont designed_;
    int chrome_;
    QMargins grown_;
    AcrossBounds beside_; // what left it no more room across the last time
    std::array<qreal, kNumberCharacters.size()> advances_{};
};

} // namespace

void KeepTextInBox(QLineEdit* box, const QFont& designed)
{
    BoxFit fit(box, designed);
    fit();
    QObject::connect(box, &QLineEdit::textChanged, box, std::move(fit));
}

void LoadBoxFonts(const QFont& designed)
{
    // Laying out the characters of a number loads the font they are drawn in.
    const QString number = QStringLiteral("0123456789.-");
    const QList<double> sizes = FitSizes(designed);
    for (qsizetype i = 1; i < sizes.size(); ++i)
        QFontMetricsF(KeptFont(designed, sizes[i], designed.stretch())).horizontalAdvance(number);
    for (int stretch = kNarrowestStretch; stretch < 100; stretch += kStretchStep)
        QFontMetricsF(KeptFont(designed, sizes.back(), stretch)).horizontalAdvance(number);
}

} // namespace sansu
