// The records through the real windows: what a graded sheet reports, the
// sign-in name, the records window, and the notices of a records folder
// that cannot be written or a damaged records file.
#include "support/mapped.h"
#include "support/program_fixture.h"
#include "support/read_only_folder.h"
#include "support/scoped_environment.h"

#include "frame/drill_form.h"
#include "hundred/hundred_board.h"
#include "ratio_geometry/story_form.h"
#include "records/records_file.h"
#include "records/records_store.h"
#include "shell/records_notice.h"
#include "shell/warm_up.h"

#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QHeaderView>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <set>

namespace sansu::test {
namespace {

// Counts the charts made while it lives: a chart (Qt Charts' QChart, which
// these tests do not link) announces itself by the child objects it makes.
class ChartsMade : public QObject {
public:
    ChartsMade() { qApp->installEventFilter(this); }
    ~ChartsMade() override { qApp->removeEventFilter(this); }
    int count() const { return made_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A chart let go of may leave its place to the next one: one is
        // counted while it lives.
        if (event->type() == QEvent::ChildAdded && watched->inherits("QChart") && live_.insert(watched).second) {
            ++made_;
            connect(watched, &QObject::destroyed, this, [this, watched] { live_.erase(watched); });
        }
        return false;
    }

private:
    std::set<QObject*> live_;
    int made_ = 0;
};

class RecordsTest : public ProgramFixture {
protected:
    // Signs in through the sign-in dialog with `name`.
    QWidget* signIn(const QString& name)
    {
        QWidget* login = open("frmLogin");
        type(login, "txtUserName", name);
        click(login, "cmdOK");
        settle();
        return window("Form1");
    }

    // The sheets kept so far for the signed-in pupil, as the records file holds them.
    std::vector<SheetRecord> kept()
    {
        EXPECT_TRUE(program.records().waitForIdle(30000));
        const FileOpening file = OpenRecordsFile(RecordsFolder());
        if (!file.opening.db)
            return {};
        return file.opening.db->sheetsOf(program.pupilKey()).value_or(std::vector<SheetRecord>{});
    }

