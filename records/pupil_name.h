#pragma once

#include <QString>

namespace sansu {

// The name a pupil typed at sign-in, as it is kept: without the characters
// that show nothing (control characters, the format characters that steer
// bidirectional text or join and part characters unseen, and unpaired
// surrogates, which no database keeps in text), then trimmed. Such a
// character could turn a heading round, make a second pupil who looks like
// the first, or send escape sequences to a teacher's terminal; without them
// the pupil sees the name they typed.
QString PupilName(const QString& typed);

// The form of a name that sheets are kept and found under: PupilName in
// Unicode NFKC, trimmed again, so that half- and full-width spellings (ﾀﾛｳ,
// タロウ; Ａ, A) are one pupil.
QString PupilKey(const QString& typed);

// How a pupil is shown: the name (without what PupilName leaves out, for a
// name kept before it did), or "（なまえなし）" for a pupil without one.
QString PupilShown(const QString& name);

} // namespace sansu
