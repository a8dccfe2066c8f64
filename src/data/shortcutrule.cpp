/*
 * Decides whether a record may take a shortcut, and names the record that has it if not. The
 * checks that need no search for an owner come first: no shortcut, or the one the record already
 * stores.
 */
#include "data/shortcutrule.h"

#include "data/database.h"
#include "data/pathlist.h"

namespace {

bool keepsStoredShortcut(const QString &table, const ShortcutChoice &choice)
{
    if (choice.editedId == 0)
        return false;
    CppSQLite3Query stored =
        SharedDb().execQuery(QStringLiteral("SELECT SHORTCUT1, SHORTCUT2 FROM %1 WHERE ID = %2")
                                 .arg(table, QString::number(choice.editedId)));
    // A new or vanished record has nothing to keep. A NULL SHORTCUT2 reads as 0 here, matching the
    // IFNULL in the owner search.
    return !stored.eof() && stored.getIntField(0) == choice.key &&
           stored.getIntField(1) == choice.modifiers;
}

} // namespace

std::optional<QString> ShortcutChoiceFault(const QString &table, const ShortcutChoice &choice)
{
    if (choice.key == 0 || keepsStoredShortcut(table, choice))
        return std::nullopt;
    QString sql = QStringLiteral("SELECT MIN(ID) FROM %1 WHERE SHORTCUT1 = %2 AND "
                                 "IFNULL(SHORTCUT2, 0) = %3 AND ID <> %4")
                      .arg(table, QString::number(choice.key), QString::number(choice.modifiers),
                           QString::number(choice.editedId));
    // Kinds have separate keys: the same shortcut may serve one record of TYPE 1 and another of
    // TYPE 2.
    if (choice.kind != 0)
        sql += QStringLiteral(" AND TYPE = %1").arg(choice.kind);
    CppSQLite3Query owner = SharedDb().execQuery(sql);
    // MIN without GROUP BY yields one row even when nothing matches, so a free shortcut shows as
    // NULL and not as an empty result.
    if (owner.fieldIsNull(0))
        return std::nullopt;
    const int ownerId = owner.getIntField(0);
    // The identifier is already copied, so the statement can end before the path list is loaded.
    owner.finalize();
    const QString path = LoadPathList(table, QStringLiteral("DESCRIPTION")).text(ownerId);
    return QStringLiteral("The shortcut is already used by %1").arg(path);
}
