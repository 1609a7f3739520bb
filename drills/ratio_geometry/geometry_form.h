#pragma once

#include "frame/drill_form.h"
#include "ratio_geometry/geometry_model.h"

namespace sansu {

// Form12: five figures drawn on the window and five word questions on them.
class GeometryForm : public DrillForm {
    Q_OBJECT
public:
    GeometryForm(const DrillEntry& entry, DrillContext& context, QWidget* parent = nullptr);

    const GeometryModel& model() const { return model_; }

protected:
    // Each question's words and numbers stand together in one label.
    void showProblems() override;

private:
    GeometryModel model_;
};

} // namespace sansu
