#pragma once

#include <QWidget>

class QLabel;
class QRadioButton;

namespace sansu {

class Program;
struct LookSettings;

// みやすさ ("frmLook"), opened by the button of that name on either menu
// page: the colours (ふつう, くっきり, しろくろ はんてん), the size of
// everything drawn (100 % to 200 %) and ふりがな, for the signed-in pupil.
// A choice applies at once where it can (the colours, ふりがな); the size applies
// from the next start, and the window says so. Used with the keyboard
// alone: Tab goes from group to group, the arrow keys choose within one,
// Esc closes it.
class LookForm : public QWidget {
    Q_OBJECT
public:
    explicit LookForm(Program& program, QWidget* parent = nullptr);

    // The choices shown are the program's look now.
    void showLook();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void chosen();
    LookSettings choice() const;

    Program& program_;
    QLabel* sizeNote_ = nullptr;
    QLabel* notKept_ = nullptr;
    bool showing_ = false; // the choices are being set from the program's look
};

} // namespace sansu
