// Form16 through the real window: Start, a click that poses a box's problem,
// typing, Grade with red corrections and the score, and the question area
// holding every question.
#include "support/every_draw.h"
#include "support/program_fixture.h"

#include "frame/control_def.h"
#include "frame/fit_label.h"
#include "frame/text_fit.h"
#include "hundred/applied_board_form.h"
#include "hundred/hundred_board.h"
#include "kernel/format_number.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <map>

namespace sansu::test {
namespace {

constexpr int kSize = 10;
const QColor kBoxBlue(0xC0, 0xFF, 0xFF);
const QColor kDarkBlue(0x00, 0x00, 0x40);
const QColor kRed(0xFF, 0x00, 0x00);
const QString kOpening = QStringLiteral(" スタート をおしてね ！");
const QString kAfterStart =
    QStringLiteral("あおい はこを\u3000おすともんだいが\u3000でます、     このはこに\u3000こたえてね！");

QString boxName(int row, int column) { return HundredBoard::boxName(row, column); }

class AppliedBoardFormTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        form = openFromMenu("Form2", "Command1(6)", "Form16");
        ASSERT_NE(form, nullptr);
    }

    QLineEdit* cell(int row, int column) { return find<QLineEdit>(form, boxName(row, column)); }
    static QColor textColour(const QLineEdit* box) { return box->palette().color(QPalette::Text); }
    void clickBox(int row, int column) { QTest::mouseClick(cell(row, column), Qt::LeftButton); }
    // Poses a box with the draw whose answer, as Grade writes it, is widest.
    void poseWidest(int row, int column)
    {
        Draws& widestDraws = widest[row * kSize + column];
        if (widestDraws.empty()) {
            const QFontMetrics design(cell(0, 0)->font());
            int wide = -1;
            ForEveryDraw(AppliedProblemAt(row, column), [&](const Draws& draws, const PosedProblem& posed) {
                const QString shown = QString::fromStdString(FormatSingle(NearestSingle(posed.answer)));
                const int w = design.horizontalAdvance(shown);
                if (w > wide) {
                    wide = w;
                    widestDraws = draws;
                }
            });
        }
        const std::vector<int> ranges = DrawRanges(AppliedProblemAt(row, column));
        for (std::size_t i = 0; i < widestDraws.size(); ++i)
            random.push(widestDraws[i], ranges[i]);
        clickBox(row, column);
    }

    QWidget* form = nullptr;
    std::map<int, Draws> widest; // by box, row * kSize + column
};

TEST_F(AppliedBoardFormTest, OpensWithTheBoardAndTheOpeningText)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tolva  6年生の  百ます 応用問題"));
    EXPECT_EQ(find<QPushButton>(form, "Command2")->text(), QStringLiteral("やめる"));
    EXPECT_EQ(text(form, "Label6"), QStringLiteral("6年生 の 百ます\u3000応用問題"));
    EXPECT_EQ(text(form, "Label3"), kOpening);
    EXPECT_EQ(form->findChild<QWidget*>("Frame2"), nullptr); // no level to choose
    EXPECT_EQ(form->findChildren<QLineEdit*>(QRegularExpression("^Text([1-9]|10)\\(\\d\\)$")).size(), 100);
    EXPECT_EQ(cell(6, 3)->palette().color(QPalette::Base), kBoxBlue);
    EXPECT_EQ(text(form, "Label1(0)"), QString());
    EXPECT_EQ(text(form, "Label2(9)"), QString());

    click(form, "Command2"); // back to the menu page
    settle();
    EXPECT_EQ(window("Form16"), nullptr);
    EXPECT_NE(window("Form2"), nullptr);
}

