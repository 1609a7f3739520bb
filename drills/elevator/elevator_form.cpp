#include "elevator/elevator_form.h"

#include "frame/qt_kernel.h"
#include "frame/twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

namespace sansu {
namespace {

constexpr int kInstructionPadding = 120; // twips at either side of the instruction's lines

bool endsPhrase(QChar c) { return c.isSpace() || c == QChar(u'、') || c == QChar(u'。'); }

// The text with a line break wherever it must wrap to stay within `width`,
// put after a blank, "、" or "。" so that no word is cut in two, as the blanks
// between the phrases of a pupil's text intend. A phrase wider than the
// whole line is left to the label's own wrapping.
QString wrapBetweenPhrases(const QString& text, const QFontMetrics& metrics, int width)
{
    QString wrapped;
    QString line;
    QString phrase;
    auto endPhrase = [&] {
        if (!line.isEmpty() && metrics.horizontalAdvance((line + phrase).trimmed()) > width) {
            wrapped += line + QLatin1Char('\n');
            line.clear();
        }
        line += phrase;
        phrase.clear();
    };
    for (const QChar c : text) {
        phrase += c;
        if (endsPhrase(c))
            endPhrase();
    }
    endPhrase();
    return wrapped + line;
}

} // namespace

ElevatorForm::ElevatorForm(const QString& form, const ElevatorDecoration& decoration, int numbers, int results,
                           DrillContext& context, QWidget* parent)
    : DrillForm(form, context, parent)
    , numbers_(numbers)
    , results_(results)
{
    addControls(ElevatorDecorationControls(decoration));
}

void ElevatorForm::showInstruction(const QString& text)
{
    QLabel* instruction = label(QStringLiteral("Label3"));
    // The centred lines keep clear of the border at both sides.
    const int width = instruction->contentsRect().width() - 2 * Twips(kInstructionPadding);
    instruction->setText(wrapBetweenPhrases(text, instruction->fontMetrics(), width));
}

void ElevatorForm::clearColumns()
{
    for (int i = 0; i < numbers_; ++i)
        label(ArrayName("Label1", i))->clear();
    for (int k = 0; k < results_; ++k) {
        box(ArrayName("Text1", k))->clear();
        label(ArrayName("Label9", k))->clear();
    }
}

void ElevatorForm::read(int k, double& typed) const { typed = ReadBox(box(ArrayName("Text1", k))); }

void ElevatorForm::read(int k, Exact& typed) const { typed = ReadBoxExact(box(ArrayName("Text1", k))); }

void ElevatorForm::showGrading(const ElevatorGrading<float>& grading)
{
    QStringList texts;
    for (const float e : grading.expected)
        texts << SingleText(e);
    showResults(texts, grading.score);
}

void ElevatorForm::showGrading(const ElevatorGrading<Exact>& grading)
{
    QStringList texts;
    for (const Exact& e : grading.expected)
        texts << ExactText(e);
    showResults(texts, grading.score);
}

void ElevatorForm::showResults(const QStringList& texts, std::int16_t score)
{
    for (int k = 0; k < results_ && k < texts.size(); ++k)
        label(ArrayName("Label9", k))->setText(texts[k]);
    showScore(score);
}

void ElevatorForm::showNumber(int label1, float value) { label(ArrayName("Label1", label1))->setText(SingleText(value)); }

void ElevatorForm::showNumber(int label1, const Exact& value)
{
    label(ArrayName("Label1", label1))->setText(ExactText(value));
}

} // namespace sansu
