#pragma once
// A database the command opens from a URL ("sqlite:PATH" or
// "postgresql://USER:PASSWORD@HOST:PORT/DATABASE"), closed again when
// the command is done with it.
#include <QSqlDatabase>
#include <QString>

namespace vm20 {
class TNCustomDBStructure;
}

namespace vm20::cli {

class TDatabase
{
public:
    // Opens read-only: the command never changes a database.
    explicit TDatabase(const QString &url);
    ~TDatabase();
    TDatabase(const TDatabase &) = delete;
    TDatabase &operator=(const TDatabase &) = delete;

    QSqlDatabase &Get() { return FDatabase; }

private:
    QSqlDatabase FDatabase;
};

// The help text of the --db option, naming both URL forms.
QString DatabaseUrlHelp();

// Rebuilds `model` from what the database describes of itself: its tables,
// typed columns and the links of its foreign keys. The model keeps no tie to
// the database afterwards.
void ImportModel(TDatabase &database, TNCustomDBStructure &model);

} // namespace vm20::cli
