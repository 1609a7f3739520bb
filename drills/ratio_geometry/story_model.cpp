#include "ratio_geometry/story_model.h"

#include "kernel/compare.h"
#include "kernel/exact_number.h"
#include "kernel/format_number.h"
#include "kernel/random_source.h"
#include "kernel/read_number.h"
#include "ratio_geometry/word_pieces.h"
#include "sheet/shown_text.h"

#include <memory>
#include <string_view>

namespace sansu {
namespace {

// One question of the story: its words around two numbers, the two numbers
// and the answer, each a formula over the question's whole w, its part h
// and the train length l. The answer is computed exactly and kept as the
// nearest Single.
using Formula = Exact (*)(const Exact& w, const Exact& h, const Exact& l);
struct StoryQuestion {
    std::string_view words[3];
    Formula first;
    Formula second;
    Formula answer;
};

const StoryQuestion kStory[StoryModel::kQuestions] = {
    // 0: the share of boys on the train
    {.words = {"この電車に おとこが  ",
               " にん、ぜんいんで ",
               " にん　います おとこの　比率をもとめなさい "},
     .first = [](const Exact&, const Exact& h, const Exact&) -> Exact { return h; },
     .second = [](const Exact& w, const Exact&, const Exact&) -> Exact { return w; },
     .answer = [](const Exact& w, const Exact& h, const Exact&) -> Exact { return h / w; }},
    // 1: minutes to the station, h km at w km/h
    {.words = {"　　目的地の駅まで　",
               "　Km です、電車の速度　平均時速　は",
               " km/毎時　です 、何分かかるか　計算してください。　"},
     .first = [](const Exact&, const Exact& h, const Exact&) -> Exact { return h; },
     .second = [](const Exact& w, const Exact&, const Exact&) -> Exact { return w; },
     .answer = [](const Exact& w, const Exact& h, const Exact&) -> Exact { return h * 60 / w; }},
    // 2: the fare and the food of six pupils
    {.words = {"  今日の　タマちゃん見学の　交通費 ",
               " 円です、 飲食費は　",
               " 円　予定しています、　参加人数は　６人です、合計金額　を　求めよ"},
     .first = [](const Exact&, const Exact& h, const Exact&) -> Exact { return 10 * h + 100; },
     .second = [](const Exact& w, const Exact&, const Exact&) -> Exact { return 10 * w; },
     .answer = [](const Exact& w, const Exact& h, const Exact&) -> Exact { return (10 * h + 100 + 10 * w) * 6; }},
    // 3: seconds for a train of l metres to cross a bridge at 60 km/h
    {.words = {"  電車の長さ  ",
               "  m ,　橋の長さ　",
               "　m　わたり始めからわたりおわりまで何秒かかりますか。電車の平均時速 60 Km です。"},
     .first = [](const Exact&, const Exact&, const Exact& l) -> Exact { return l; },
     .second = [](const Exact&, const Exact& h, const Exact&) -> Exact { return 10 * h + 500; },
     .answer = [](const Exact&, const Exact& h, const Exact& l) -> Exact { return (l + 10 * h + 500) * 60 * 60 / 60 / 1000; }},
    // 4: how full a ride is, in percent
    {.words = {"   定員  ",
               " 人の　のりものに  ",
               "　にん　のせたばあい　じょうしゃりつ　何パーセントか　もとめなさい。"},
     .first = [](const Exact& w, const Exact&, const Exact&) -> Exact { return 10 * w; },
     .second = [](const Exact&, const Exact& h, const Exact&) -> Exact { return 10 * h; },
     .answer = [](const Exact& w, const Exact& h, const Exact&) -> Exact { return 10 * h * 100 / (10 * w); }},
};

std::string numberText(const Exact& value) { return FormatSingle(NearestSingle(value)); }

std::unique_ptr<SheetModel> makeModel() { return std::make_unique<StoryModel>(); }

} // namespace

// Five questions, none asked yet. The window has one box for all of them,
// named "こたえ" as each question is.
Sheet StoryModel::blankSheet()
{
    Sheet sheet;
    for (int q = 0; q < kQuestions; ++q)
        sheet.problems.push_back({.title = u"こたえ", .answers = {{}}, .points = kPoints, .posed = false});
    return sheet;
}

double StoryModel::tamaX(int step) { return 5160.0 - step; }
double StoryModel::tamaY(int step) { return 5040.0 - step / 5.0; }

void StoryModel::start(RandomSource& random)
{
    score_ = 0;
    q_ = 0;
    state_ = State::Answering;
    sheet_ = blankSheet();
    sheet_.started = true;
    generate(random);
}

void StoryModel::start(const Choice& choice, RandomSource& random)
{
    start(random);
    sheet_.choice = choice;
}

bool StoryModel::grade(double typed)
{
    if (state_ != State::Answering)
        return false;
    state_ = State::Graded;
    const bool right = EqualsSingle(expected_, typed);
    if (right)
        score_ = static_cast<std::int16_t>(score_ + kPoints);
    sheet_.problems[q_].right = right;
    sheet_.score = score_;
    return right;
}

bool StoryModel::grade(const Choice&, const std::vector<std::u16string>& typed)
{
    if (state_ != State::Answering)
        return false;
    for (int q = 0; q < kQuestions; ++q) {
        Problem& p = sheet_.problems[q];
        if (!p.right)
            p.answers[0].typed = q < static_cast<int>(typed.size()) ? typed[q] : std::u16string();
    }
    grade(ReadNumber(sheet_.problems[q_].answers[0].typed));
    return true;
}

bool StoryModel::poseNext(RandomSource& random)
{
    if (state_ != State::Graded || q_ + 1 >= kQuestions)
        return false;
    next(random);
    return true;
}

bool StoryModel::done() const { return q_ == kQuestions || (q_ == kQuestions - 1 && state_ == State::Graded); }

void StoryModel::next(RandomSource& random)
{
    if (state_ != State::Graded)
        return;
    ++q_;
    state_ = q_ == kQuestions ? State::Ready : State::Answering;
    generate(random);
}

void StoryModel::generate(RandomSource& random)
{
    // Five pairs for every question, even after the last one.
    for (int j = 0; j < kPairs; ++j) {
        const int k = RandomInt(random, 9) + 1;
        whole_[j] = static_cast<float>((RandomInt(random, 9) + 1) * 10);
        part_[j] = whole_[j] * static_cast<float>(k) / 10.0f; // whole in tens: always exact
    }
    moves_ = {};
    if (q_ == 3)
        trainLength_ = static_cast<float>((RandomInt(random, 3) + 1) * 60);
    compose();
    // Question 1 crosses the bridge step by step, question 3 at half the pace.
    if (q_ == 1)
        moves_.train = TrainRun{.steps = 6000, .perStep = 1.0};
    else if (q_ == 3)
        moves_.train = TrainRun{.steps = 11040, .perStep = 0.5};
    moves_.swim = RandomInt(random, 4600) + 1;
}

void StoryModel::compose()
{
    if (q_ >= kQuestions) {
        text_.clear();
        expected_ = 0.0f;
        return;
    }
    const StoryQuestion& question = kStory[q_];
    const Exact w(whole_[q_]);
    const Exact h(part_[q_]);
    const Exact l(trainLength_);
    const Exact first = question.first(w, h, l);
    const Exact second = question.second(w, h, l);
    text_ = std::string(question.words[0]) + numberText(first) + std::string(question.words[1]) + numberText(second)
        + std::string(question.words[2]);
    expected_ = NearestSingle(question.answer(w, h, l));

    // The question is posed: it reads as its words and its two numbers.
    Problem& posed = sheet_.problems[q_];
    posed.posed = true;
    posed.pieces = {JoinedWords(question.words[0]), JoinedNumber(ShownSingle(NearestSingle(first))),
                    JoinedWords(question.words[1]), JoinedNumber(ShownSingle(NearestSingle(second))),
                    JoinedWords(question.words[2])};
    posed.answers = {{.expected = ShownSingle(expected_)}};
}

const ModelEntry kStoryModel{.form = u"Form13", .levels = false, .make = makeModel};

} // namespace sansu
