/*
 * Gives controls the name a screen reader speaks, made from text with reading marks, and keeps the
 * marked text on the control as a property for ReadingMarks to return. SetReading leaves the shown
 * text alone; ShowSentence sets text, marks and name together from a problem.
 */
#include "frame/spoken_reading.h"

#include "frame/fit_label.h"
#include "reading/ruby_text.h"
#include "sheet/spoken_text.h"

#include <QLabel>
#include <QVariant>

namespace sansu {
namespace {

constexpr char kMarks[] = "sansuReading";

QString q(const std::u16string& text) { return QString::fromStdU16String(text); }

void setName(QWidget* w, const QString& name)
{
    // A name set again unchanged is not announced again.
    if (w->accessibleName() != name)
        w->setAccessibleName(name);
}

// A sentence given a new reading takes the room its ふりがな need.
void refit(QWidget* w)
{
    // Only a FitLabel whose sentence property is true is refitted; other controls are left as they
    // are.
    if (auto* fitted = qobject_cast<FitLabel*>(w); fitted && fitted->property("sansuSentence").toBool())
        fitted->fitFurigana();
}

} // namespace

QString Spoken(const QString& marked) { return q(Simplified(SpokenText(marked.toStdU16String()))); }

void SetReading(QWidget* w, const QString& marked)
{
    w->setProperty(kMarks, marked);
    setName(w, Spoken(marked));
    refit(w);
}

QString ReadingMarks(const QWidget* w) { return w->property(kMarks).toString(); }

void ShowSentence(QLabel* label, const Problem& problem)
{
    const std::u16string marked = MarkedWords(problem);
    label->setText(q(ShownText(marked)));
    label->setProperty(kMarks, q(marked));
    // The name comes from ProblemSentence, not from the marked words through Spoken as in
    // SetReading.
    setName(label, q(ProblemSentence(problem)));
    ReadAsSentence(label);
}

void ReadAsSentence(QWidget* label)
{
    if (auto* fitted = qobject_cast<FitLabel*>(label))
        fitted->readAsSentence();
}

} // namespace sansu
