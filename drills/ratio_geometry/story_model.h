#pragma once

#include "sheet/sheet_model.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sansu {

class RandomSource;

// The story of five questions asked one after another: Start asks the
// first, Grade marks the one asked, Next asks the following one; after the
// fifth the run is over and only Start is offered again. Each right answer
// is worth 20 points and the score runs over the whole run. Its sheet holds
// the five questions, each posed when it is asked (its words and numbers),
// and the score of the questions graded so far.
class StoryModel final : public SheetModel {
public:
    static constexpr int kQuestions = 5;
    static constexpr int kPoints = 20;
    static constexpr int kPairs = 5;

    enum class State {
        Ready,     // before the first Start, and after the fifth question
        Answering, // a question is asked
        Graded,    // the question asked has been marked
    };

    // The train crossing the bridge: the car's left edge in twips after each
    // of `steps` + 1 steps (0..steps); the wheels keep their distance.
    struct TrainRun {
        int steps = 0;
        double perStep = 0.0;
        double carX(int step) const { return kRunStartX + perStep * step; }
    };

    // Where the pictures go at each new question.
    struct Moves {
        std::optional<TrainRun> train; // questions 1 and 3
        int swim = 0;                  // Tama-chan's n: she ends n to the left and n / 5 up
    };

    static constexpr double kRunStartX = 600;  // the car's left edge when a crossing begins
    static constexpr double kTrainStartX = 100; // the car's left edge at its start position

    // Asks question 0 of a new run (score 0), from any state.
    void start(RandomSource& random);
    void start(const Choice& choice, RandomSource& random) override;
    // Marks the question asked; in any other state it does nothing and
    // returns false. Returns whether the answer was right.
    bool grade(double typed);
    // Marks the question asked by the text typed for it, read as a number;
    // the questions graded before keep what they were answered with.
    bool grade(const Choice& now, const std::vector<std::u16string>& typed) override;
    // After a Grade: asks the next question, or ends the run after the fifth.
    // In any other state it does nothing.
    void next(RandomSource& random);
    // After a Grade: asks the next question, when there is one.
    bool poseNext(RandomSource& random) override;
    // The run is done once its fifth question is graded.
    bool done() const override;

    const Sheet& sheet() const override { return sheet_; }

    State state() const { return state_; }
    int question() const { return q_; } // 0..4, 5 after the last
    const std::string& text() const { return text_; } // UTF-8; empty after the last
    float expected() const { return expected_; }
    std::int16_t score() const { return score_; }
    float trainLength() const { return trainLength_; }
    const std::array<float, kPairs>& wholes() const { return whole_; }
    const std::array<float, kPairs>& parts() const { return part_; }
    const Moves& moves() const { return moves_; }

    // Tama-chan's head after step i of her swim; the body stands 120 twips
    // right of it and 120 lower.
    static double tamaX(int step);
    static double tamaY(int step);

private:
    void generate(RandomSource& random);
    void compose();
    static Sheet blankSheet();

    State state_ = State::Ready;
    int q_ = 0;
    std::array<float, kPairs> whole_{};
    std::array<float, kPairs> part_{};
    float trainLength_ = 0.0f;
    std::string text_;
    float expected_ = 0.0f;
    std::int16_t score_ = 0;
    Moves moves_{};
    Sheet sheet_ = blankSheet();
};

// What the rest of the program knows of Form13's model.
extern const ModelEntry kStoryModel;

} // namespace sansu
