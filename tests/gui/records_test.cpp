// The records through the real windows: what a graded sheet reports, the
// sign-in name, the records window, and the notices of a records folder
// that cannot be written or a damaged records file.
#include "support/laid_out_glyphs.h"
#include "support/mapped.h"
#include "support/program_fixture.h"
#include "support/read_only_folder.h"
#include "support/scoped_environment.h"
#include "support/test_login_password.h"

#include "frame/drill_form.h"
#include "frame/fonts.h"
#include "hundred/hundred_board.h"
#include "ratio_geometry/story_form.h"
#include "records/records_file.h"
#include "records/records_store.h"
#include "records/view/records_look.h"
#include "records/view/records_summary.h"
#include "shell/menu_page.h"
#include "shell/records_texts.h"
#include "shell/warm_up.h"
#include "reading/counters.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>

namespace sansu::test {
namespace {

// Counts the paints of the widgets named `names` while it lives, once their
// window has read the records (before that a chart is only its white place).
class PaintsOf : public QObject {
public:
    explicit PaintsOf(QStringList names)
        : names_(std::move(names))
    {
        qApp->installEventFilter(this);
    }
    ~PaintsOf() override { qApp->removeEventFilter(this); }
    int count(const QString& name) const { return counts_.value(name); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && names_.contains(watched->objectName())
            && static_cast<QWidget*>(watched)->window()->property("loaded").toBool())
            ++counts_[watched->objectName()];
        return false;
    }

private:
    QStringList names_;
    QHash<QString, int> counts_;
};

class RecordsTest : public ProgramFixture {
protected:
    // Signs in through the sign-in dialog with `name`.
    QWidget* signIn(const QString& name)
    {
        QWidget* login = open("frmLogin");
        type(login, "txtUserName", name);
        type(login, "txtPassword", TestLoginPassword());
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

    // The records window opened with きろく on `menu`, once it shows the
    // sheets read (nullptr, with the failure said, if it does not).
    QWidget* openRecords(QWidget* menu)
    {
        click(menu, "cmdRecords");
        QWidget* records = window("Records");
        if (!records) {
            ADD_FAILURE() << "きろく opened no records window";
            return nullptr;
        }
        if (!runUntil([records] { return records->property("loaded").toBool(); }, 30000)) {
            ADD_FAILURE() << "the records window did not show the sheets within 30 s";
            return nullptr;
        }
        return records;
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

    QWidget* records = openRecords(menu);
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(records->windowTitle(), QStringLiteral("きろく"));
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
    auto* chart = find<QWidget>(records, "chartScore");
    EXPECT_EQ(chart->property("days").toInt(), 1);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(chart);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->role(), QAccessible::Chart);
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("てんの グラフ"));
    const QDate today = QDate::currentDate();
    // The day as a pupil says it: "1がつ みっか".
    const QString said = QString::fromStdU16String(DateReading(today.month(), today.day()));
    EXPECT_EQ(chart->accessibleDescription(), QStringLiteral("%1 %2てん").arg(said).arg(score));
    const QImage drawn = chart->grab().toImage();
    int red = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            red += drawn.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_GT(red, 10) << "no point of the score drawn";

