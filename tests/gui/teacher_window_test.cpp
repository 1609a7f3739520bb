// The teacher's window through the program: せんせい on a menu page, the
// password, the grid of a class read from the machine's records, the
// keyboard, a pupil's records window, the CSV, the close after a while
// without input (with a file dialog open) and the end of the program.
#include "support/program_fixture.h"
#include "support/records_history.h"
#include "support/pdf_pages.h"
#include "support/scoped_environment.h"

#include "reading/kana_text.h"
#include "records/records_file.h"
#include "records/score_band.h"
#include "shell/login_hash.h"
#include "shell/teacher_access.h"
#include "shell/teacher_password_dialog.h"

#include <QAccessible>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <fstream>

namespace sansu::test {
namespace {

const QString kClass = QStringLiteral("6年1組");
const QString kOther = QStringLiteral("6年2組");
constexpr char kPassword[] = "kyoushitsu-2027";

class TeacherWindowTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        // Each case's own sheets, whatever ran before it in this process.
        QDir(RecordsFolder()).removeRecursively();
        // A hash is slow to make on purpose: one for the whole suite.
        static const std::string hash = HashPassword(kPassword);
        const QString file = settings_.filePath(QStringLiteral("sansu6.conf"));
        std::ofstream(file.toStdString()) << "[teacher]\npassword_hash=" << hash << "\n";
        program.teacher().setPasswordFiles({file.toStdString(), settings_.filePath("none.conf").toStdString()});
    }
    void TearDown() override { program.teacher().closeAll(); }

    // Sheets of two classes in the machine's records: たろう in both.
    void keepSheets(std::vector<SheetRecord> sheets)
    {
        const FileOpening file = OpenRecordsFile(RecordsFolder());
        ASSERT_TRUE(file.opening.db);
        ASSERT_TRUE(file.opening.db->insert(sheets));
    }

    QWidget* openTeacher()
    {
        QWidget* menu = open("Form1");
        click(menu, "cmdTeacher");
        TeacherPasswordDialog* dialog = program.teacher().dialog();
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return nullptr;
        type(dialog, "txtTeacherPassword", QString::fromLatin1(kPassword));
        click(dialog, "cmdOK");
        QWidget* w = program.teacher().window();
        EXPECT_NE(w, nullptr) << "the teacher's window did not open";
        if (w) {
            EXPECT_TRUE(runUntil([w] { return w->property("loaded").toBool(); }, 30000));
        }
        return w;
    }
    // Chooses two days and waits until the grid shows them.
    static void chooseDays(QWidget* w, const QDate& from, const QDate& to)
    {
        auto* kind = find<QComboBox>(w, "cboPeriod");
        kind->setCurrentIndex(kind->count() - 1);
        find<QDateEdit>(w, "dtFrom")->setDate(from);
        find<QDateEdit>(w, "dtTo")->setDate(to);
        auto day = [](const QDate& d) { return QStringLiteral("%1年%2月%3日").arg(d.year()).arg(d.month()).arg(d.day()); };
        auto* line = find<QLabel>(w, "lblLine");
        const QString shown = day(from) + QStringLiteral("〜") + day(to);
        EXPECT_TRUE(runUntil([&] { return line->text().contains(shown); }, 10000)) << line->text().toStdString();
    }
    static QStringList namesShown(QWidget* w)
    {
        auto* grid = find<QTableWidget>(w, "tblClass");
        QStringList names;
        for (int r = 0; r < grid->rowCount(); ++r)
            names << grid->verticalHeaderItem(r)->text();
        return names;
    }

    QTemporaryDir settings_;
};

SheetRecord Sheet(const char* pupil, const QString& inClass, const char* form, int score, const QDate& day, int n)
{
    SheetRecord s{.uid = QStringLiteral("t-%1").arg(n),
                  .pupilKey = QString::fromUtf8(pupil),
                  .pupilName = QString::fromUtf8(pupil),
                  .form = QLatin1String(form),
                  .title = QStringLiteral("x"),
                  .level = 1,
                  .operation = {},
                  .score = score,
                  .most = 100,
                  .seconds = 100,
                  .gradedAt = QDateTime(day, QTime(10, n % 60)).toMSecsSinceEpoch(),
                  .version = QStringLiteral("1.0.0"),
                  .className = inClass};
    return s;
}

