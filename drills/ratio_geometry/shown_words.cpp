/*
 * Joins a problem's shown pieces, testing the text built so far so that skipped pieces leave no
 * leading blank.
 */
#include "ratio_geometry/shown_words.h"

#include "sheet/sheet.h"

namespace sansu {

QString ShownWords(const Problem& problem)
{
    std::u16string text;
    for (const Piece& piece : problem.pieces) {
        if (piece.unseen)
            continue;
        if (!text.empty() && !piece.joined)
            text += u' ';
        text += piece.text;
    }
    return QString::fromStdU16String(text);
}

} // namespace sansu
