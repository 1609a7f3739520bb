#include "frame/control_factory.h"

#include "frame/accessible_roles.h"
#include "frame/answer_box.h"
#include "frame/fit_label.h"
#include "frame/free_room.h"
#include "frame/line_control.h"
#include "frame/rounded_controls.h"
#include "frame/spoken_reading.h"
#include "frame/text_fit.h"
#include "frame/twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmapCache>
#include <QResource>
#include <QScreen>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace sansu {
namespace {

constexpr char kAutoSize[] = "sansuAutoSize";

void applyPalette(QWidget* w, const Style& style)
{
    // A control without colours of its own keeps the window's palette, shared
    // with every other such control, instead of a copy of it.
    if (!style.fg && !style.bg)
        return;
    QPalette palette = w->palette();
    if (style.fg) {
        palette.setColor(QPalette::WindowText, QColor(*style.fg));
        palette.setColor(QPalette::Text, QColor(*style.fg));
        palette.setColor(QPalette::ButtonText, QColor(*style.fg));
    }
    if (style.bg) {
        palette.setColor(QPalette::Window, QColor(*style.bg));
        palette.setColor(QPalette::Base, QColor(*style.bg));
    }
    w->setPalette(palette);
}

void configureLabel(QLabel* label, const ControlDef& def)
{
    label->setText(def.text);
    label->setAlignment(def.style.align);
    label->setAutoFillBackground(def.style.bg.has_value());
    label->setWordWrap(!def.style.autoSize);
    if (def.style.border) {
        label->setFrameShape(QFrame::Box);
        label->setFrameShadow(QFrame::Plain);
        label->setLineWidth(1);
    }
    label->setProperty(kAutoSize, def.style.autoSize);
}

QWidget* makeLabel(const ControlDef& def, QWidget* parent)
{
    // A label that sizes itself to its text always fits it; every other one
    // keeps its text inside its designed box.
    QLabel* label = def.style.autoSize ? new QLabel(parent) : new FitLabel(parent);
    configureLabel(label, def);
    return label;
}

// The narrowest a text box's digits are drawn, as a part of their width.
constexpr int kNarrowestStretch = 60;
constexpr int kStretchStep = 5;

// The width a box's text may take: inside its frame and margins, with a
// little air between the text and the border.
int boxTextWidth(const QLineEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    constexpr int kInnerMargin = 2; // QLineEdit's own space on either side of the text
    constexpr int kAir = 1;
    return contents.width() - margins.left() - margins.right() - 2 * (kInnerMargin + kAir);
}

// A box shows what is typed at the largest size that leaves a little air
// between the text and the border, so long numbers never touch or run past
// it. A number wider than the box at its designed size first takes the room
// the design leaves beside the box; only what still does not fit is drawn
// smaller, down to a size a child reads, and then narrower as well, at that
// height. The box is back at its designed size once its text fits there.
//
// A box is fitted on every change of its text, a hundred at once when a
// board is graded, so each box keeps what does not change between its texts:
// its designed font and the advances of the number characters in it, how
// much of its width its frame and margins take, and the room it has grown by
// (which only its fitting changes).
class BoxFit {
public:
    BoxFit(QLineEdit* box, const QFont& designed)
        : box_(box), designed_(designed), chrome_(box->width() - boxTextWidth(box)), grown_(Grown(box))
    {
        const QFontMetricsF fm(designed);
        for (std::size_t i = 0; i < kNumberCharacters.size(); ++i)
            advances_[i] = fm.horizontalAdvance(QChar(kNumberCharacters[i]));
    }

    void operator()()
    {
        const QString text = box_->text();
        const QRect designedRect = box_->geometry().marginsRemoved(grown_);
        // What a box mostly holds, a number that fits as designed, is told
        // without measuring more.
        TextFit fit = plainlyFits(text, designedRect.width() - chrome_)
                        ? TextFit{.font = designed_, .lines = {text}}
                        : FitOneLine(text, designed_, designedRect.width() - chrome_);
        QMargins grow;
        if (!fit.fits || fit.font.pointSizeF() < designed_.pointSizeF()) {
            // Only a box with room beside it needs to know by how much its
            // text is too wide.
            const QMargins free = FreeRoomAcross(box_, designedRect, Twips(30), &beside_);
            if (free.left() > 0 || free.right() > 0) {
                const int need = static_cast<int>(std::ceil(QFontMetricsF(designed_).horizontalAdvance(text)))
                    + chrome_ - designedRect.width();
                grow = Across(need, free, box_->alignment());
            }
        }
        if (grow != grown_) {
            Grow(box_, designedRect, grow);
            grown_ = grow;
        }
        const int width = box_->width() - chrome_;
        Q_ASSERT(width == boxTextWidth(box_));
        if (!grow.isNull())
            fit = FitOneLine(text, designed_, width);
        QFont font = fit.font;
        if (!fit.fits) {
            // Narrower in steps, rounded down so that it fits, which keeps the
            // narrowed fonts few.
            const qreal wide = QFontMetricsF(font).horizontalAdvance(text);
            int stretch = static_cast<int>(width * 100 / wide);
            stretch -= stretch % kStretchStep;
            font = KeptFont(font, font.pointSizeF(), std::max(kNarrowestStretch, stretch));
        }
        if (font != box_->font())
            box_->setFont(font);
    }

private:
    // Whether `text` is a number that fits `width` in the designed font by
    // the sum of its characters' advances, as FitOneLine first tells it.
    bool plainlyFits(const QString& text, int width) const
    {
        qreal sum = 0;
        for (const QChar c : text) {
            const int at = NumberCharacterIndex(c.unicode());
            if (at < 0)
                return false;
            sum += advances_[static_cast<std::size_t>(at)];
        }
        return sum <= width;
    }