TEST_F(TeacherWindowTest, TheGridShowsEachCellsBandAndSheetsAndEnterOpensThatPupilsOwnRecords)
{
    const QDate day(2026, 10, 5);
    keepSheets({Sheet("たろう", kClass, "Form3", 100, day, 1), Sheet("たろう", kClass, "Form3", 60, day, 2),
                Sheet("はなこ", kClass, "Form4", 40, day, 3), Sheet("たろう", kOther, "Form3", 20, day, 4)});
    QWidget* w = openTeacher();
    ASSERT_NE(w, nullptr);
    auto* cls = find<QComboBox>(w, "cboClass");
    ASSERT_TRUE(runUntil([cls] { return cls->count() == 2; }, 10000));
    cls->setCurrentIndex(cls->findData(kClass));
    chooseDays(w, QDate(2026, 9, 1), QDate(2026, 12, 31));
    ASSERT_TRUE(runUntil([&] { return namesShown(w) == QStringList{"たろう", "はなこ"}; }, 10000)) << namesShown(w).join(u',').toStdString();

    auto* grid = find<QTableWidget>(w, "tblClass");
    // Form3 is the first drill, Form4 the second.
    const struct {
        int row, column;
        ScoreBand band;
        const char* sheets;
    } cells[] = {{0, 0, ScoreBand::Full, "2かい"}, {1, 1, ScoreBand::Low, "1かい"}, {0, 1, ScoreBand::None, nullptr}};
    for (const auto& c : cells) {
        QTableWidgetItem* item = grid->item(c.row, c.column);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->background().color().rgb() & 0xffffff, BandColour(c.band)) << c.row << "," << c.column;
        EXPECT_TRUE(item->text().startsWith(BandMark(c.band))) << item->text().toStdString();
        if (c.sheets) {
            EXPECT_TRUE(item->text().contains(QString::fromUtf8(c.sheets))) << item->text().toStdString();
        }
    }

    // A screen reader is given the grid in kana: the drills' titles whole,
    // every cell with its drill, the days (a voice says "Chinese letter" for a kanji).
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(spoken, nullptr);
    int heard = 0;
    for (int i = 0; i < spoken->childCount(); ++i) {
        const QString said = spoken->child(i)->text(QAccessible::Name);
        heard += said.isEmpty() ? 0 : 1;
        EXPECT_FALSE(NeedsReading(said.toStdU16String())) << said.toStdString();
    }
    EXPECT_GT(heard, 2 * 17);

    // The legend tells every band by its ground and its mark.
    QStringList legend;
    for (QLabel* l : find(w, "legend")->findChildren<QLabel*>())
        legend << l->text() + l->styleSheet();
    for (ScoreBand band : kScoreBands) {
        const QString colour = QStringLiteral("#%1").arg(BandColour(band), 6, 16, QLatin1Char('0'));
        EXPECT_EQ(legend.filter(BandMark(band)).filter(colour).size(), 1) << colour.toStdString();
    }

    // Enter on たろう of 6年1組: his records, two sheets, never the other class's たろう.
    activate(w);
    grid->setFocus();
    grid->setCurrentCell(0, 0);
    QTest::keyClick(grid, Qt::Key_Return);
    QWidget* records = nullptr;
    ASSERT_TRUE(runUntil([&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("Records") && top->isVisible() && top->property("loaded").toBool())
                records = top;
        return records != nullptr;
    }, 30000));
    auto* table = find<QTableWidget>(records, "tblRecords");
    int sheets = 0;
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 2)) // "2かい", or "－" for none
            sheets += QString(table->item(r, 2)->text()).remove(QStringLiteral("かい")).toInt();
    QStringList shown;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            shown << (table->item(r, c) ? table->item(r, c)->text() : QString());
    EXPECT_EQ(sheets, 2) << shown.join(u'|').toStdString();
    // The pupil's window closes with the teacher's.
    const QPointer<QWidget> pupil(records);
    w->close();
    settle();
    EXPECT_TRUE(!pupil || !pupil->isVisible());
}

