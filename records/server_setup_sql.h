#pragma once

#include <QString>

namespace sansu {

// The set-up of a school's server as SQL for psql (sansu6
// --server-setup-sql prints it; the package installs it as
// /usr/share/sansu6/server-setup.sql): in one transaction, the tables as
// the schema's steps make them on PostgreSQL, the version they are at, the
// two group roles when they are missing, their grants and the functions a
// classroom's login works through (server_access.h). For a database that
// holds no records yet: made from the same steps the program takes, so
// that a server set up either way is the same.
QString ServerSetupSql();

} // namespace sansu
