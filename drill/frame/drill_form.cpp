/*
 * Builds a drill's window and carries one sheet through drawing, grading, reporting and printing.
 * buildFrame makes the shared controls and connects the buttons and timer to start, grade, end,
 * print and tick. Start and Grade wrap the virtual startDrill and gradeDrill, which by default
 * pass the level and typed texts to the model and show what comes back. placed_ ties the model's
 * problems to widgets purely by index, so both must keep the same order. Grade only stops the
 * clock until a Start has set started_, and a score counts as shown only once showScore has run.
 */
#include "frame/drill_form.h"

#include "frame/accessible_roles.h"
#include "frame/answer_box.h"
#include "frame/control_factory.h"
#include "frame/fit_label.h"
#include "frame/quiet_boxes.h"
#include "frame/scroll_to_fit.h"
#include "frame/spoken_reading.h"
#include "frame/start_undo.h"
#include "frame/twips.h"
#include "kernel/stopwatch.h"
#include "kernel/random_source.h"
#include "kernel/score_caption.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace sansu {
namespace {

// In milliseconds. tick() rounds this to whole seconds to get its step, so 1000 adds 1, while
// anything under 500 would add 0 and the count would stand still.
constexpr int kTimerInterval = 1000;
// The time box at its smallest, in twips.
constexpr int kTimeBoxWidth = 495;
constexpr int kTimeBoxHeight = 315;

ControlDef frameButton(const char* name, const QString& text, const Box& b)
{
    // Wide buttons carry the larger type.
    const double points = b.w >= 975 ? 9.75 : 9.0;
    return {name, Kind::Button, b.x, b.y, b.w, b.h, text,
            {.font = {Face::Mincho, points, true}, .bg = rgb::lightBlue}};
}

// A view carries no terminator, so the length is passed along. The QString holds its own copy of
// the text.
QString FromView(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Sets what a label or a given term's box shows.
void setShown(QWidget* w, const std::u16string& text)
{
    const QString shown = QString::fromStdU16String(text);
    // A widget that is neither a label nor a line edit is left as it is.
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(shown);
    else if (auto* box = qobject_cast<QLineEdit*>(w))
        box->setText(shown);
}

} // namespace

// The entry and context are kept by reference, and frame_ points into the entry, so both must
// outlive the window. model_ is still null here: the drill's own constructor runs afterwards and
// hands the model over through useModel, when the frame's controls already exist.
DrillForm::DrillForm(const DrillEntry& entry, DrillContext& context, QWidget* parent)
    : QWidget(parent)
    , entry_(entry)
    , frame_(entry.frame)
    , context_(context)
{
    InstallAccessibleRoles();
    setObjectName(entry_.form());
    setWindowTitle(FromView(frame_.caption));
    SetReading(this, FromView(frame_.spokenCaption.empty() ? frame_.caption : frame_.spokenCaption));
    PaintBackground(this, rgb::lightGreen);
    setFixedSize(Twips(frame_.width), Twips(frame_.height));
    new ScrollToFit(this);
    // The window is created fresh each time it opens: the stopwatch is
    // stopped and the one random source is seeded again.
    context_.random.seedFromClock();
    buildFrame();
}

// Collects the definitions first and makes all the controls in one go, then looks up by name the
// ones the later steps need. The names are therefore the link between the two halves: renaming a
// control here means renaming it in the lookups, the tab order and the event filter too.
void DrillForm::buildFrame()
{
    const DrillFrameDef& s = frame_;
    // A width of 0 for Label5 means the caption is sized to its text.
    std::vector<ControlDef> defs{
        frameButton("Command1", QStringLiteral("スタート"), s.start),
        frameButton("Command3", QStringLiteral("さいてん"), s.grade),
        frameButton("Command2", s.endCaption(), s.end),
        frameButton("Command5", QStringLiteral("いんさつ"), s.print),
        {"Label5", Kind::Label, s.label5.x, s.label5.y, s.label5.w, s.label5.h, QStringLiteral("タイム"),
         {.font = {Face::Mincho, s.label5Points, true},
          .bg = s.label5Bg,
          .align = Qt::AlignCenter,
          .autoSize = s.label5.w == 0}},
        {"Label4", Kind::Label, s.label4.x, s.label4.y, kTimeBoxWidth, kTimeBoxHeight, {},
         {.font = {Face::Mincho, s.timePoints, true},
          .fg = s.timeRed ? rgb::red : rgb::black,
          .bg = s.timeSystemBg ? QApplication::style()->standardPalette().color(QPalette::Button).rgb() : rgb::white,
          .align = Qt::AlignCenter,
          .border = true}},
    };
    // Without a level frame these buttons are never made. The lookups further down then give three
    // null pointers, and level() answers 1.
    if (hasLevel()) {
        const Style option{.font = {Face::Mincho, 9.75, true}, .bg = rgb::white};
        defs.push_back({"Frame2", Kind::Frame, s.level.x, s.level.y, s.level.w, s.level.h,
                        QStringLiteral("レベル"), {.font = {Face::Mincho, 9, true}, .bg = rgb::lightBlue}});
        // Spoken from ordinary letters and digits, not the narrow ones shown.
        defs.push_back({"Option5", Kind::Option, 120, 240, 975, 255, QStringLiteral("ﾚﾍﾞﾙ１"), option, "Frame2",
                        QStringLiteral("｜ﾚﾍﾞﾙ１《レベル1》")});
        defs.push_back({"Option6", Kind::Option, 120, 600, 975, 255, QStringLiteral("ﾚﾍﾞﾙ２"), option, "Frame2",
                        QStringLiteral("｜ﾚﾍﾞﾙ２《レベル2》")});
        defs.push_back({"Option7", Kind::Option, 120, 960, 975, 255, QStringLiteral("ﾚﾍﾞﾙ３"), option, "Frame2",
                        QStringLiteral("｜ﾚﾍﾞﾙ３《レベル3》")});
    }
    if (s.hasHeader) {
        const HeaderRow& h = s.header;
        const Style entry{.font = {Face::Gothic, 9.75, true}, .bg = rgb::white, .align = Qt::AlignHCenter};
        const Style caption{.font = {Face::Gothic, 9.75, true}, .align = Qt::AlignVCenter};
        defs.push_back({"Text11(0)", Kind::Field, h.month.x, h.month.y, h.month.w, h.month.h, {},
                        {.font = entry.font, .bg = rgb::white, .align = Qt::AlignHCenter, .border = true}, {},
                        QStringLiteral("なんがつ")});
        defs.push_back({"Label11(0)", Kind::Label, h.month.x + h.month.w + 60, h.month.y, 255, h.month.h,
                        QStringLiteral("月"), caption, {}, QStringLiteral("月《がつ》")});
        defs.push_back({"Text11(1)", Kind::Field, h.day.x, h.day.y, h.day.w, h.day.h, {},
                        {.font = entry.font, .bg = rgb::white, .align = Qt::AlignHCenter, .border = true}, {},
                        QStringLiteral("なんにち")});
        defs.push_back({"Label11(1)", Kind::Label, h.day.x + h.day.w + 60, h.day.y, 255, h.day.h,
                        QStringLiteral("日"), caption, {}, QStringLiteral("日《にち》")});
        // This caption stands to the left of its box, unlike the month and day ones. It starts 555
        // twips before the box and is 495 wide, which leaves the same gap of 60: for a box at 3000
        // it runs from 2445 to 2940.
        defs.push_back({"Label11(2)", Kind::Label, h.name.x - 555, h.name.y, 495, h.name.h,
                        QStringLiteral("名前"), {.font = caption.font, .align = Qt::AlignRight | Qt::AlignVCenter}, {},
                        QStringLiteral("名前《なまえ》")});
        defs.push_back({"Text11(2)", Kind::Field, h.name.x, h.name.y, h.name.w, h.name.h, {},
                        {.font = entry.font, .bg = rgb::white, .border = true}, {}, QStringLiteral("なまえ")});
    }
    // The score box takes its name from the frame definition, and the lookup below uses the same
    // name. It has to be found as a label, because showScore and clearScore use scoreBox_ without
    // a null check.
    defs.push_back({scoreName(), Kind::Label, s.score.x, s.score.y, s.score.w, s.score.h, {},
                    {.font = s.scoreFont, .bg = s.scoreBg, .align = Qt::AlignCenter, .border = s.scoreBorder}});
    addControls(defs);
    scoreBox_ = label(scoreName());
    levelOptions_ = {control<QRadioButton>(QStringLiteral("Option5")), control<QRadioButton>(QStringLiteral("Option6")),
                     control<QRadioButton>(QStringLiteral("Option7"))};
    // Grade announces the score.
    SetSpokenRole(scoreBox_, SpokenRole::Announcer);

    timeBox_ = label(QStringLiteral("Label4"));
    // A caption sized to its text ends where the time box below it begins:
    // the face's line height would reach under the box.
    QLabel* caption = label(QStringLiteral("Label5"));
    const QRect below = timeBox_->geometry();
    // Only a self-sized caption is trimmed, and only when the time box starts inside its height
    // and not wholly to its right. QRect::bottom() is the last row inside, hence the + 1: a
    // caption at y 10 and 20 high ends at 30, so a time box at 25 cuts it to 15, and one at 30
    // leaves it alone.
    if (s.label5.w == 0 && below.top() > caption->y() && below.top() < caption->geometry().bottom() + 1
        && below.left() <= caption->geometry().right())
        caption->resize(caption->width(), below.top() - caption->y());
    // One level is selected from the outset, so that the first Start has a choice to read.
    if (QRadioButton* first = levelOptions_[0])
        first->setChecked(true);

    // Created stopped; only start() and resumeStopwatch() set it going.
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(kTimerInterval);
    connect(timer_, &QTimer::timeout, this, &DrillForm::tick);
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, &DrillForm::start);
    // The filter sees the key or mouse press before the button turns it into a click, so
    // startKeyPressed_ is already set when start() reads it.
    button(QStringLiteral("Command1"))->installEventFilter(this);
    undo_ = new StartUndo(*this);
    connect(button(QStringLiteral("Command3")), &QPushButton::clicked, this, &DrillForm::grade);
    connect(button(QStringLiteral("Command2")), &QPushButton::clicked, this, &DrillForm::end);
    connect(button(QStringLiteral("Command5")), &QPushButton::clicked, this, &DrillForm::print);
}

