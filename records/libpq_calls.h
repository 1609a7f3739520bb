#pragma once

#include <libpq-fe.h>

namespace sansu {

// The libpq functions the records use, looked up when a school server is
// first named: the program itself does not link libpq (and with it the TLS
// and Kerberos libraries), so a program without a server never loads them.
// Null when libpq cannot be loaded.
struct LibPq {
    decltype(&PQconninfoParse) conninfoParse = nullptr;
    decltype(&PQconninfoFree) conninfoFree = nullptr;
    decltype(&PQfreemem) freemem = nullptr;
    decltype(&PQstatus) status = nullptr;
    // The store's own connection, which never waits without a deadline.
    decltype(&PQconnectStart) connectStart = nullptr;
    decltype(&PQconnectPoll) connectPoll = nullptr;
    decltype(&PQsocket) socket = nullptr;
    decltype(&PQerrorMessage) errorMessage = nullptr;
    decltype(&PQsetnonblocking) setnonblocking = nullptr;
    decltype(&PQsetNoticeProcessor) setNoticeProcessor = nullptr;
    decltype(&PQsendQueryParams) sendQueryParams = nullptr;
    decltype(&PQflush) flush = nullptr;
    decltype(&PQconsumeInput) consumeInput = nullptr;
    decltype(&PQisBusy) isBusy = nullptr;
    decltype(&PQgetResult) getResult = nullptr;
    decltype(&PQresultStatus) resultStatus = nullptr;
    decltype(&PQresultErrorField) resultErrorField = nullptr;
    decltype(&PQntuples) ntuples = nullptr;
    decltype(&PQnfields) nfields = nullptr;
    decltype(&PQgetvalue) getvalue = nullptr;
    decltype(&PQclear) clear = nullptr;
    decltype(&PQfinish) finish = nullptr;
    decltype(&PQgetCancel) getCancel = nullptr;
    decltype(&PQcancel) cancel = nullptr;
    decltype(&PQfreeCancel) freeCancel = nullptr;
};
const LibPq* LoadLibPq();

} // namespace sansu
