// Grading a drill that was never started: every model says there is nothing
// to grade, and none of them divides by zero or reads an answer that was never
// drawn. The windows cannot get there (Grade is offered only after a Start),
// but the models' public functions hold without the windows.
#include "elevator/add_subtract_elevator_model.h"
#include "elevator/multiply_divide_elevator_model.h"
#include "fraction/fraction_add_sub_model.h"
#include "fraction/fraction_addition_model.h"
#include "fraction/fraction_mul_div_model.h"
#include "fraction/fraction_subtraction_model.h"
#include "hundred/applied_board_model.h"
#include "hundred/hundred_square_model.h"
#include "number/common_denominators_model.h"
#include "number/equal_fractions_model.h"
#include "number/multiples_model.h"
#include "ratio_geometry/geometry_model.h"
#include "ratio_geometry/ratio_proportion_model.h"
#include "ratio_geometry/story_model.h"

#include <functional>
#include <gtest/gtest.h>

namespace sansu::test {
namespace {

struct UnstartedCase {
    const char* model;
    std::function<bool()> graded; // grades a new model; true when it gave a grading
};

TEST(UnstartedModels, GradeGivesNothingToGrade)
{
    const UnstartedCase cases[] = {
        {"multiples", [] { return MultiplesModel().grade({}).has_value(); }},
        {"equal fractions", [] { return EqualFractionsModel().grade({}).has_value(); }},
        {"common denominators", [] { return CommonDenominatorsModel().grade({}).has_value(); }},
        {"fraction addition and subtraction", [] { return FractionAddSubModel().grade({}).has_value(); }},
        {"fraction addition", [] { return FractionAdditionModel().grade({}).has_value(); }},
        {"fraction subtraction", [] { return FractionSubtractionModel().grade({}).has_value(); }},
        {"fraction multiplication",
         [] { return FractionMulDivModel(MulDivOperation::Multiply).grade({}).has_value(); }},
        {"fraction division", [] { return FractionMulDivModel(MulDivOperation::Divide).grade({}).has_value(); }},
        {"ratio and proportion", [] { return RatioProportionModel().grade({}, 0.0).has_value(); }},
        {"geometry", [] { return GeometryModel().grade({}).has_value(); }},
        {"elevator addition", [] { return AddSubtractElevatorModel().grade({}).has_value(); }},
        {"elevator multiplication", [] { return MultiplyDivideElevatorModel().grade({}).has_value(); }},
        {"hundred-square division",
         [] { return HundredSquareModel().grade(Operation::Division, {}).has_value(); }},
        {"hundred-square addition",
         [] { return HundredSquareModel().grade(Operation::Addition, {}).has_value(); }},
        {"applied board", [] { return AppliedBoardModel().grade({}).has_value(); }},
        {"story", [] {
             // A story problem is graded one question at a time: without a
             // question asked, nothing is marked and nothing is scored.
             StoryModel story;
             const bool right = story.grade(0.0);
             return right || story.state() != StoryModel::State::Ready || story.score() != 0;
         }},
    };
    for (const UnstartedCase& c : cases)
        EXPECT_FALSE(c.graded()) << c.model;
}

// The public helpers with a zero where a drawn number is never zero give a
// number, not a division by zero.
TEST(UnstartedModels, ZeroNumbersGiveANumber)
{
    EXPECT_EQ(MultiplesModel::expected(2, 6.0f, 0.0f), 0.0f) << "the only common multiple with 0 is 0";
    EXPECT_EQ(HundredSquareModel::combine(Operation::Division, 12.0f, 0.0f), 0.0f);
    EXPECT_EQ(CommonDenominatorsModel::OverLeastCommonDenominator({}), CommonDenominatorsModel::Pair{});
}

} // namespace
} // namespace sansu::test