TEST_F(AppliedBoardFormTest, StartClickTypeAndGrade)
{
    type(form, "Text4(4)", "left over"); // Start empties every box
    click(form, "Command1");
    EXPECT_EQ(text(form, "Label3"), kAfterStart);
    EXPECT_EQ(text(form, "Label1(10)"), QString());
    for (int i = 0; i < kSize; ++i) {
        EXPECT_EQ(text(form, ArrayName("Label1", i)), QString::number(i));
        EXPECT_EQ(text(form, ArrayName("Label2", i)), QString::number(i));
    }
    EXPECT_EQ(text(form, "Text4(4)"), QString());
    EXPECT_EQ(textColour(cell(3, 4)), kDarkBlue);

    // Text1(2) with A = 300 and B = 4.
    random.push(2, 9).push(3, 9);
    clickBox(0, 2);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(text(form, "Label3"), QStringLiteral(" 1200 万円を\u30004／4で\u3000わると 何万円になりますか？\u3000"));
    EXPECT_EQ(text(form, "Text1(2)"), QString()); // posing leaves the box alone
    type(form, "Text1(2)", "1200");
    type(form, "Text5(5)", "0"); // never posed: it asked nothing, so it is not graded

    click(form, "Command3");
    EXPECT_EQ(text(form, "Label9"), QStringLiteral("1  てん "));
    EXPECT_EQ(text(form, "Text1(2)"), "1200");
    EXPECT_EQ(textColour(cell(0, 2)), kDarkBlue);
    EXPECT_EQ(text(form, "Text5(5)"), "0");
    EXPECT_EQ(textColour(cell(4, 5)), kDarkBlue);
    for (const auto& [r, c] : {std::pair{0, 0}, {0, 3}, {6, 6}, {9, 9}}) {
        EXPECT_EQ(cell(r, c)->text(), QString()) << r << "," << c << " gets no correction";
        EXPECT_EQ(textColour(cell(r, c)), kDarkBlue);
    }

    // A posed box answered wrong gets its correction, which a second Grade finds right.
    random.push(0, 2).push(4, 5); // Text3(1): A = 1, B = 7
    clickBox(2, 1);
    type(form, "Text3(1)", "7");
    click(form, "Command3");
    EXPECT_EQ(text(form, "Label9"), QStringLiteral("1  てん "));
    EXPECT_EQ(textColour(cell(2, 1)), kRed);
    click(form, "Command3");
    EXPECT_EQ(text(form, "Label9"), QStringLiteral("2  てん "));
}

TEST_F(AppliedBoardFormTest, ClickingABoxAgainAsksANewQuestionAndKeepsTheTypedText)
{
    random.push(0, 3); // a click before Start poses too: Text10(8), A = 3
    clickBox(9, 8);
    EXPECT_EQ(text(form, "Label3"), QStringLiteral("ママの味噌汁の　お玉は半球型です。半径は　"
                                                  "3 センチです。１回ですくえる量は　何立方  センチメートル　"
                                                  "ですか？(ヒント、半球の体積 ≒ ２×半径×半径×半径）"));
    click(form, "Command1");
    random.push(2, 9).push(3, 9); // Text1(2): 1200
    clickBox(0, 2);
    const QString first = text(form, "Label3");
    type(form, "Text1(2)", "1200");
    random.push(8, 9).push(0, 9); // A = 900, B = 1: 3600
    clickBox(0, 2);
    EXPECT_NE(text(form, "Label3"), first);
    EXPECT_EQ(text(form, "Text1(2)"), "1200");
    click(form, "Command3");
    EXPECT_EQ(text(form, "Text1(2)"), "3600"); // only the answer to the second question is right
    EXPECT_EQ(textColour(cell(0, 2)), kRed);
    EXPECT_EQ(text(form, "Label9"), QStringLiteral("0  てん "));
}

