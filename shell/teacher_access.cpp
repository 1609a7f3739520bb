/*
 * Leads from a click on the teacher's button to the teacher's window, and prints the worksheet
 * sets asked for there. open() shows the password dialog, whose opened signal calls showWindow();
 * that loads the records view and hands it a new TeacherRecords with a callback into printSet().
 * Dialog and window delete themselves when closed, and their QPointers then turn null, which is
 * how open() and closeAll() know what still exists.
 */
#include "shell/teacher_access.h"

#include "drill_catalogue.h"
#include "kernel/random_source.h"
#include "printer/worksheet/worksheet_set.h"
#include "records/records_view.h"
#include "shell/menu_page.h"
#include "shell/notice.h"
#include "shell/program.h"
#include "shell/records_view_loader.h"
#include "shell/teacher_password_dialog.h"
#include "shell/teacher_records.h"
#include "worksheets/worksheet_pictures.h"

#include <QWidget>
#include <random>

namespace sansu {

TeacherAccess::TeacherAccess(Program& program, QObject* parent)
    : QObject(parent)
    , program_(program)
{
}

// Closing here, before the members are destroyed, keeps the window from outliving the
// TeacherRecords it was given.
TeacherAccess::~TeacherAccess() { closeAll(); }

// Starts with a new check, so a running wait is forgotten. Call it while no dialog is open, since
// the dialog is given a reference to the check replaced here.
void TeacherAccess::setPasswordFiles(TeacherPasswordFiles files)
{
    check_ = std::make_unique<TeacherPasswordCheck>(std::move(files));
}

void TeacherAccess::open(QWidget* button)
{
    if (window_ && window_->isVisible()) {
        window_->raise();
        window_->activateWindow();
        return;
    }
    if (dialog_) {
        dialog_->raise();
        dialog_->activateWindow();
        return;
    }
    // One check for the whole run: a wrong try's wait holds however often
    // the dialog is opened again.
    if (!check_)
        check_ = std::make_unique<TeacherPasswordCheck>();
    dialog_ = new TeacherPasswordDialog(*check_, button ? button->window() : nullptr);
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    // The button may be deleted while the dialog is open; showWindow() then gets null and skips
    // the notice that is placed below it.
    const QPointer<QWidget> at(button);
    connect(dialog_, &TeacherPasswordDialog::opened, this, [this, at] { showWindow(at); });
    dialog_->open();
}

void TeacherAccess::showWindow(QWidget* button)
{
    QString error;
    RecordsView* view = LoadRecordsView(&error);
    if (!view) {
        qWarning("sansu6: the teacher's window cannot be made: %s", qUtf8Printable(error));
        if (button)
            Notice::showBelow(button, Notice::Kind::Records,
                              QStringLiteral("せんせいの まどが ひらけません"));
        return;
    }
    // The settings as they are now, with a connection of the window's own.
    delete window_.data();
    // The old window has to be gone by now, because this assignment destroys the TeacherRecords it
    // was made with.
    records_ = std::make_unique<TeacherRecords>(
            RecordsPlacesFromSettings(),
            [this](const QString& form, int level, int operation, int count, const QStringList& names,
                   const QString& paper, QWidget* at) { printSet(form, level, operation, count, names, paper, at); });
    // One list for each catalogue entry, in catalogue order; an entry without operations still
    // adds an empty list, so the positions keep matching.
    std::vector<QStringList> operations;
    for (const DrillEntry* e : DrillCatalogue()) {
        QStringList names;
        for (std::u16string_view op : e->model.operations)
            names << QString::fromUtf16(op.data(), static_cast<qsizetype>(op.size()));
        operations.push_back(names);
    }
    window_ = view->createTeacherWindow(*records_, {MenuDrills(), idleCloseMs_, operations});
    window_->setAttribute(Qt::WA_DeleteOnClose);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void TeacherAccess::closeAll()
{
    if (dialog_)
        dialog_->close();
    if (window_) {
        // Now, not when the event loop comes round: the program may be ending.
        QWidget* window = window_;
        // With WA_DeleteOnClose, close() only schedules the deletion; the delete that follows also
        // drops that pending event, so the window is not deleted twice.
        window->close();
        delete window;
    }
}

void TeacherAccess::printSet(const QString& form, int level, int operation, int count, const QStringList& names,
                             const QString& paper, QWidget* button)
{
    const DrillEntry* entry = FindDrill(form);
    if (!entry || !entry->model.make || count < 1)
        return;
    WorksheetSetOrder order{.entry = entry};
    order.choice.level = level;
    // A negative operation means none was chosen and leaves the order's default in place.
    if (operation >= 0)
        order.choice.operation = operation;
    order.count = count;
    // A name on each of the first sheets; the rest carry none.
    order.names = names.mid(0, count);
    // Pads a list that has names: 2 names for 5 sheets get 3 empty ones, while an empty list stays
    // empty.
    while (order.names.size() < count && !order.names.isEmpty())
        order.names << QString();
    order.paper = paper == QStringLiteral("b5") ? Paper::B5 : Paper::A4;
    order.picture = WorksheetPictureOf(entry->model.form);
    std::mt19937 seeds(ClockRandomSource::ClockSeed());
    // Both ends are included, so 0 is never drawn as a seed.
    std::uniform_int_distribution<std::uint32_t> seed(1, ClockRandomSource::kSeeds - 1);
    const SetNumbers set = DrawSetNumbers(order, [&] { return seed(seeds); });
    program_.printPages(DrawWorksheetSet(order, set.numbers), button);
}

} // namespace sansu
