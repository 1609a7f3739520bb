/*
 * Puts the state of the sheet into the accessible names and descriptions of its answer boxes, and
 * finds the box to go to first. name() sets what belongs to a box's place, describe() what follows
 * the sheet, so describe() has to run again after the sheet changes. Boxes and problems are
 * matched by index alone, and every walk ends with the shorter of the two problem lists. The model
 * is kept by reference and has to outlive this object.
 */
#include "frame/sheet_speech.h"

#include "sheet/sheet_model.h"
#include "sheet/spoken_text.h"

#include <QWidget>
#include <utility>

namespace sansu {
namespace {

QString q(const std::u16string& text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

void setDescription(QWidget* w, const QString& text)
{
    // Every change is sent to a listening screen reader; most boxes keep theirs.
    if (w->accessibleDescription() != text)
        w->setAccessibleDescription(text);
}

void setName(QWidget* w, const QString& text)
{
    // As with descriptions: a box named again by the same name is not heard again.
    if (w->accessibleName() != text)
        w->setAccessibleName(text);
}

} // namespace

SheetSpeech::SheetSpeech(const SheetModel& model, std::vector<Boxes> problems)
    : model_(model)
    , problems_(std::move(problems))
{
}

void SheetSpeech::name()
{
    const Sheet& sheet = model_.sheet();
    for (std::size_t p = 0; p < problems_.size() && p < sheet.problems.size(); ++p) {
        const Boxes& b = problems_[p];
        for (std::size_t a = 0; a < b.boxes.size(); ++a) {
            const QString name = q(AnswerName(sheet.problems[p], static_cast<int>(a)));
            setName(b.boxes[a], name);
            // Where the box is its own correction, this text would land on the description that
            // describe() writes, so only a separate control gets it.
            if (QWidget* c = b.corrections[a]; c && c != b.boxes[a])
                setDescription(c, name + QStringLiteral(" の こたえ"));
        }
    }
}

void SheetSpeech::describe()
{
    const Sheet& sheet = model_.sheet();
    for (std::size_t p = 0; p < problems_.size() && p < sheet.problems.size(); ++p) {
        const Problem& problem = sheet.problems[p];
        static const std::u16string unposed;
        // An unposed problem is described without a sentence. `said` refers to the kept text,
        // which a later sentence() call may move, so it is used up within this turn of the loop.
        const std::u16string& said = problem.posed ? sentence(p, problem) : unposed;
        const Boxes& b = problems_[p];
        for (std::size_t a = 0; a < b.boxes.size() && a < problem.answers.size(); ++a) {
            // Emptied rather than skipped, so that no description from an earlier state of the
            // sheet lingers.
            if (!problem.answers[a].graded)
                setDescription(b.boxes[a], {});
            else
                setDescription(b.boxes[a], q(AnswerDescription(problem, static_cast<int>(a), said)));
        }
    }
}

const std::u16string& SheetSpeech::sentence(std::size_t index, const Problem& problem)
{
    if (read_.size() <= index)
        read_.resize(index + 1);
    std::optional<Read>& read = read_[index];
    if (!read || read->pieces != problem.pieces)
        read = Read{.pieces = problem.pieces, .sentence = ProblemSentence(problem)};
    return read->sentence;
}

QWidget* SheetSpeech::firstBox() const
{
    const Sheet& sheet = model_.sheet();
    for (std::size_t p = 0; p < problems_.size() && p < sheet.problems.size(); ++p)
        for (std::size_t a = 0; a < problems_[p].boxes.size(); ++a)
            if (sheet.problems[p].answers[a].graded)
                return problems_[p].boxes[a];
    return nullptr;
}

QWidget* SheetSpeech::firstWrong() const
{
    const Sheet& sheet = model_.sheet();
    for (std::size_t p = 0; p < problems_.size() && p < sheet.problems.size(); ++p) {
        // A problem without a mark counts as right here, so a sheet not yet marked gives nullptr.
        if (sheet.problems[p].right.value_or(true))
            continue;
        for (std::size_t a = 0; a < problems_[p].boxes.size(); ++a)
            if (sheet.problems[p].answers[a].graded)
                return problems_[p].boxes[a];
    }
    return nullptr;
}

} // namespace sansu
