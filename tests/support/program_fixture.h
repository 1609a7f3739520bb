#pragma once

#include "printer/qt_printer.h"
#include "shell/program.h"
#include "support/scripted_random.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <ostream>

// Test failures show texts as texts rather than as arrays of UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace sansu::test {

// The whole program, created in-process with a scripted random source.
// Windows are opened through the same registry the menus use.
class ProgramFixture : public ::testing::Test {
protected:
    ProgramFixture();
    // With a random source of the test's own for the windows (one that can
    // say where it stands), which must outlive the fixture.
    explicit ProgramFixture(RandomSource& windowsRandom);
    ~ProgramFixture() override;

    // Opens (or brings forward) a window by name; fails the test if unknown.
    // A window that reads in the background is returned once it has read.
    QWidget* open(const QString& name);
    template <class T>
    T* open(const QString& name)
    {
        return qobject_cast<T*>(open(name));
    }
    // Presses a menu page's topic button and returns the window it opened
    // (nullptr, with a failure, when none is open and visible under that name).
    QWidget* openFromMenu(const QString& page, const QString& button, const QString& name);
    QWidget* window(const QString& name) { return program.registry().openWindow(name); }

    // A control of a window by its design name; fails the test if missing.
    template <class T = QWidget>
    static T* find(QWidget* window, const QString& name)
    {
        T* w = window ? window->findChild<T*>(name) : nullptr;
        EXPECT_NE(w, nullptr) << "no control " << name.toStdString();
        return w;
    }

    // Makes a window the active one, so that keyboard focus lands in it.
    static void activate(QWidget* window);
    static void click(QWidget* window, const QString& buttonName);
    static void type(QWidget* window, const QString& boxName, const QString& text);
    static QString text(QWidget* window, const QString& name); // label or box text
    // Pictures of screens for people to look at: shows the window, grabs it
    // and, when SANSU_SCREENSHOT_DIR names a folder (tools/screenshots.sh),
    // saves it there as `file`. Without the folder it only checks that the
    // window renders.
    static void saveScreenshot(QWidget* window, const QString& file);
    static void saveScreenshot(const QPixmap& image, const QString& file);

    // Lets deferred work (deleteLater, queued checks) run.
    static void settle();

    // Lets the event loop run until `done` holds; false when it still does
    // not after `ms` milliseconds.
    static bool runUntil(const std::function<bool()>& done, int ms);
    // Until no page is on its way to the printer.
    bool waitForPrinting(int ms = 60000)
    {
        return runUntil([this] { return !program.printService().isBusy(); }, ms);
    }
    // A printer that writes a PDF file, for tests that print.
    static std::unique_ptr<QPrinter> PdfPrinter(const QString& file);
    // Where the print buttons' pages go in tests: PDF files page1.pdf,
    // page2.pdf, ... in this folder, never a printer.
    QString printedFolder() const { return printed_.path(); }

    ScriptedRandom random;
    Program program;

private:
    QTemporaryDir printed_;
};

} // namespace sansu::test
