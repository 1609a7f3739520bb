# cmake -DHASH_TOOL=... -DSOURCE=... -DBINARY=... -DGENERATOR=... -DCOMPILER=...
#       [-DLAUNCHER=...] -P run_check.cmake
# An awkward password (characters that trip up quoting, escapes, CMake's
# variables and string literals) is hashed with the build's sansu_login_hash,
# the sign-in check is built with only that hash and run, and neither the
# password nor a plain hash of it may stand in the cache the build leaves.
# A password given to the build in the clear is refused and not kept.
function(fail what)
  message(FATAL_ERROR "FAILED: ${what}")
endfunction()

set(password [=[)sansu" )" \" \n ; ${HOME} @hash@ $argon2id$ ひみつ]=])
file(MAKE_DIRECTORY ${BINARY})
set(password_file ${BINARY}/password.txt)
file(WRITE ${password_file} "${password}")
string(SHA256 password_sha256 "${password}")

execute_process(COMMAND ${HASH_TOOL} INPUT_FILE ${password_file}
                OUTPUT_VARIABLE hash OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT hash MATCHES "^\\$argon2id\\$")
  fail("sansu_login_hash made an Argon2id hash (status ${status}: '${hash}')")
endif()

set(options -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=${COMPILER})
if(LAUNCHER)
  list(APPEND options -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
set(build ${BINARY}/build)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${build} ${options} "-DSANSU_LOGIN_PASSWORD_HASH=${hash}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  fail("the check configures with the hash")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  fail("the check builds")
endif()
execute_process(COMMAND ${build}/login_password_check ${password_file} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  fail("the check built with the hash accepts exactly the password and holds no plain form of it")
endif()

# What the build keeps: the hash, and nothing the password can be read from fast.
file(READ ${build}/CMakeCache.txt cache)
string(TOUPPER "${password_sha256}" password_sha256_upper)
foreach(plain "${password}" "ひみつ" "${password_sha256}" "${password_sha256_upper}")
  string(FIND "${cache}" "${plain}" at)
  if(NOT at EQUAL -1)
    fail("the build's cache holds the password or its SHA-256 ('${plain}')")
  endif()
endforeach()
string(FIND "${cache}" "${hash}" at)
if(at EQUAL -1)
  fail("the build's cache holds the hash it was given")
endif()

# The setting of earlier builds, a password in the clear, is refused, and
# the cache it was given to keeps nothing of it.
set(clear ${BINARY}/clear)
file(REMOVE_RECURSE ${clear})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${clear} ${options} "-DSANSU_LOGIN_PASSWORD=ひみつ"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE said)
if(status EQUAL 0 OR NOT said MATCHES "SANSU_LOGIN_PASSWORD_HASH")
  fail("a password given in the clear is refused, with the way to give its hash")
endif()
if(EXISTS ${clear}/CMakeCache.txt)
  file(READ ${clear}/CMakeCache.txt cache)
  string(FIND "${cache}" "ひみつ" at)
  if(NOT at EQUAL -1)
    fail("the cache of a refused configuration keeps the password given in the clear")
  endif()
endif()
message(STATUS "the password's Argon2id hash alone reaches the build")
