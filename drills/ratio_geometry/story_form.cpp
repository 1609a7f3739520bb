#include "ratio_geometry/story_form.h"

#include "ratio_geometry/shape_control.h"
#include "frame/spoken_reading.h"
#include "ratio_geometry/story_motion.h"
#include "ratio_geometry/story_scene.h"
#include "sheet/spoken_text.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>
#include <vector>

namespace sansu {
namespace {

using State = StoryModel::State;

const QString kIntroduction = QStringLiteral("　クラスの友達と一緒に　多摩川にあらわれる　タマちゃんを見物にでかけました。　開始ボタンを押して　質問にこたえてください。　　したのますに答えを入れてください。");
const QString kIntroductionSpoken = QStringLiteral("　クラスの友達《ともだち》と一緒《いっしょ》に　多摩川《たまがわ》にあらわれる　タマちゃんを見物《けんぶつ》にでかけました。　開始《かいし》ボタンを押《お》して　質問《しつもん》にこたえてください。　　したのますに答《こた》えを入《い》れてください。");
const QString kAnswerPrompt = QStringLiteral("こたえをいれてから　さいてんボタンを　おしてね！");
const QString kNextPrompt = QStringLiteral("つぎへボタンを　おしてね！");
const QString kRetryText = QStringLiteral(" 再チャレンジ　するときは　スタートを　おしてください。");
const QString kRetrySpoken = QStringLiteral(" 再《さい》チャレンジ　するときは　スタートを　おしてください。");
const QString kQuitPrompt = QStringLiteral("やめるときは　おわりボタンを　おしてね！");

// The story's controls by role, under their design names.
const QString kStoryText = QStringLiteral("Label1"); // the introduction, the question asked, the retry text
const QString kPrompt = QStringLiteral("Label2");
const QString kAnswerBox = QStringLiteral("Text1");
const QString kCorrection = QStringLiteral("Label7");

// offerButtons() also looks up Command1 and Command3, which aren't in this table, so the base form
// has to supply them.
const ControlDef kControls[] = {
    {"Label1", Kind::Label, 360, 360, 5415, 1215, {},
     {.font = {Face::Gothic, 9.75, true}, .bg = rgb::white, .border = true}},
    {"Label2", Kind::Label, 360, 1560, 4335, 255, {}, {.fg = rgb::red, .align = Qt::AlignLeft | Qt::AlignVCenter}},
    {"Label6", Kind::Label, 480, 2160, 0, 0, QStringLiteral("こたえ"),
     {.font = {Face::Gothic, 12, true}, .autoSize = true}},
    {"Text1", Kind::Answer, 1320, 2160, 975, 495, {},
     {.font = {Face::Gothic, 12, true}, .bg = rgb::white, .align = Qt::AlignHCenter}},
    {"Label7", Kind::Label, 2400, 2280, 615, 255, {}, {.fg = rgb::red, .align = Qt::AlignLeft | Qt::AlignVCenter}},
    {"Command4", Kind::Button, 6840, 1080, 975, 375, QStringLiteral("つぎへ"),
     {.font = {Face::Mincho, 9.75, true}, .bg = rgb::lightPink}},
};

} // namespace

StoryForm::StoryForm(const DrillEntry& entry, DrillContext& context, QWidget* parent)
    : DrillForm(entry, context, parent)
    , motion_(new StoryMotion(this))
{
    // The scene lies under every control; the pictures that move lie on it,
    // clear of the controls all the way.
    new TwipsDrawing(StoryScenery(), this);
    addControls(kControls);
    std::vector<ShapeControl*> actors;
    for (const StoryActor& actor : StoryActors())
        actors.push_back(new ShapeControl(QString::fromLatin1(actor.name), actor.shape, this));
    car_ = actors[0];
    wheels_ = {actors[1], actors[2]};
    head_ = actors[3];
    body_ = actors[4];

    answer_ = box(kAnswerBox);
    answer_->installEventFilter(this);
    connect(button(QStringLiteral("Command4")), &QPushButton::clicked, this, &StoryForm::next);

    label(kStoryText)->setText(kIntroduction);
    SetReading(label(kStoryText), kIntroductionSpoken);
    ReadAsSentence(label(kStoryText));
    placeQuestion(0);
    offerButtons();
}

// One box answers every question: it stands in the place of question q, and
// the questions answered before have none (after the fifth, none has).
void StoryForm::placeQuestion(int q)
{
    std::vector<ProblemPlace> places;
    if (q < StoryModel::kQuestions) {
        places.resize(static_cast<std::size_t>(q));
        places.push_back({.answers = {{kAnswerBox, kCorrection}}});
    }
    useModel(model_, std::move(places));
}

// The question asked stands in the story's text, its words and numbers together.
void StoryForm::showQuestion()
{
    ShowSentence(label(kStoryText), model_.sheet().problems[model_.question()]);
}

// Start when no question is asked, Grade while one is, Next once it is graded.
void StoryForm::offerButtons()
{
    const State state = model_.state();
    button(QStringLiteral("Command1"))->setVisible(state == State::Ready);
    button(QStringLiteral("Command3"))->setVisible(state == State::Answering);
    button(QStringLiteral("Command4"))->setVisible(state == State::Graded);
}

void StoryForm::startDrill(int level)
{
    motion_->finish();
    putTrainAt(StoryModel::kTrainStartX);
    label(kPrompt)->clear();
    clearScore();
    // A new run asks its first question in the box again.
    placeQuestion(0);
    DrillForm::startDrill(level);
    showQuestion();
    offerButtons();
    label(kPrompt)->setText(kAnswerPrompt);
    playMoves();
}

void StoryForm::gradeDrill()
{
    // Only the question being asked is marked, once: the box holds its
    // answer, and the questions before it keep theirs.
    if (model_.state() != State::Answering)
        return;
    std::vector<std::u16string> typed;
    for (const Problem& p : model_.sheet().problems)
        typed.push_back(p.answers[0].typed);
    typed[static_cast<std::size_t>(model_.question())] = answer_->text().toStdU16String();
    model_.grade(choice(), typed);
    showCorrections();
    showScore(*model_.sheet().score);
    offerButtons();
    label(kPrompt)->setText(kNextPrompt);
    // The keyboard stays in the box, where Enter now presses Next.
    answer_->setFocus(Qt::OtherFocusReason);
}

void StoryForm::next()
{
    if (model_.state() != State::Graded)
        return;
    motion_->finish();
    putTrainAt(StoryModel::kTrainStartX);
    const bool stayed = focusWidget() == answer_;
    answer_->setFocus(Qt::OtherFocusReason);
    label(kPrompt)->setText(kAnswerPrompt);
    label(kCorrection)->clear();

    model_.next(random());
    answer_->clear();
    offerButtons();
    placeQuestion(model_.question());
    if (model_.state() == State::Ready) {
        label(kStoryText)->setText(kRetryText);
        SetReading(label(kStoryText), kRetrySpoken);
        label(kPrompt)->setText(kQuitPrompt);
        // The run is over: the box reads what Label1 now says.
        answer_->setAccessibleDescription(Spoken(kRetrySpoken));
    } else {
        showQuestion();
        // The stopwatch times each question from its asking to its Grade,
        // so that the time box shows the run's whole answering time.
        resumeStopwatch();
        describeSheet();
    }
    // Where Next was pressed in the box (Enter), the keyboard stays there and
    // a screen reader hears no focus arrive: the new question, or the end of
    // the run, is announced. From the button, the box taking the focus says it.
    if (stayed)
        announce(answer_->accessibleDescription());
    playMoves();
}

QString StoryForm::gradeWords() const
{
    const Sheet& sheet = model_.sheet();
    const auto q = static_cast<std::size_t>(model_.question());
    return q < sheet.problems.size() ? QString::fromStdU16String(MarkText(sheet.problems[q], 0)) : QString();
}

void StoryForm::playMoves()
{
    std::vector<StoryMotion::Move> moves;
    // A question without a train run gets just the swim. The run is captured by copy, so the move
    // keeps its own numbers whatever the model draws next.
    if (const std::optional<StoryModel::TrainRun>& run = model_.moves().train)
        moves.push_back({run->steps, [this, r = *run](int step) { putTrainAt(r.carX(step)); }});
    moves.push_back({model_.moves().swim, [this](int step) { putTamaChanAt(step); }});
    motion_->play(std::move(moves));
}

void StoryForm::putTrainAt(double carX)
{
    car_->moveTo(carX, kCarTop);
    for (int i = 0; i < 2; ++i)
        wheels_[i]->moveTo(carX + kWheelOffsets[i], kWheelTop);
}

void StoryForm::putTamaChanAt(int step)
{
    // The place comes from the step number alone, not from the last place, so no rounding error
    // builds up.
    const double x = StoryModel::tamaX(step);
    const double y = StoryModel::tamaY(step);
    head_->moveTo(x, y);
    body_->moveTo(x + kBodyOffset, y + kBodyOffset);
}

bool StoryForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == answer_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            for (const char* name : {"Command3", "Command4"}) {
                QPushButton* b = button(QLatin1String(name));
                // Grading brings up the Next button, so without the break one Enter would grade
                // the answer and move on at once.
                if (b->isVisibleTo(this)) {
                    b->click();
                    break;
                }
            }
            // Enter is swallowed even when neither button is offered, so it goes no further than
            // this box.
            return true;
        }
    }
    return DrillForm::eventFilter(watched, event);
}

void StoryForm::closeEvent(QCloseEvent* event)
{
    // Nothing may move a picture of a window that is going away.
    motion_->finish();
    DrillForm::closeEvent(event);
}

} // namespace sansu
