#pragma once

#include <QWidget>

namespace sansu {

class Program;

// frmSplash: the program's first window. A click on its free frame surface,
// or Enter or Space, opens the sign-in dialog; any other key that types a
// character ends the program.
class SplashForm : public QWidget {
    Q_OBJECT
public:
    explicit SplashForm(Program& program, QWidget* parent = nullptr);

    // The frame's click action.
    void frameClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Program& program_;
    QWidget* frame_ = nullptr;
};

} // namespace sansu
