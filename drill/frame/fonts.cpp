#include "frame/fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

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

// The program's own copies of its three faces, holding only the characters
// its texts are written with: where the package installs them, then a build
// tree's fonts/ beside the program or beside its tests' folder. Drawing from
// them maps a few hundred kilobytes of font file, not megabytes of the
// installed faces. Registered when the first font is made; a copy that is
// missing or unreadable leaves that face to the installed ones.
struct OwnFace {
    const char* file;
    QString* family;
};

QString ownFontFolder()
{
    if (qEnvironmentVariableIsSet("SANSU_INSTALLED_FONTS_ONLY"))
        return {};
    const QDir program(QCoreApplication::applicationDirPath());
    for (const char* folder : {SANSU_FONT_DIR_FROM_PROGRAM, "fonts", "../fonts"}) {
        const QString dir = QDir::cleanPath(program.filePath(QString::fromLatin1(folder)));
        if (QFileInfo::exists(dir + QStringLiteral("/sansu-gothic.ttf")))
            return dir;
    }
    return {};
}

QString registerOwnFace(const QString& folder, const char* file)
{
    if (folder.isEmpty())
        return {};
    const int id = QFontDatabase::addApplicationFont(folder + QLatin1Char('/') + QLatin1String(file));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.front();
}

struct InstalledFaces {
    QString gothic;
    QString mincho;
    QString boldMincho;
};

// Looked up once a process, when the first font is made; there is no font
// database before the application is. Asking fontconfig is dear (a
// millisecond), and the records window's module carries a copy of this code
// with statics of its own: the faces found are kept with the application,
// where the module's copy finds them.
InstalledFaces installedFaces()
{
    if (!QGuiApplication::instance())
        return {};
    static const InstalledFaces faces = [] {
        static const char* const kKept = "sansu.installedFaces";
        if (const QStringList kept = qApp->property(kKept).toStringList(); kept.size() == 3)
            return InstalledFaces{kept[0], kept[1], kept[2]};
        const QString folder = ownFontFolder();
        const QString ownGothic = registerOwnFace(folder, "sansu-gothic.ttf");
        const QString ownMincho = registerOwnFace(folder, "sansu-mincho.ttf");
        const QString ownSerif = registerOwnFace(folder, "sansu-serif-bold.otf");
        const InstalledFaces found{ownGothic.isEmpty() ? firstInstalled(gothicFaces()) : ownGothic,
                                   ownMincho.isEmpty() ? firstInstalled(minchoFaces()) : ownMincho,
                                   ownSerif.isEmpty() ? firstInstalled({kBoldMinchoFamily}) : ownSerif};
        qApp->setProperty(kKept, QStringList{found.gothic, found.mincho, found.boldMincho});
        return found;
    }();
    return faces;
}

} // namespace

QStringList DesignFaces() { return gothicFaces() + minchoFaces(); }

void InstallFontSubstitutions()
{
    // Without these, fontconfig silently falls back to a Latin sans face and
    // the Mincho labels come out Gothic.
    QFont::insertSubstitutions(kGothicFamily, gothicFaces());
    QFont::insertSubstitutions(kMinchoFamily, minchoFaces());
}

QFont DesignFont(Face face, double points, bool bold)
{
    const InstalledFaces installed = installedFaces();
    const bool gothic = face == Face::Gothic;
    QString family = gothic ? installed.gothic : installed.mincho;
    if (!gothic && bold && !installed.boldMincho.isEmpty()) {
        // The proportional IPA Mincho has no bold weight, and the renderer's
        // emboldened copy of it can come out with Gothic shapes once bold
        // Gothic of the same size has been drawn. A Mincho with a real bold
        // weight keeps bold Mincho text Mincho.
        family = installed.boldMincho;
    }
    // The installed face is asked for by its own name and alone: a font that
    // names more families, or one that is not installed, makes the toolkit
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
