#pragma once

#include <QProxyStyle>

namespace sansu {

// The program's style: the toolkit's Fusion, drawn as it is, except that
// an option button, a switch or a push button of the toolkit's that has
// the keyboard focus shows a ring two pixels deep round its whole place
// (Fusion's faint mark round its text is hardly seen), and that in
// くっきり and はんてん the edges of text boxes, buttons, option buttons and
// switches are drawn in colours that stand out against the grounds of
// those settings (Fusion derives them from the ground, which there gives
// an edge next to invisible).
class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Takes `base` over (Fusion).
    explicit ProgramStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

} // namespace sansu
