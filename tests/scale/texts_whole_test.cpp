// Every text of every window whole and readable, at the display scale this
// process runs at: ctest runs these tests at 100 %, at 150 % (QT_FONT_DPI=144)
// and at 200 % (QT_SCALE_FACTOR=2). Each label and box is painted once as the
// window paints it and once with nothing clipping it; ink of the second
// outside the room its text has (inside the border and the air within it, and
// not under a control stacked above it) is a text cut or running into its
// border. A table's cells and headings have the room their texts ask for.
// Every text is also drawn at its readable floor size or larger.
#include "support/program_fixture.h"

#include "frame/answer_box.h"
#include "frame/drill_form.h"
#include "frame/fit_label.h"
#include "frame/rounded_controls.h"
#include "frame/twips.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QTableView>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>
#include <functional>
#include <map>

namespace sansu::test {
namespace {

// A pixel is ink from a third of full coverage on: the faint edge that
// smoothing adds around a glyph is not.
constexpr int kInk = 85;

// Room around a control for the unclipped painting, in pixels.
constexpr int kMargin = 24;

std::string Name(const QWidget* w) { return (w->window()->objectName() + u' ' + w->objectName()).toStdString(); }

QImage Canvas(QSize size, qreal dpr)
{
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

// `r` in the device pixels of an image whose logical origin is `origin`.
QRect Device(const QRect& r, QPoint origin, qreal dpr)
{
    const QRect at = r.translated(origin);
    return {QPoint(qRound(at.left() * dpr), qRound(at.top() * dpr)), at.size() * dpr};
}

// Where ink lies outside the room, in device pixels.
struct Stray {
    int pixels = 0;
    QRect bounds;
};

// The ink of a text: where a painting with it differs from the same painting
// without it.
class Ink {
public:
    Ink(QImage with, QImage without)
        : with_(std::move(with))
        , without_(std::move(without))
    {
    }
    bool at(int x, int y) const
    {
        const QRgb a = reinterpret_cast<const QRgb*>(with_.constScanLine(y))[x];
        const QRgb b = reinterpret_cast<const QRgb*>(without_.constScanLine(y))[x];
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                         std::abs(qAlpha(a) - qAlpha(b))})
            >= kInk;
    }
    Stray outside(const QRect& room, const std::vector<QRect>& covered) const
    {
        Stray stray;
        for (int y = 0; y < with_.height(); ++y) {
            for (int x = 0; x < with_.width(); ++x) {
                const QPoint p(x, y);
                if (!at(x, y))
                    continue;
                const bool under = std::any_of(covered.begin(), covered.end(), [&](const QRect& c) { return c.contains(p); });
                if (room.contains(p) && !under)
                    continue;
                ++stray.pixels;
                stray.bounds |= QRect(p, QSize(1, 1));
            }
        }
        return stray;
    }

private:
    QImage with_;
    QImage without_;
};

// Opaque controls stacked above `w` in its parent hide what lies under them.
std::vector<QRect> CoveredBySiblings(const QWidget* w)
{
    std::vector<QRect> covered;
    const QWidget* parent = w->parentWidget();
    if (!parent)
        return covered;
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
        const auto* s = qobject_cast<const QWidget*>(siblings[i]);
        if (!s || s->isWindow() || !s->isVisibleTo(w->window()))
            continue;
        const bool opaque = s->autoFillBackground() || qobject_cast<const QLineEdit*>(s)
            || qobject_cast<const QAbstractButton*>(s) || qobject_cast<const QGroupBox*>(s);
        const QRect overlap = s->geometry() & w->geometry();
        if (opaque && !overlap.isEmpty())
            covered.push_back(overlap.translated(-w->pos()));
    }
    return covered;
}

