#pragma once

#include <libpq-fe.h>

namespace sansu {

// The few libpq functions the records use beside Qt's driver, looked up when
// a school server is first named: the program itself does not link libpq
// (and with it the TLS and Kerberos libraries), so a program without a
// server never loads them. Null when libpq cannot be loaded.
struct LibPq {
    decltype(&PQconninfoParse) conninfoParse = nullptr;
    decltype(&PQconninfoFree) conninfoFree = nullptr;
    decltype(&PQfreemem) freemem = nullptr;
    decltype(&PQstatus) status = nullptr;
};
const LibPq* LoadLibPq();

} // namespace sansu
