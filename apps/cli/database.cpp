#include "database.h"

#include "model/dbstructure.h"
#include "providers/dburl.h"
#include "providers/sqldbinfo.h"
#include "support/exception.h"

#include <QSqlError>
#include <QSqlQuery>

namespace vm20::cli {

TDatabase::TDatabase(const QString &url) : FDatabase(OpenDatabaseUrl(url, true))
{
    // SQLite opens any file and only complains at the first statement; ask
    // now, so that a file that is no database is not taken for an empty one.
    if (FDatabase.driverName() == QLatin1String("QSQLITE")) {
        QSqlQuery probe(FDatabase);
        if (!probe.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"))) {
            const QString message = probe.lastError().databaseText();
            probe = QSqlQuery();
            CloseDatabase(FDatabase);
            throw Exception(QStringLiteral("Can not read database \"%1\": %2").arg(url, message));
        }
    }
}

TDatabase::~TDatabase()
{
    CloseDatabase(FDatabase);
}

QString DatabaseUrlHelp()
{
    return QStringLiteral("The database: sqlite:PATH, or "
                          "postgresql://USER:PASSWORD@HOST:PORT/DATABASE with the optional "
                          "parameters ?connect_timeout=SECONDS (10 by default)&sslmode=MODE.");
}

void ImportModel(TDatabase &database, TNCustomDBStructure &model)
{
    TNSqlDBInfo info(database.Get());
    model.SetDatabaseInfo(&info);
    try {
        model.RetriveDataModelInfo();
    } catch (...) {
        model.SetDatabaseInfo(nullptr);
        throw;
    }
    model.SetDatabaseInfo(nullptr);
}

} // namespace vm20::cli
