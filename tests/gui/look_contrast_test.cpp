// Every text of every window stands out against its ground as the colour
// setting promises: read from the windows' own pixels (ReadText: where the
// window grabbed with and without the text differs, the ink and the worst
// ground under it), in くっきり and in しろくろ はんてん at 7:1 or more, with
// every drill graded (the red corrections shown). The table of every pair
// is written to the file SANSU_CONTRAST_TABLE names, for people to read.
#include "support/program_fixture.h"
#include "support/records_history.h"
#include "support/scoped_environment.h"
#include "support/shown_pixels.h"
#include "support/test_login_password.h"

#include "frame/answer_box.h"
#include "frame/drill_form.h"
#include "frame/fonts.h"
#include "frame/look.h"
#include "frame/twips.h"
#include "ratio_geometry/twips_drawing.h"
#include "records/records_file.h"
#include "records/view/records_charts.h"
#include "records/view/stamp_card_view.h"

#include <QFile>
#include <QFontMetrics>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>

namespace sansu::test {
namespace {

QString Hex(QRgb c) { return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper(); }

// The captions a drawing paints straight on its window, on the window's
// ground (the colour most of a caption's place shows), in the drawing's ink.
std::vector<TextPair> ReadCaptions(QWidget* window)
{
    std::vector<TextPair> pairs;
    for (auto* drawing : window->findChildren<TwipsDrawing*>()) {
        for (const DrawShape& shape : drawing->shapes()) {
            if (shape.kind != DrawShape::Kind::Caption)
                continue;
            const QFont font = DesignFont(shape.font.face, shape.font.points, shape.font.bold);
            const QPoint at(Twips(shape.box.x()), Twips(shape.box.y()));
            const QRect place = QFontMetrics(font).boundingRect(QRect(at, QSize(400, 100)), Qt::AlignLeft | Qt::AlignTop,
                                                                shape.text);
            if (auto pair = PairOnGround(Shown(window, place), ShownInk(ShownColours(), shape.pen))) {
                pair->where = window->objectName() + QStringLiteral(" caption");
                pair->text = shape.text;
                pairs.push_back(*pair);
            }
        }
    }
    return pairs;
}

// The records window's charts and stamp card are painted in colours of
// their own: their texts' pairs as they are painted, once their ground is
// seen to be the one they are painted on.
std::vector<TextPair> ReadPaintedRecords(QWidget* window, Colours colours)
{
    std::vector<TextPair> pairs;
    const auto pair = [&](const QString& where, const QString& what, QRgb ink, QRgb ground) {
        pairs.push_back({window->objectName() + QLatin1Char(' ') + where, what, ink, ground, ContrastRatio(ink, ground)});
    };
    for (QWidget* chart : window->findChildren<QWidget*>()) {
        if (QLatin1String(chart->metaObject()->className()) != QLatin1String("sansu::ChartView"))
            continue;
        const ChartColours ink =
            ChartColoursIn(colours, chart->objectName() == QLatin1String("chartTime") ? ChartKind::Time : ChartKind::Score);
        const QImage shown = chart->grab().toImage();
        const int air = Twips(120) + 2;
        EXPECT_EQ(shown.pixel(air, shown.height() / 2) & 0xFFFFFF, ink.ground) << chart->objectName().toStdString();
        pair(chart->objectName(), QStringLiteral("title"), ink.title, ink.ground);
        pair(chart->objectName(), QStringLiteral("labels"), ink.label, ink.ground);
    }
    if (QWidget* card = window->findChild<QWidget*>(QStringLiteral("stampCard"))) {
        const StampCardColours ink = StampCardColoursIn(colours);
        const QImage shown = card->grab().toImage();
        EXPECT_EQ(shown.pixel(2, 2) & 0xFFFFFF, ink.ground);
        pair(QStringLiteral("stampCard"), QStringLiteral("日"), ink.sunday, ink.ground);
        pair(QStringLiteral("stampCard"), QStringLiteral("月"), ink.weekday, ink.ground);
        pair(QStringLiteral("stampCard"), QStringLiteral("土"), ink.saturday, ink.ground);
        pair(QStringLiteral("stampCard"), QStringLiteral("stamped day"), ink.stamped, ink.stampFill);
    }
    return pairs;
}

class LookContrastTest : public ProgramFixture, public ::testing::WithParamInterface<Colours> {
protected:
    ~LookContrastTest() override { ShowColours(Colours::Plain); }

    // Records of the test's own, where no pupil has a look kept.
    QTemporaryDir home_;
    ScopedEnvironment data_{"XDG_DATA_HOME", home_.path().toLocal8Bit()};

