#pragma once

#include <QColor>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>

namespace sansu {

// Buttons, option frames and outlines with rounded corners, painted by the
// controls themselves. A style sheet would give the same look, but every
// control with a sheet of its own has it parsed, matched and cached, which
// costs each window memory and time when it first opens.

// A control's face, the darker colour of its edge, and the colour of its text.
struct RoundedColours {
    RoundedColours(QRgb face, QRgb ink);
    QColor face;
    QColor edge;
    QColor ink;
};

// A push button with a face colour and a darker edge: lighter under the
// pointer, the edge's colour while pressed, a doubled edge while it has focus.
class RoundedButton : public QPushButton {
public:
    RoundedButton(const QString& text, QRgb face, QRgb ink, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RoundedColours colours_;
    QColor hover_;
};

// A group box filled with its face colour inside a darker rounded edge; its
// title sits on the top edge, on the face colour.
class RoundedGroup : public QGroupBox {
public:
    RoundedGroup(const QString& title, QRgb face, QRgb ink, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RoundedColours colours_;
};

// A rounded outline with nothing inside it; what lies below shows through.
class RoundedOutline : public QFrame {
public:
    RoundedOutline(QRgb ink, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor ink_;
};

} // namespace sansu
