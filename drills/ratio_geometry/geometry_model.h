#pragma once

#include "sheet/sheet_model.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sansu {

class RandomSource;

// Five questions on the five figures. Each Start draws a triple of whole
// dimensions (A, B, C) for each of the seventeen templates and places one
// template in each question row; each row is worth 20 points. Its sheet
// holds the five questions, each as its words and the numbers put into them;
// the figures they ask about are the window's pictures.
class GeometryModel final : public SheetModel {
public:
    static constexpr int kTemplates = 17;
    static constexpr int kRows = 5;
    static constexpr int kPasses = 51;
    static constexpr int kRowPoints = 20;

    struct Triple {
        float a = 0.0f;
        float b = 0.0f;
        float c = 0.0f;
    };

    struct Row {
        int templateIndex = -1; // -1: no question
        std::string text;       // UTF-8
        float expected = 0.0f;
        std::vector<Piece> pieces{}; // the text's words and numbers, as the sheet reads them
    };

    using Answers = std::array<double, kRows>;

    struct Grading {
        std::array<float, kRows> expected{};
        std::array<bool, kRows> correct{};
        std::int16_t score = 0;
    };

    // Draws A, B, C for templates 0..16 in order (ranges by level), then
    // places templates in 51 passes: a drawn template fills its row if the
    // row is still empty. A row the passes missed then gets a template drawn
    // from its own group, so every Start asks five questions.
    void start(int level, RandomSource& random);
    void start(const Choice& choice, RandomSource& random) override { start(choice.level, random); }

    // Compares each typed answer with its row's answer in single precision;
    // an answer that reads as the text Grade shows for it is right too.
    // Before the first Start there is nothing to grade (no value).
    std::optional<Grading> grade(const Answers& typed) const;
    // The five answers, each read as a number.
    bool grade(const Choice& now, const std::vector<std::u16string>& typed) override;

    const Sheet& sheet() const override { return sheet_; }

    // The window's heading over the questions, and its rule for circles,
    // which stands between the figures and the questions, with their
    // readings in ruby marks.
    static constexpr std::u16string_view kHeading =
        u"１）　問《と》いにこたえ、答《こた》えをオレンジますにいれてください。";
    static constexpr std::u16string_view kPiRule =
        u"円周率《えんしゅうりつ》 ｜３．１４《さんてんいちよん》 を ３ として 計算《けいさん》してください。";

    const std::array<Triple, kTemplates>& triples() const { return triples_; }
    const std::array<Row, kRows>& rows() const { return rows_; }

private:
    // The templates of one row, in template order.
    static const std::vector<int>& group(int row);
    void place(int templateIndex);
    void describe();
    static Sheet blankSheet();

    std::array<Triple, kTemplates> triples_{};
    std::array<Row, kRows> rows_{};
    bool started_ = false; // grading waits for the first Start
    Sheet sheet_ = blankSheet();
};

// What the rest of the program knows of Form12's model.
extern const ModelEntry kGeometryModel;

} // namespace sansu
