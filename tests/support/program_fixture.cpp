/*
 * Runs the program inside a test and drives its windows as a user would: they are opened by name,
 * and the widgets in them are found by name, clicked, typed into and read. Pages the program
 * prints go to numbered PDF files instead of a printer, which the constructor arranges before a
 * test opens a window. Waiting is done by turning the event loop, so the program's own events go
 * on meanwhile. The destructor waits for printing, then closes the windows and lets their deferred
 * deletions run.
 */
#include "support/program_fixture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <atomic>

namespace sansu::test {

ProgramFixture::ProgramFixture()
    : ProgramFixture(random)
{
}

ProgramFixture::ProgramFixture(RandomSource& windowsRandom)
    : program(windowsRandom)
{
    // The counter is shared because an atomic cannot be copied, while the function holding it may
    // be; all copies then count on together, and calls from several threads still get different
    // files: page1.pdf, page2.pdf and so on.
    program.printService().setOpenPrinter([folder = printed_.path(), count = std::make_shared<std::atomic<int>>()] {
        return std::make_unique<QtPrinter>(PdfPrinter(QStringLiteral("%1/page%2.pdf").arg(folder).arg(++*count)));
    });
}

bool ProgramFixture::runUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    // Asked once more, so a condition met in the last slice of time still counts. `done` therefore
    // runs many times and must not change anything.
    return done();
}

std::unique_ptr<QPrinter> ProgramFixture::PdfPrinter(const QString& file)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    return printer;
}

ProgramFixture::~ProgramFixture()
{
    // Waited for first, while the windows and the folder of printed files still exist.
    EXPECT_TRUE(waitForPrinting()) << "a page is still on its way to the printer";
    program.registry().closeAll();
    settle();
}

QWidget* ProgramFixture::open(const QString& name)
{
    QWidget* w = program.registry().showWindow(name);
    EXPECT_NE(w, nullptr) << "cannot open " << name.toStdString();
    // A window that reads what it shows in the background (the records)
    // tells by its property "loaded" when it shows it.
    if (w && w->property("loaded").isValid()) {
        // A window without the property is returned at once. Running out of time records a failure
        // but still returns the window.
        EXPECT_TRUE(runUntil([w] { return w->property("loaded").toBool(); }, 30000))
            << name.toStdString() << " never showed what it read";
    }
    return w;
}

QWidget* ProgramFixture::openFromMenu(const QString& page, const QString& button, const QString& name)
{
    QWidget* menu = open(page);
    if (!menu)
        return nullptr;
    // A missing button fails inside click, which returns only from itself; the look-up below still
    // runs and reports the missing window too.
    click(menu, button);
    settle();
    QWidget* w = window(name);
    EXPECT_NE(w, nullptr) << button.toStdString() << " on " << page.toStdString() << " opened no " << name.toStdString();
    if (w) {
        EXPECT_TRUE(w->isVisible()) << name.toStdString();
    }
    return w;
}

void ProgramFixture::activate(QWidget* window)
{
    window->show();
    // This sets Qt's own active window without asking the platform, which may not answer
    // activateWindow when no window manager runs.
    QApplication::setActiveWindow(window);
    window->activateWindow();
    QCoreApplication::processEvents();
}

void ProgramFixture::click(QWidget* window, const QString& buttonName)
{
    auto* b = find<QAbstractButton>(window, buttonName);
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
}

void ProgramFixture::type(QWidget* window, const QString& boxName, const QString& text)
{
    auto* box = find<QLineEdit>(window, boxName);
    ASSERT_NE(box, nullptr);
    box->clear();
    // QTest types only ASCII keys; other characters (full-width digits, kana)
    // arrive as key events carrying their text, as an input method sends them.
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClick(box, ch.toLatin1());
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            // sendEvent delivers before it returns, so the event may live on the stack and the
            // characters keep their order among the key clicks.
            QCoreApplication::sendEvent(box, &press);
        }
    }
}

QString ProgramFixture::text(QWidget* window, const QString& name)
{
    // A null result fails both casts below, so an unknown name ends in the same failure and empty
    // text as a widget of another kind.
    QWidget* w = find(window, name);
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* box = qobject_cast<QLineEdit*>(w))
        return box->text();
    ADD_FAILURE() << name.toStdString() << " shows no text";
    return {};
}

void ProgramFixture::saveScreenshot(QWidget* window, const QString& file)
{
    ASSERT_NE(window, nullptr);
    window->show();
    settle();
    saveScreenshot(window->grab(), file);
}

void ProgramFixture::saveScreenshot(const QPixmap& image, const QString& file)
{
    EXPECT_FALSE(image.isNull());
    // Without the variable nothing is written, but the image is still checked, so ordinary runs
    // also exercise the grab.
    const QString dir = qEnvironmentVariable("SANSU_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        EXPECT_TRUE(image.save(dir + QLatin1Char('/') + file));
    }
}

void ProgramFixture::settle()
{
    // processEvents alone may leave deleteLater objects alive, as their deletion waits for control
    // to return to an outer event loop. They are deleted explicitly here, and again afterwards for
    // those that the events in between gave up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace sansu::test