int DrillForm::level() const
{
    // With the second option checked, i is 1 and the level is 2.
    for (int i = 0; i < static_cast<int>(levelOptions_.size()); ++i)
        if (levelOptions_[i] && levelOptions_[i]->isChecked())
            return 1 + i;
    return 1;
}

int DrillForm::checkedOption(std::initializer_list<const char*> names) const
{
    int index = 0;
    for (const char* name : names) {
        if (auto* option = control<QRadioButton>(QLatin1String(name)); option && option->isChecked())
            return index;
        // A name with no control still takes up its position, so the result matches the caller's
        // list. A result of 0 can mean the first option or none.
        ++index;
    }
    return 0;
}

bool DrillForm::stopwatchRunning() const { return timer_->isActive(); }

QString DrillForm::scoreName() const { return FromView(frame_.scoreName); }

Choice DrillForm::choice() const { return {.level = level()}; }

// The level passed in goes unused here, since the model gets it through choice(). It is there for
// drills that replace this step.
void DrillForm::startDrill(int)
{
    Q_ASSERT_X(model_, "DrillForm::startDrill", "a drill without a model draws its own sheet");
    clearAnswers();
    model_->start(choice(), random());
    showProblems();
}

void DrillForm::gradeDrill()
{
    Q_ASSERT_X(model_, "DrillForm::gradeDrill", "a drill without a model grades its own sheet");
    if (!model_->grade(choice(), typedAnswers()))
        return; // nothing drawn to grade
    showCorrections();
    // A sheet may be graded and still have no score. showScore is then skipped, scoreShown_ stays
    // false, and grade() neither announces nor reports anything.
    if (const std::optional<std::int16_t> score = model_->sheet().score)
        showScore(*score);
}

