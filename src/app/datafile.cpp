#include "app/datafile.h"

#include "app/workspace.h"
#include "data/appvalues.h"
#include "data/database.h"
#include "data/schema.h"

void OpenDataFile(const QString &path)
{
    CppSQLite3DB &db = SharedDb();
    try {
        db.close();
        db.open(path);
        EnsureSchema(db);
    } catch (const CppSQLite3Exception &) {
        db.close();
        // Forms keep working on the previous file rather than on a closed connection.
        const QString previous = App().currentDataFile;
        if (!previous.isEmpty() && previous != path) {
            try {
                db.open(previous);
            } catch (const CppSQLite3Exception &) {
                db.close();
            }
        }
        throw;
    }
    Workspace::setValue(QStringLiteral("NombreBase"), path);
    App().currentDataFile = path;
}
