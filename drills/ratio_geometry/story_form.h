#pragma once

#include "frame/drill_form.h"
#include "ratio_geometry/story_model.h"

#include <array>

class QLineEdit;

namespace sansu {

class ShapeControl;
class StoryMotion;

// Form13: Tama-chan's story, five questions one after another over a small
// scene in which the train crosses the bridge and Tama-chan swims.
class StoryForm : public DrillForm {
    Q_OBJECT
public:
    StoryForm(const DrillEntry& entry, DrillContext& context, QWidget* parent = nullptr);

    const StoryModel& model() const { return model_; }
    StoryMotion& motion() const { return *motion_; }

    // Next (Command4): the following question, or the end of the run.
    void next();

protected:
    void startDrill(int level) override;
    void gradeDrill() override;
    // Grade says whether the answer is right, and the score with it.
    QString gradeWords() const override;
    // Enter in the answer box presses Grade or Next, whichever is shown.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void placeQuestion(int q);
    void showQuestion();
    void offerButtons();
    void playMoves();
    void putTrainAt(double carX);
    void putTamaChanAt(int step);

    StoryModel model_;
    StoryMotion* motion_ = nullptr;
    QLineEdit* answer_ = nullptr;
    ShapeControl* car_ = nullptr;
    std::array<ShapeControl*, 2> wheels_{};
    ShapeControl* head_ = nullptr;
    ShapeControl* body_ = nullptr;
};

} // namespace sansu
