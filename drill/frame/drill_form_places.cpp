#include "frame/drill_form.h"

#include "frame/named_widgets.h"

#include <QHash>
#include <QLineEdit>
#include <utility>

// Where a drill's sheet sits in its window: the controls of every problem's
// pieces and answers, found by name in one walk of the window (a board of a
// hundred boxes looked up each of them in a walk of its own), and the same
// boxes handed to what the screen reader is told.
namespace sansu {

void DrillForm::useSheetModel(SheetModel& model, std::vector<ProblemPlace> places, ModelKeeper keeper)
{
    model_ = &model;
    keepModel_ = std::move(keeper);
    const QHash<QString, QWidget*> named = WidgetsByName(this);
    const auto find = [&named](const QString& name) { return name.isEmpty() ? nullptr : named.value(name); };
    placed_.clear();
    std::vector<SheetSpeech::Boxes> spoken;
    for (const ProblemPlace& place : places) {
        PlacedProblem& p = placed_.emplace_back();
        SheetSpeech::Boxes& said = spoken.emplace_back();
        for (const PiecePlace& piece : place.pieces)
            p.pieces.push_back({find(piece.text), find(piece.numerator), find(piece.denominator)});
        for (const AnswerPlace& a : place.answers) {
            auto* answer = qobject_cast<QLineEdit*>(find(a.box));
            if (!answer) // another control of the name comes first
                answer = box(a.box);
            Q_ASSERT_X(answer, "DrillForm::useSheetModel", qPrintable(a.box));
            QWidget* correction = find(a.correction);
            p.answers.push_back({answer, correction});
            said.boxes.push_back(answer);
            said.corrections.push_back(correction);
        }
    }
    speech_ = std::make_unique<SheetSpeech>(model, std::move(spoken));
    speech_->name();
}

} // namespace sansu
