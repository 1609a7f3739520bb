#pragma once

#include <QString>

namespace sansu {

// The name a pupil typed at sign-in, trimmed. A NUL character, which no
// database keeps in text, is left out.
QString PupilName(const QString& typed);

// The form of a name that sheets are kept and found under: trimmed and in
// Unicode NFKC, so that half- and full-width spellings (ﾀﾛｳ, タロウ; Ａ, A)
// are one pupil.
QString PupilKey(const QString& typed);

// How a pupil is shown: the name, or "（なまえなし）" for a pupil without one.
QString PupilShown(const QString& name);

} // namespace sansu
