#pragma once

#include <QColor>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>

class QPainter;

namespace sansu {

// Buttons, option frames and outlines with rounded corners, painted by the
// controls themselves. A style sheet would give the same look, but every
// control with a sheet of its own has it parsed, matched and cached, which
// costs each window memory and time when it first opens.

// A control's face, the darker colour of its edge, and the colour of its
// text, as the colours shown now show the design's face and ink.
struct RoundedColours {
    RoundedColours(QRgb face, QRgb ink);
    QColor face;
    QColor edge;
    QColor ink;
};

// A control's design colours, shown in the colours of the moment it paints.
struct DesignColours {
    QRgb face;
    QRgb ink;
    RoundedColours shown() const { return {face, ink}; }
};

// A push button with a face colour and a darker edge: lighter under the
// pointer, the edge's colour while pressed, and a dark ring round its edge
// while it has focus. Enter presses it, as Space does.
class RoundedButton : public QPushButton {
public:
    // The focus ring as designed: navy, which stands out at least 3:1
    // against every face and edge colour of the program's buttons (the
    // ring of the colours shown is FocusRing's).
    static constexpr QRgb kFocusRing = 0x000080;
    static constexpr int kFocusRingWidth = 2;

    RoundedButton(const QString& text, QRgb face, QRgb ink, QWidget* parent);

    // Its colours as the colours shown now show them.
    RoundedColours shownColours() const { return colours_.shown(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    DesignColours colours_;
};

// A group box filled with its face colour inside a darker rounded edge; its
// title sits on the top edge, on the face colour. An option button of it
// that has the keyboard focus stands in a ring two pixels deep, in the
// room around the option.
class RoundedGroup : public QGroupBox {
public:
    RoundedGroup(const QString& title, QRgb face, QRgb ink, QWidget* parent);

    RoundedColours shownColours() const { return colours_.shown(); }
    // Where its title stands, on the face colour over its top edge.
    QRect titleRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintFocusRing(QPainter& painter) const;

    DesignColours colours_;
};

// A rounded outline with nothing inside it; what lies below shows through.
class RoundedOutline : public QFrame {
public:
    RoundedOutline(QRgb ink, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRgb ink_;
};

} // namespace sansu