    QLineEdit* box_;
    QFont designed_;
    int chrome_;
    QMargins grown_;
    AcrossBounds beside_; // what left it no more room across the last time
    std::array<qreal, kNumberCharacters.size()> advances_{};
};

// Buttons and option buttons keep their one-line caption inside them.
void fitCaption(QAbstractButton* button, int room)
{
    button->setFont(FitOneLine(button->text(), button->font(), room).font);
}

} // namespace

void LoadBoxFonts(const QFont& designed)
{
    // Laying out the characters of a number loads the font they are drawn in.
    const QString number = QStringLiteral("0123456789.-");
    const QList<double> sizes = FitSizes(designed);
    for (qsizetype i = 1; i < sizes.size(); ++i)
        QFontMetricsF(KeptFont(designed, sizes[i], designed.stretch())).horizontalAdvance(number);
    for (int stretch = kNarrowestStretch; stretch < 100; stretch += kStretchStep)
        QFontMetricsF(KeptFont(designed, sizes.back(), stretch)).horizontalAdvance(number);
}

namespace {

QWidget* makeTextBox(const ControlDef& def, QWidget* parent, bool answer)
{
    QLineEdit* box = answer ? new AnswerBox(parent) : new QLineEdit(parent);
    box->setText(def.text);
    box->setAlignment((def.style.align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    box->setFrame(answer || def.style.border);
    if (def.style.bg)
        box->setAutoFillBackground(true);
    return box;
}

QWidget* makeButton(const ControlDef& def, QWidget* parent)
{
    auto* button = new RoundedButton(def.text, def.style.bg.value_or(rgb::lightBlue), def.style.fg.value_or(rgb::black),
                                     parent);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QWidget* makeFrame(const ControlDef& def, QWidget* parent)
{
    return new RoundedGroup(def.text, def.style.bg.value_or(rgb::lightBlue), def.style.fg.value_or(rgb::black),
                            parent);
}

QWidget* makeOption(const ControlDef& def, QWidget* parent)
{
    auto* option = new QRadioButton(def.text, parent);
    // An option stands on a ground of its own colour inside its frame (a
    // button's ground is otherwise the button colour).
    option->setBackgroundRole(QPalette::Window);
    option->setAutoFillBackground(def.style.bg.has_value());
    return option;
}

// A picture as many device pixels as it covers: at 100 % the PNG as it is;
// on a scaled display the larger PNG, reduced where the scale is less than
// twice, so that its edges stay sharp instead of being stretched. A picture
// that several windows show (the bear) is read once for each size.
QPixmap LoadPicture(const QString& path, QSize pixels, qreal ratio)
{
    const QString key = QStringLiteral("%1 %2x%3").arg(path).arg(pixels.width()).arg(pixels.height());
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    QImage image = ReadPicture(path);
    if (pixels.width() > image.width() || pixels.height() > image.height()) {
        QString larger = path;
        larger.insert(larger.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
        if (QImage twice = ReadPicture(larger); !twice.isNull())
            image = std::move(twice);
    }
    if (!pixels.isEmpty() && image.size() != pixels)
        image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture = QPixmap::fromImage(std::move(image));
    picture.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, picture);
    return picture;
}

// A picture fills its label. It is loaded at the size it is shown (see
// LoadPicture), and then drawn as it is: a label that scales its contents
// makes a scaled copy of the picture the first time it paints, at every
// opening (four megabytes for the menu's background at 200 %), even when
// the scale is one.
class PictureLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const QPixmap shown = pixmap();
        const QRect room = contentsRect();
        if (shown.isNull() || !isEnabled() || shown.deviceIndependentSize() != QSizeF(room.size())) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        drawFrame(&painter);
        painter.drawPixmap(room.topLeft(), shown);
    }
};

QWidget* makePicture(QWidget* parent)
{
    auto* picture = new PictureLabel(parent);
    picture->setScaledContents(true);
    return picture;
}

QWidget* makeLine(const ControlDef& def, QWidget* parent)
{
    return new LineControl(def.style.fg.value_or(rgb::black), parent);
}

QWidget* makeShape(const ControlDef& def, QWidget* parent)
{
    auto* shape = new RoundedOutline(def.style.fg.value_or(rgb::black), parent);
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    return shape;
}

} // namespace

QWidget* BuildControl(const ControlDef& def, QWidget* parent)
{
    if (!def.parent.isEmpty()) {
        if (auto* holder = parent->findChild<QWidget*>(def.parent))
            parent = holder;
    }

    QWidget* w = nullptr;
    switch (def.kind) {
    case Kind::Label: w = makeLabel(def, parent); break;
    case Kind::Answer: w = makeTextBox(def, parent, true); break;
    case Kind::Field: w = makeTextBox(def, parent, false); break;
    case Kind::Given:
        w = makeTextBox(def, parent, false);
        SetSpokenRole(w, SpokenRole::GivenTerm);
        // Tabbing from an answer must not land in (and select) the problem's own numbers.
        w->setFocusPolicy(Qt::ClickFocus);
        break;
    case Kind::Button: w = makeButton(def, parent); break;
    case Kind::Frame: w = makeFrame(def, parent); break;
    case Kind::Option: w = makeOption(def, parent); break;
    case Kind::Picture: w = makePicture(parent); break;
    case Kind::Line: w = makeLine(def, parent); break;
    case Kind::Shape: w = makeShape(def, parent); break;
    }
    PlaceControl(def, w);
    if (def.kind == Kind::Picture) {
        // Which picture it shows, for tools and tests to tell.
        w->setProperty("sansuPicture", def.text);
        const qreal ratio = w->devicePixelRatioF();
        static_cast<QLabel*>(w)->setPixmap(LoadPicture(def.text, (QSizeF(w->size()) * ratio).toSize(), ratio));
    }
    return w;
}

void PlaceControl(const ControlDef& def, QWidget* w)
{
    w->setObjectName(def.name);
    if (!def.spoken.isEmpty())
        SetReading(w, def.spoken);
    if (!def.spokenDetail.isEmpty())
        w->setAccessibleDescription(Spoken(def.spokenDetail));
    const FontDef& f = def.style.font;
    const QFont font =
        qobject_cast<QLineEdit*>(w) ? TextBoxFont(f.face, f.points, f.bold) : DesignFont(f.face, f.points, f.bold);
    w->setFont(font);
    if (def.kind != Kind::Line && def.kind != Kind::Shape && def.kind != Kind::Button
        && def.kind != Kind::Frame)
        applyPalette(w, def.style);
    w->setGeometry(TwipsRect(def.x, def.y, def.w, def.h));
    if (def.style.autoSize)
        w->adjustSize();

    if (auto* box = qobject_cast<QLineEdit*>(w)) {
        BoxFit fit(box, font);
        fit();
        QObject::connect(box, &QLineEdit::textChanged, box, std::move(fit));
    } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton o;
        o.initFrom(option);
        const int indicator = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &o, option)
            + option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &o, option);
        fitCaption(option, option->width() - indicator - 1);
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        fitCaption(button, button->width() - 4);
    }
}

