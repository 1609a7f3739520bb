#pragma once

#include "shell/print_service.h"
#include "shell/window_registry.h"

#include <QObject>
#include <memory>

class QApplication;

namespace sansu {

class RandomSource;
class WarmUp;

// The whole program: the one random source, the registry of windows, and
// the rule that the program ends once no window is visible any more.
class Program : public QObject {
    Q_OBJECT
public:
    // With the program's own clock-seeded random source.
    explicit Program(QObject* parent = nullptr);
    // With a random source of the caller's (tests script their draws).
    explicit Program(RandomSource& random, QObject* parent = nullptr);
    ~Program() override;

    // Application-wide settings: style, font substitutions.
    static void configureApplication(QApplication& app);

    // Shows the splash screen.
    void start();
    // Prepares the windows the menus open while the pupil is at the splash,
    // the sign-in and the menu (see WarmUp), beginning after `delayMs`.
    void warmUpWindows(int delayMs);
    // The preparation, once begun (nullptr before).
    WarmUp* warmUp() { return warmUp_.get(); }

    WindowRegistry& registry() { return registry_; }
    RandomSource& random() { return random_; }

    // "やめる": closes every window, visible or hidden, and ends the program.
    void quit();
    bool hasFinished() const { return finished_; }

    // Prints the page's client area, as shown, on the default printer, without
    // holding up the windows; a short notice below `button` says what became of it.
    void printPage(QWidget* page, QWidget* button);
    PrintService& printService() { return printing_; }

signals:
    // The program has ended; main() leaves its event loop.
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void registerWindows();
    void endIfNoWindowVisible();
    void finish();

    std::unique_ptr<RandomSource> ownRandom_;
    RandomSource& random_;
    WindowRegistry registry_;
    PrintService printing_;
    QStringList menuWindows_; // what the menus open
    std::unique_ptr<WarmUp> warmUp_;
    bool finished_ = false;
    bool checkPending_ = false;
};

} // namespace sansu
