#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace sansu {

// One piece of a problem read aloud, taken from what the window shows at the
// time it is read.
class Said {
public:
    // Words of the program's own.
    static Said word(const QString& text);
    // What a control shows: a sign as its word ("＋" is "たす"), an answer
    // box as "しかく", the blank the pupil fills in.
    static Said shown(const QString& control);
    // A fraction the Japanese way: "５ぶんの３" for 3 over 5.
    static Said fraction(const QString& numerator, const QString& denominator);
    // A whole number and a fraction, "２と ５ぶんの３"; the fraction alone
    // while the whole number's control is empty.
    static Said mixed(const QString& whole, const QString& numerator, const QString& denominator);

    // Finds the controls it reads in the window, once, so that reading is quick.
    void bind(const QWidget* window);
    QString read() const;

private:
    enum class Kind { Word, Shown, Fraction, Mixed };
    Said(Kind kind, QString a, QString b = {}, QString c = {});

    Kind kind_;
    QString a_, b_, c_;
    const QWidget* controls_[3] = {};
};

// One answer box of a problem: its design name, which part of the answer it
// holds ("ぶんし"; empty when the box is the whole answer) and the control
// that shows its correct answer after Grade: a red label, or the box itself
// where Grade writes the answer into it. A box that Grade never reads is
// named like the others but gets no mark.
struct SpokenBox {
    QString box;
    QString part{};
    QString correction{};
    bool graded = true;
};

// A problem as a screen reader gives it: its title ("もんだい３"), which with
// a box's part is the box's name, its boxes in reading order, and the
// sentence that its first graded box carries as its description.
struct SpokenProblem {
    QString title;
    std::vector<SpokenBox> boxes;
    std::vector<Said> reading{};
};

// What the program says is spoken in hiragana and ordinary digits: a
// synthesizer without a Japanese dictionary (espeak-ng) reads those, where
// it passes over kanji and full-width digits.

// "もんだい" and the number, as the pupil's sheet numbers it (from 1): "もんだい3".
QString ProblemTitle(int number);
// The word a screen reader says for a sign ("×" is "かける"); any other text
// as it is.
QString SpokenSign(const QString& text);

// What a screen reader learns of a drill's problems: every answer box's name,
// each problem read as a sentence, and after Grade whether each box is right
// and, if not, its correct answer. Problems are numbered in the order they
// are added, which is the reading order and the order of the drill's grading.
class SpokenSheet {
public:
    explicit SpokenSheet(QWidget* window)
        : window_(window)
    {
    }

    // Names the boxes; a red label that shows a box's correct answer says
    // whose answer it is.
    void add(const std::vector<SpokenProblem>& problems);
    int count() const { return static_cast<int>(problems_.size()); }

    // Reads every problem again from what the window shows and forgets the
    // marks of the last Grade.
    void readProblems();
    // A problem whose sentence is not on the window's face (a question posed
    // on demand).
    void setReading(int problem, const QString& sentence);

    void clearMarks();
    void mark(int problem, bool right);
    // Gives every box the description of its problem's mark.
    void describeMarks();

    // The first graded box of the first problem; of the first problem marked
    // wrong (nullptr when none is).
    QWidget* firstBox() const;
    QWidget* firstWrong() const;

private:
    enum class Mark { None, Right, Wrong };
    struct Box {
        QWidget* box;
        const QWidget* correction;
        bool graded;
    };
    struct Problem {
        std::vector<Box> boxes;
        std::vector<Said> reading;
        QString read{};
        Mark mark = Mark::None;
    };

    void describe(const Problem& p) const;
    QString correctAnswer(const Box& box) const;

    QWidget* window_;
    std::vector<Problem> problems_;
};

} // namespace sansu