    // Start (at `level`) and Grade of a drill window.
    static void startAndGrade(QWidget* form, int level)
    {
        if (auto* option = form->findChild<QRadioButton*>(QStringLiteral("Option%1").arg(4 + level)))
            option->setChecked(true);
        click(form, "Command1");
        click(form, "Command3");
    }
};

TEST_F(RecordsTest, AGradedSheetIsKeptOnceWithItsLevelScoreAndTime)
{
    signIn(QStringLiteral("  ﾀﾛｳ "));
    auto* form = qobject_cast<DrillForm*>(openFromMenu("Form1", "Command1(4)", "Form6"));
    ASSERT_NE(form, nullptr);
    click(form, "Command3"); // Grade before the first Start: nothing to keep
    find<QRadioButton>(form, "Option6")->setChecked(true);
    click(form, "Command1");
    for (int i = 0; i < 7; ++i)
        form->tick();
    // The level chosen after Start is not the sheet's.
    find<QRadioButton>(form, "Option7")->setChecked(true);
    click(form, "Command3");
    click(form, "Command3"); // a second Grade of the same sheet
    const std::vector<SheetRecord> sheets = kept();
    ASSERT_EQ(sheets.size(), 1u);
    const SheetRecord& s = sheets[0];
    EXPECT_EQ(s.pupilKey, QStringLiteral("タロウ"));
    EXPECT_EQ(s.pupilName, QStringLiteral("ﾀﾛｳ"));
    EXPECT_EQ(s.form, QStringLiteral("Form6"));
    EXPECT_EQ(s.title, QStringLiteral("分数の計算"));
    EXPECT_EQ(s.level, 2);
    EXPECT_EQ(QString::number(s.score) + QStringLiteral("てん／100てん"), text(form, "Label17"));
    EXPECT_EQ(s.most, 100);
    EXPECT_EQ(s.seconds, 7);
    EXPECT_TRUE(s.operation.isEmpty());
    EXPECT_FALSE(s.uid.isEmpty());
    EXPECT_LE(qAbs(s.gradedAt - QDateTime::currentMSecsSinceEpoch()), 60000);

    startAndGrade(form, 3); // a new Start is a new sheet
    EXPECT_EQ(kept().size(), 2u);
}

TEST_F(RecordsTest, DrillsWithARunOperationOrPosedBoxesReportWhatTheyGraded)
{
    signIn(QStringLiteral("はなこ"));
    // The story run is one sheet, kept when its fifth question is graded.
    QWidget* story = openFromMenu("Form2", "Command1(3)", "Form13");
    click(story, "Command1");
    for (int q = 0; q < 5; ++q) {
        EXPECT_TRUE(kept().empty()) << "question " << q;
        click(story, "Command3");
        if (q < 4)
            click(story, "Command4");
    }
    // Operation chosen: the elevator grades the one of its Start, the
    // hundred squares the one chosen at Grade.
    QWidget* elevator = openFromMenu("Form2", "Command1(4)", "Form14");
    find<QRadioButton>(elevator, "Option2")->setChecked(true);
    click(elevator, "Command1");
    find<QRadioButton>(elevator, "Option1")->setChecked(true);
    click(elevator, "Command3");
    QWidget* squares = openFromMenu("Form2", "Command1(5)", "Form15");
    click(squares, "Command1");
    find<QRadioButton>(squares, "Option3")->setChecked(true);
    click(squares, "Command3");
    // The board's most is the boxes posed (a box clicked twice is one).
    auto* board = openFromMenu("Form2", "Command1(6)", "Form16");
    click(board, "Command1");
    for (const auto& [row, column] : {std::pair{2, 1}, std::pair{7, 5}, std::pair{2, 1}})
        QTest::mouseClick(find<QWidget>(board, HundredBoard::boxName(row, column)), Qt::LeftButton);
    click(board, "Command3");

    const std::vector<SheetRecord> sheets = kept();
    ASSERT_EQ(sheets.size(), 4u);
    const struct {
        const char* form;
        int level;
        const char16_t* operation;
        int most;
    } expected[] = {
        {"Form13", 0, u"", 100},
        {"Form14", 1, u"ひき算", 100},
        {"Form15", 1, u"かけ算", 100},
        {"Form16", 0, u"", 2},
    };
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        SCOPED_TRACE(expected[i].form);
        EXPECT_EQ(sheets[i].form, QLatin1String(expected[i].form));
        EXPECT_EQ(sheets[i].level, expected[i].level);
        EXPECT_EQ(sheets[i].operation, QString::fromUtf16(expected[i].operation));
        EXPECT_EQ(sheets[i].most, expected[i].most);
    }
    EXPECT_EQ(sheets[0].score, qobject_cast<StoryForm*>(story)->model().score());
}

TEST_F(RecordsTest, TheRecordsWindowShowsTheSheetJustGradedAndFollowsTheNext)
{
    QWidget* menu = signIn(QStringLiteral("たろう"));
    QWidget* form = openFromMenu("Form1", "Command1(1)", "Form3");
    startAndGrade(form, 2);
    ASSERT_EQ(kept().size(), 1u);
    const int score = kept()[0].score;

    click(menu, "cmdRecords");
    QWidget* records = window("Records");
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(records->windowTitle(), QStringLiteral("きろく"));
    ASSERT_TRUE(runUntil([records] { return records->property("loaded").toBool(); }, 30000));
    EXPECT_EQ(text(records, "lblPupil"), QStringLiteral("たろうさんの きろく"));

    // Form3 is the first drill: its level 2 is the table's second row, chosen for the charts.
    auto* table = find<QTableWidget>(records, "tblRecords");
    ASSERT_EQ(table->currentRow(), 1);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("倍数、約数"));
    EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("２"));
    EXPECT_EQ(table->item(1, 2)->text(), QStringLiteral("1かい"));
    EXPECT_EQ(table->item(1, 3)->text(), QStringLiteral("%1てん").arg(score));
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("－"));
    EXPECT_EQ(table->rowCount(), 13 * 3 + 2);

    // The chart has the day's point (as a screen reader hears it) and draws it in red.
    auto* chart = find<QGraphicsView>(records, "chartScore");
    const QDate today = QDate::currentDate();
    EXPECT_EQ(chart->accessibleDescription(), QStringLiteral("%1月%2日 %3てん").arg(today.month()).arg(today.day()).arg(score));
    const QImage drawn = chart->grab().toImage();
    int red = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            red += drawn.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_GT(red, 10) << "no point of the score drawn";

    // Another sheet while the window is open: its charts are made again,
    // once each.
    ChartsMade made;
    startAndGrade(form, 2);
    EXPECT_TRUE(runUntil([table] { return table->item(1, 2)->text() == QStringLiteral("2かい"); }, 30000));
    EXPECT_EQ(made.count(), 2) << "the score and time charts";
    records->close();
}

