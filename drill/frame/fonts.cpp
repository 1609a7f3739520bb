#include "frame/fonts.h"

#include "frame/loadable_file.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <initializer_list>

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
// OwnFontFolder in fonts.h). The program's folder is read from the process
// itself, since the fonts are looked for before the application exists. A
// build tree's program looks only inside the tree, and a folder is taken
// only when no other user could have written its faces or can replace them
// (a font file is read by code that trusts it).
QString findOwnFontFolder()
{
    if (qEnvironmentVariableIsSet("SANSU_INSTALLED_FONTS_ONLY"))
        return {};
    const QDir program = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).dir();
    const std::initializer_list<const char*> installed{SANSU_FONT_DIR_FROM_PROGRAM};
    const std::initializer_list<const char*> buildTree{"fonts", "../fonts"};
    for (const char* folder :
         IsInstalledProgramFolder(QFile::encodeName(program.path()).toStdString()) ? installed : buildTree) {
        // The folder with every link followed, and faces that are no links:
        // the files checked are the files read.
        const QString dir = QFileInfo(program.filePath(QString::fromLatin1(folder))).canonicalFilePath();
        if (dir.isEmpty() || !QFileInfo::exists(dir + QLatin1Char('/') + QLatin1String(kOwnFaceFiles[0])))
            continue;
        std::string refusal;
        for (const char* file : kOwnFaceFiles) {
            const std::string path = QFile::encodeName(dir + QLatin1Char('/') + QLatin1String(file)).toStdString();
            const LoadableFile face = CheckLoadable(path);
            if (refusal.empty())
                refusal = !face.refusal.empty() ? face.refusal : face.path != path ? path + " is a link" : std::string();
        }
        if (refusal.empty())
            return dir;
        std::fprintf(stderr, "sansu6: the program's own faces in %s are not used: %s\n",
                     QFile::encodeName(dir).constData(), refusal.c_str());
    }
    return {};
}

// One of the program's own faces: offered already when start-up gave the
// copies to fontconfig with the rest of its configuration (ReadFontConfiguration),
// else registered with the toolkit now. Its family, or nothing when there is
// no copy or it cannot be read as a font.
QString ownFace(const QString& folder, const QString& family, const char* file)
{
    if (folder.isEmpty())
        return {};
    if (QFontDatabase::hasFamily(family))
        return family;
    const int id = QFontDatabase::addApplicationFont(folder + QLatin1Char('/') + QLatin1String(file));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.front();
}

struct FacesDrawnIn {
    QString gothic;
    QString mincho;
    QString boldMincho;
};

// The faces the windows are drawn in: the program's own copies where it has
// them, else the best installed face of each (a copy that is missing or
// cannot be read leaves its face to the installed ones). Looked up once a
// process, when the first font is made; there is no font database before
// the application is. The three are registered together: registering a font
// with the toolkit drops every font it has loaded so far. Asking fontconfig
// is dear (a millisecond), and the records window's module carries a copy of
// this code with statics of its own: the faces found are kept with the
// application, where the module's copy finds them.
FacesDrawnIn facesDrawnIn()
{
    if (!QGuiApplication::instance())
        return {};
    static const FacesDrawnIn faces = [] {
        static const char* const kKept = "sansu.facesDrawnIn";
        if (const QStringList kept = qApp->property(kKept).toStringList(); kept.size() == 3)
            return FacesDrawnIn{kept[0], kept[1], kept[2]};
        const QString folder = OwnFontFolder();
        const QString gothic = ownFace(folder, kOwnGothicFamily, kOwnFaceFiles[0]);
        const QString mincho = ownFace(folder, kOwnMinchoFamily, kOwnFaceFiles[1]);
        const QString serif = ownFace(folder, kOwnSerifFamily, kOwnFaceFiles[2]);
        const FacesDrawnIn found{gothic.isEmpty() ? firstInstalled(gothicFaces()) : gothic,
                                 mincho.isEmpty() ? firstInstalled(minchoFaces()) : mincho,
                                 serif.isEmpty() ? firstInstalled({kBoldMinchoFamily}) : serif};
        qApp->setProperty(kKept, QStringList{found.gothic, found.mincho, found.boldMincho});
        return found;
    }();
    return faces;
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
    const FacesDrawnIn drawnIn = facesDrawnIn();
    const bool gothic = face == Face::Gothic;
    QString family = gothic ? drawnIn.gothic : drawnIn.mincho;
    if (!gothic && bold && !drawnIn.boldMincho.isEmpty()) {
        // The proportional IPA Mincho has no bold weight, and the renderer's
        // emboldened copy of it can come out with Gothic shapes once bold
        // Gothic of the same size has been drawn. A Mincho with a real bold
        // weight keeps bold Mincho text Mincho.
        family = drawnIn.boldMincho;
    }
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
