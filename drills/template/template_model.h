#pragma once

#include "sheet/sheet_model.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sansu {

// A drill to copy: five sums A + B. Start draws A and B for each problem,
// from 1 to 9, 19 or 49 for levels 1, 2 and 3 (ten draws: A0, B0, A1, B1,
// ...); Grade gives 20 points for each sum typed right. Nothing in a model
// touches a widget: it draws, describes its sheet and grades typed texts.
class TemplateModel final : public SheetModel {
public:
    static constexpr int kProblems = 5;
    static constexpr std::int16_t kPoints = 20;

    void start(const Choice& choice, RandomSource& random) override;
    const Sheet& sheet() const override { return sheet_; }
    bool grade(const Choice& now, const std::vector<std::u16string>& typed) override;

    // The drawn numbers of problem p.
    int a(int p) const { return a_[static_cast<std::size_t>(p)]; }
    int b(int p) const { return b_[static_cast<std::size_t>(p)]; }

private:
    static Sheet blankSheet();
    void describe();

    std::array<int, kProblems> a_{};
    std::array<int, kProblems> b_{};
    Sheet sheet_ = blankSheet();
};

// What the rest of the program knows of the model: no window of the program
// opens it (the template is not in drills/drill_list.h).
extern const ModelEntry kTemplateModel;

} // namespace sansu
