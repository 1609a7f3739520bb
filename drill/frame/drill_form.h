#pragma once

#include "frame/control_def.h"
#include "frame/drill_entry.h"
#include "frame/sheet_places.h"
#include "frame/sheet_speech.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace sansu {

class RandomSource;
class StartUndo;

// The window every drill is built on: Start, Grade, End and print buttons,
// the level frame, the stopwatch, the header boxes and the score box, laid
// out from the frame its entry describes. A drill adds its own controls and
// hands the frame its model and where the model's problems stand; the frame
// then draws, shows, reads, grades and speaks the sheet. A drill whose
// window does more than that adds to the steps below.
class DrillForm : public QWidget {
    Q_OBJECT
public:
    DrillForm(const DrillEntry& entry, DrillContext& context, QWidget* parent = nullptr);

    const DrillEntry& entry() const { return entry_; }
    const DrillFrameDef& frameDef() const { return frame_; }
    bool hasLevel() const { return entry_.hasLevel(); }
    // The design name of the score box.
    QString scoreName() const;
    // The drill's model (nullptr for a drill that keeps its sheet itself).
    const SheetModel* sheetModel() const { return model_; }

    // The level chosen with the option buttons (1 when there is no level frame).
    int level() const;
    std::int16_t elapsedSeconds() const { return elapsed_; }
    bool stopwatchRunning() const;
    // Whether Start has been pressed since the window opened.
    bool started() const { return started_; }

    // The frame's steps, as the buttons and the timer trigger them.
    void start();
    void grade();
    void end();
    void tick();
    // "いんさつ": the sheet as it stands goes to the printer as a worksheet.
    void print();
    // The sheet as it stands, as a worksheet of it is made from.
    WindowSheet windowSheet() const;
    // The box where answer `answer` of problem `problem` of the sheet is
    // typed now; nullptr where it has none.
    QLineEdit* answerBox(std::size_t problem, std::size_t answer) const;

    // Sets the stopwatch count, so a test can reach its limit without waiting.
    void setElapsedSecondsForTest(std::int16_t seconds) { elapsed_ = seconds; }

protected:
    // The drill's model and the places of its problems, in the sheet's order,
    // given from the drill's constructor. A drill that asks its questions one
    // at a time in the same controls gives them again as it moves on (the
    // questions already answered without a place). The frame keeps a copy
    // of the model as it stood before a Start drew over a sheet the pupil
    // had begun (see StartUndo); `Model` is the model's own type, so that
    // the copy is a whole one.
    template <class Model>
    void useModel(Model& model, std::vector<ProblemPlace> places)
    {
        useSheetModel(model, std::move(places), [&model] {
            return [&model, kept = model] { model = kept; };
        });
    }

    // What the pupil has chosen on screen now: the level, and for a drill
    // with operations, the operation.
    virtual Choice choice() const;

    // Start's own step: clear the answers, draw new problems and show them.
    // A drill without a model replaces it.
    virtual void startDrill(int level);
    // Grade's own step: read every box, grade, show the corrections and the
    // score. It is never called before the window's first Start: an unstarted
    // sheet has nothing to grade. A drill without a model replaces it and ends
    // by calling showScore.
    virtual void gradeDrill();

    // Shows the model's problems in their controls (after Start, and after a
    // drill poses a problem).
    virtual void showProblems();
    // Shows every answer's correct answer in its correction control.
    virtual void showCorrections();
    // Empties every answer box and correction control.
    void clearAnswers();
    // Texts of every answer box, in the sheet's order.
    std::vector<std::u16string> typedAnswers() const;
    // Tells a screen reader the sheet as it stands again (after a problem is posed).
    void describeSheet();

    void showEvent(QShowEvent* event) override;

    // What the graded sheet reports. A drill whose sheet is done only after
    // several Grades says when it is; one whose most is not 100 says what it
    // is; one with a choice of operation names the operation graded.
    virtual bool sheetDone() const;
    virtual std::int16_t sheetMost() const;
    virtual QString sheetOperation() const;

    RandomSource& random() { return context_.random; }

    void addControls(std::span<const ControlDef> defs);
    void showScore(std::int16_t score);
    void clearScore();
    // Starts the stopwatch again from the count it shows, for a drill whose
    // run has several spells of answering.
    void resumeStopwatch();

    // Has a screen reader say `text` now, wherever the focus is, as Grade has
    // it say the score (see Announce).
    void announce(const QString& text);
    // Words Grade says before the score, in one announcement with it (none:
    // Grade announces the score box alone).
    virtual QString gradeWords() const { return {}; }
    // Whether the Start being carried out was pressed from the keyboard
    // (Space or Enter on スタート) rather than with the mouse.
    bool startedFromKeyboard() const { return startFromKeyboard_; }
    bool eventFilter(QObject* watched, QEvent* event) override;

    // A control of this window by its design name ("Text1(3)").
    template <class T = QWidget>
    T* control(const QString& name) const
    {
        return findChild<T*>(name);
    }
    // The position in `names` of the option button that is selected (0 when none is).
    int checkedOption(std::initializer_list<const char*> names) const;

    QLabel* label(const QString& name) const;
    QLineEdit* box(const QString& name) const;
    QPushButton* button(const QString& name) const;

private:
    friend class StartUndo;
    using ModelKeeper = std::function<std::function<void()>()>;
    void useSheetModel(SheetModel& model, std::vector<ProblemPlace> places, ModelKeeper keeper);
    void buildFrame();
    void showTime(const QString& text);
    void arrangeTabOrder();
    void focusStart();
    void focusFirstAnswer();
    void focusAfterGrade(QWidget* before);
    void reportSheet();

    const DrillEntry& entry_;
    const DrillFrameDef& frame_;
    DrillContext& context_;
    SheetModel* model_ = nullptr;
    // The controls of the places, found by name once: a board of a hundred
    // boxes, looked up by name at every Start and Grade, would spend most of
    // the step finding them.
    struct PlacedPiece {
        QWidget* text = nullptr;
        QWidget* numerator = nullptr;
        QWidget* denominator = nullptr;
    };
    struct PlacedAnswer {
        QLineEdit* box = nullptr;
        QWidget* correction = nullptr; // none, a label, or the box itself
    };
    struct PlacedProblem {
        std::vector<PlacedPiece> pieces;
        std::vector<PlacedAnswer> answers;
    };
    std::vector<PlacedProblem> placed_;
    // Makes a copy of the model that, called, gives it back.
    ModelKeeper keepModel_;
    std::unique_ptr<SheetSpeech> speech_;
    // The level's options, found once: Start and Grade read the level, and
    // three names looked up each time walk the whole window (a twentieth of
    // Start on the board of a hundred boxes).
    std::array<QRadioButton*, 3> levelOptions_{};
    StartUndo* undo_ = nullptr;
    QTimer* timer_ = nullptr;
    QLabel* timeBox_ = nullptr;
    QLabel* scoreBox_ = nullptr;
    std::int16_t elapsed_ = 0;
    bool started_ = false;
    bool scoreShown_ = false;
    bool shownBefore_ = false;
    bool startKeyPressed_ = false;
    bool startFromKeyboard_ = false;
    // The sheet of the last Start: its level, its score once shown (scoreShown_), and
    // whether it has been reported (a sheet is reported once).
    int sheetLevel_ = 0;
    std::int16_t score_ = 0;
    bool reported_ = false;
    // What the last Start drew with and where the random source stood, so
    // that a printed sheet's number can draw the sheet again.
    Choice drawnWith_{};
    std::optional<DrawPosition> drawnAt_{};
};

} // namespace sansu
