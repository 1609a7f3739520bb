/*
 * Reads a whole text file, checks its size and encoding, then takes one name from each line that
 * is not blank. The first fault sets `error` and returns an empty list, so a partly read class
 * never reaches the caller. Success leaves `error` untouched, so it must be empty beforehand.
 */
#include "shell/worksheet_names.h"

#include <QFile>
#include <QStringDecoder>

namespace sansu {
namespace {

// A file of names for a class is a few kilobytes; anything past this is not one.
constexpr qint64 kLargestFile = 1 << 20;

bool Unseen(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

} // namespace

QStringList ReadPupilNames(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the names file %1: %2").arg(path, file.errorString());
        return {};
    }
    // Asking for one byte past the limit tells a file of exactly 1 MiB, which passes, from a
    // larger one.
    const QByteArray bytes = file.read(kLargestFile + 1);
    if (bytes.size() > kLargestFile) {
        *error = QStringLiteral("the names file %1 is larger than a class's names can be").arg(path);
        return {};
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding happens in this conversion to QString, so it has to come before hasError() is
    // asked.
    QString text = utf8(bytes);
    if (utf8.hasError()) {
        *error = QStringLiteral("the names file %1 is not UTF-8 text").arg(path);
        return {};
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList names;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        // Trimming came first: a tab at the end of a line is dropped, one inside a name is
        // refused.
        for (const QChar c : line) {
            if (Unseen(c)) {
                *error = QStringLiteral("line %1 of %2 has a control character (U+%3) in its name")
                             .arg(i + 1)
                             .arg(path)
                             .arg(c.unicode(), 4, 16, QLatin1Char('0'));
                return {};
            }
        }
        // Counted in UTF-16 units, so a character beyond U+FFFF takes two of the 100.
        if (line.size() > kLongestPupilName) {
            *error = QStringLiteral("line %1 of %2 is longer than a name (%3 characters at most)")
                         .arg(i + 1)
                         .arg(path)
                         .arg(kLongestPupilName);
            return {};
        }
        names << line;
    }
    if (names.isEmpty())
        *error = QStringLiteral("the names file %1 holds no name").arg(path);
    return names;
}

} // namespace sansu
