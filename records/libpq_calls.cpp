/*
 * Loads libpq at run time and resolves four of its functions into a table that lives as long as
 * the program.
 */
#include "records/libpq_calls.h"

#include <QLibrary>

namespace sansu {

const LibPq* LoadLibPq()
{
    // A static's initialiser runs once, even when several threads call together, so a failed load
    // is remembered and not tried again.
    static const LibPq* const loaded = []() -> const LibPq* {
        static QLibrary library(QStringLiteral("pq"), 5);
        static LibPq calls;
        if (!library.load())
            return nullptr;
        calls.conninfoParse = reinterpret_cast<decltype(calls.conninfoParse)>(library.resolve("PQconninfoParse"));
        calls.conninfoFree = reinterpret_cast<decltype(calls.conninfoFree)>(library.resolve("PQconninfoFree"));
        calls.freemem = reinterpret_cast<decltype(calls.freemem)>(library.resolve("PQfreemem"));
        calls.status = reinterpret_cast<decltype(calls.status)>(library.resolve("PQstatus"));
        if (!calls.conninfoParse || !calls.conninfoFree || !calls.freemem || !calls.status)
            return nullptr;
        return &calls;
    }();
    return loaded;
}

} // namespace sansu
