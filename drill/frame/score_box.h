#pragma once

#include <QLabel>

namespace sansu {

// The score box. Its text is the score caption exactly; when the caption
// does not fit on one line it is drawn in two, broken after the slash
// ("85てん／" over "100てん") rather than in the middle of a word.
class ScoreBox : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace sansu