// The geometry a control is given for painting it unclipped: larger on the
// sides away from which its text is aligned, so that the text stays where
// it is drawn in the control's own geometry.
QRect Unclipped(const QWidget* w, Qt::Alignment align)
{
    QMargins grow(kMargin, kMargin, kMargin, kMargin);
    if (align & Qt::AlignLeft)
        grow.setLeft(0), grow.setRight(2 * kMargin);
    else if (align & Qt::AlignRight)
        grow.setLeft(2 * kMargin), grow.setRight(0);
    if (align & Qt::AlignTop)
        grow.setTop(0), grow.setBottom(2 * kMargin);
    else if (align & Qt::AlignBottom)
        grow.setTop(2 * kMargin), grow.setBottom(0);
    return w->geometry().marginsAdded(grow);
}

// The rectangles of `w` that controls above it cover, in the device pixels
// of a painting of `w` whose logical origin is `origin`.
std::vector<QRect> Covered(const QWidget* w, QPoint origin, qreal dpr)
{
    std::vector<QRect> covered;
    for (const QRect& c : CoveredBySiblings(w))
        covered.push_back(Device(c, origin, dpr));
    return covered;
}

// `w` painted at the larger geometry `grown`, where nothing clips its text:
// once as it is and once with its text hidden by `hide` (undone by `show`).
// Its ink lies where the two differ.
Ink PaintedUnclipped(QWidget* w, const QRect& grown, const std::function<void()>& hide, const std::function<void()>& show)
{
    const qreal dpr = w->devicePixelRatioF();
    const QRect own = w->geometry();
    QImage with = Canvas(grown.size(), dpr);
    QImage without = with;
    w->setGeometry(grown);
    w->render(&with, {}, {}, QWidget::RenderFlags());
    hide();
    w->render(&without, {}, {}, QWidget::RenderFlags());
    show();
    w->setGeometry(own);
    return {with, without};
}

class TextsWholeTest : public ProgramFixture {
protected:
    // Checks every text control of `window` shown now; `only`, when not
    // empty, limits the check to those controls.
    void checkWindow(QWidget* window, const std::vector<QWidget*>& only = {})
    {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window) || (!only.empty() && std::find(only.begin(), only.end(), w) == only.end()))
                continue;
            if (!changedSinceChecked(w))
                continue;
            if (auto* fit = qobject_cast<FitLabel*>(w))
                checkFitLabel(fit);
            else if (auto* label = qobject_cast<QLabel*>(w);
                     label && !label->text().isEmpty() && label->metaObject() == &QLabel::staticMetaObject)
                checkLabel(label); // a label that draws itself otherwise draws no text
            else if (auto* box = qobject_cast<QLineEdit*>(w); box && !box->text().isEmpty())
                checkBox(box);
            else if (auto* outline = dynamic_cast<RoundedOutline*>(w))
                checkOutline(outline);
            else if (auto* view = qobject_cast<QAbstractItemView*>(w); view && !qobject_cast<QHeaderView*>(w))
                checkItemView(view);
        }
        ++checkedStates;
    }

    int checkedStates = 0;

