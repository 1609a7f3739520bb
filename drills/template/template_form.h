#pragma once

#include "frame/drill_form.h"
#include "template/template_model.h"

namespace sansu {

// The template drill's window: the frame every drill shares, five rows of
// A ＋ B ＝ and a box, and a red label for each answer.
class TemplateForm : public DrillForm {
    Q_OBJECT
public:
    TemplateForm(const DrillEntry& entry, DrillContext& context, QWidget* parent = nullptr);

    const TemplateModel& model() const { return model_; }

private:
    TemplateModel model_;
};

} // namespace sansu