    // Another sheet while the window is open: the chart shows the day's
    // best of the two.
    startAndGrade(form, 2);
    ASSERT_EQ(kept().size(), 2u);
    EXPECT_TRUE(runUntil([table] { return table->item(1, 2)->text() == QStringLiteral("2かい"); }, 30000));
    const int best = std::max(kept()[0].score, kept()[1].score);
    EXPECT_EQ(chart->accessibleDescription(), QStringLiteral("%1 %2てん").arg(said).arg(best));
    EXPECT_EQ(chart->property("days").toInt(), 1);
    records->close();
}

// Opened anew, the window paints each chart once with the days of the drill
// just practised: choosing its row gives the charts their days, and nothing
// paints them again (a change of layout after the paint, say).
TEST_F(RecordsTest, OpeningTheRecordsPaintsEachChartOnce)
{
    QWidget* menu = signIn(QStringLiteral("はなこ"));
    QWidget* form = openFromMenu("Form1", "Command1(1)", "Form3");
    const std::size_t before = kept().size();
    startAndGrade(form, 2);
    ASSERT_EQ(kept().size(), before + 1);
    PaintsOf paints({QStringLiteral("chartScore"), QStringLiteral("chartTime")});
    QWidget* records = openRecords(menu);
    ASSERT_NE(records, nullptr);
    settle();
    ASSERT_EQ(find<QTableWidget>(records, "tblRecords")->currentRow(), 1);
    // The time chart shows the days with full marks: the empty sheet has none.
    const bool fullMarks = kept().back().fullMarks();
    for (const auto& [name, days] : {std::pair{"chartScore", 1}, std::pair{"chartTime", fullMarks ? 1 : 0}}) {
        EXPECT_EQ(find<QWidget>(records, QLatin1String(name))->property("days").toInt(), days) << name;
        EXPECT_EQ(paints.count(QLatin1String(name)), 1) << name;
    }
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
    QWidget* records = openRecords(menu);
    ASSERT_NE(records, nullptr);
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

// The table lays its texts out without shaping, which is quicker; every text
// it shows (every drill's title, the headings, the figures) must come out in
// the same glyphs at the same places as shaped, or the table would look
// different for it.
TEST_F(RecordsTest, TheTablesTextsComeOutTheSameUnshaped)
{
    QWidget* menu = signIn(QStringLiteral("たろう"));
    const std::size_t before = kept().size();
    startAndGrade(openFromMenu("Form1", "Command1(1)", "Form3"), 2);
    ASSERT_EQ(kept().size(), before + 1);
    QWidget* records = openRecords(menu);
    ASSERT_NE(records, nullptr);
    auto* table = find<QTableWidget>(records, "tblRecords");
    const auto sameUnshaped = [](const QFont& font, const QStringList& texts) {
        EXPECT_TRUE(font.styleStrategy() & QFont::PreferNoShaping);
        QFont shaped = font;
        shaped.setStyleStrategy(QFont::PreferDefault);
        for (const QString& text : texts)
            for (const QString& line : text.split(QLatin1Char('\n')))
                EXPECT_EQ(LaidOutGlyphs(line, font), LaidOutGlyphs(line, shaped)) << line.toStdString();
    };
    QStringList cells, headings;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            cells << table->item(r, c)->text();
    for (int c = 0; c < table->columnCount(); ++c)
        headings << table->horizontalHeaderItem(c)->text();
    ASSERT_TRUE(cells.contains(QStringLiteral("倍数、約数")));
    ASSERT_FALSE(cells.filter(QRegularExpression(QStringLiteral("^\\d+かい$"))).isEmpty());
    // Dates of other months and years, and larger figures, as months of sheets give.
    cells << QStringLiteral("2023年12月31日") << QStringLiteral("1234かい") << QStringLiteral("100てん")
          << QStringLiteral("3599びょう");
    sameUnshaped(table->font(), cells);
    sameUnshaped(table->horizontalHeader()->font(), headings);
    records->close();
}

// While the pupil is at the menu, the program draws the records window's
// characters in its fonts ahead, without its module: every character the
// window shows must be among them, in the very font it is shown in.
TEST_F(RecordsTest, EveryCharacterTheRecordsWindowShowsIsPreparedInItsFont)
{
    QWidget* menu = signIn(QStringLiteral("たろう"));
    const std::size_t before = kept().size();
    startAndGrade(openFromMenu("Form2", "Command1(4)", "Form14"), 3);
    ASSERT_EQ(kept().size(), before + 1);
    QWidget* records = openRecords(menu);
    ASSERT_NE(records, nullptr);
    const std::vector<PreparedText> prepared = RecordsTextsToPrepare(MenuDrills());
    const auto check = [&prepared](const QFont& font, const QString& text, const char* where) {
        const auto it = std::find_if(prepared.begin(), prepared.end(), [&font](const PreparedText& p) { return p.font == font; });
        ASSERT_NE(it, prepared.end()) << "the font of " << where << " is not prepared";
        for (const QChar c : text)
            EXPECT_TRUE(c.isSpace() || it->characters.contains(c))
                << QString(c).toStdString() << " of " << text.toStdString() << " in " << where;
    };
    auto* table = find<QTableWidget>(records, "tblRecords");
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            check(table->font(), table->item(r, c)->text(), "the table");
    for (int c = 0; c < table->columnCount(); ++c)
        check(table->horizontalHeader()->font(), table->horizontalHeaderItem(c)->text(), "the headings");
    // The pupil's name is the pupil's own.
    auto* heading = find<QLabel>(records, "lblPupil");
    check(heading->font(), heading->text().remove(QStringLiteral("たろう")), "the heading");
    auto* caption = find<QLabel>(records, "lblChart");
    ASSERT_FALSE(caption->text().isEmpty());
    check(caption->font(), caption->text(), "the caption");
    auto* note = find<QLabel>(records, "lblNote");
    check(note->font(), RecordsNoteText(RecordsNote::NoneYet), "the note");
    // The best sheets, the stamp card and its months.
    auto* best = find<QTableWidget>(records, "tblBest");
    ASSERT_GT(best->rowCount(), 0);
    for (int r = 0; r < best->rowCount(); ++r)
        for (int c = 0; c < best->columnCount(); ++c)
            check(best->font(), best->item(r, c)->text(), "the best sheets");
    for (int c = 0; c < best->columnCount(); ++c)
        check(best->horizontalHeader()->font(), best->horizontalHeaderItem(c)->text(), "the best sheets' headings");
    for (const char* label : {"lblBest", "lblStamps", "lblMonth"})
        check(find<QLabel>(records, QLatin1String(label))->font(), text(records, QLatin1String(label)), label);
    for (const char* button : {"cmdLastMonth", "cmdNextMonth", "cmdPrint", "cmdClose"}) {
        auto* b = find<QPushButton>(records, QLatin1String(button));
        check(b->font(), b->text(), button);
    }
    records->close();
}

bool RecordsModuleLoaded() { return Mapped("/libsansu_records_view"); }

TEST_F(RecordsTest, TheRecordsModuleAndThePrintServersLibraryAreLoadedOnlyWhenAskedFor)
{
    if (RecordsModuleLoaded())
        GTEST_SKIP() << "an earlier test of this process made the records window (ctest runs each test alone)";
    // Start-up prepares what the menus open; a pupil signs in and grades a sheet.
    program.warmUpWindows(0);
    ASSERT_TRUE(runUntil([this] { return program.warmUp()->isDone(); }, 120000));
    QWidget* menu = signIn(QStringLiteral("たろう"));
    startAndGrade(openFromMenu("Form1", "Command1(1)", "Form3"), 1);
    ASSERT_EQ(kept().size(), 1u);
    EXPECT_FALSE(RecordsModuleLoaded()) << "the records window's module was loaded before it was asked for";
    // Nor is the print server's library, with all it brings, before a page is sent.
    EXPECT_FALSE(Mapped("/libcups.so")) << "the print server's library was loaded without a page to print";
    click(menu, "cmdRecords");
    EXPECT_NE(window("Records"), nullptr);
    EXPECT_TRUE(RecordsModuleLoaded());
}

// The font files this process has mapped.
QStringList MappedFontFiles()
{
    QStringList fonts;
    for (const QString& file : MappedFiles())
        if (file.endsWith(QLatin1String(".ttf")) || file.endsWith(QLatin1String(".otf")) || file.endsWith(QLatin1String(".ttc")))
            fonts << file;
    return fonts;
}

// Every window the menus open, the sign-in, a graded sheet and the records
// window with its charts are drawn from the program's own copies of its
// faces: none of the installed faces' files, megabytes each, is read.
TEST_F(RecordsTest, EveryWindowIsDrawnFromTheProgramsOwnFacesAlone)
{
    ASSERT_FALSE(OwnFontFolder().isEmpty()) << "the build made no copies of the faces";
    for (const QString& file : MappedFontFiles())
        if (!file.startsWith(OwnFontFolder()))
            GTEST_SKIP() << "an earlier test of this process drew from " << file.toStdString() << " (ctest runs each test alone)";
    program.warmUpWindows(0);
    ASSERT_TRUE(runUntil([this] { return program.warmUp()->isDone(); }, 120000));
    QWidget* menu = signIn(QStringLiteral("たろう"));
    startAndGrade(openFromMenu("Form1", "Command1(1)", "Form3"), 3);
    startAndGrade(openFromMenu("Form1", "Command1(4)", "Form6"), 3);
    ASSERT_EQ(kept().size(), 2u);
    ASSERT_NE(openRecords(menu), nullptr);
    settle();
    const QStringList files = MappedFontFiles();
    for (const char* own : kOwnFaceFiles)
        EXPECT_TRUE(files.contains(OwnFontFolder() + QLatin1Char('/') + QLatin1String(own))) << own << " is not read";
    for (const QString& file : files)
        EXPECT_TRUE(file.startsWith(OwnFontFolder() + QLatin1Char('/'))) << "read " << file.toStdString();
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
    EXPECT_EQ(notice->text(), RecordsNoticeText(RecordsNotice::MovedAside));
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("records-corrupt-*.sqlite")}).size(), 1);
    QWidget* form = openFromMenu("Form1", "Command1(1)", "Form3");
    startAndGrade(form, 1);
    EXPECT_EQ(kept().size(), 1u);
}

} // namespace
} // namespace sansu::test
