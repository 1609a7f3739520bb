#pragma once

#include "sheet/sheet_model.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>
#include <optional>

namespace sansu {

class RandomSource;

// Five questions on the five figures. Each Start draws a triple of whole
// dimensions (A, B, C) for each of the seventeen templates and places one
// template in each question row; each row is worth 20 points.
class GeometryModel {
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

    // Compares each typed answer with its row's answer in single precision;
    // an answer that reads as the text Grade shows for it is right too.
    // Before the first Start there is nothing to grade (no value).
    std::optional<Grading> grade(const Answers& typed) const;

    const std::array<Triple, kTemplates>& triples() const { return triples_; }
    const std::array<Row, kRows>& rows() const { return rows_; }

private:
    // The templates of one row, in template order.
    static const std::vector<int>& group(int row);
    void place(int templateIndex);

    std::array<Triple, kTemplates> triples_{};
    std::array<Row, kRows> rows_{};
    bool started_ = false; // grading waits for the first Start
};

// What the rest of the program knows of Form12's model.
extern const ModelEntry kGeometryModel;

} // namespace sansu