// Problems and places are paired by index, up to the shorter of the two lists.
void DrillForm::showProblems()
{
    const Sheet& sheet = model_->sheet();
    for (std::size_t p = 0; p < placed_.size() && p < sheet.problems.size(); ++p) {
        const std::vector<Piece>& pieces = sheet.problems[p].pieces;
        const std::vector<PlacedPiece>& at = placed_[p].pieces;
        // Runs over the places, not the pieces, so that leftovers are wiped. With five places and
        // three pieces, the last two places get the empty piece and lose the text of the problem
        // shown before.
        for (std::size_t k = 0; k < at.size(); ++k) {
            const Piece none;
            const Piece& piece = k < pieces.size() ? pieces[k] : none;
            for (const auto& [w, text] : {std::pair{at[k].text, &piece.text},
                                          std::pair{at[k].numerator, &piece.numerator},
                                          std::pair{at[k].denominator, &piece.denominator}})
                if (w)
                    setShown(w, *text);
        }
    }
}

// Writes the expected text for right and wrong answers alike. Where the correction control is the
// answer box itself, this overwrites what the pupil typed; windowSheet() allows for that.
void DrillForm::showCorrections()
{
    const Sheet& sheet = model_->sheet();
    for (std::size_t p = 0; p < placed_.size() && p < sheet.problems.size(); ++p) {
        const std::vector<Answer>& answers = sheet.problems[p].answers;
        const std::vector<PlacedAnswer>& at = placed_[p].answers;
        for (std::size_t a = 0; a < at.size() && a < answers.size(); ++a)
            if (at[a].correction)
                setShown(at[a].correction, answers[a].expected);
    }
}