// Tab, Enter and Down each pose the box they reach, as a click does, the
// first time after Start; coming back shows the same question again.
TEST_F(AppliedBoardFormTest, ABoxReachedWithTheKeyboardPosesItsProblemOnce)
{
    activate(form);
    QTest::keyClick(cell(0, 0), Qt::Key_Tab); // a box reached before Start asks nothing
    EXPECT_EQ(text(form, "Label3"), kOpening);
    EXPECT_EQ(random.consumed, 0);
    click(form, "Command1");
    ASSERT_EQ(QApplication::focusWidget(), cell(0, 0));
    EXPECT_EQ(text(form, "Label3"), kAfterStart) << "Start puts the cursor in a box without asking";

    QTest::keyClick(cell(0, 0), Qt::Key_Tab); // Text1(1)
    ASSERT_EQ(QApplication::focusWidget(), cell(0, 1));
    const QString asked = text(form, "Label3");
    EXPECT_NE(asked, kAfterStart);
    // A screen reader reads the question shown, as its label is read.
    const QString read = find(form, QStringLiteral("Label3"))->accessibleName();
    EXPECT_FALSE(read.isEmpty());
    EXPECT_EQ(cell(0, 1)->accessibleDescription(), read) << "a screen reader reads the question";
    const int drawn = random.consumed;
    EXPECT_GT(drawn, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // Text1(2)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);   // Text2(2)
    ASSERT_EQ(QApplication::focusWidget(), cell(1, 2));
    EXPECT_GE(random.consumed, drawn + 2) << "both boxes asked their questions";
    const QString below = text(form, "Label3");

    // Back up: the box asks its first question again, with the same numbers.
    const int before = random.consumed;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), cell(0, 1));
    EXPECT_EQ(text(form, "Label3"), asked);
    EXPECT_EQ(random.consumed, before);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(text(form, "Label3"), below);

    // The mouse still asks a new question with every click, in any box.
    clickBox(1, 2);
    EXPECT_GT(random.consumed, before);
}

// The keyboard lands in the first box after Start: a Start pressed from the
// keyboard asks that box's question, as a box reached with the keyboard
// does; a Start with the mouse shows what to do, as designed.
TEST_F(AppliedBoardFormTest, AStartFromTheKeyboardPosesTheFirstBoxAndOneWithTheMouseDoesNot)
{
    auto* board = static_cast<AppliedBoardForm*>(form);
    auto* start = find<QPushButton>(form, "Command1");
    activate(form);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        start->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(start, key);
        EXPECT_TRUE(board->model().isPosed(0, 0)) << key;
        EXPECT_EQ(text(form, "Label3"), QString::fromStdU16String(board->model().question(0, 0))) << key;
        EXPECT_FALSE(cell(0, 0)->accessibleDescription().isEmpty()) << key;
        EXPECT_EQ(QApplication::focusWidget(), cell(0, 0)) << key;
    }
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_FALSE(board->model().isPosed(0, 0));
    EXPECT_EQ(text(form, "Label3"), kAfterStart);
}

TEST_F(AppliedBoardFormTest, AnAnswerOfMoreThanSevenDigitsIsRightAsGradeWritesIt)
{
    click(form, "Command1");
    random.push(0, 2).push(4, 5); // Text3(1): A = 1, B = 7 expects 2400 / 7
    clickBox(2, 1);
    click(form, "Command3");
    EXPECT_EQ(text(form, "Text3(1)"), "342.8571");
    EXPECT_EQ(textColour(cell(2, 1)), kRed);
    click(form, "Command3");
    EXPECT_EQ(text(form, "Label9"), QStringLiteral("1  てん "));
}

// The question area holds every question of every box at its longest draw,
// laid out as it draws its text, at the designed size.
TEST_F(AppliedBoardFormTest, EveryQuestionFitsTheQuestionArea)
{
    auto* area = find<FitLabel>(form, "Label3");
    ASSERT_NE(area, nullptr);
    const QSize room = area->textRoom().size();
    std::map<QString, int> lines; // the most lines of any question, by box
    for (const QuestionSample& q : QuestionLayouts(QFontMetrics(area->font()))) {
        const TextFit fit = FitText(q.question, area->font(), room, area->alignment());
        const std::string box = boxName(q.row, q.column).toStdString();
        EXPECT_TRUE(fit.fits) << box << ": " << q.question.toStdString();
        EXPECT_EQ(fit.font.pointSizeF(), area->font().pointSizeF()) << box << " is drawn smaller: "
                                                                     << q.question.toStdString();
        lines[boxName(q.row, q.column)] = std::max(lines[boxName(q.row, q.column)], int(fit.lines.size()));
        // Every character can be drawn, from the area's face or another installed one.
        for (const char32_t c : q.question.toUcs4())
            EXPECT_TRUE(c == U'\n' || QFontMetricsF(area->font()).inFontUcs4(c)) << box << ": U+" << std::hex
                                                                                << unsigned(c);
    }
    EXPECT_EQ(lines.size(), 100u);
}

