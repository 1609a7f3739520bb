#pragma once

#include "frame/navigator.h"
#include "printer/print_service.h"
#include "reading/furigana_setting.h"
#include "frame/look.h"
#include "shell/look_settings.h"
#include "shell/window_registry.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QApplication;

namespace sansu {

class RandomSource;
class TeacherAccess;
class WarmUp;
class RecordsStore;
enum class RecordsNotice;
struct PersonalBest;
struct SheetRecord;

// The whole program: the one random source, the registry of windows, the
// records of the signed-in pupil's graded sheets, the printing every window
// prints through (pages, and a drill's sheet as a worksheet), and the rule
// that the program ends once no window is visible any more.
class Program : public QObject, public SheetSink, public PagePrinter, public WorksheetPrinter {
    Q_OBJECT
public:
    // With the program's own clock-seeded random source.
    explicit Program(QObject* parent = nullptr);
    // With a random source of the caller's (tests script their draws).
    explicit Program(RandomSource& random, QObject* parent = nullptr);
    ~Program() override;

    // Application-wide settings: style, font substitutions.
    static void configureApplication(QApplication& app);
    // Gives every window, shown or to come, the program's own icon, so that
    // window managers and task bars show it whether or not the program is
    // installed. Reading its pictures costs the splash about a tenth of its
    // start-up, so the program does it once the splash is up.
    static void setWindowIcon();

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

    // Prints the pages on the default printer, without holding up the
    // windows; a short notice below `button` says what became of them.
    void printPages(std::vector<PageRecording> pages, QWidget* button) override;
    // Prints a drill window's sheet as a worksheet in the same way, on the
    // paper of the setting (WorksheetPaperSetting).
    void printWorksheet(const WindowSheet& sheet, QWidget* button) override;
    PrintService& printService() { return printing_; }

    // The pupil whose sheets are kept: the name typed at sign-in.
    void signIn(const QString& typedName);
    const QString& pupilName() const { return pupilName_; }
    const QString& pupilKey() const { return pupilKey_; }
    // The records, opened when first needed.
    RecordsStore& records();
    // A graded sheet of a drill, kept for the signed-in pupil.
    void sheetGraded(const GradedSheet& sheet, QWidget* window) override;
    // Opens the records window of the signed-in pupil; when it cannot be
    // made, a short notice below `button` says so.
    void showRecords(QWidget* button);
    // "せんせい": asks for the teacher's password, then opens the teacher's window.
    void showTeacher(QWidget* button);
    TeacherAccess& teacher();

    // How the windows are shown (みやすさ): as the machine's settings say
    // until a pupil signs in who has settings of their own kept.
    const LookSettings& look() const { return look_; }
    // Shows the windows as `look` says, without keeping it (the machine's
    // settings as the program starts).
    void useLook(const LookSettings& look);
    // Shows the windows as `look` says where that can be done now (the
    // colours) and keeps it for the signed-in pupil (in the records on this
    // machine) and for this machine's next sign-in. `kept` (unless
    // `context` is gone) is told whether both were kept.
    void changeLook(const LookSettings& look, QObject* context = nullptr, std::function<void(bool kept)> kept = {});

signals:
    // The look shown changed (a choice, or the signed-in pupil's own).
    void lookChanged();
    // The program has ended; main() leaves its event loop.
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void registerWindows();
    void endIfNoWindowVisible();
    void finish();
    void showNotice(RecordsNotice what, int count);
    void showBest(const SheetRecord& sheet, const PersonalBest& best);
    void useKeptLook(const QString& pupilKey, const PupilLook& kept);

    std::unique_ptr<RandomSource> ownRandom_;
    RandomSource& random_;
    WindowRegistry registry_;
    PrintService printing_;
    QStringList menuWindows_; // the first menu page and what the menus open
    std::unique_ptr<WarmUp> warmUp_;
    QString pupilName_;
    QString pupilKey_;
    bool signedIn_ = false;
    // As shown until a look is used (the colours may be shown before the
    // program is made, as the screenshots in each setting do).
    LookSettings look_{.colours = ShownColours(), .furigana = FuriganaShown()};
    std::unique_ptr<RecordsStore> records_;
    std::unique_ptr<TeacherAccess> teacher_;
    QPointer<QWidget> lastSheetWindow_;
    bool finished_ = false;
    bool checkPending_ = false;
};

} // namespace sansu