private:
    // Whether a control looks different from when it was last checked (in
    // this or an earlier opening of its window): a control drawn as before
    // is not painted again.
    bool changedSinceChecked(QWidget* w)
    {
        QString look;
        QDebug(&look) << w->geometry() << w->font() << w->isVisibleTo(w->window());
        if (auto* l = qobject_cast<QLabel*>(w))
            look += l->text();
        else if (auto* b = qobject_cast<QLineEdit*>(w))
            look += b->text();
        for (const QRect& c : CoveredBySiblings(w))
            QDebug(&look) << c;
        QString& last = checked_[w->window()->objectName() + u'/' + w->objectName()];
        if (last == look)
            return false;
        last = look;
        return true;
    }

    std::map<QString, QString> checked_; // by window and control name


    static void expectWhole(const QWidget* w, const QString& text, const Stray& stray)
    {
        EXPECT_EQ(stray.pixels, 0) << Name(w) << ": " << stray.pixels << " pixels of \"" << text.toStdString()
                                   << "\" outside its room, within (" << stray.bounds.x() << ", " << stray.bounds.y()
                                   << ") " << stray.bounds.width() << " x " << stray.bounds.height();
    }

    static void expectReadable(const QWidget* w, const QString& text, const QFont& drawn, const QFont& designed)
    {
        EXPECT_GE(drawn.pointSizeF(), std::min(designed.pointSizeF(), kReadablePoints) - 1e-9)
            << Name(w) << ": \"" << text.toStdString() << "\" drawn at " << drawn.pointSizeF() << " pt";
    }

    void checkFitLabel(FitLabel* label)
    {
        if (label->text().isEmpty())
            return;
        const qreal dpr = label->devicePixelRatioF();
        const QPoint origin(kMargin, kMargin);
        const QImage blank = Canvas(label->size() + QSize(2 * kMargin, 2 * kMargin), dpr);
        QImage free = blank;
        {
            QPainter painter(&free);
            painter.translate(origin);
            label->drawText(painter);
        }
        const QRect room = Device(label->textRoom(), origin, dpr);
        expectWhole(label, label->text(), Ink(free, blank).outside(room, Covered(label, origin, dpr)));

        // What the window shows is that same drawing: the text lies where it
        // was measured.
        QImage shown = Canvas(label->size(), dpr);
        label->render(&shown, {}, {}, QWidget::RenderFlags());
        QImage drawn = Canvas(label->size(), dpr);
        drawn.fill(label->autoFillBackground() ? label->palette().color(label->backgroundRole()) : Qt::transparent);
        {
            QPainter painter(&drawn);
            label->drawText(painter);
        }
        const QRect inside = Device(label->textRoom(), {}, dpr);
        EXPECT_EQ(shown.copy(inside), drawn.copy(inside))
            << Name(label) << ": the window does not show the text as it was measured";
        expectReadable(label, label->text(), label->fit().font, label->font());
    }

    // A label that sizes itself to its text, painted at a larger size.
    void checkLabel(QLabel* label)
    {
        const qreal dpr = label->devicePixelRatioF();
        const QRect grown = Unclipped(label, label->alignment());
        const QPoint origin = label->pos() - grown.topLeft();
        const QString text = label->text();
        const Ink ink = PaintedUnclipped(label, grown, [&] { label->setText(QString()); }, [&] { label->setText(text); });
        expectWhole(label, text, ink.outside(Device(label->contentsRect(), origin, dpr), Covered(label, origin, dpr)));
        expectReadable(label, text, label->font(), label->font());
    }

    // Nothing stands on the line of a rounded frame: what overlaps the frame
    // lies inside it, clear of its line.
    static void checkOutline(const RoundedOutline* outline)
    {
        const int clear = Twips(30);
        const QRect inside = outline->geometry().adjusted(clear, clear, -clear, -clear);
        for (const QObject* child : outline->parentWidget()->children()) {
            const auto* w = qobject_cast<const QWidget*>(child);
            if (w && w != outline && w->isVisibleTo(outline->window()) && w->geometry().intersects(outline->geometry())) {
                EXPECT_TRUE(inside.contains(w->geometry())) << Name(w) << " stands on the line of " << Name(outline);
            }
        }
    }

    // A table's cells and headings each have the room their text asks for,
    // so that none is cut short with an ellipsis.
    static void checkItemView(QAbstractItemView* view)
    {
        const QAbstractItemModel* model = view->model();
        if (!model)
            return;
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c) {
                const QModelIndex index = model->index(r, c);
                const QString text = index.data().toString();
                if (text.isEmpty())
                    continue;
                const QSize needs = view->sizeHintForIndex(index);
                const QSize has = view->visualRect(index).size();
                EXPECT_TRUE(needs.width() <= has.width() && needs.height() <= has.height())
                    << Name(view) << " row " << r << " column " << c << ": \"" << text.toStdString() << "\" needs "
                    << needs.width() << " x " << needs.height() << ", has " << has.width() << " x " << has.height();
                const QFont font = index.data(Qt::FontRole).isValid() ? index.data(Qt::FontRole).value<QFont>() : view->font();
                expectReadable(view, text, font, font);
            }
        const auto* table = qobject_cast<const QTableView*>(view);
        if (!table)
            return;
        for (const QHeaderView* header : {table->horizontalHeader(), table->verticalHeader()}) {
            if (!header->isVisibleTo(view))
                continue;
            const Qt::Orientation along = header->orientation();
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i))
                    continue;
                const QString text = model->headerData(i, along).toString();
                EXPECT_GE(header->sectionSize(i), header->sectionSizeHint(i))
                    << Name(header) << " heading " << i << ": \"" << text.toStdString() << "\" cut short";
                expectReadable(header, text, header->font(), header->font());
            }
            const int across = along == Qt::Horizontal ? header->height() : header->width();
            const QSize hint = header->sizeHint();
            EXPECT_GE(across, along == Qt::Horizontal ? hint.height() : hint.width()) << Name(header) << " too narrow";
        }
    }

    // A box's text lies inside its border, with a pixel of air on either side.
    static QRect boxRoom(const QLineEdit* box)
    {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
        const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
        const QMargins m = box->textMargins();
        return contents.adjusted(m.left() + 1, m.top(), -m.right() - 1, -m.bottom());
    }

    void checkBox(QLineEdit* box)
    {
        const qreal dpr = box->devicePixelRatioF();
        const QRect grown = Unclipped(box, box->alignment() & Qt::AlignHorizontal_Mask);
        const QPoint origin = box->pos() - grown.topLeft();
        const QRect room = boxRoom(box);
        const QLineEdit::EchoMode echo = box->echoMode();
        // A selected text's highlight stays where the text was when the text
        // is hidden: both paintings are made without the selection.
        const int selected = box->selectionStart();
        const int selectedLength = box->selectionLength();
        box->deselect();
        const Ink ink = PaintedUnclipped(box, grown, [&] { box->setEchoMode(QLineEdit::NoEcho); },
                                         [&] { box->setEchoMode(echo); });
        if (selected >= 0)
            box->setSelection(selected, selectedLength);
        expectWhole(box, box->text(), ink.outside(Device(room, origin, dpr), Covered(box, origin, dpr)));
        expectReadable(box, box->text(), box->font(), box->font());
    }
};

