#include "worksheets/worksheet_pictures.h"

#include "frame/fonts.h"
#include "ratio_geometry/geometry_figures.h"
#include "ratio_geometry/story_scene.h"

#include <QFont>
#include <QPainter>
#include <cmath>
#include <vector>

namespace sansu {
namespace {

// The figures' titles, where the window shows them (in twips), above each figure.
struct Titled {
    QPoint at;
    const char16_t* text;
};
const Titled kFigureTitles[] = {{{240, 720}, u"図形－１"},
                                {{3240, 720}, u"図形－２"},
                                {{5400, 720}, u"図形－３"},
                                {{1080, 3120}, u"図形－４"},
                                {{3240, 3120}, u"図形－５"}};

// Letters on paper are 12 points at the least, whatever the picture's size.
constexpr double kLetterPoints = 12;

// Paints shapes given in twips, the part `from` of the window, into `to` (in
// the painter's units, a tenth of a point): lines and outlines in black, no
// fills but white ones, letters in the program's Gothic.
void PaintShapes(QPainter& painter, const QRectF& to, const QRect& from, const std::vector<DrawShape>& shapes,
                 const std::vector<Titled>& titles)
{
    const double scale = to.width() / from.width(); // units to the twip
    const double pointsPerTwip = scale / 10.0;
    painter.translate(to.topLeft());
    painter.scale(scale, scale);
    painter.translate(-from.topLeft());
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen pen(Qt::black, 1.0 / pointsPerTwip); // a point wide
    QFont letters = DesignFont(Face::Gothic, kLetterPoints, true);
    letters.setPixelSize(static_cast<int>(std::ceil(kLetterPoints / pointsPerTwip)));
    letters.setHintingPreference(QFont::PreferNoHinting);
    for (const DrawShape& shape : shapes) {
        painter.setPen(pen);
        painter.setBrush(shape.fill && *shape.fill == rgb::white ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
        switch (shape.kind) {
        case DrawShape::Kind::Lines:
            painter.drawPolyline(shape.points.data(), static_cast<int>(shape.points.size()));
            break;
        case DrawShape::Kind::Box: painter.drawRect(shape.box); break;
        case DrawShape::Kind::Oval: painter.drawEllipse(shape.box); break;
        case DrawShape::Kind::Caption:
            painter.setFont(letters);
            painter.drawText(QPointF(shape.box.topLeft()) + QPointF(0, letters.pixelSize()), shape.text);
            break;
        }
    }
    painter.setFont(letters);
    for (const Titled& t : titles)
        painter.drawText(QPointF(t.at) + QPointF(0, letters.pixelSize()), QString::fromUtf16(t.text));
}

WorksheetPicture Picture(QRect from, std::vector<DrawShape> shapes, std::vector<Titled> titles, double pointsWide)
{
    const double pointsHigh = pointsWide * from.height() / from.width();
    return {.paint = [from, shapes = std::move(shapes), titles = std::move(titles)](QPainter& painter,
                                                                                    const QRectF& to) {
                PaintShapes(painter, to, from, shapes, titles);
            },
            .size = {pointsWide, pointsHigh}};
}

} // namespace

WorksheetPicture WorksheetPictureOf(std::u16string_view form)
{
    if (form == u"Form12") {
        const auto figures = GeometryFigures();
        // The figures at two thirds of their size on screen, beside each other as there.
        return Picture({0, 700, 7100, 4000}, {figures.begin(), figures.end()},
                       {std::begin(kFigureTitles), std::end(kFigureTitles)}, 7100 / 20.0 * 0.85);
    }
    if (form == u"Form13") {
        std::vector<DrawShape> scene(StoryScenery().begin(), StoryScenery().end());
        for (const StoryActor& actor : StoryActors())
            scene.push_back(actor.shape);
        return Picture({200, 3000, 8600, 3200}, std::move(scene), {}, 8600 / 20.0 * 0.5);
    }
    return {};
}

} // namespace sansu