void DrillForm::clearAnswers()
{
    for (const PlacedProblem& place : placed_) {
        for (const PlacedAnswer& a : place.answers) {
            a.box->clear();
            // A correction shown in the box itself has just been cleared with it.
            if (a.correction && a.correction != a.box)
                setShown(a.correction, {});
        }
    }
}

// One flat list over all problems: with two boxes in the first problem and one in the second, the
// second problem's answer is at index 2. An empty box still adds an empty string, which keeps the
// later positions right.
std::vector<std::u16string> DrillForm::typedAnswers() const
{
    std::vector<std::u16string> typed;
    for (const PlacedProblem& place : placed_)
        for (const PlacedAnswer& a : place.answers)
            typed.push_back(a.box->text().toStdU16String());
    return typed;
}

void DrillForm::describeSheet()
{
    // speech_ exists only once a model has been handed over.
    if (speech_)
        speech_->describe();
}

bool DrillForm::sheetDone() const { return model_ ? model_->done() : true; }

std::int16_t DrillForm::sheetMost() const { return model_ ? model_->sheet().most : std::int16_t{100}; }

QString DrillForm::sheetOperation() const
{
    return model_ ? QString::fromStdU16String(model_->sheet().operation) : QString();
}

void DrillForm::start()
{
    // Taking the flag also resets it, so one key press marks one Start only.
    startFromKeyboard_ = std::exchange(startKeyPressed_, false);
    // A screen reader hears where the pupil is and what is announced, not
    // every box the Start rewrites.
    QuietBoxes quiet(this);
    // Has to come before anything below changes the sheet, the boxes or the random source, since
    // it deals with the state a Start is about to replace.
    undo_->beforeStart();
    // Fixed now, so that the report names the level the sheet was drawn at even if the pupil picks
    // another option before Grade. 0 stands for a drill without levels.
    sheetLevel_ = hasLevel() ? level() : 0;
    reported_ = false;
    drawnWith_ = choice();
    // Read before startDrill draws: a position taken afterwards could not reproduce this sheet.
    drawnAt_ = context_.random.position();
    startDrill(level());
    started_ = true;
    describeSheet();
    // The time box stays blank until the first tick writes 1.
    showTime(QString());
    elapsed_ = 0;
    // Restarts the interval if the timer was already running, so the first second of a new sheet
    // is a full one.
    timer_->start();
    focusFirstAnswer();
    undo_->afterStart();
}

