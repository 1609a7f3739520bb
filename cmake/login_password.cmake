# The sign-in password goes into the program only as a salted SHA-256: a
# random salt, made once per build tree and kept in the cache, and the hash of
# the salt followed by the password's UTF-8 bytes. Both are written as hex
# digits, so any password builds, whatever characters it holds.
function(sansu_write_login_secret password header)
  if(NOT DEFINED CACHE{SANSU_LOGIN_SALT})
    string(RANDOM LENGTH 32 ALPHABET 0123456789abcdef salt)
    set(SANSU_LOGIN_SALT "${salt}" CACHE INTERNAL "Salt of the sign-in password's hash")
  endif()
  string(SHA256 hash "${SANSU_LOGIN_SALT}${password}")
  file(CONFIGURE OUTPUT "${header}" @ONLY CONTENT [=[
#pragma once

// Made at build time from the sign-in password; the password itself is not here.
namespace sansu {
inline constexpr char kLoginSalt[] = "@SANSU_LOGIN_SALT@";
inline constexpr char kLoginHash[] = "@hash@";
} // namespace sansu
]=])
endfunction()