// Opened anew, the window draws its two charts once: choosing the row of the
// drill just practised draws them, and nothing draws them again.
TEST_F(RecordsTest, OpeningTheRecordsDrawsEachChartOnce)
{
    QWidget* menu = signIn(QStringLiteral("はなこ"));
    QWidget* form = openFromMenu("Form1", "Command1(1)", "Form3");
    const std::size_t before = kept().size();
    startAndGrade(form, 2);
    ASSERT_EQ(kept().size(), before + 1);
    ChartsMade made;
    click(menu, "cmdRecords");
    QWidget* records = window("Records");
    ASSERT_NE(records, nullptr);
    ASSERT_TRUE(runUntil([records] { return records->property("loaded").toBool(); }, 30000));
    ASSERT_EQ(find<QTableWidget>(records, "tblRecords")->currentRow(), 1);
    // Besides the two drawn, a chart view may make an empty chart of its own.
    const auto views = records->findChildren<QGraphicsView*>().size();
    EXPECT_GE(made.count(), 2);
    EXPECT_LE(made.count(), 2 + views) << "a chart drawn twice";
    records->close();
}

// The row of the drill just practised, chosen for the charts, is one the
// pupil sees, even far down the table; and the table is sized as the toolkit
// sizes it, from every cell's text, though it keeps the sizes it measured.
TEST_F(RecordsTest, TheRecordsTableShowsTheChosenRowAndIsSizedToItsTexts)
{
    QWidget* menu = signIn(QStringLiteral("じろう"));
    startAndGrade(openFromMenu("Form2", "Command1(4)", "Form14"), 3);
    ASSERT_FALSE(kept().empty());
    click(menu, "cmdRecords");
    QWidget* records = window("Records");
    ASSERT_NE(records, nullptr);
    ASSERT_TRUE(runUntil([records] { return records->property("loaded").toBool(); }, 30000));
    settle();
    auto* table = find<QTableWidget>(records, "tblRecords");
    ASSERT_GT(table->currentRow(), 20) << "a drill far down the table";
    const QRect chosen = table->visualRect(table->currentIndex());
    EXPECT_TRUE(table->viewport()->rect().contains(chosen))
        << "the chosen row at " << chosen.y() << ".." << chosen.bottom() << " of a view " << table->viewport()->height()
        << " high";

    QList<int> widths, heights;
    for (int c = 0; c < table->columnCount(); ++c)
        widths << table->columnWidth(c);
    for (int r = 0; r < table->rowCount(); ++r)
        heights << table->rowHeight(r);
    // Measured again by the toolkit's own delegate, keeping nothing.
    table->setItemDelegate(new QStyledItemDelegate(table));
    for (int c = 1; c < table->columnCount(); ++c)
        table->resizeColumnToContents(c);
    table->resizeRowsToContents();
    for (int c = 0; c < table->columnCount(); ++c)
        EXPECT_EQ(widths[c], table->columnWidth(c)) << "column " << c;
    for (int r = 0; r < table->rowCount(); ++r)
        EXPECT_EQ(heights[r], table->rowHeight(r)) << "row " << r;
    // The header keeps its size too, measured afresh when its headings change.
    QHeaderView* header = table->horizontalHeader();
    const QSize twoLines = header->sizeHint();
    EXPECT_EQ(twoLines, header->QHeaderView::sizeHint());
    table->setHorizontalHeaderItem(2, new QTableWidgetItem(QStringLiteral("やった\nかず\nぜんぶ")));
    EXPECT_EQ(header->sizeHint(), header->QHeaderView::sizeHint());
    EXPECT_GT(header->sizeHint().height(), twoLines.height()) << "a third line";
    records->close();
}

