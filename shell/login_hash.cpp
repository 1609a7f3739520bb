#include "shell/login_hash.h"

#include <regex>
#include <sodium.h>

namespace sansu {
namespace {

bool SodiumReady() { return sodium_init() >= 0; }

// An empty view may point nowhere; libsodium asks for a pointer all the same.
const char* Bytes(std::string_view text) { return text.empty() ? "" : text.data(); }

} // namespace

std::string HashPassword(std::string_view password)
{
    char hash[crypto_pwhash_STRBYTES];
    if (!SodiumReady()
        || crypto_pwhash_str_alg(hash, Bytes(password), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                 crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13)
               != 0)
        return {};
    return hash;
}

bool IsPasswordHash(std::string_view text)
{
    // The same form cmake/login_password.cmake asks of a hash given to the build.
    static const std::regex form(R"(\$argon2id\$v=19\$m=[0-9]+,t=[0-9]+,p=1\$[A-Za-z0-9+/]+\$[A-Za-z0-9+/]+)");
    return std::regex_match(text.begin(), text.end(), form);
}

bool PasswordMatches(const std::string& hash, std::string_view password)
{
    return SodiumReady() && IsPasswordHash(hash)
        && crypto_pwhash_str_verify(hash.c_str(), Bytes(password), password.size()) == 0;
}

} // namespace sansu
