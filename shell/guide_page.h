#pragma once

#include <QWidget>

namespace sansu {

class PagePrinter;
class Program;

// Form18: the guide page opened by "ガイド" on Form1. Static text about the
// program's drills, a close button that returns to Form1, and a print button.
class GuidePage : public QWidget {
    Q_OBJECT
public:
    // Pages printed with "いんさつ" go to `printer` (none: nowhere).
    GuidePage(Program& program, PagePrinter* printer, QWidget* parent = nullptr);

protected:
    // Escape closes the page, as とじる does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void connectButtons();

    Program& program_;
    PagePrinter* printer_;
};

} // namespace sansu