TEST_F(TeacherWindowTest, APupilWhoHasNotPractisedInThePeriodHasARowOfNothing)
{
    keepSheets({Sheet("たろう", kClass, "Form3", 100, QDate(2026, 10, 5), 1),
                Sheet("はなこ", kClass, "Form3", 100, QDate(2026, 11, 5), 2)});
    QWidget* w = openTeacher();
    ASSERT_NE(w, nullptr);
    chooseDays(w, QDate(2026, 10, 1), QDate(2026, 10, 31));
    ASSERT_TRUE(runUntil([&] { return namesShown(w) == QStringList{"たろう", "はなこ"}; }, 10000))
        << namesShown(w).join(u',').toStdString();
    auto* grid = find<QTableWidget>(w, "tblClass");
    EXPECT_EQ(grid->item(1, 0)->text(), BandMark(ScoreBand::None));
    EXPECT_EQ(grid->item(1, grid->columnCount() - 2)->text(), QStringLiteral("0"));
    EXPECT_TRUE(find<QLabel>(w, "lblLine")->text().contains(QStringLiteral("1にん／2にん")))
        << find<QLabel>(w, "lblLine")->text().toStdString();
}

TEST_F(TeacherWindowTest, TheChosenPupilsDaysFollowThePeriod)
{
    keepSheets({Sheet("たろう", kClass, "Form3", 100, QDate(2026, 10, 5), 1),
                Sheet("たろう", kClass, "Form3", 100, QDate(2026, 11, 10), 2),
                Sheet("たろう", kClass, "Form3", 100, QDate(2026, 11, 12), 3)});
    QWidget* w = openTeacher();
    ASSERT_NE(w, nullptr);
    chooseDays(w, QDate(2026, 10, 1), QDate(2026, 10, 31));
    auto* grid = find<QTableWidget>(w, "tblClass");
    ASSERT_EQ(grid->rowCount(), 1);
    grid->setCurrentCell(0, 0);
    auto* month = find<QLabel>(w, "lblMonth");
    auto* card = find<QWidget>(w, "cardDays");
    EXPECT_EQ(month->text(), QStringLiteral("2026年10月"));
    EXPECT_EQ(card->property("stamps").toInt(), 1);
    // Another period: the same pupil stays chosen, with that period's days.
    chooseDays(w, QDate(2026, 11, 1), QDate(2026, 11, 30));
    EXPECT_EQ(month->text(), QStringLiteral("2026年11月"));
    EXPECT_EQ(card->property("stamps").toInt(), 2);
}

TEST_F(TeacherWindowTest, TabWalksTheChoicesTheGridAndTheButtonsInOrder)
{
    keepSheets({Sheet("たろう", kClass, "Form3", 100, QDate::currentDate(), 1)});
    QWidget* w = openTeacher();
    ASSERT_NE(w, nullptr);
    activate(w);
    find<QWidget>(w, "cboClass")->setEnabled(true);
    find<QWidget>(w, "cboClass")->setFocus(Qt::TabFocusReason);
    QStringList walked;
    for (int i = 0; i < 30; ++i) {
        QWidget* at = QApplication::focusWidget();
        if (!at || (i > 0 && at->objectName() == QLatin1String("cboClass")))
            break;
        walked << at->objectName();
        QTest::keyClick(at, Qt::Key_Tab);
    }
    const QStringList order{"cboClass", "cboPeriod", "cboSort", "tblClass", "cboWorksheetDrill", "spnWorksheetLevel",
                            "spnWorksheetCount", "cboWorksheetPaper", "cmdWorksheets", "cmdCsv", "cmdClassReport",
                            "cmdPupilReports", "cmdClose"};
    QStringList named;
    for (const QString& n : walked)
        if (order.contains(n))
            named << n;
    EXPECT_EQ(named, order) << walked.join(u' ').toStdString();
    // Enter presses the button that has the focus: とじる closes the window.
    const QPointer<QWidget> window(w);
    auto* close = find<QWidget>(w, "cmdClose");
    close->setFocus(Qt::TabFocusReason);
    QTest::keyClick(close, Qt::Key_Return);
    settle();
    EXPECT_TRUE(!window || !window->isVisible());
}

