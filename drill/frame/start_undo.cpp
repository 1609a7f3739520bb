/*
 * Keeps a copy of a begun sheet across a Start and puts it back if the pupil takes the offer.
 * beforeStart() has to run while the form still holds the old sheet, because it judges and copies
 * that sheet; afterStart() then shows the offer. kept_ holds a single copy, which goes when the
 * offer is taken, expires or is dropped.
 */
#include "frame/start_undo.h"

#include "frame/drill_form.h"
#include "frame/fit_label.h"
#include "frame/quiet_boxes.h"
#include "frame/scroll_to_fit.h"
#include "frame/undo_offer.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace sansu {

// What the window showed of a sheet, and where the frame stood with it.
struct StartUndo::Kept {
    // The pointer turns null if its label is deleted while the offer stands, and takeBack() then
    // skips the entry.
    struct Shown {
        QPointer<FitLabel> label;
        QString text;
        QString name;
        QRect geometry;
    };
    std::function<void()> giveBackModel;
    // A flat list without keys: keep() and takeBack() must walk placed_ in the same order for each
    // text to return to its own box.
    std::vector<QString> typed; // every answer box of the places, in order
    std::vector<Shown> labels;
    std::int16_t elapsed = 0;
    bool running = false;
    int sheetLevel = 0;
    std::int16_t score = 0;
    bool scoreShown = false;
    bool reported = false;
    Choice drawnWith{};
    std::optional<DrawPosition> drawnAt{};
};

StartUndo::StartUndo(DrillForm& form)
    : QObject(&form)
    , form_(form)
{
}

StartUndo::~StartUndo() = default;

// Blanks alone do not count as typed, and a sheet that has a score counts as graded.
bool StartUndo::begun() const
{
    if (!form_.model_ || !form_.keepModel_ || !form_.started_ || form_.model_->sheet().score)
        return false;
    for (const DrillForm::PlacedProblem& place : form_.placed_)
        for (const DrillForm::PlacedAnswer& a : place.answers)
            if (!a.box->text().trimmed().isEmpty())
                return true;
    return false;
}

std::unique_ptr<StartUndo::Kept> StartUndo::keep() const
{
    auto kept = std::make_unique<Kept>();
    kept->giveBackModel = form_.keepModel_();
    for (const DrillForm::PlacedProblem& place : form_.placed_)
        for (const DrillForm::PlacedAnswer& a : place.answers)
            kept->typed.push_back(a.box->text());
    // Every label the window fills in is one the frame fits to its text;
    // notices and captions sized to their text are not among them.
    for (FitLabel* label : form_.findChildren<FitLabel*>())
        kept->labels.push_back({label, label->text(), label->accessibleName(), label->geometry()});
    kept->elapsed = form_.elapsed_;
    kept->running = form_.timer_->isActive();
    kept->sheetLevel = form_.sheetLevel_;
    kept->score = form_.score_;
    kept->scoreShown = form_.scoreShown_;
    kept->reported = form_.reported_;
    kept->drawnWith = form_.drawnWith_;
    kept->drawnAt = form_.drawnAt_;
    return kept;
}

void StartUndo::beforeStart()
{
    // Set afresh at each Start, so afterStart() does not offer an older copy anew. A second begun
    // sheet replaces the first.
    keptByThisStart_ = begun();
    if (keptByThisStart_)
        kept_ = keep();
}

void StartUndo::afterStart()
{
    if (!keptByThisStart_)
        return;
    // Made once and used again, so its signals are connected a single time.
    if (!offer_) {
        offer_ = new UndoOffer(ScrollToFit::surfaceOf(&form_));
        connect(offer_, &UndoOffer::taken, this, &StartUndo::takeBack);
        connect(offer_, &UndoOffer::expired, this, [this] { kept_.reset(); });
    }
    offer_->showBelow(form_.button(QStringLiteral("Command1")));
    // One Shift+Tab from where the Start leaves the keyboard reaches it.
    if (QWidget* first = form_.focusWidget(); first && first != offer_->button()) {
        QWidget::setTabOrder(first->previousInFocusChain(), offer_->button());
        QWidget::setTabOrder(offer_->button(), first);
    }
    form_.announce(UndoOffer::spokenText());
}

void StartUndo::drop()
{
    kept_.reset();
    if (offer_)
        offer_->withdraw();
}

void StartUndo::takeBack()
{
    if (!kept_)
        return;
    // Taken out of kept_ first, so the copy outlives whatever withdraw() sets off, and a second
    // call finds nothing to do.
    const std::unique_ptr<Kept> kept = std::move(kept_);
    offer_->withdraw();
    QuietBoxes quiet(&form_);
    kept->giveBackModel();
    // Comes after the model is back and before the saved texts, which so have the last word over
    // anything written here.
    form_.showProblems();
    std::size_t k = 0;
    for (const DrillForm::PlacedProblem& place : form_.placed_)
        for (const DrillForm::PlacedAnswer& a : place.answers)
            if (k < kept->typed.size())
                a.box->setText(kept->typed[k++]);
    for (const Kept::Shown& shown : kept->labels) {
        if (!shown.label)
            continue;
        if (shown.label->text() != shown.text)
            shown.label->setText(shown.text);
        if (shown.label->accessibleName() != shown.name)
            shown.label->setAccessibleName(shown.name);
        // Set after the text, so the kept place stands even if setText() moved the label.
        shown.label->setGeometry(shown.geometry);
    }
    form_.elapsed_ = kept->elapsed;
    // start() begins a whole interval, so the part of one already run at the Start is not counted.
    if (kept->running)
        form_.timer_->start();
    else
        form_.timer_->stop();
    form_.sheetLevel_ = kept->sheetLevel;
    form_.score_ = kept->score;
    form_.scoreShown_ = kept->scoreShown;
    form_.reported_ = kept->reported;
    form_.drawnWith_ = kept->drawnWith;
    form_.drawnAt_ = kept->drawnAt;
    if (form_.speech_)
        form_.speech_->name();
    // Runs once boxes, labels and score are all restored, so that it finds the old sheet complete.
    form_.describeSheet();
    form_.focusFirstAnswer();
    form_.announce(UndoOffer::takenBackText());
}

} // namespace sansu
