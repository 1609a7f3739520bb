#include "frame/fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <QVariant>

namespace sansu {
namespace {

// The proportional Japanese faces that stand in for the designed ones, best first.
const QStringList& gothicFaces()
{
    static const QStringList faces{QStringLiteral("IPAPGothic"),       QStringLiteral("IPAexGothic"),
                                   QStringLiteral("IPAGothic"),        QStringLiteral("Noto Sans CJK JP"),
                                   QStringLiteral("VL PGothic"),       QStringLiteral("TakaoPGothic")};
    return faces;
}

const QStringList& minchoFaces()
{
    static const QStringList faces{QStringLiteral("IPAPMincho"), QStringLiteral("IPAexMincho"),
                                   QStringLiteral("IPAMincho"), kBoldMinchoFamily, QStringLiteral("TakaoPMincho")};
    return faces;
}

QString firstInstalled(const QStringList& faces)
{
    for (const QString& f : faces)
        if (QFontDatabase::hasFamily(f) && QFontDatabase::writingSystems(f).contains(QFontDatabase::Japanese))
            return f;
    return {};
}

// Where the program's own copies of its faces are, if anywhere (see
// OwnFontFolder in fonts.h).
QString findOwnFontFolder()
{
    if (qEnvironmentVariableIsSet("SANSU_INSTALLED_FONTS_ONLY") || !QCoreApplication::instance())
        return {};
    const QDir program(QCoreApplication::applicationDirPath());
    for (const char* folder : {SANSU_FONT_DIR_FROM_PROGRAM, "fonts", "../fonts"}) {
        const QString dir = QDir::cleanPath(program.filePath(QString::fromLatin1(folder)));
        if (QFileInfo::exists(dir + QLatin1Char('/') + QLatin1String(kOwnFaceFiles[0])))
            return dir;
    }
    return {};
}

// Registers one copy with the toolkit; its family, or nothing when the file
// cannot be read as a font.
QString registerOwnFace(const QString& folder, const char* file)
{
    if (folder.isEmpty())
        return {};
    const int id = QFontDatabase::addApplicationFont(folder + QLatin1Char('/') + QLatin1String(file));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.front();
}

enum class Kind { Gothic, Mincho, BoldMincho };

QString lookUpFace(Kind kind)
{
    const int i = static_cast<int>(kind);
    const char* const kept[] = {"sansu.face.gothic", "sansu.face.mincho", "sansu.face.boldMincho"};
    if (const QVariant face = qApp->property(kept[i]); face.isValid())
        return face.toString();
    QString face = registerOwnFace(OwnFontFolder(), kOwnFaceFiles[i]);
    if (face.isEmpty())
        face = firstInstalled(kind == Kind::Gothic   ? gothicFaces()
                              : kind == Kind::Mincho ? minchoFaces()
                                                     : QStringList{kBoldMinchoFamily});
    qApp->setProperty(kept[i], face);
    return face;
}

// The face of each kind the windows are drawn in: the program's own copy
// where it has one, else the best installed face (a copy that is missing or
// cannot be read leaves its kind to the installed faces). Looked up once a
// process, when the first font of the kind is made (the splash draws Gothic
// only); there is no font database before the application is. Asking
// fontconfig is dear (a millisecond), and the records window's module
// carries a copy of this code with statics of its own: the faces found are
// kept with the application, where the module's copy finds them.
template <Kind kind>
QString faceDrawnIn()
{
    if (!QGuiApplication::instance())
        return {};
    static const QString face = lookUpFace(kind);
    return face;
}

} // namespace

QString OwnFontFolder()
{
    static const QString folder = findOwnFontFolder();
    return folder;
}

QStringList DesignFaces()
{
    return QStringList{kOwnGothicFamily, kOwnMinchoFamily, kOwnSerifFamily} + gothicFaces() + minchoFaces();
}

void InstallFontSubstitutions()
{
    // Without these, fontconfig silently falls back to a Latin sans face and
    // the Mincho labels come out Gothic.
    QFont::insertSubstitutions(kGothicFamily, QStringList{kOwnGothicFamily} + gothicFaces());
    QFont::insertSubstitutions(kMinchoFamily, QStringList{kOwnMinchoFamily} + minchoFaces());
}

QFont DesignFont(Face face, double points, bool bold)
{
    const bool gothic = face == Face::Gothic;
    // The proportional IPA Mincho has no bold weight, and the renderer's
    // emboldened copy of it can come out with Gothic shapes once bold Gothic
    // of the same size has been drawn. A Mincho with a real bold weight keeps
    // bold Mincho text Mincho.
    QString family = gothic ? faceDrawnIn<Kind::Gothic>() : bold ? faceDrawnIn<Kind::BoldMincho>() : QString();
    if (!gothic && family.isEmpty())
        family = faceDrawnIn<Kind::Mincho>();
    // The face is asked for by its own name and alone: a font that
    // names more families, or one that is not there, makes the toolkit
    // ask fontconfig for the fallback fonts of every size and weight drawn,
    // the dearest part of drawing a window's text the first time. A character
    // the face lacks is still looked up in other fonts, when it is drawn.
    QFont font(family.isEmpty() ? (gothic ? kGothicFamily : kMinchoFamily) : family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleHint(gothic ? QFont::SansSerif : QFont::Serif);
    return font;
}

bool UnshapedTextBoxes(Face face) { return face == Face::Gothic; }

QFont TextBoxFont(Face face, double points, bool bold)
{
    // A text box lays its text out on every change, a hundred at once when a
    // board is graded, and shaping it (HarfBuzz) was most of that. The Gothic
    // faces draw numbers and kana in the same glyphs at the same places
    // without it (IPAexGothic, when it stands in, kerns a few pairs of Latin
    // letters only when shaped); the bold Mincho face moves a point or comma
    // nearer a minus sign when shaped, so its boxes keep shaping. The fonts a
    // box's text is fitted with are made from this one and keep it.
    QFont font = DesignFont(face, points, bold);
    if (UnshapedTextBoxes(face))
        font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace sansu