TEST_F(TeacherWindowTest, WithoutInputItClosesItselfAndItsFileDialogAndWritesNothing)
{
    keepSheets({Sheet("たろう", kClass, "Form3", 100, QDate::currentDate(), 1)});
    program.teacher().setIdleCloseMs(1500);
    QWidget* w = openTeacher();
    ASSERT_NE(w, nullptr);
    const QPointer<QWidget> window(w);
    click(w, "cmdCsv");
    QPointer<QFileDialog> dialog = w->findChild<QFileDialog*>();
    ASSERT_TRUE(dialog);
    const QString path = settings_.filePath(QStringLiteral("class.csv"));
    dialog->selectFile(path);
    // Input keeps it open.
    for (int i = 0; i < 4; ++i) {
        QTest::qWait(600);
        ASSERT_TRUE(window && window->isVisible());
        QTest::keyClick(dialog, Qt::Key_Shift);
    }
    EXPECT_TRUE(runUntil([&] { return !window || !window->isVisible(); }, 5000));
    EXPECT_TRUE(!dialog || !dialog->isVisible());
    settle();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(program.teacher().window(), nullptr);
}

TEST_F(TeacherWindowTest, TheCsvOfThePeriodHoldsTheClassesSheetsOfThoseDaysAlone)
{
    const QDate day(2026, 10, 5);
    keepSheets({Sheet("たろう", kClass, "Form3", 100, day, 1), Sheet("たろう", kClass, "Form3", 60, day.addDays(40), 2),
                Sheet("たろう", kOther, "Form3", 20, day, 3)});
    QWidget* w = openTeacher();
    ASSERT_NE(w, nullptr);
    auto* cls = find<QComboBox>(w, "cboClass");
    ASSERT_TRUE(runUntil([cls] { return cls->count() == 2; }, 10000));
    cls->setCurrentIndex(cls->findData(kClass));
    chooseDays(w, QDate(2026, 10, 1), QDate(2026, 10, 31));
    click(w, "cmdCsv");
    auto* dialog = w->findChild<QFileDialog*>();
    ASSERT_NE(dialog, nullptr);
    const QString path = settings_.filePath(QStringLiteral("class.csv"));
    emit dialog->fileSelected(path);
    dialog->close();
    ASSERT_TRUE(runUntil([w] { return find<QLabel>(w, "lblLine")->text().contains(QStringLiteral("かきました")); },
                         10000))
        << find<QLabel>(w, "lblLine")->text().toStdString();
    QFile csv(path);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2); // the headings and the one sheet
    EXPECT_TRUE(lines[1].contains(kClass));
}

