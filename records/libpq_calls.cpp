/*
 * Loads the libpq shared library at run time and fills one table of function pointers from it. The
 * work is done on the first call to LoadLibPq, and each later call gets the same outcome, the
 * table or null, so a failed load is not tried again while the program runs.
 */
#include "records/libpq_calls.h"

#include <QLibrary>

namespace sansu {
namespace {

// F is deduced from the field passed in, so the cast takes the type that libpq's own header
// declares. A name that is not found leaves the field null.
template <class F>
bool Resolve(QLibrary& library, F& function, const char* name)
{
    function = reinterpret_cast<F>(library.resolve(name));
    return function != nullptr;
}

} // namespace

const LibPq* LoadLibPq()
{
    // A static local is initialised once even when several threads arrive together; the others
    // wait for the result.
    static const LibPq* const loaded = []() -> const LibPq* {
        static QLibrary library(QStringLiteral("pq"), 5);
        static LibPq calls;
        if (!library.load())
            return nullptr;
        LibPq& c = calls;
        // The chain stops at the first missing name and leaves the later fields null, which is why
        // a partly filled table is not handed out.
        const bool all = Resolve(library, c.conninfoParse, "PQconninfoParse")
                      && Resolve(library, c.conninfoFree, "PQconninfoFree") && Resolve(library, c.freemem, "PQfreemem")
                      && Resolve(library, c.status, "PQstatus") && Resolve(library, c.connectStart, "PQconnectStart")
                      && Resolve(library, c.connectPoll, "PQconnectPoll") && Resolve(library, c.socket, "PQsocket")
                      && Resolve(library, c.errorMessage, "PQerrorMessage")
                      && Resolve(library, c.setnonblocking, "PQsetnonblocking")
                      && Resolve(library, c.setNoticeProcessor, "PQsetNoticeProcessor")
                      && Resolve(library, c.sendQueryParams, "PQsendQueryParams")
                      && Resolve(library, c.flush, "PQflush") && Resolve(library, c.consumeInput, "PQconsumeInput")
                      && Resolve(library, c.isBusy, "PQisBusy") && Resolve(library, c.getResult, "PQgetResult")
                      && Resolve(library, c.resultStatus, "PQresultStatus")
                      && Resolve(library, c.resultErrorField, "PQresultErrorField")
                      && Resolve(library, c.ntuples, "PQntuples")
                      && Resolve(library, c.nfields, "PQnfields") && Resolve(library, c.getvalue, "PQgetvalue")
                      && Resolve(library, c.clear, "PQclear") && Resolve(library, c.finish, "PQfinish")
                      && Resolve(library, c.getCancel, "PQgetCancel") && Resolve(library, c.cancel, "PQcancel")
                      && Resolve(library, c.freeCancel, "PQfreeCancel");
        return all ? &calls : nullptr;
    }();
    return loaded;
}

} // namespace sansu
