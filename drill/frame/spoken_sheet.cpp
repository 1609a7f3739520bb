/*
 * Turns what a drill window shows into accessible names and descriptions on its answer boxes.
 * add() comes first: it finds the controls by object name and keeps pointers to them, so the
 * window has to outlive the sheet. readProblems() then builds each problem's sentence from the
 * text on show at that moment, while mark() and clearMarks() only record a result, which reaches
 * the boxes when describeMarks() runs. Box descriptions are written in describe(), so mark and
 * sentence stay together.
 */
#include "frame/spoken_sheet.h"

#include "frame/answer_box.h"
#include "reading/number_reading.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <utility>

namespace sansu {
namespace {

// The answer box is tested first, so what a pupil has typed into it never enters the sentence. A
// null pointer fails every cast and reads as empty text, which is how a control left unbound drops
// out.
QString shownText(const QWidget* w)
{
    if (qobject_cast<const AnswerBox*>(w))
        return QStringLiteral("しかく");
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text().trimmed();
    if (const auto* box = qobject_cast<const QLineEdit*>(w))
        return box->text().trimmed();
    return {};
}

// Sentences and marks join their parts with a pause.
QString joined(const QStringList& parts)
{
    // Empty parts are left out, so an unmarked problem's description starts with its sentence and
    // not with a pause.
    QStringList said;
    for (const QString& p : parts)
        if (!p.isEmpty())
            said << p;
    return said.join(QStringLiteral("。 "));
}

void setDescription(QWidget* w, const QString& text)
{
    // Every change is sent to a listening screen reader; most boxes keep theirs.
    if (w->accessibleDescription() != text)
        w->setAccessibleDescription(text);
}

} // namespace

Said::Said(Kind kind, QString a, QString b, QString c)
    : kind_(kind), a_(std::move(a)), b_(std::move(b)), c_(std::move(c))
{
}

Said Said::word(const QString& text) { return {Kind::Word, text}; }
Said Said::shown(const QString& control) { return {Kind::Shown, control}; }
Said Said::fraction(const QString& numerator, const QString& denominator)
{
    return {Kind::Fraction, numerator, denominator};
}
Said Said::mixed(const QString& whole, const QString& numerator, const QString& denominator)
{
    return {Kind::Mixed, whole, numerator, denominator};
}

void Said::bind(const QWidget* window)
{
    // The order here is the one read() relies on: numerator before denominator, and for Mixed the
    // whole number ahead of both. A Word's a_ is speech, not an object name, and an unused name is
    // a null string, which findChild would match to any child; both must stay nullptr.
    const QString* names[3] = {&a_, &b_, &c_};
    for (int i = 0; i < 3; ++i)
        controls_[i] = kind_ == Kind::Word || names[i]->isEmpty() ? nullptr : window->findChild<QWidget*>(*names[i]);
}

QString Said::read() const
{
    auto fraction = [](const QWidget* numerator, const QWidget* denominator) {
        // The denominator is %1 because it is spoken first. Both texts go in with one arg() call,
        // so a percent sign in one cannot be taken for a place marker.
        return QStringLiteral("%1ぶんの%2").arg(shownText(denominator), shownText(numerator));
    };
    switch (kind_) {
    case Kind::Word: return a_;
    case Kind::Shown: return SpokenSign(shownText(controls_[0]));
    case Kind::Fraction: return fraction(controls_[0], controls_[1]);
    case Kind::Mixed: {
        const QString whole = shownText(controls_[0]);
        const QString part = fraction(controls_[1], controls_[2]);
        return whole.isEmpty() ? part : whole + QStringLiteral("と ") + part;
    }
    }
    return {};
}

QString ProblemTitle(int number) { return QStringLiteral("もんだい") + QString::number(number); }

// The whole text has to equal a sign: "×" becomes "かける", but "３×４" in one label comes back
// unchanged.
QString SpokenSign(const QString& text)
{
    static const std::pair<QString, QString> kWords[] = {
        {QStringLiteral("＋"), QStringLiteral("たす")},   {QStringLiteral("－"), QStringLiteral("ひく")},
        {QStringLiteral("×"), QStringLiteral("かける")}, {QStringLiteral("÷"), QStringLiteral("わる")},
        {QStringLiteral("＝"), QStringLiteral("は")},     {QStringLiteral("："), QStringLiteral("たい")},
    };
    for (const auto& [sign, word] : kWords)
        if (text == sign)
            return word;
    return text;
}

// Each box name must exist in the window, since the box is used at once. The order of the calls
// and of the list fixes the index that mark() and setReading() take, starting from 0.
void SpokenSheet::add(const std::vector<SpokenProblem>& problems)
{
    for (const SpokenProblem& spoken : problems) {
        Problem p{.boxes = {}, .reading = spoken.reading};
        for (const SpokenBox& b : spoken.boxes) {
            QWidget* box = window_->findChild<QWidget*>(b.box);
            Q_ASSERT_X(box, "SpokenSheet::add", qPrintable(b.box));
            // Title "もんだい3" with part "ぶんし" gives "もんだい3 ぶんし"; without a part the title stands
            // alone.
            const QString name = b.part.isEmpty() ? spoken.title : spoken.title + QLatin1Char(' ') + b.part;
            box->setAccessibleName(name);
            QWidget* correction = b.correction == b.box ? box : window_->findChild<QWidget*>(b.correction);
            // A box that shows its own correction is passed over, because describe() writes that
            // box's description and would replace this one.
            if (correction && correction != box)
                correction->setAccessibleDescription(name + QStringLiteral(" の こたえ"));
            p.boxes.push_back({box, correction, b.graded});
        }
        // The pieces bound are the sheet's own copies; the caller's list stays as it was.
        for (Said& said : p.reading)
            said.bind(window_);
        problems_.push_back(std::move(p));
    }
}

void SpokenSheet::readProblems()
{
    for (Problem& p : problems_) {
        QStringList words;
        for (const Said& said : p.reading)
            words << said.read();
        // A control with no text leaves two blanks in a row; simplified() makes them one and trims
        // the ends.
        p.read = words.join(QLatin1Char(' ')).simplified();
        // Reset before describe(), or the new sentence would follow the last sheet's result.
        p.mark = Mark::None;
        describe(p);
    }
}

// The index must lie between 0 and count() - 1. The problem's mark is kept, and the sentence lasts
// until the next readProblems(), which builds it again from the bound pieces.
void SpokenSheet::setReading(int problem, const QString& sentence)
{
    Problem& p = problems_[static_cast<std::size_t>(problem)];
    p.read = sentence.simplified();
    describe(p);
}

// The boxes keep their old descriptions until describe() next runs for them.
void SpokenSheet::clearMarks()
{
    for (Problem& p : problems_)
        p.mark = Mark::None;
}

void SpokenSheet::mark(int problem, bool right)
{
    problems_[static_cast<std::size_t>(problem)].mark = right ? Mark::Right : Mark::Wrong;
}

void SpokenSheet::describeMarks()
{
    for (const Problem& p : problems_)
        describe(p);
}

QString SpokenSheet::correctAnswer(const Box& box) const
{
    const QWidget* w = box.correction;
    QString answer;
    // isVisibleTo() asks whether the label would show if the window did, so a window not yet on
    // screen still gives its answers. A hidden label is no line edit either, so it ends as "こたえは
    // なし". For a box that is its own correction, Grade must have written the answer in before this
    // runs.
    if (const auto* label = qobject_cast<const QLabel*>(w); label && label->isVisibleTo(window_))
        answer = label->text().trimmed();
    else if (const auto* own = qobject_cast<const QLineEdit*>(w))
        answer = own->text().trimmed();
    return answer.isEmpty() ? QStringLiteral("こたえは なし")
                            : QStringLiteral("こたえは ") + QString::fromStdU16String(SpokenNumber(answer.toStdU16String()));
}

// A box's description is its problem's mark, then, on the problem's first
// graded box, the problem itself.
void SpokenSheet::describe(const Problem& p) const
{
    // An ungraded box does not use up the first place. In a wrong problem with two graded boxes,
    // both say "まちがい" with their own answers, and the first alone adds the sentence.
    bool first = true;
    for (const Box& b : p.boxes) {
        if (!b.graded) {
            setDescription(b.box, {});
            continue;
        }
        QString mark;
        if (p.mark == Mark::Right)
            mark = QStringLiteral("せいかい");
        else if (p.mark == Mark::Wrong)
            mark = QStringLiteral("まちがい。 ") + correctAnswer(b);
        setDescription(b.box, joined({mark, first ? p.read : QString()}));
        first = false;
    }
}

// Problems without a graded box are passed over; with none at all the result is nullptr.
QWidget* SpokenSheet::firstBox() const
{
    for (const Problem& p : problems_)
        for (const Box& b : p.boxes)
            if (b.graded)
                return b.box;
    return nullptr;
}

// Goes by the recorded marks, so it works as soon as mark() has been called, before
// describeMarks().
QWidget* SpokenSheet::firstWrong() const
{
    for (const Problem& p : problems_) {
        if (p.mark != Mark::Wrong)
            continue;
        for (const Box& b : p.boxes)
            if (b.graded)
                return b.box;
    }
    return nullptr;
}

} // namespace sansu