TEST_F(TeacherWindowTest, TheWorksheetsAndThePupilsReportsCarryTheClassesNames)
{
    const QDate day = QDate::currentDate();
    keepSheets({Sheet("たろう", kClass, "Form3", 100, day, 1), Sheet("はなこ", kClass, "Form4", 40, day, 2),
                Sheet("じろう", kOther, "Form4", 40, day, 3)});
    QWidget* w = openTeacher();
    ASSERT_NE(w, nullptr);
    auto* cls = find<QComboBox>(w, "cboClass");
    ASSERT_TRUE(runUntil([cls] { return cls->count() == 2; }, 10000));
    cls->setCurrentIndex(cls->findData(kClass));
    ASSERT_TRUE(runUntil([&] { return namesShown(w).size() == 2; }, 10000));

    // A sheet for each pupil of the grid, with the pupil's name, then their keys.
    click(w, "cmdWorksheets");
    ASSERT_TRUE(runUntil([this] { return QFile::exists(printedFolder() + QStringLiteral("/page1.pdf")); }, 30000));
    ASSERT_TRUE(waitForPrinting());
    const QString printed = printedFolder() + QStringLiteral("/page1.pdf");
    ASSERT_EQ(PdfPageCount(printed), 4);
    EXPECT_TRUE(PdfPageText(printed, 1).contains(QStringLiteral("たろう")));
    EXPECT_TRUE(PdfPageText(printed, 2).contains(QStringLiteral("はなこ")));

    // A drill with a choice of operation: the set is of the one chosen.
    auto* drill = find<QComboBox>(w, "cboWorksheetDrill");
    drill->setCurrentIndex(drill->findData(QStringLiteral("Form14")));
    auto* operation = find<QComboBox>(w, "cboWorksheetOperation");
    ASSERT_GE(operation->count(), 2);
    operation->setCurrentIndex(1);
    click(w, "cmdWorksheets");
    const QString second = printedFolder() + QStringLiteral("/page2.pdf");
    ASSERT_TRUE(runUntil([&] { return QFile::exists(second); }, 30000));
    ASSERT_TRUE(waitForPrinting());
    EXPECT_TRUE(PdfPageText(second, 1).contains(operation->itemText(1))) << PdfPageText(second, 1).toStdString();
    EXPECT_FALSE(PdfPageText(second, 1).contains(operation->itemText(0)));

    // Every pupil's report in one file, a pupil from a new page.
    click(w, "cmdPupilReports");
    auto* dialog = w->findChild<QFileDialog*>();
    ASSERT_NE(dialog, nullptr);
    const QString path = settings_.filePath(QStringLiteral("reports.pdf"));
    emit dialog->fileSelected(path);
    dialog->close();
    ASSERT_TRUE(runUntil([w] { return find<QLabel>(w, "lblLine")->text().contains(QStringLiteral("かきました")); },
                         30000))
        << find<QLabel>(w, "lblLine")->text().toStdString();
    QString text;
    for (int p = 1; p <= PdfPageCount(path); ++p)
        text += PdfPageText(path, p);
    EXPECT_TRUE(text.contains(QStringLiteral("たろう")) && text.contains(QStringLiteral("はなこ")));
    EXPECT_FALSE(text.contains(QStringLiteral("じろう")));

    // The class report: the grid of the class's pupils.
    click(w, "cmdClassReport");
    dialog = w->findChild<QFileDialog*>();
    ASSERT_NE(dialog, nullptr);
    const QString report = settings_.filePath(QStringLiteral("class.pdf"));
    emit dialog->fileSelected(report);
    dialog->close();
    ASSERT_TRUE(runUntil([&] { return QFile::exists(report); }, 30000)) << find<QLabel>(w, "lblLine")->text().toStdString();
    const QString first = PdfPageText(report, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("たろう")) && first.contains(QStringLiteral("はなこ")));
    EXPECT_FALSE(first.contains(QStringLiteral("じろう")));
}

TEST_F(TeacherWindowTest, RecordsThatCannotBeReadAreSaidInOneLineAndTheDrillsGoOn)
{
    const struct {
        const char* classroom;
        const char* teacher;
    } cases[] = {
        // A teacher's connection to a server that does not answer.
        {"", "host=127.0.0.1 port=1 dbname=sansu connect_timeout=2"},
        // The classroom's connection alone: it may not read the class.
        {"host=127.0.0.1 port=1 dbname=sansu connect_timeout=2", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.teacher);
        const ScopedEnvironment classroom("SANSU_RECORDS_DATABASE", c.classroom);
        const ScopedEnvironment teacher("SANSU_TEACHER_DATABASE", c.teacher);
        QWidget* menu = open("Form1");
        click(menu, "cmdTeacher");
        TeacherPasswordDialog* dialog = program.teacher().dialog();
        ASSERT_NE(dialog, nullptr);
        type(dialog, "txtTeacherPassword", QString::fromLatin1(kPassword));
        click(dialog, "cmdOK");
        QWidget* w = program.teacher().window();
        ASSERT_NE(w, nullptr);
        auto* line = find<QLabel>(w, "lblLine");
        ASSERT_TRUE(runUntil([line] { return line->text().contains(QStringLiteral("よめません")); }, 20000))
            << line->text().toStdString();
        EXPECT_FALSE(line->text().contains(u'\n'));
        EXPECT_EQ(find<QTableWidget>(w, "tblClass")->rowCount(), 0);
        // A drill opens as ever.
        EXPECT_NE(openFromMenu("Form1", "Command1(1)", "Form3"), nullptr);
        program.teacher().closeAll();
        program.registry().closeAll();
        settle();
    }
}

TEST_F(TeacherWindowTest, TheProgramsEndClosesTheTeachersWindow)
{
    QWidget* w = openTeacher();
    ASSERT_NE(w, nullptr);
    const QPointer<QWidget> window(w);
    program.quit();
    settle();
    EXPECT_TRUE(!window || !window->isVisible());
}

} // namespace
} // namespace sansu::test
