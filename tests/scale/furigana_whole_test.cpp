// With ふりがな on, every sentence that carries them stays whole at the
// display scale this process runs at: its text and its readings lie inside
// the room the label has (its own, and what the design leaves free above and
// below it), drawn no smaller than a child reads, and no control around it is
// covered. Where a text cannot fit with its readings it is drawn whole without
// them; those texts are the ones named here, and no other.
#include "support/program_fixture.h"

#include "frame/answer_box.h"
#include "frame/drill_form.h"
#include "frame/fit_label.h"
#include "frame/free_room.h"
#include "reading/furigana_setting.h"

#include <QAbstractButton>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <cmath>
#include <set>

namespace sansu::test {
namespace {

constexpr int kMargin = 40;

// The texts that carry ふりがな but cannot fit with them in the room they
// have, by window and label (the board's by the box whose question it
// shows): none, at every scale. A text added that does not fit is named here
// by the failure, and drawn without its readings.
const std::set<std::string> kNotFitting = {};

class FuriganaWholeTest : public ProgramFixture {
protected:
    void SetUp() override { SetFuriganaShown(true); }
    void TearDown() override { SetFuriganaShown(false); }

    void check(QWidget* window, const std::string& where)
    {
        for (FitLabel* label : window->findChildren<FitLabel*>()) {
            if (!label->isVisibleTo(window) || !label->showsFurigana())
                continue;
            const std::string name = window->objectName().toStdString() + "/" + label->objectName().toStdString() + where;
            if (!checked_.insert(name + label->text().toStdString()).second)
                continue;
            ++carried_;
            if (!label->furiganaFit()) {
                notFitting_.insert(name);
                continue;
            }
            expectWhole(label, name);
        }
    }

    static void expectWhole(FitLabel* label, const std::string& name)
    {
        // Drawn with nothing clipping it: no ink outside the text's room.
        const qreal dpr = label->devicePixelRatioF();
        QImage canvas((label->size() + QSize(2 * kMargin, 2 * kMargin)) * dpr, QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(dpr);
        canvas.fill(Qt::transparent);
        {
            QPainter painter(&canvas);
            painter.translate(kMargin, kMargin);
            label->drawText(painter);
        }
        const QRect room = label->textRoom().translated(kMargin, kMargin);
        const QRect inside(QPoint(qRound(room.left() * dpr), qRound(room.top() * dpr)), room.size() * dpr);
        int stray = 0;
        int ink = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if (qAlpha(canvas.pixel(x, y)) >= 85) {
                    ++ink;
                    stray += !inside.contains(x, y);
                }
        EXPECT_GT(ink, 0) << name;
        EXPECT_EQ(stray, 0) << name << ": " << stray << " pixels outside its room";
        // Readable: the text no smaller than its floor, the readings no smaller than a child reads.
        const TextFit fit = label->fit();
        EXPECT_GE(fit.font.pointSizeF(), SmallestSize(label->font().pointSizeF()) - 1e-9) << name;
        EXPECT_GE(RubyPoints(fit.font.pointSizeF()), kReadablePoints) << name;
        // The room it took was free: it reaches no control (no text of a
        // label) it did not reach as designed.
        const QRect designed = label->geometry().marginsRemoved(Grown(label));
        for (const QObject* o : label->parentWidget()->children()) {
            const auto* other = qobject_cast<const QWidget*>(o);
            if (!other || other == label || !other->isVisibleTo(label->window()) || other->isWindow())
                continue;
            // Of a text on no ground of its own only its glyphs must stay clear.
            QRect occupied = other->geometry();
            if (const auto* text = qobject_cast<const FitLabel*>(other);
                text && !text->text().isEmpty() && !text->autoFillBackground() && text->frameWidth() == 0)
                occupied = text->inkRect().toAlignedRect().translated(other->pos());
            if (occupied.intersects(label->geometry()) && !occupied.intersects(designed)) {
                ADD_FAILURE() << name << " grew over " << other->objectName().toStdString();
            }
        }
    }

    // Start at each level, every problem posed, and every question asked in turn.
    void walk(DrillForm* f)
    {
        std::vector<QRadioButton*> levels;
        for (const char* level : {"Option5", "Option6", "Option7"})
            if (auto* o = f->findChild<QRadioButton*>(QLatin1String(level)))
                levels.push_back(o);
        if (levels.empty())
            levels.push_back(nullptr);
        for (QRadioButton* level : levels) {
            if (level)
                level->setChecked(true);
            click(f, QStringLiteral("Command1"));
            check(f, "");
            for (AnswerBox* box : f->findChildren<AnswerBox*>()) {
                QTest::mouseClick(box, Qt::LeftButton);
                check(f, " at " + box->objectName().toStdString());
            }
            for (int asked = 0; asked < 6; ++asked) {
                f->grade();
                auto* next = f->findChild<QAbstractButton*>(QStringLiteral("Command4"));
                if (!next || !next->isVisibleTo(f))
                    break;
                next->click();
                check(f, " question " + std::to_string(asked + 2));
            }
        }
    }

    std::set<std::string> checked_;
    std::set<std::string> notFitting_;
    int carried_ = 0;
};

TEST_F(FuriganaWholeTest, EverySentenceThatCarriesFuriganaStaysWhole)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    SCOPED_TRACE(QStringLiteral("at %1 %").arg(screen->devicePixelRatio() * screen->logicalDotsPerInch() / 0.96).toStdString());
    // Every draw gives its largest value, which makes the longest numbers.
    random.fillWith(std::nextafter(1.0f, 0.0f));
    for (const QString& name : program.registry().names()) {
        QWidget* w = open(name);
        ASSERT_NE(w, nullptr);
        settle();
        check(w, "");
        if (auto* drill = qobject_cast<DrillForm*>(w))
            walk(drill);
        program.registry().closeAll();
        settle();
    }
    EXPECT_GT(carried_, 40);
    std::string listed;
    for (const std::string& n : notFitting_)
        listed += "\n  " + n;
    EXPECT_EQ(notFitting_, kNotFitting) << "the texts that do not fit with their ふりがな:" << listed;
}

// Turned on, the menu page shows its readings; turned off again, it is drawn
// as a page that never showed them, to the pixel.
TEST_F(FuriganaWholeTest, TurnedOffAPageIsAsDesigned)
{
    QWidget* menu = open(QStringLiteral("Form1"));
    settle();
    const QImage shown = menu->grab().toImage();
    SetFuriganaShown(false);
    const QImage turnedOff = menu->grab().toImage();
    program.registry().closeAll();
    settle();
    QWidget* fresh = open(QStringLiteral("Form1"));
    settle();
    const QImage designed = fresh->grab().toImage();
    EXPECT_NE(shown, designed) << "the readings are not drawn";
    EXPECT_EQ(turnedOff, designed);
}

} // namespace
} // namespace sansu::test