void DrillForm::grade()
{
    timer_->stop();
    if (!started_)
        return;
    // Graded, the sheet a Start drew over is gone for good.
    undo_->drop();
    QuietBoxes quiet(this);
    // Noted before grading, which may hide the focused control or move the focus.
    QWidget* before = focusWidget();
    // Reset so that afterwards it tells whether this very Grade showed a score, not an earlier
    // one.
    scoreShown_ = false;
    gradeDrill();
    describeSheet();
    focusAfterGrade(before);
    if (scoreShown_) {
        if (const QString words = gradeWords(); !words.isEmpty())
            announce(words + QStringLiteral("。 ") + scoreBox_->accessibleName());
        else
            Announce(scoreBox_);
    }
    // Grade may be pressed again on the same sheet. Presses before the sheet is done report
    // nothing, the first scored one after that reports, and reported_ holds back the rest until
    // the next Start.
    if (scoreShown_ && !reported_ && sheetDone())
        reportSheet();
}

void DrillForm::announce(const QString& text) { AnnounceText(this, text); }

void DrillForm::reportSheet()
{
    // Set even when there is nobody to report to. The seconds sent are final, as grade() stopped
    // the timer first.
    reported_ = true;
    if (context_.sheets)
        context_.sheets->sheetGraded({.form = entry_.form(),
                                      .level = sheetLevel_,
                                      .operation = sheetOperation(),
                                      .score = score_,
                                      .most = sheetMost(),
                                      .seconds = elapsed_},
                                     this);
}

void DrillForm::showEvent(QShowEvent* event)
{
    // Waits for the first show because by then the drill's constructor has added its own controls,
    // which the tab order must include. Showing the window again leaves the focus where the pupil
    // had it.
    if (!shownBefore_) {
        shownBefore_ = true;
        arrangeTabOrder();
        focusStart();
    }
    QWidget::showEvent(event);
}

void DrillForm::end()
{
    context_.navigator.showWindow(MenuPageName(entry_.menu));
    close();
}

void DrillForm::print()
{
    // Works at any moment, even before Start or Grade; the sheet passed on carries its started
    // flag. Without a worksheet printer in the context the button does nothing.
    if (context_.worksheets)
        context_.worksheets->printWorksheet(windowSheet(), button(QStringLiteral("Command5")));
}

WindowSheet DrillForm::windowSheet() const
{
    WindowSheet w{.entry = &entry_, .started = started_, .now = choice(), .drawnWith = drawnWith_,
                  .drawnAt = drawnAt_, .seconds = elapsed_};
    if (model_) {
        w.sheet = model_->sheet();
        // What the boxes hold now, graded or not; a question answered
        // before, whose box has moved on, keeps what it was graded with, and
        // so does a box that Grade wrote the correct answer into.
        for (std::size_t p = 0; p < placed_.size() && p < w.sheet.problems.size(); ++p) {
            Problem& problem = w.sheet.problems[p];
            for (std::size_t a = 0; a < placed_[p].answers.size() && a < problem.answers.size(); ++a) {
                const PlacedAnswer& place = placed_[p].answers[a];
                const std::u16string shown = place.box->text().toStdU16String();
                // Tells Grade's text from the pupil's. If 15 was typed for 12, Grade writes 12
                // into the box and the typed 15 is kept. If the pupil then changes the box to 13,
                // it no longer matches the expected text and 13 is taken as typed.
                const bool corrected = place.correction == place.box && problem.right == false
                    && shown == problem.answers[a].expected;
                if (!corrected)
                    problem.answers[a].typed = shown;
            }
        }
    }
    // A window without header boxes gives empty strings here.
    const auto header = [this](const char* name) {
        const QLineEdit* b = box(QLatin1String(name));
        return b ? b->text().trimmed() : QString();
    };
    w.month = header("Text11(0)");
    w.day = header("Text11(1)");
    w.name = header("Text11(2)");
    return w;
}