// The texts of a window's controls, in the order they were made, to tell
// which controls a step changed.
using Texts = std::vector<std::pair<QWidget*, QString>>;

Texts TextsOf(QWidget* window)
{
    Texts texts;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<QLabel*>(w))
            texts.emplace_back(w, l->text());
        else if (auto* b = qobject_cast<QLineEdit*>(w))
            texts.emplace_back(w, b->text());
    }
    return texts;
}

std::vector<QWidget*> Changed(const Texts& before, QWidget* window)
{
    std::vector<QWidget*> changed;
    const Texts now = TextsOf(window);
    for (std::size_t i = 0; i < now.size() && i < before.size(); ++i)
        if (now[i] != before[i])
            changed.push_back(now[i].first);
    return changed;
}

// The right answers of a sheet Grade has just marked, box by box: what
// Grade wrote into a box it corrected, else the answers it showed in red
// labels, in the order of the boxes.
QStringList RightAnswers(const Texts& before, QWidget* window,
                         const QList<AnswerBox*>& boxes, const QString& typed)
{
    QStringList fromBoxes;
    QStringList fromLabels;
    for (AnswerBox* box : boxes)
        fromBoxes << (box->text() != typed ? box->text() : QString());
    for (QWidget* w : Changed(before, window)) {
        auto* label = qobject_cast<QLabel*>(w);
        if (label && label->palette().color(QPalette::WindowText) == QColor(rgb::red) && !label->text().isEmpty())
            fromLabels << label->text();
    }
    if (fromLabels.size() == boxes.size())
        return fromLabels;
    return fromBoxes;
}

// What one sheet of a drill showed: the right answers Grade gave for each
// question, and the last score.
struct Sheet {
    std::vector<QStringList> right;
    QString score;
};