bool ChartsLoaded() { return Mapped("/libQt6Charts"); }

TEST_F(RecordsTest, QtChartsAndThePrintServersLibraryAreLoadedOnlyWhenAskedFor)
{
    if (ChartsLoaded())
        GTEST_SKIP() << "an earlier test of this process made the records window (ctest runs each test alone)";
    // Start-up prepares what the menus open; a pupil signs in and grades a sheet.
    program.warmUpWindows(0);
    ASSERT_TRUE(runUntil([this] { return program.warmUp()->isDone(); }, 120000));
    QWidget* menu = signIn(QStringLiteral("たろう"));
    startAndGrade(openFromMenu("Form1", "Command1(1)", "Form3"), 1);
    ASSERT_EQ(kept().size(), 1u);
    EXPECT_FALSE(ChartsLoaded()) << "Qt Charts was loaded before the records window was asked for";
    // Nor is the print server's library, with all it brings, before a page is sent.
    EXPECT_FALSE(Mapped("/libcups.so")) << "the print server's library was loaded without a page to print";
    click(menu, "cmdRecords");
    EXPECT_NE(window("Records"), nullptr);
    EXPECT_TRUE(ChartsLoaded());
}

TEST_F(RecordsTest, AFolderThatCannotBeWrittenLeavesTheDrillsWorkingWithOneNotice)
{
    QTemporaryDir home;
    const ReadOnlyFolder data(home.filePath(QStringLiteral("data")));
    const ScopedEnvironment xdg("XDG_DATA_HOME", data.path().toLocal8Bit());
    signIn(QStringLiteral("たろう"));
    QWidget* form = openFromMenu("Form1", "Command1(1)", "Form3");
    startAndGrade(form, 1);
    EXPECT_TRUE(kept().empty()) << data.how().toStdString();
    EXPECT_FALSE(text(form, "Label17").isEmpty()) << "the drill grades as ever";
    auto* notice = form->findChild<QLabel*>(QStringLiteral("RecordsNotice"));
    ASSERT_TRUE(runUntil([&] { return (notice = form->findChild<QLabel*>(QStringLiteral("RecordsNotice"))); }, 5000));
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), QStringLiteral("きろくを のこせません"));
    notice->hide();
    startAndGrade(form, 1);
    EXPECT_TRUE(program.records().waitForIdle(30000));
    settle();
    EXPECT_FALSE(notice->isVisible()) << "told once";
}

TEST_F(RecordsTest, ADamagedRecordsFileIsKeptAsideWithANoticeOnTheMenu)
{
    QTemporaryDir home;
    const ScopedEnvironment xdg("XDG_DATA_HOME", home.path().toLocal8Bit());
    const QString folder = RecordsFolder();
    QDir().mkpath(folder);
    QFile garbage(RecordsFilePath(folder));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(2048, '?'));
    garbage.close();

    QWidget* menu = signIn(QStringLiteral("たろう"));
    QLabel* notice = nullptr;
    ASSERT_TRUE(runUntil([&] { return (notice = menu->findChild<QLabel*>(QStringLiteral("RecordsNotice"))); }, 30000));
    EXPECT_EQ(notice->text(), RecordsNotices::text(RecordsNotice::MovedAside));
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("records-corrupt-*.sqlite")}).size(), 1);
    QWidget* form = openFromMenu("Form1", "Command1(1)", "Form3");
    startAndGrade(form, 1);
    EXPECT_EQ(kept().size(), 1u);
}

} // namespace
} // namespace sansu::test
