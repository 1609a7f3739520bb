#pragma once

#include "frame/drill_entry.h"
#include "records/records_view.h"

#include <QWidget>
#include <vector>

namespace sansu {

class PagePrinter;
class Program;

// The drills in the order of the two menu pages, each with the title beside
// its button, as the records window and the reports list them.
std::vector<DrillInfo> MenuDrills();

// Form1 and Form2: the two menu pages from which every drill is opened.
// Their topic buttons Command1(0..8) open windows by name through the
// program's registry; the page itself stays open and visible. The button
// cmdRecords ("きろく") opens the records window of the signed-in pupil,
// cmdLook ("みやすさ") the window of the pupil's look settings.
class MenuPage : public QWidget {
    Q_OBJECT
public:
    enum Page { First, Second };
    // Pages printed with "印刷" go to `printer` (none: nowhere).
    MenuPage(Page page, Program& program, PagePrinter* printer, QWidget* parent = nullptr);

    Page page() const { return page_; }
    Menu menu() const;

private:
    void connectButtons();

    Page page_;
    Program& program_;
    PagePrinter* printer_;
};

} // namespace sansu
