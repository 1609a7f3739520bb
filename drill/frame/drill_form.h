#pragma once

#include "frame/control_def.h"
#include "frame/drill_frame_def.h"
#include "frame/navigator.h"
#include "frame/spoken_sheet.h"

#include <QWidget>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace sansu {

class RandomSource;

// The window every drill is built on: Start, Grade, End and print buttons,
// the level frame, the stopwatch, the header boxes and the score box, laid
// out from the drill's row of the frame table. A drill adds its own controls
// and supplies its own Start and Grade steps.
class DrillForm : public QWidget {
    Q_OBJECT
public:
    DrillForm(const QString& form, DrillContext& context, QWidget* parent = nullptr);

    const DrillFrameDef& frameDef() const { return frame_; }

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

    // Sets the stopwatch count, so a test can reach its limit without waiting.
    void setElapsedSecondsForTest(std::int16_t seconds) { elapsed_ = seconds; }

protected:
    // The drill's own steps: clear its boxes and draw new problems.
    virtual void startDrill(int level) = 0;
    // The drill's own grading; it marks each problem (markProblem) and ends
    // by calling showScore. It is never called before the window's first
    // Start: an unstarted sheet has nothing to grade.
    virtual void gradeDrill() = 0;

    // The drill's problems as a screen reader gives them, in the order the
    // drill grades them; their answer boxes are in reading order, which is
    // also the order Tab and Enter take. Every Start reads them again.
    void addProblems(const std::vector<SpokenProblem>& problems) { sheet_.add(problems); }
    SpokenSheet& sheet() { return sheet_; }
    // Grade's verdict on problem p: what a screen reader says of its boxes,
    // and where the keyboard focus goes (the first wrong answer).
    void markProblem(int problem, bool right) { sheet_.mark(problem, right); }

    void showEvent(QShowEvent* event) override;

    // What the graded sheet reports. A drill whose sheet is done only after
    // several Grades says when it is; one whose most is not 100 says what it
    // is; one with a choice of operation names the operation graded.
    virtual bool sheetDone() const { return true; }
    virtual std::int16_t sheetMost() const { return 100; }
    virtual QString sheetOperation() const { return {}; }

    RandomSource& random() { return context_.random; }

    void addControls(std::span<const ControlDef> defs);
    void showScore(std::int16_t score);
    void clearScore();
    // Starts the stopwatch again from the count it shows, for a drill whose
    // run has several spells of answering.
    void resumeStopwatch();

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
    void buildFrame();
    void showTime(const QString& text);
    void arrangeTabOrder();
    void focusFirstAnswer();
    void focusAfterGrade(QWidget* before);
    void reportSheet();

    const DrillFrameDef& frame_;
    DrillContext& context_;
    QTimer* timer_ = nullptr;
    QLabel* timeBox_ = nullptr;
    QLabel* scoreBox_ = nullptr;
    std::int16_t elapsed_ = 0;
    bool started_ = false;
    bool scoreShown_ = false;
    bool shownBefore_ = false;
    SpokenSheet sheet_{this};
    // The sheet of the last Start: its level, its score once shown (scoreShown_), and
    // whether it has been reported (a sheet is reported once).
    int sheetLevel_ = 0;
    std::int16_t score_ = 0;
    bool reported_ = false;
};

} // namespace sansu
