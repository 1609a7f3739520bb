#pragma once

#include <QWidget>

namespace sansu {

class Program;

// Form1 and Form2: the two menu pages from which every drill is opened.
// Their topic buttons Command1(0..8) open windows by name through the
// program's registry; the page itself stays open and visible.
class MenuPage : public QWidget {
    Q_OBJECT
public:
    enum Page { First, Second };
    MenuPage(Page page, Program& program, QWidget* parent = nullptr);

    Page page() const { return page_; }

private:
    void connectButtons();

    Page page_;
    Program& program_;
};

} // namespace sansu