TEST_F(TextsWholeTest, EveryWindowInEveryStateThatChangesItsTexts)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    SCOPED_TRACE(QStringLiteral("at %1 %").arg(screen->devicePixelRatio() * screen->logicalDotsPerInch() / 0.96).toStdString());
    // Every draw gives its largest value, which makes the longest numbers;
    // a Start at the same level draws the same problems again.
    random.fillWith(std::nextafter(1.0f, 0.0f));
    for (const QString& name : program.registry().names()) {
        SCOPED_TRACE(name.toStdString());
        QWidget* w = open(name);
        ASSERT_NE(w, nullptr);
        settle();
        checkWindow(w);
        auto* drill = qobject_cast<DrillForm*>(w);
        if (!drill) {
            program.registry().closeAll();
            settle();
            continue;
        }
        const QList<AnswerBox*> boxes = w->findChildren<AnswerBox*>();
        // Start at `level`, every box posed, then each question answered
        // with `answer` and graded. `check` tells what is checked: every
        // step's texts (Checked::Sheet), also every problem posed
        // (Checked::Posing), or nothing.
        enum class Checked { Nothing, Sheet, Posing };
        const auto sheet = [&](const QString& level, const std::function<QString(std::size_t, qsizetype)>& answer,
                               Checked checked) {
            const bool check = checked != Checked::Nothing;
            if (!level.isEmpty())
                w->findChild<QRadioButton*>(level)->setChecked(true);
            click(w, QStringLiteral("Command1"));
            if (check)
                checkWindow(w);
            // A box whose click poses its problem (the first box tells
            // whether a click poses one): every problem posed.
            for (AnswerBox* box : boxes) {
                const Texts before = TextsOf(w);
                QTest::mouseClick(box, Qt::LeftButton);
                const std::vector<QWidget*> changed = Changed(before, w);
                if (changed.empty() && box == boxes.front())
                    break;
                if (checked == Checked::Posing && !changed.empty())
                    checkWindow(w, changed);
            }
            // Every question of the sheet, one after another where Next asks the next.
            Sheet seen;
            for (std::size_t question = 0;; ++question) {
                for (qsizetype i = 0; i < boxes.size(); ++i)
                    boxes[i]->setText(answer(question, i));
                const Texts before = TextsOf(w);
                drill->grade();
                if (check)
                    checkWindow(w);
                seen.score = text(w, drill->scoreName());
                seen.right.push_back(RightAnswers(before, w, boxes, answer(question, 0)));
                auto* next = w->findChild<QAbstractButton*>(QStringLiteral("Command4"));
                if (!next || !next->isVisibleTo(w))
                    break;
                next->click();
                if (check)
                    checkWindow(w);
            }
            return seen;
        };
        QStringList levels;
        for (const char* level : {"Option5", "Option6", "Option7"})
            if (w->findChild<QRadioButton*>(QLatin1String(level)))
                levels << QLatin1String(level);
        if (levels.isEmpty())
            levels << QString();
        for (const QString& level : levels) {
            SCOPED_TRACE(level.toStdString());
            // The right answers, from a sheet left empty (the expected
            // results of a chain follow what was typed before them).
            const Sheet empty = sheet(level, [](std::size_t, qsizetype) { return QString(); }, Checked::Nothing);
            {
                SCOPED_TRACE("every answer wrong");
                sheet(level, [](std::size_t, qsizetype) { return QStringLiteral("987"); }, Checked::Posing);
            }
            SCOPED_TRACE("every answer right");
            const Sheet right = sheet(
                level, [&](std::size_t q, qsizetype i) { return empty.right.at(q).value(i); }, Checked::Sheet);
            EXPECT_TRUE(right.score.contains(QLatin1String("100"))) << "not full marks: " << right.score.toStdString();
        }
        program.registry().closeAll();
        settle();
    }
    EXPECT_GT(checkedStates, 100);
}

} // namespace
} // namespace sansu::test