QLineEdit* DrillForm::answerBox(std::size_t problem, std::size_t answer) const
{
    // The problem index is tested first, since the second test already uses it to reach into
    // placed_.
    if (problem >= placed_.size() || answer >= placed_[problem].answers.size())
        return nullptr;
    return placed_[problem].answers[answer].box;
}

void DrillForm::tick()
{
    // The count is of ticks, not of clock time: a late tick is still one second.
    const int step = static_cast<int>(std::lround(timer_->interval() / 1000.0));
    elapsed_ = AddSeconds(elapsed_, step);
    showTime(QString::number(elapsed_));
}

void DrillForm::addControls(std::span<const ControlDef> defs) { BuildControls(defs, this); }

// Every drill's score has to pass through here: it keeps the number for the report, sets the
// accessible name that Grade reads out, and raises the flag grade() checks. A gradeDrill that
// skips it gets no announcement and no report.
void DrillForm::showScore(std::int16_t score)
{
    score_ = score;
    scoreBox_->setText(QString::fromStdString(ScoreCaption(score, frame_.layout)));
    if (auto* fitted = qobject_cast<FitLabel*>(scoreBox_))
        fitted->growToText();
    scoreBox_->setAccessibleName(QString::fromStdString(SpokenScore(score, frame_.layout)));
    scoreShown_ = true;
}

// Clears only what is seen and heard. score_ and scoreShown_ keep their values, and grade() resets
// the flag itself.
void DrillForm::clearScore()
{
    scoreBox_->clear();
    if (auto* fitted = qobject_cast<FitLabel*>(scoreBox_))
        fitted->growToText();
    scoreBox_->setAccessibleName({});
}

void DrillForm::showTime(const QString& text)
{
    // As high as designed, so that it stays clear of the caption above it
    // and the frame around them, and as wide as its count needs.
    timeBox_->setText(text);
    // The cast is unchecked, so Label4 must really be made as a FitLabel.
    const auto* box = static_cast<FitLabel*>(timeBox_);
    // The width of the text, rounded up, plus whatever the box loses to its edges. For a text of
    // 40 pixels in a box 33 wide with room for 27, that is 40 + 6 = 46. The designed width is the
    // minimum, so the box shrinks back when Start blanks it.
    const int needed = static_cast<int>(std::ceil(QFontMetricsF(box->font()).horizontalAdvance(text)))
        + box->width() - box->textRoom().width();
    timeBox_->resize(std::max(Twips(kTimeBoxWidth), needed), Twips(kTimeBoxHeight));
}

// Unlike start(), leaves elapsed_ alone, so the next tick counts on from the old value.
void DrillForm::resumeStopwatch() { timer_->start(); }

// These lookups search nested controls too, which is how the options inside the level frame are
// found. They give nullptr when no control has both the name and the type.
QLabel* DrillForm::label(const QString& name) const { return control<QLabel>(name); }
QLineEdit* DrillForm::box(const QString& name) const { return control<QLineEdit>(name); }
QPushButton* DrillForm::button(const QString& name) const { return control<QPushButton>(name); }

} // namespace sansu
