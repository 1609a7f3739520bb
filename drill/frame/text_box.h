#pragma once

#include <QLineEdit>

namespace sansu {

// A box the pupil types in. While it has the keyboard focus a ring two
// pixels deep stands just inside the edge it shows, in the ring colour of
// the colours shown (FocusRing): the toolkit's own mark of the focus is a
// change of one pixel's shade that a pupil with low vision does not see,
// and on the boards of a hundred boxes, where each box's right and bottom
// edge lies under its neighbour, not even that.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect seenPart() const;
};

} // namespace sansu
