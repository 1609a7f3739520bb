#pragma once

#include <QString>
#include <utility>

namespace sansu {

// Where a school's records server is named: the libpq connection string in
// SANSU_RECORDS_DATABASE, or else under [records] database= in the
// system-wide settings file (/etc/xdg/sansu6.conf). Empty when neither names
// one: the records stay in a file on this machine.
QString RecordsServerSetting();

// The teacher's connection to the school's server, a setting of its own:
// the libpq connection string in SANSU_TEACHER_DATABASE, or else under
// [teacher] database= in the system-wide settings file. Its login is a
// teacher's (a member of sansu_teacher), which reads every class; its
// password, like the classroom's, comes only from libpq's password file
// of the teacher's account. Empty when neither names one.
QString TeacherServerSetting();

// The connection string, checked and turned into the connect options that
// Qt's PostgreSQL driver hands to libpq, and that the store's own
// connection gives libpq as they are.
struct ServerOptions {
    QString options; // keyword='value' pairs (QSqlDatabase::setConnectOptions); empty when refused
    QString refusal; // why the string cannot be used (English, for a log); empty when it can
    QString shown;   // the server as a log may name it (host and database only)
    int connectTimeoutMs = 0; // how long making a connection may take, all hosts together
};

// The program's own bound on making a connection, in seconds: used when
// neither the setting (connect_timeout) nor the environment
// (PGCONNECT_TIMEOUT) names one, or when they name 0 (which to libpq means
// waiting for ever).
inline constexpr int kConnectTimeoutSeconds = 5;

// Added where the setting does not name them: TCP keepalives, so that a
// connection whose other end is gone is found out while it is idle, and a
// bound on data the other end does not acknowledge (milliseconds).
inline constexpr std::pair<const char*, const char*> kAddedOptions[] = {
    {"keepalives", "1"},       {"keepalives_idle", "10"},     {"keepalives_interval", "5"},
    {"keepalives_count", "3"}, {"tcp_user_timeout", "10000"},
};

// Qt's driver builds its own connection string: it joins host, database,
// user, password and port, then appends the connect options with every ';'
// made a blank, and hands the text to libpq, which takes no URI there. So the
// setting (keyword=value pairs or a postgresql:// URI) is parsed by libpq
// itself, and every keyword is written back as keyword='value' with quotes
// and backslashes escaped: each value reaches libpq unaltered (with
// connect_timeout written out, and the options above added). Refused: a
// string libpq cannot parse (said by position, never in libpq's words, which
// quote the string), a value with ';' (the driver would change it), and any
// password, in the string or in PGPASSWORD (passwords come only from libpq's
// password file, so that none is kept in a settings file, a command line or
// an environment).
// `settingName` names the setting in a refusal.
ServerOptions ServerConnectOptions(const QString& connectionString,
                                   const QString& settingName = QStringLiteral("the records server setting"));

} // namespace sansu
