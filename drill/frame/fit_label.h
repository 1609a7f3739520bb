#pragma once

#include "frame/ruby_fit.h"
#include "frame/text_fit.h"

#include <QLabel>
#include <optional>

class QPainter;

namespace sansu {

// A label of a fixed size whose text always stays inside it: one-line boxes
// keep their text on one line, taller boxes wrap between phrases where they
// can, and a text that still does not fit is drawn at a smaller size (see
// FitText). Its font is the designed one; only the drawing uses the fitted one.
class FitLabel : public QLabel {
    Q_OBJECT
public:
    explicit FitLabel(QWidget* parent = nullptr);

    // The font and lines the text is drawn with now.
    TextFit fit() const;
    // The text as it is drawn: without the ampersand that marks an access key.
    QString shownText() const;
    // The room the text is laid out in: inside the border, with a little air
    // between a bordered box and its text.
    QRect textRoom() const;
    // Draws the text as the label paints it, without its frame, with
    // `painter` in the label's coordinates; nothing clips it to the label.
    void drawText(QPainter& painter) const;
    // Where the text's glyphs lie, in the label's coordinates.
    QRectF inkRect() const;
    // A rectangle the glyphs lie in, told without measuring where: a text
    // that fits its room is fitted to lie inside it, so that room with a
    // pixel to spare on each side; otherwise where they lie.
    QRect inkBounds() const;

    // Takes as much of the room the design leaves above and below the label
    // as its text needs to be drawn at its designed size (wrapped where it
    // must be), and gives it back once the text needs none.
    void growToText();

    // A sentence a pupil reads (a menu page's description, the guide, a word
    // problem) carries ふりがな while they are shown (reading/furigana_setting.h),
    // drawn from the reading its text was given (frame/spoken_reading.h).
    void readAsSentence();
    // Whether it shows ふりがな now; and whether they fit in the room the
    // design leaves it (without them, when they do not, the text stays whole).
    bool showsFurigana() const;
    bool furiganaFit() const;
    // Takes the room its text needs with its ふりがな, or gives it back
    // when they are not shown (the setting changed, or the text).
    void fitFurigana();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Laying out is measured, so the last layout is kept for repaints.
    mutable QString cachedText_;
    mutable QSize cachedRoom_;
    mutable QFont cachedFont_;
    mutable Qt::Alignment cachedAlign_;
    mutable TextFit cached_;
    // The fit with ふりがな, when the text carries them now.
    mutable QString cachedMarks_;
    mutable std::optional<RubyFit> cachedRuby_;
    // Where the kept layout's glyphs lie in the text's room, measured once
    // per layout: the controls around the label ask for it whenever a box
    // beside it grows.
    mutable std::optional<QRectF> cachedInk_;
};

} // namespace sansu
