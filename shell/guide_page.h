#pragma once

#include <QWidget>

namespace sansu {

class Program;

// Form18: the guide page opened by "ガイド" on Form1. Static text about the
// program's drills, a close button that returns to Form1, and a print button.
class GuidePage : public QWidget {
    Q_OBJECT
public:
    explicit GuidePage(Program& program, QWidget* parent = nullptr);

private:
    void build();
    void connectButtons();

    Program& program_;
};

} // namespace sansu
