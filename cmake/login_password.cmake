# The sign-in password reaches the build only as a memory-hard hash (Argon2id
# in libsodium's string form), made by the program sansu_login_hash of a
# build tree: the password itself is never given to CMake, so it stands
# neither in the cache nor in the program.
set(SANSU_LOGIN_PASSWORD_HASH "" CACHE STRING
    "Argon2id hash (from sansu_login_hash) of the password the sign-in dialog accepts; empty for none")
set(SANSU_LOGIN_HASH_FORM [=[^\$argon2id\$v=19\$m=[0-9]+,t=[0-9]+,p=1\$[A-Za-z0-9+/]+\$[A-Za-z0-9+/]+$]=])

# Refuses a password given in the clear (the setting of earlier builds),
# removing it from the cache, and a hash of another form.
function(sansu_check_login_settings)
  if(DEFINED CACHE{SANSU_LOGIN_PASSWORD} OR DEFINED SANSU_LOGIN_PASSWORD)
    set(clear_password "${SANSU_LOGIN_PASSWORD}")
    unset(SANSU_LOGIN_PASSWORD CACHE)
    unset(SANSU_LOGIN_PASSWORD PARENT_SCOPE)
  endif()
  # An empty one, as earlier build trees keep, is the default and no secret.
  if(NOT "${clear_password}" STREQUAL "")
    message(FATAL_ERROR "SANSU_LOGIN_PASSWORD is not read: a password in the clear would be kept in "
      "CMakeCache.txt. Give its hash instead: build the target sansu_login_hash, run it (it asks for "
      "the password), and pass what it prints as -DSANSU_LOGIN_PASSWORD_HASH='...' (README, Build settings).")
  endif()
  # Earlier builds kept a salt here for a hash that is no longer made.
  unset(SANSU_LOGIN_SALT CACHE)
  if(NOT SANSU_LOGIN_PASSWORD_HASH STREQUAL "" AND NOT SANSU_LOGIN_PASSWORD_HASH MATCHES "${SANSU_LOGIN_HASH_FORM}")
    message(FATAL_ERROR "SANSU_LOGIN_PASSWORD_HASH is not a hash made by sansu_login_hash "
      "(\$argon2id\$v=19\$m=...,t=...,p=1\$salt\$hash)")
  endif()
endfunction()

# Writes the header that gives the program the hash (empty: no password set).
# Only the characters of the form above reach the C++ string.
function(sansu_write_login_secret hash header)
  file(CONFIGURE OUTPUT "${header}" @ONLY CONTENT [=[
#pragma once

// Made at build time from the sign-in password's hash; the password itself is not here.
namespace sansu {
inline constexpr char kLoginHash[] = "@hash@";
} // namespace sansu
]=])
endfunction()
