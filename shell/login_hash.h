#pragma once

#include <string>
#include <string_view>

namespace sansu {

// A password kept as a memory-hard hash: Argon2id in libsodium's string form
// ("$argon2id$v=19$m=65536,t=2,p=1$<salt>$<hash>"), with a random salt of its
// own and the cost of a sign-in (64 MiB and two passes, a tenth of a second
// or so). Plain C++ on libsodium, so that every password of the program is
// hashed and checked alike. Neither function keeps a copy of the password.

// The hash of `password`, or an empty text when it cannot be made (no
// memory for it).
std::string HashPassword(std::string_view password);

// Whether `text` has the form of such a hash (what a build accepts as one).
bool IsPasswordHash(std::string_view text);

// Whether `password` is the one `hash` was made from; false for a `hash`
// that is not one.
bool PasswordMatches(const std::string& hash, std::string_view password);

} // namespace sansu
