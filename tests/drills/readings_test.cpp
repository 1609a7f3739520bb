// Every text a drill shows with kanji has its reading beside it, and every
// problem a model poses reads in kana and ASCII digits: the headings of every
// model's sheet, its operations' names, every problem's sentence and its
// boxes' names at every level, every geometry template and every kind of
// the ratio question; and every drill's menu title and window caption.
#include "support/seeded_random.h"
#include "drill_catalogue.h"
#include "fraction/ratio_question.h"
#include "kernel/random_source.h"
#include "model_catalogue.h"
#include "ratio_geometry/geometry_templates.h"
#include "reading/kana_text.h"
#include "reading/ruby_text.h"
#include "sheet/spoken_text.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace sansu::test {
namespace {

std::string u8(std::u16string_view text) { return ToUtf8(text); }

// A shown text with kanji has a reading, of that very text, that reads in kana.
void expectRead(std::u16string_view shown, std::u16string_view marks, const std::string& what)
{
    if (!NeedsReading(shown))
        return;
    EXPECT_FALSE(marks.empty()) << what << " shows " << u8(shown) << " and has no reading";
    EXPECT_EQ(ShownText(marks), shown) << what << ": " << u8(marks) << " is not the reading of " << u8(shown);
    EXPECT_FALSE(NeedsReading(SpokenText(marks))) << what << " reads as " << u8(SpokenText(marks));
}

// Every word of a problem with kanji has its reading, and the problem reads in kana.
void expectProblemRead(const Problem& p, const std::string& what)
{
    for (const Piece& piece : p.pieces)
        if (piece.kind == Piece::Kind::Word && !piece.unseen)
            expectRead(piece.text, piece.spoken, what);
    EXPECT_FALSE(NeedsReading(ProblemSentence(p))) << what << " reads as " << u8(ProblemSentence(p));
    for (int a = 0; a < static_cast<int>(p.answers.size()); ++a)
        EXPECT_FALSE(NeedsReading(AnswerName(p, a))) << what << " box " << a;
}

void expectSheetRead(const Sheet& sheet, const std::string& what)
{
    for (std::size_t s = 0; s < sheet.sections.size(); ++s)
        expectRead(sheet.sections[s].heading, sheet.sections[s].spoken, what + " heading " + std::to_string(s));
    for (std::size_t p = 0; p < sheet.problems.size(); ++p)
        expectProblemRead(sheet.problems[p], what + " problem " + std::to_string(p));
}

TEST(Readings, EveryModelsSheetReadsInKanaAtEveryChoice)
{
    for (const ModelEntry* entry : ModelCatalogue()) {
        const std::string form = u8(entry->form);
        SCOPED_TRACE(form);
        EXPECT_EQ(entry->spokenOperations.size(), entry->operations.size());
        for (std::size_t op = 0; op < entry->operations.size() && op < entry->spokenOperations.size(); ++op)
            expectRead(entry->operations[op], entry->spokenOperations[op], form + " operation");
        const auto model = entry->make();
        expectSheetRead(model->sheet(), form + " before Start");
        const int operations = std::max<int>(1, static_cast<int>(entry->operations.size()));
        for (int level = 1; level <= 3; ++level) {
            for (int op = 0; op < operations; ++op) {
                for (unsigned seed = 0; seed < 20; ++seed) {
                    SeededRandom random(seed);
                    model->start({.level = level, .operation = op}, random);
                    do {
                        expectSheetRead(model->sheet(), form + " level " + std::to_string(level));
                    } while (model->grade({.level = level, .operation = op}, {}) && model->poseNext(random));
                }
            }
        }
    }
}

TEST(Readings, EveryGeometryTemplateAndEveryRatioQuestionReadsInKana)
{
    for (std::size_t t = 0; t < GeometryTemplates().size(); ++t)
        expectProblemRead({.pieces = GeometryQuestionPieces(GeometryTemplates()[t], 12.5f, 3, 4)},
                          "template " + std::to_string(t));
    for (int kind = 1; kind <= 4; ++kind) {
        RatioQuestion question;
        question.set({10, 20, 30, 40, 50}, {1, 2, 3, 4, 5}, kind);
        expectProblemRead({.pieces = question.pieces()}, "ratio question " + std::to_string(kind));
    }
}

TEST(Readings, EveryDrillsTitleAndCaptionHaveTheirReadings)
{
    for (const DrillEntry* e : DrillCatalogue()) {
        const std::string form = e->form().toStdString();
        expectRead(e->title, e->spokenTitle, form + " title");
        expectRead(e->frame.caption, e->frame.spokenCaption, form + " caption");
    }
}

} // namespace
} // namespace sansu::test
