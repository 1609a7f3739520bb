#pragma once

#include <QWidget>

namespace sansu {

class Program;

// Form1 and Form2: the two menu pages from which every drill is opened.
class MenuPage : public QWidget {
    Q_OBJECT
public:
    enum Page { First, Second };
    MenuPage(Page page, Program& program, QWidget* parent = nullptr);

private:
    void buildFirst();
    void buildSecond();
    void connectButtons();

    Page page_;
    Program& program_;
};

} // namespace sansu
