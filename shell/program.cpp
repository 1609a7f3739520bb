#include "shell/program.h"

#include "drill_catalogue.h"
#include "frame/accessible_roles.h"
#include "frame/fonts.h"
#include "frame/look.h"
#include "reading/furigana_setting.h"
#include "frame/pictures.h"
#include "frame/program_style.h"
#include "kernel/random_source.h"
#include "printer/worksheet/window_worksheet.h"
#include "records/pupil_name.h"
#include "records/records_access.h"
#include "records/records_file.h"
#include "records/records_store.h"
#include "records/server_setting.h"
#include "records/view/records_look.h"
#include "shell/app_info.h"
#include "shell/menu_page.h"
#include "shell/shell_windows.h"
#include "shell/teacher_access.h"
#include "shell/notice.h"
#include "shell/records_texts.h"
#include "shell/warm_up.h"
#include "shell/records_view_loader.h"
#include "worksheets/worksheet_pictures.h"

#include <QApplication>
#include <QDateTime>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QStyleFactory>
#include <QTimer>
#include <QUuid>
#include <algorithm>

namespace sansu {

Program::Program(QObject* parent)
    : QObject(parent)
    , ownRandom_(std::make_unique<ClockRandomSource>())
    , random_(*ownRandom_)
    , registry_(random_)
{
    registerWindows();
}

Program::Program(RandomSource& random, QObject* parent)
    : QObject(parent)
    , random_(random)
    , registry_(random_)
{
    registerWindows();
}

Program::~Program()
{
    qApp->removeEventFilter(this);
    registry_.closeAll();
    // The records window is gone before the store it reads.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Program::configureApplication(QApplication& app)
{
    InstallFontSubstitutions();
    // Anything not given a font of its own (a message box, a group box's
    // title before its font is set) is Japanese text too.
    QApplication::setFont(DesignFont(Face::Gothic, 9, false));
    app.setDesktopFileName(AppId());
    // Fusion, with a focus that shows and edges that show in every colour setting.
    app.setStyle(new ProgramStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    app.setApplicationName(QStringLiteral("sansu6"));
    // The program decides itself when it ends (no window visible any more).
    app.setQuitOnLastWindowClosed(false);
}

void Program::setWindowIcon()
{
    // Read as the PNGs they are: an icon given files asks the image plug-ins
    // what each file is, and so loads every one of them. Windows already
    // shown take it too (the toolkit tells each of them).
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(ReadPng(QStringLiteral(":/sansu/icons/%1.png").arg(size))));
    QApplication::setWindowIcon(icon);
}

void Program::registerWindows()
{
    // A screen reader sees every window as a frame named by its caption.
    InstallAccessibleRoles();
    registry_.add(ShellWindows(*this));
    // The first menu page comes first: the pupil meets it right after the sign-in.
    menuWindows_ = {QStringLiteral("Form1"), QStringLiteral("Form2"), QStringLiteral("Form18")};
    for (const DrillEntry* drill : DrillCatalogue()) {
        registry_.add({drill->form(), [drill](DrillContext& c) { return drill->make(*drill, c); }});
        menuWindows_ << drill->form();
    }
    // Not among what the menus open: the records window is made only when asked for.
    registry_.add({QStringLiteral("Records"), [this](DrillContext& context) -> QWidget* {
                       RecordsView* view = LoadRecordsView();
                       if (!view)
                           return nullptr;
                       return view->createWindow(records(), {pupilKey_, PupilShown(pupilName_), MenuDrills(),
                                                             context.printer, WorksheetPaperSetting()});
                   }});
    registry_.setSheetSink(this);
    registry_.setPagePrinter(this);
    registry_.setWorksheetPrinter(this);
    qApp->installEventFilter(this);
}

void Program::start() { registry_.showWindow(QStringLiteral("frmSplash")); }

void Program::warmUpWindows(int delayMs)
{
    warmUp_ = std::make_unique<WarmUp>(registry_, menuWindows_);
    // Then the texts of the records window, which is not made ahead: its
    // module is loaded only when the pupil asks for it. What to draw is
    // worked out when the warm-up comes to it, not while the program starts.
    warmUp_->addSteps({[warm = warmUp_.get()] { warm->addSteps(RecordsTextSteps(MenuDrills())); }});
    warmUp_->start(delayMs);
}

void Program::quit()
{
    if (teacher_)
        teacher_->closeAll();
    registry_.closeAll();
    finish();
}

void Program::printPages(std::vector<PageRecording> pages, QWidget* button)
{
    const QPointer<QWidget> at(button);
    const bool sending = printing_.print(std::move(pages), [at](PrintOutcome outcome) {
        if (at)
            Notice::showBelow(at, Notice::Kind::Printing, PrintOutcomeText(outcome));
    });
    // Until the printer has finished the pages, or the wait for it is over.
    if (sending)
        Notice::showBelow(button, Notice::Kind::Printing, PrintingText(), Notice::kUntilReplaced);
}

void Program::printWorksheet(const WindowSheet& sheet, QWidget* button)
{
    WorksheetInput input = WorksheetOfWindow(sheet, pupilName_, QDate::currentDate(), WorksheetPaperSetting());
    input.picture = WorksheetPictureOf(sheet.entry->model.form);
    printPages(DrawWorksheetPages(input), button);
}

void Program::signIn(const QString& typedName)
{
    pupilName_ = PupilName(typedName);
    pupilKey_ = PupilKey(typedName);
    signedIn_ = true;
    // The records open in the background while the menu page shows, and
    // the pupil's sheets are read for the records window and the bests.
    records().prepare(pupilKey_);
    // The pupil's own look, where one is kept; else the machine's stays.
    records().readLook(pupilKey_, this, [this, key = pupilKey_](std::optional<PupilLook> kept) {
        if (kept)
            useKeptLook(key, *kept);
    });
}

void Program::useKeptLook(const QString& pupilKey, const PupilLook& kept)
{
    if (pupilKey != pupilKey_)
        return; // another pupil has signed in meanwhile
    const LookSettings look = FromPupilLook(kept, look_);
    useLook(look);
    // This machine's next start begins as the pupil left it, in the size too.
    KeepMachineLook(look);
    if (look.textPercent == StartedTextPercent())
        return;
    for (const char* page : {"Form1", "Form2"}) {
        if (QWidget* menu = registry_.openWindow(QLatin1String(page)); menu && menu->isVisible()) {
            Notice::showAtFoot(menu, Notice::Kind::Look, LaterSizeText(look.textPercent));
            break;
        }
    }
}

void Program::useLook(const LookSettings& look)
{
    look_ = look;
    ShowColours(look.colours);
    SetFuriganaShown(look.furigana);
    emit lookChanged();
}

void Program::changeLook(const LookSettings& look, QObject* context, std::function<void(bool kept)> kept)
{
    useLook(look);
    const bool machine = KeepMachineLook(look);
    if (!signedIn_) {
        if (kept)
            kept(machine);
        return;
    }
    records().keepLook(pupilKey_, ToPupilLook(look), context ? context : this,
                       [machine, kept = std::move(kept)](bool inRecords) {
                           if (kept)
                               kept(machine && inRecords);
                       });
}

RecordsStore& Program::records()
{
    if (!records_) {
        const RecordsStore::Place place = RecordsPlacesFromSettings().machine;
        // With a server, its thread says so, as sheets wait for it.
        if (!place.classRefusal.isEmpty() && place.server.isEmpty())
            qWarning("sansu6: %s; this machine keeps its sheets under it all the same",
                     qUtf8Printable(place.classRefusal));
        records_ = std::make_unique<RecordsStore>(place);
        connect(records_.get(), &RecordsStore::notice, this, &Program::showNotice);
        connect(records_.get(), &RecordsStore::personalBest, this, &Program::showBest);
    }
    return *records_;
}

void Program::sheetGraded(const GradedSheet& sheet, QWidget* window)
{
    const DrillEntry* drill = FindDrill(sheet.form);
    lastSheetWindow_ = window;
    records().record({.uid = QUuid::createUuid().toString(QUuid::WithoutBraces),
                      .pupilKey = pupilKey_,
                      .pupilName = pupilName_,
                      .form = sheet.form,
                      .title = drill ? drill->menuTitle() : sheet.form,
                      .level = sheet.level,
                      .operation = sheet.operation,
                      .score = sheet.score,
                      .most = sheet.most,
                      .seconds = sheet.seconds,
                      .gradedAt = QDateTime::currentMSecsSinceEpoch(),
                      .version = QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision)});
}

void Program::showRecords(QWidget* button)
{
    if (!registry_.showWindow(QStringLiteral("Records")))
        Notice::showBelow(button, Notice::Kind::Records, RecordsCannotOpenText());
}

void Program::showTeacher(QWidget* button) { teacher().open(button); }

TeacherAccess& Program::teacher()
{
    if (!teacher_)
        teacher_ = std::make_unique<TeacherAccess>(*this);
    return *teacher_;
}

void Program::showNotice(RecordsNotice what, int count)
{
    // In the window the pupil is looking at: the one of the last sheet, else
    // the active one, else a menu page. Sheets the server has not taken
    // are not the drill's business: a menu page says so, the one in front.
    QWidget* window = QApplication::activeWindow();
    if (what == RecordsNotice::CannotSend) {
        if (window && window != registry_.openWindow(QStringLiteral("Form1"))
            && window != registry_.openWindow(QStringLiteral("Form2")))
            window = nullptr;
    } else if (lastSheetWindow_ && lastSheetWindow_->isVisible()) {
        window = lastSheetWindow_;
    }
    for (const char* page : {"Form1", "Form2"}) {
        if (window && window->isVisible())
            break;
        window = registry_.openWindow(QLatin1String(page));
    }
    if (window && window->isVisible())
        Notice::showAtFoot(window, Notice::Kind::Records, RecordsNoticeText(what, count));
}

// On the window of the drill graded, if it is still open; the pupil signed
// in now is the one whose sheet it was.
void Program::showBest(const SheetRecord& sheet, const PersonalBest& best)
{
    QWidget* window = registry_.openWindow(sheet.form);
    if (sheet.pupilKey == pupilKey_ && window && window->isVisible())
        Notice::showAtFoot(window, Notice::Kind::Records, PersonalBestText(sheet, best));
}

bool Program::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::Hide || event->type() == QEvent::Close) && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->isWindow() && !checkPending_) {
        // Look once the event loop is back, after the window that replaces
        // this one (if any) is shown.
        checkPending_ = true;
        QTimer::singleShot(0, this, &Program::endIfNoWindowVisible);
    }
    return QObject::eventFilter(watched, event);
}

void Program::endIfNoWindowVisible()
{
    checkPending_ = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return;
    finish();
}

void Program::finish()
{
    if (finished_)
        return;
    finished_ = true;
    // The teacher's window and its dialogs close with the program.
    if (teacher_)
        teacher_->closeAll();
    emit finished();
}

} // namespace sansu