// Every expected answer, as Grade writes it in red, is seen whole in its
// box: each box is posed with the draw whose answer is widest, then graded.
TEST_F(AppliedBoardFormTest, EveryCorrectionIsSeenWholeInItsBox)
{
    click(form, "Command1");
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c)
            poseWidest(r, c);
    }
    ASSERT_EQ(random.remaining(), 0u);
    click(form, "Command3");
    ASSERT_EQ(text(form, "Label9"), QStringLiteral("0  てん "));
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            QLineEdit* box = cell(r, c);
            QStyleOptionFrame option;
            option.initFrom(box);
            option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
            const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
            // Inside QLineEdit's own 2 pixels either side, and 1 of air.
            const qreal room = contents.width() - box->textMargins().left() - box->textMargins().right() - 6;
            EXPECT_LE(QFontMetricsF(box->font()).horizontalAdvance(box->text()), room)
                << boxName(r, c).toStdString() << " " << box->text().toStdString();
        }
    }
    EXPECT_EQ(text(form, "Text3(1)"), "342.8571");
    const int stretch = cell(2, 1)->font().stretch(); // drawn narrower
    EXPECT_TRUE(stretch > 0 && stretch < 100) << stretch;

    // The next Start gives every box its own type back.
    click(form, "Command1");
    EXPECT_EQ(cell(2, 1)->font(), cell(0, 0)->font());
}

// Grade changes only the boxes it corrects: a box graded right, or never
// posed, gets no new text, cursor, font, colour, place or size. And the
// labels around the board, which bound the room a wide correction may take,
// are measured once, not again at every Grade.
TEST_F(AppliedBoardFormTest, GradeTouchesOnlyTheBoxesItCorrects)
{
    struct Touches : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            switch (event->type()) {
            case QEvent::FontChange:
            case QEvent::PaletteChange:
            case QEvent::Move:
            case QEvent::Resize: ++count; break;
            default: break;
            }
            return false;
        }
    };
    const auto& model = static_cast<AppliedBoardForm*>(form)->model();
    for (int round = 0; round < 2; ++round) {
        click(form, "Command1");
        Touches touches;
        std::vector<QLineEdit*> kept;
        // Rows 0 to 8 posed, every other box answered right; row 9 never posed.
        for (int r = 0; r < kSize - 1; ++r) {
            for (int c = 0; c < kSize; ++c) {
                poseWidest(r, c);
                if ((r + c) % 2 == 0)
                    type(form, boxName(r, c), QString::fromStdString(FormatSingle(model.cellAnswer(r, c))));
                else
                    type(form, boxName(r, c), QStringLiteral("9"));
            }
        }
        for (int r = 0; r < kSize; ++r) {
            for (int c = 0; c < kSize; ++c) {
                if (r == kSize - 1 || (r + c) % 2 == 0)
                    kept.push_back(cell(r, c));
            }
        }
        type(form, boxName(kSize - 1, 4), QStringLiteral("12345678")); // wide, but never posed
        std::vector<QString> texts;
        for (QLineEdit* box : kept) {
            box->installEventFilter(&touches);
            QObject::connect(box, &QLineEdit::cursorPositionChanged, &touches, [&touches] { ++touches.count; });
            texts.push_back(box->text());
        }
        const qint64 inks = MeasuredInkCount();
        click(form, "Command3");
        ASSERT_EQ(text(form, "Label9"), QStringLiteral("45  てん "));
        EXPECT_EQ(touches.count, 0) << "round " << round;
        for (std::size_t i = 0; i < kept.size(); ++i)
            EXPECT_EQ(kept[i]->text(), texts[i]) << kept[i]->objectName().toStdString();
        EXPECT_EQ(textColour(cell(0, 1)), kRed); // a correction was written
        if (round == 1) {
            EXPECT_EQ(MeasuredInkCount(), inks);
        }
        for (QLineEdit* box : kept)
            box->removeEventFilter(&touches);
    }
}

} // namespace
} // namespace sansu::test
