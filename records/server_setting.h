#pragma once

#include <QString>

namespace sansu {

// Where a school's records server is named: the libpq connection string in
// SANSU_RECORDS_DATABASE, or else under [records] database= in the
// system-wide settings file (/etc/xdg/sansu6.conf). Empty when neither names
// one: the records stay in a file on this machine.
QString RecordsServerSetting();

// The connection string, checked and turned into the connect options that
// Qt's PostgreSQL driver hands to libpq.
struct ServerOptions {
    QString options; // for QSqlDatabase::setConnectOptions; empty when refused
    QString refusal; // why the string cannot be used (English, for a log); empty when it can
    QString shown;   // the server as a log may name it (host and database only)
};

// Seconds libpq waits for a server to answer when neither the setting
// (connect_timeout) nor the environment (PGCONNECT_TIMEOUT) says.
inline constexpr int kConnectTimeoutSeconds = 10;

// Qt's driver builds its own connection string: it joins host, database,
// user, password and port, then appends the connect options with every ';'
// made a blank, and hands the text to libpq, which takes no URI there. So the
// setting (keyword=value pairs or a postgresql:// URI) is parsed by libpq
// itself, and every keyword is written back as keyword='value' with quotes
// and backslashes escaped: each value reaches libpq unaltered (with
// connect_timeout added when nothing names one). Refused: a
// string libpq cannot parse, a value with ';' (the driver would change it),
// and any password (passwords come only from libpq's password file, so that
// none is kept in a settings file, a command line or an environment).
ServerOptions ServerConnectOptions(const QString& connectionString);

} // namespace sansu
