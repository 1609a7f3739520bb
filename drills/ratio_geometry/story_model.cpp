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

// One question of the story: its words around two numbers (with the
// readings of their kanji in ruby marks), the two numbers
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
    {.words = {"この電車《でんしゃ》に おとこが  ",
               " にん、ぜんいんで ",
               " にん　います おとこの　比率《ひりつ》をもとめなさい "},
     .first = [](const Exact&, const Exact& h, const Exact&) -> Exact { return h; },
     .second = [](const Exact& w, const Exact&, const Exact&) -> Exact { return w; },
     .answer = [](const Exact& w, const Exact& h, const Exact&) -> Exact { return h / w; }},
    // 1: minutes to the station, h km at w km/h
    {.words = {"　　目的地《もくてきち》の駅《えき》まで　",
               "　Km です、電車《でんしゃ》の速度《そくど》　平均《へいきん》時速《じそく》　は",
               " km｜/毎時《 まいじ》　です 、何分《なんぷん》かかるか　計算《けいさん》してください。　"},
     .first = [](const Exact&, const Exact& h, const Exact&) -> Exact { return h; },
     .second = [](const Exact& w, const Exact&, const Exact&) -> Exact { return w; },
     .answer = [](const Exact& w, const Exact& h, const Exact&) -> Exact { return h * 60 / w; }},
    // 2: the fare and the food of six pupils
    {.words = {"  今日《きょう》の　タマちゃん見学《けんがく》の　交通費《こうつうひ》 ",
               " 円《えん》です、 飲食費《いんしょくひ》は　",
               " 円《えん》　予定《よてい》しています、　参加《さんか》人数《にんずう》は　｜６人《ろくにん》です、合計《ごうけい》金額《きんがく》　を　"
               "求《もと》めよ"},
     .first = [](const Exact&, const Exact& h, const Exact&) -> Exact { return 10 * h + 100; },
     .second = [](const Exact& w, const Exact&, const Exact&) -> Exact { return 10 * w; },
     .answer = [](const Exact& w, const Exact& h, const Exact&) -> Exact { return (10 * h + 100 + 10 * w) * 6; }},
    // 3: seconds for a train of l metres to cross a bridge at 60 km/h
    {.words = {"  電車《でんしゃ》の長《なが》さ  ",
               "  m ,　橋《はし》の長《なが》さ　",
               "　m　わたり始《はじ》めからわたりおわりまで何秒《なんびょう》かかりますか。電車《でんしゃ》の平均《へいきん》時速《じそく》 "
               "｜60 Km《ろくじゅうキロメートル》 です。"},
     .first = [](const Exact&, const Exact&, const Exact& l) -> Exact { return l; },
     .second = [](const Exact&, const Exact& h, const Exact&) -> Exact { return 10 * h + 500; },
     .answer = [](const Exact&, const Exact& h, const Exact& l) -> Exact { return (l + 10 * h + 500) * 60 * 60 / 60 / 1000; }},
    // 4: how full a ride is, in percent
    {.words = {"   定員《ていいん》  ",
               " 人《にん》の　のりものに  ",
               "　にん　のせたばあい　じょうしゃりつ　何《なん》パーセントか　もとめなさい。"},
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
    text_ = WordsAsShown(question.words[0]) + numberText(first) + WordsAsShown(question.words[1]) + numberText(second)
        + WordsAsShown(question.words[2]);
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