    // Shows the texts a window has once used: a drill started at its
    // highest level and graded with every answer wrong, so that every
    // correction shows; the first box of the applied board asked.
    void showTexts(QWidget* w)
    {
        auto* drill = qobject_cast<DrillForm*>(w);
        if (!drill)
            return;
        if (auto* level = w->findChild<QRadioButton*>(QStringLiteral("Option7")))
            level->setChecked(true);
        click(w, QStringLiteral("Command1"));
        const QList<AnswerBox*> boxes = w->findChildren<AnswerBox*>();
        if (!boxes.isEmpty())
            QTest::mouseClick(boxes.front(), Qt::LeftButton);
        for (AnswerBox* box : boxes)
            box->setText(QStringLiteral("987"));
        drill->grade();
        settle();
    }

    // The records window with months of the signed-in pupil's sheets.
    void signInWithSheets()
    {
        const QString name = QStringLiteral("たろう");
        {
            const FileOpening file = OpenRecordsFile(RecordsFolder());
            ASSERT_TRUE(file.opening.db);
            ASSERT_TRUE(file.opening.db->insert(RealisticHistory(name, 320, QDate::currentDate())));
        }
        QWidget* login = open(QStringLiteral("frmLogin"));
        type(login, QStringLiteral("txtUserName"), name);
        type(login, QStringLiteral("txtPassword"), TestLoginPassword());
        click(login, QStringLiteral("cmdOK"));
        settle();
    }
};

TEST_P(LookContrastTest, EveryTextOfEveryWindowStandsOutAsTheSettingPromises)
{
    const Colours colours = GetParam();
    ShowColours(colours);
    random.fillWith(std::nextafter(1.0f, 0.0f));
    signInWithSheets();
    const double least = colours == Colours::Plain ? 1.0 : 7.0;
    std::vector<TextPair> all;
    for (const QString& name : program.registry().names()) {
        if (name == QLatin1String("frmLogin"))
            continue; // the sign-in is behind: it was read before it was used
        QWidget* w = open(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        activate(w);
        showTexts(w);
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus(); // a box's selection is read on its own (below)
        std::vector<TextPair> pairs = ReadTexts(w);
        for (auto more : {ReadCaptions(w), ReadPaintedRecords(w, colours)})
            pairs.insert(pairs.end(), more.begin(), more.end());
        EXPECT_FALSE(pairs.empty()) << name.toStdString();
        for (const TextPair& p : pairs)
            EXPECT_GE(p.ratio, least) << p.where.toStdString() << " \"" << p.text.toStdString() << "\" " << Hex(p.ink).toStdString()
                                      << " on " << Hex(p.ground).toStdString() << ": " << p.ratio << ":1";
        all.insert(all.end(), pairs.begin(), pairs.end());
        program.registry().closeAll();
        settle();
    }
    // The sign-in, as a pupil meets it, and a box's text selected.
    QWidget* login = open(QStringLiteral("frmLogin"));
    activate(login);
    auto* user = find<QLineEdit>(login, QStringLiteral("txtUserName"));
    user->setText(QStringLiteral("たろう"));
    for (const TextPair& p : ReadTexts(login)) {
        EXPECT_GE(p.ratio, least) << p.where.toStdString();
        all.push_back(p);
    }
    user->setFocus(Qt::TabFocusReason);
    user->selectAll();
    QPalette selected = user->palette();
    const TextPair chosen{QStringLiteral("frmLogin txtUserName selected"), user->text(),
                          selected.color(QPalette::HighlightedText).rgb(), selected.color(QPalette::Highlight).rgb(),
                          ContrastRatio(selected.color(QPalette::HighlightedText).rgb(),
                                        selected.color(QPalette::Highlight).rgb())};
    if (colours != Colours::Plain) {
        EXPECT_GE(chosen.ratio, least) << "selected text";
    }
    all.push_back(chosen);
    EXPECT_GT(all.size(), 1000u);

    if (const QString file = qEnvironmentVariable("SANSU_CONTRAST_TABLE"); !file.isEmpty()) {
        QFile out(file + QLatin1Char('-') + ColoursName(colours) + QStringLiteral(".tsv"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QTextStream s(&out);
        for (const TextPair& p : all)
            s << p.where << '\t' << QString(p.text).replace(QLatin1Char('\n'), QLatin1Char(' ')).left(24) << '\t'
              << Hex(p.ink) << '\t' << Hex(p.ground) << '\t' << QString::number(p.ratio, 'f', 2) << '\n';
    }
}

INSTANTIATE_TEST_SUITE_P(EverySetting, LookContrastTest,
                         ::testing::Values(Colours::Plain, Colours::Clear, Colours::Inverted),
                         [](const auto& info) { return ColoursName(info.param).toStdString(); });

} // namespace
} // namespace sansu::test