void BuildControls(std::span<const ControlDef> defs, QWidget* parent)
{
    for (const ControlDef& def : defs)
        BuildControl(def, parent);
}

void SetLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    if (label->property(kAutoSize).toBool())
        label->adjustSize();
}

void CenterOnScreen(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void PaintBackground(QWidget* window, QRgb colour)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(colour));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

QImage ReadPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage ReadPicture(const QString& png)
{
    const qsizetype dot = png.lastIndexOf(QLatin1Char('.'));
    const QResource pixels(dot < 0 ? QString() : png.first(dot) + QStringLiteral(".pixels"));
    if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression)
        return ReadPng(png);
    // "SANSUPIX", the width and the height, then the rows, premultiplied.
    const auto* data = reinterpret_cast<const char*>(pixels.data());
    quint32 size[2] = {};
    const qint64 header = 8 + qint64(sizeof size);
    if (pixels.size() < header || std::memcmp(data, "SANSUPIX", 8) != 0)
        return ReadPng(png);
    std::memcpy(size, data + 8, sizeof size);
    const qint64 row = qint64(size[0]) * 4;
    if (size[0] == 0 || size[1] == 0 || size[0] > 16384 || size[1] > 16384 || pixels.size() != header + row * size[1])
        return ReadPng(png);
    const QSize pictureSize{int(size[0]), int(size[1])};
    QImage image(pictureSize, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), data + header + row * y, std::size_t(row));
    return image;
}

} // namespace sansu
