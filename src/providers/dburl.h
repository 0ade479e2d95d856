#pragma once
// Opening a database from a one-line URL, as a command line names it.
#include <QSqlDatabase>
#include <QString>

namespace vm20 {

// "sqlite:PATH" (also "sqlite://PATH"; "sqlite::memory:" for an in-memory
// database) or "postgresql://USER:PASSWORD@HOST:PORT/DATABASE" with the
// optional parameters "?connect_timeout=SECONDS&sslmode=MODE" (10 seconds by
// default; any other parameter is refused). Returns the open database under a
// connection name of its own. A file that does not exist is an error, never
// created. `readOnly` opens SQLite files read-only and PostgreSQL sessions
// with read-only transactions; PostgreSQL sessions always read backslashes in
// literals as plain characters.
// Raises ENDBInfoError for an unknown scheme or a database that cannot be
// opened (the connection is then removed again).
QSqlDatabase OpenDatabaseUrl(const QString &url, bool readOnly = false);

// Closes the database and removes its connection; `db` is left invalid.
void CloseDatabase(QSqlDatabase &db);

} // namespace vm20
