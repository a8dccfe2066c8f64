/*
 * Checks the code that reads and changes parent-child tables: paths, lookup lists, trees,
 * descendant tests, branch deletion and the shortcut table. Tests write rows in a short notation,
 * turn them into INSERT statements, load them through the function under test and compare a
 * one-line dump of the result. Damaged hierarchies get as much attention as sound ones: loops,
 * records that are their own parent, missing parents and identifiers too large for an int. The
 * expected dumps also fix the order of the entries.
 */
#include <QTest>

#include "data/cppsqlite3.h"
#include "data/database.h"
#include "data/deletebranch.h"
#include "data/descendant.h"
#include "data/lookuplist.h"
#include "data/pathmatch.h"
#include "data/rowsearch.h"
#include "data/pathlist.h"
#include "data/shortcutkeys.h"
#include "data/tabletree.h"
#include "data/treeobj.h"
#include "testdatafile.h"

namespace {

// Leaves show 50 + their TYPE, so a test sees that the provider got the entry's own row.
class TypePicture : public CTreeObj
{
  protected:
    // Asked for leaves only: a leaf of TYPE 2 shows 52, while entries with children show 10 in the
    // expected trees, which does not come from here.
    int leafPicture(const CppSQLite3Query &row) const override
    {
        return 50 + row.getIntField("TYPE");
    }
};

// Rows "id,parent,name[,type]" of CONTACTSCAT; an empty parent or name stands for NULL.
QStringList categoryRows(const QStringList &rows)
{
    QStringList statements;
    for (const QString &row : rows) {
        // split() keeps empty fields, so "1,," gives an ID and two empty fields that become NULL.
        // Each row needs at least two commas, since the first three fields are read unchecked.
        const QStringList f = row.split(u',');
        const auto orNull = [](const QString &v, bool quote) {
            return v.isEmpty() ? QStringLiteral("NULL") : quote ? u'\'' + v + u'\'' : v;
        };
        // The four values are put in by one arg() call, so a percent sign in a name is not taken
        // for a place marker. Names go in unescaped and must hold no comma or apostrophe.
        statements << QStringLiteral("INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) "
                                     "VALUES (%1, %2, %3, %4)")
                          .arg(f[0], orNull(f[1], false), orNull(f[2], true),
                               f.size() > 3 ? f[3] : QStringLiteral("1"));
    }
    return statements;
}

// Writes id, text and picture, then the children in brackets, as in "1 Work 10 open (2 Clients
// 51)". It calls itself once per level, so it suits small trees; the test of the deep chain walks
// its nodes with VisitPreOrder instead.
QString dump(const std::vector<TreeNode> &nodes)
{
    QStringList parts;
    for (const TreeNode &node : nodes) {
        QString part = QStringLiteral("%1 %2 %3").arg(node.id).arg(node.text).arg(node.picture);
        if (node.open)
            part += QStringLiteral(" open");
        if (!node.children.empty())
            part += QStringLiteral(" (") + dump(node.children) + u')';
        parts << part;
    }
    return parts.join(QStringLiteral("; "));
}

// Keeps the order of the list, so a comparison covers sorting as well as content:
// "3=Three;5=;9=Nine".
QString dump(const LookupList &list)
{
    QStringList parts;
    for (const searchitem &entry : list)
        parts << QString::number(entry.id) + u'=' + entry.text;
    return parts.join(u';');
}

QString dump(const PathList &list)
{
    QStringList parts;
    for (std::size_t row = 0; row < list.size(); ++row)
        parts << QString::number(list.idAt(row)) + u'=' + list.textAt(row);
    return parts.join(u';');
}

// Sorted by ID, so the result does not depend on the order in which rows were inserted or deleted.
QString remainingIds()
{
    QStringList ids;
    auto q = SharedDb().execQuery(QStringLiteral("SELECT ID FROM CONTACTSCAT ORDER BY ID"));
    for (; !q.eof(); q.nextRow())
        ids << q.getStringField(0);
    return ids.join(u',');
}

} // namespace

class TestHierarchy : public QObject
{
    Q_OBJECT

  private slots:
    void pathList_data();
    void pathList();
    void pathListOfOwnQueryEndsAtRowsLeftOut();
    void pathVerdictsAgreeWithTheTexts_data();
    void pathVerdictsAgreeWithTheTexts();
    void deepChainWithoutRecursion();
    void rowsOutOfRangeAreLeftOut();
    void lookupList();
    void deleteBranch_data();
    void deleteBranch();
    void deleteBranchThatFailsKeepsEveryRow();
    void shortcutTableIsSortedAndSearched();
    void treeNodes_data();
    void treeNodes();
    void hasChildrenIgnoresType();
};

void TestHierarchy::pathList_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("paths");
    QTest::newRow("empty table") << QStringList{} << "";
    QTest::newRow("three levels") << QStringList{"1,0,Bank", "2,1,Savings", "3,2,Deposit"}
                                  << "1=Bank;2=Bank\\Savings;3=Bank\\Savings\\Deposit";
    // Record 1 is listed first although its parent 3 and grandparent 2 follow later, so a path
    // cannot rely on parents being read before their children.
    QTest::newRow("parent of higher id") << QStringList{"1,3,Deposit", "2,0,Bank", "3,2,Savings"}
                                         << "1=Bank\\Savings\\Deposit;2=Bank;3=Bank\\Savings";
    // A parent without a row ends the path; the record then counts as a top one.
    QTest::newRow("missing parent") << QStringList{"1,7,Lost"} << "1=Lost";
    // For record 3 the walk goes up 3, 2, 1 and would reach 2 again, where it stops: A\B\C.
    QTest::newRow("loop ends the walk")
        << QStringList{"1,2,A", "2,1,B", "3,2,C"} << "1=B\\A;2=A\\B;3=A\\B\\C";
    // Records 1, 2 and 3 form the loop and each path ends in its own name. Record 4 hangs below it
    // and walks 4, 2, 1, 3 before 2 repeats, giving C\A\B\D.
    QTest::newRow("each record of a loop walks from itself")
        << QStringList{"1,3,A", "2,1,B", "3,2,C", "4,2,D"}
        << "1=B\\C\\A;2=C\\A\\B;3=A\\B\\C;4=C\\A\\B\\D";
    QTest::newRow("own parent") << QStringList{"1,1,Self", "2,1,Child"} << "1=Self;2=Self\\Child";
    // The empty name above adds no separator: the child reads "Under", not "\Under".
    QTest::newRow("null name and parent") << QStringList{"1,,", "2,1,Under"} << "1=;2=Under";
}

void TestHierarchy::pathList()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, paths);
    TestDataFile file;
    file.exec(categoryRows(rows));
    const PathList list =
        LoadPathList(QStringLiteral("CONTACTSCAT"), QStringLiteral("DESCRIPTION"));
    QCOMPARE(dump(list), paths);
}

// Parents are looked up only among the rows the query returns. Top has TYPE 1 and is left out, so
// the path of Mixed starts at itself.
void TestHierarchy::pathListOfOwnQueryEndsAtRowsLeftOut()
{
    TestDataFile file;
    file.exec(categoryRows({"1,0,Top,1", "2,1,Mixed,2", "3,2,Leaf,2"}));
    const PathList list =
        LoadPathList(QStringLiteral("CONTACTSCAT"), QStringLiteral("DESCRIPTION"),
                     QStringLiteral("SELECT * FROM CONTACTSCAT WHERE TYPE = 2 ORDER BY ID"));
    QCOMPARE(dump(list), QStringLiteral("2=Mixed;3=Mixed\\Leaf"));
}

void TestHierarchy::pathVerdictsAgreeWithTheTexts_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("tree") << QStringList{"1,0,Work", "2,1,Clients", "3,0,Workshop", "4,2,Big"};
    // A name may contain the separator: record 3 alone reads Work\Cli, just as record 2 does below
    // record 1. A comparison name by name would tell them apart, the text does not.
    QTest::newRow("names with separators") << QStringList{"1,0,Work", "2,1,Cli", "3,0,Work\\Cli",
                                                          "4,3,x", "5,1,Cli\\x"};
    QTest::newRow("empty names") << QStringList{"1,,", "2,1,Work", "3,2,", "4,3,Clients"};
    QTest::newRow("loops and a row below one")
        << QStringList{"1,3,Work", "2,1,Clients", "3,2,Work", "4,2,Below", "5,5,Self"};
    // Record 1 comes before its parent 3, and the parent 77 of record 4 has no row.
    QTest::newRow("parent met later and missing")
        << QStringList{"1,3,Clients", "3,0,Work", "4,77,Work"};
}

// The one pass down the hierarchy decides as the texts of the paths would.
void TestHierarchy::pathVerdictsAgreeWithTheTexts()
{
    QFETCH(QStringList, rows);
    TestDataFile file;
    file.exec(categoryRows(rows));
    const PathList list = LoadPathList(QStringLiteral("CONTACTSCAT"), QStringLiteral("DESCRIPTION"));
    // Besides whole paths this tries an empty choice, the first letter of a name and a lone
    // separator, where matching a path and searching a text can give different answers.
    for (const QString &chosen : {"Work", "Work\\Cli", "Work\\Clients", "Clients", "", "W", "\\"}) {
        // fold() hands each record the state reached by the record above it and returns one state
        // per row, in the row order of the list. The flag tells whether the name is the first of
        // its path.
        const auto matches =
            list.fold(PathMatchState(), [&](const PathMatchState &above, const QString &name,
                                            bool first) {
                return NextPathMatchState(above, chosen, name, first);
            });
        // The text search needs every character of the path, so the separator goes in front of
        // each name but the first; the path match above receives the bare name.
        const auto searches = list.fold(
            TextSearchState(), [&](const TextSearchState &above, const QString &name, bool first) {
                return NextTextSearchState(above, chosen, first ? name : u'\\' + name);
            });
        for (std::size_t row = 0; row < list.size(); ++row) {
            const QString text = list.textAt(row);
            // Names the path and the choice in the failure message, since one data row covers many
            // pairs.
            const QByteArray where = (text + QStringLiteral(" / ") + chosen).toUtf8();
            QVERIFY2(PathMatchesState(matches[row], chosen) == PathMatches(text, chosen), where);
            QVERIFY2(searches[row].found == TextContains(text, chosen), where);
        }
    }
}

// 100,000 levels: paths, tree, descendant test and branch delete, none of them recursing.
void TestHierarchy::deepChainWithoutRecursion()
{
    constexpr int kDepth = 100000;
    TestDataFile file;
    // One statement builds the whole chain: record n lies below n - 1, and record 1 has parent 0,
    // the top level.
    file.exec({QStringLiteral("WITH RECURSIVE chain(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM "
                              "chain WHERE n < %1) INSERT INTO CONTACTSCAT (ID, PARENT, "
                              "DESCRIPTION, TYPE) SELECT n, n - 1, 'C', 1 FROM chain")
                   .arg(kDepth)});
    const PathList list = LoadPathList(QStringLiteral("CONTACTSCAT"), QStringLiteral("DESCRIPTION"));
    // 100,000 names of one letter and 99,999 separators make 199,999 characters.
    QCOMPARE(list.text(kDepth).size(), 2 * kDepth - 1);
    {
        // The block ends the life of the source and the 100,000 nested nodes before the remaining
        // checks.
        TableTreeSource source;
        source.table = QStringLiteral("CONTACTSCAT");
        int depth = 0;
        const std::vector<TreeNode> nodes = LoadTableTreeNodes(source);
        VisitPreOrder(nodes, [&depth](const TreeNode &, int at) { depth = std::max(depth, at); });
        // The top level counts as 0, so the last of 100,000 levels is 99,999.
        QCOMPARE(depth, kDepth - 1);
    }
    QVERIFY(IsDescendant(QStringLiteral("CONTACTSCAT"), kDepth, 1));
    // The possible descendant comes first and the ancestor second; swapped, the answer must be no.
    QVERIFY(!IsDescendant(QStringLiteral("CONTACTSCAT"), 1, kDepth));
    DeleteBranch(QStringLiteral("CONTACTSCAT"), 1);
    // The branch is deleted below record 1, which itself stays as the only row.
    QCOMPARE(SharedDb().execScalar(QStringLiteral("SELECT COUNT(*) FROM CONTACTSCAT")), 1);
}

// Each reader of a hierarchy leaves out a row that it would otherwise fold onto another.
void TestHierarchy::rowsOutOfRangeAreLeftOut()
{
    TestDataFile file;
    // 4294967297 is 2^32 + 1 and would become 1 when cut to 32 bits: Wide would take the place of
    // Top, and Under would appear below it.
    file.exec(categoryRows({"1,0,Top", "4294967297,0,Wide", "2,4294967297,Under", "3,1,Kept"}));
    const PathList list = LoadPathList(QStringLiteral("CONTACTSCAT"), QStringLiteral("DESCRIPTION"));
    QCOMPARE(dump(list), QStringLiteral("1=Top;3=Top\\Kept"));
    // Under is kept here, because its own ID fits and a list without paths has no use for its
    // parent.
    QCOMPARE(dump(LoadLookupList(QStringLiteral("CONTACTSCAT"))),
             QStringLiteral("1=Top;2=Under;3=Kept"));
    TableTreeSource source;
    source.table = QStringLiteral("CONTACTSCAT");
    // No picture provider is set, so the pictures are 0.
    QCOMPARE(dump(LoadTableTreeNodes(source)), QStringLiteral("1 Top 0 open (3 Kept 0)"));
    // Three loads met these rows, yet each one is reported once.
    QCOMPARE(SharedDb().takeLeftOutRows(),
             QStringList({"CONTACTSCAT row 2: PARENT out of range",
                          "CONTACTSCAT row 4294967297: identifier out of range"}));
}

void TestHierarchy::lookupList()
{
    TestDataFile file;
    // The table has no rows yet; loading it gives an empty list, and searching an empty list finds
    // nothing.
    QVERIFY(LoadLookupList(QStringLiteral("CONTACTSCAT")).empty());
    QCOMPARE(FindLookupText(LookupList(), 1), QString());
    file.exec(categoryRows({"9,0,Nine", "3,9,Three", "5,0,"}));
    const LookupList list = LoadLookupList(QStringLiteral("CONTACTSCAT"));
    // Inserted as 9, 3, 5 but listed by ID. The NULL name of record 5 becomes an empty text and
    // the entry stays.
    QCOMPARE(dump(list), QStringLiteral("3=Three;5=;9=Nine"));
    QCOMPARE(FindLookupText(list, 9), QStringLiteral("Nine"));
    // ID 4 falls between two entries and 10 lies behind the last one; both misses give an empty
    // text.
    QCOMPARE(FindLookupText(list, 4), QString());
    QCOMPARE(FindLookupText(list, 10), QString());
}

void TestHierarchy::deleteBranch_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<QString>("remaining");
    // Only what lies below the given record goes, so for a leaf nothing is deleted.
    QTest::newRow("leaf") << QStringList{"1,0,A", "2,1,B"} << 2 << ""
                          << "1,2";
    // A record goes before its children, and its whole branch before its next sibling: 2, then 4
    // and 5 below it, then 3.
    QTest::newRow("three levels in pre-order")
        << QStringList{"1,0,Root", "2,1,A", "3,1,B", "4,2,A1", "5,4,A11", "6,0,Other"} << 1
        << "2,4,5,3"
        << "1,6";
    // Below 1 lies 2, and below 2 lie 1 and 3. The start record is met again but neither deleted
    // nor followed a second time.
    QTest::newRow("loop back to the record") << QStringList{"1,2,A", "2,1,B", "3,2,C"} << 1 << "2,3"
                                             << "1";
    QTest::newRow("own parent") << QStringList{"1,1,Self", "2,1,Child"} << 1 << "2"
                                << "1";
    // Record 0 lies below 1, but PARENT 0 also marks the top level. Following it would delete
    // Other and Under, so record 0 is left alone.
    QTest::newRow("id 0 below leads not to the top level")
        << QStringList{"1,0,Root", "0,1,Zero", "2,1,A", "3,0,Other", "4,3,Under"} << 1 << "2"
        << "0,1,3,4";
}

void TestHierarchy::deleteBranch()
{
    QFETCH(QStringList, rows);
    QFETCH(int, id);
    QFETCH(QString, deleted);
    QFETCH(QString, remaining);
    TestDataFile file;
    file.exec(categoryRows(rows));
    // The trigger records each deleted ID, and ROWID then gives the order of deletion. Temporary
    // objects exist only on the connection that made them, so file and SharedDb() have to use the
    // same one.
    file.exec({"CREATE TEMP TABLE LOG (ID INTEGER)",
               "CREATE TEMP TRIGGER LOGDEL AFTER DELETE ON CONTACTSCAT "
               "BEGIN INSERT INTO LOG VALUES (OLD.ID); END"});
    DeleteBranch(QStringLiteral("CONTACTSCAT"), id);
    QStringList order;
    for (auto q = SharedDb().execQuery(QStringLiteral("SELECT ID FROM LOG ORDER BY ROWID"));
         !q.eof(); q.nextRow())
        order << q.getStringField(0);
    QCOMPARE(order.join(u','), deleted);
    QCOMPARE(remainingIds(), remaining);
}

void TestHierarchy::deleteBranchThatFailsKeepsEveryRow()
{
    TestDataFile file;
    file.exec(categoryRows({"1,0,Root", "2,1,A", "3,1,B", "4,3,B1"}));
    // Record 2 precedes 3 in pre-order, so a delete has already succeeded when the trigger
    // refuses. RAISE(ABORT) takes back only the statement that failed; the earlier rows return
    // only if the whole transaction is rolled back.
    file.exec({"CREATE TEMP TRIGGER REFUSE BEFORE DELETE ON CONTACTSCAT WHEN OLD.ID = 3 "
               "BEGIN SELECT RAISE(ABORT, 'kept'); END"});
    QVERIFY_THROWS_EXCEPTION(CppSQLite3Exception, DeleteBranch(QStringLiteral("CONTACTSCAT"), 1));
    QCOMPARE(remainingIds(), QStringLiteral("1,2,3,4"));
    // An abort leaves a transaction open, so this shows that it was ended before the exception got
    // out.
    QVERIFY(!SharedDb().inTransaction());
}

void TestHierarchy::shortcutTableIsSortedAndSearched()
{
    TestDataFile file;
    // SHORTCUT1 holds the key and SHORTCUT2 the modifiers; the dump below writes them as
    // id:modifiers+key.
    file.exec({"INSERT INTO ACCOUNTS (ID, SHORTCUT1, SHORTCUT2) VALUES (1, 116, 2)",
               "INSERT INTO ACCOUNTS (ID, SHORTCUT1, SHORTCUT2) VALUES (2, 65, 0)",
               "INSERT INTO ACCOUNTS (ID, SHORTCUT1, SHORTCUT2) VALUES (3, 0, 0)",
               "INSERT INTO ACCOUNTS (ID, SHORTCUT1, SHORTCUT2) VALUES (4, 65, 1)",
               "INSERT INTO ACCOUNTS (ID, SHORTCUT1, SHORTCUT2) VALUES (5, -1, 0)",
               "INSERT INTO ACCOUNTS (ID) VALUES (6)"});
    const std::vector<Citemkey> keys = LoadShortcutKeys(QStringLiteral("ACCOUNTS"));
    QStringList order;
    for (const Citemkey &k : keys)
        order << QStringLiteral("%1:%2+%3").arg(k.id).arg(k.modifiers).arg(k.key);
    // Sorted by modifiers first and then by key. The -1 of record 5 is read as the unsigned 16-bit
    // value 65535 and therefore follows 65, and the NULLs of record 6 count as 0.
    QCOMPARE(order.join(u' '), QStringLiteral("6:0+0 3:0+0 2:0+65 5:0+65535 4:1+65 1:2+116"));

    // The modifiers are passed before the key, the same order that the table is sorted by.
    QCOMPARE(FindShortcutKey(keys, 2, 116), std::optional<int>(1));
    QCOMPARE(FindShortcutKey(keys, 1, 65), std::optional<int>(4));
    QCOMPARE(FindShortcutKey(keys, 0, 65535), std::optional<int>(5));
    // Key 116 exists only with modifiers 2; both parts have to match, and this pair lies behind
    // the last entry.
    QCOMPARE(FindShortcutKey(keys, 4, 116), std::nullopt);
    QCOMPARE(FindShortcutKey({}, 0, 0), std::nullopt);
}

void TestHierarchy::treeNodes_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("tree");
    // Work(1) > Clients(2), Notes(3, TYPE 2) > Deep(6, TYPE 2); Home(4) > HomeNote(7, TYPE 2);
    // Orphan(5, under a missing 99); Dangling(8, NULL parent).
    QTest::newRow("type 1") << "CONTACTSCAT"
                            << "DESCRIPTION" << 1
                            << "1 Work 10 open (2 Clients 51); 4 Home 10 open";
    // Type 0 turns the filter off. Orphan and Dangling stay out even so, as no walk down from
    // PARENT 0 reaches them.
    QTest::newRow("every type") << "CONTACTSCAT"
                                << "DESCRIPTION" << 0
                                << "1 Work 10 open (2 Clients 51; 3 Notes 10 open (6 Deep 52)); "
                                   "4 Home 10 open (7 HomeNote 52)";
    // The second column supplies the texts, not the order: Plan precedes Later by ID. Both leaves
    // have TYPE 0 and show 50.
    QTest::newRow("tasks by name") << "TASKDATA"
                                   << "NAME" << 0 << "1 Plan 10 open (3 Step 50); 2 Later 50";
}

void TestHierarchy::treeNodes()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(int, type);
    QFETCH(QString, tree);
    TestDataFile file;
    file.exec(categoryRows({"1,0,Work", "2,1,Clients", "3,1,Notes,2", "4,0,Home", "5,99,Orphan",
                            "6,3,Deep,2", "7,4,HomeNote,2", "8,,Dangling"}));
    // ID 0 under PARENT 0 would reopen the top level under itself.
    file.exec({"INSERT INTO TASKDATA (ID, PARENT, NAME, TYPE) VALUES (0, 0, 'Zero', 0)",
               "INSERT INTO TASKDATA (ID, PARENT, NAME, TYPE) VALUES (1, 0, 'Plan', 0)",
               "INSERT INTO TASKDATA (ID, PARENT, NAME, TYPE) VALUES (2, 0, 'Later', 0)",
               "INSERT INTO TASKDATA (ID, PARENT, NAME, TYPE) VALUES (3, 1, 'Step', 0)"});
    // The source holds only a pointer to the provider, so the provider has to outlive the load.
    const TypePicture provider;
    const TableTreeSource source{table, column, type, &provider};
    QCOMPARE(dump(LoadTableTreeNodes(source)), tree);
}

void TestHierarchy::hasChildrenIgnoresType()
{
    TestDataFile file;
    file.exec(categoryRows({"1,0,Work,1", "2,1,Notes,2"}));
    // The only child has another TYPE than its parent and still counts.
    QVERIFY(HasChildren(QStringLiteral("CONTACTSCAT"), 1));
    QVERIFY(!HasChildren(QStringLiteral("CONTACTSCAT"), 2));
    // This test puts no rows into ACCOUNTS, so ID 1 has no children there.
    QVERIFY(!HasChildren(QStringLiteral("ACCOUNTS"), 1));
}

QTEST_GUILESS_MAIN(TestHierarchy)
#include "test_hierarchy.moc"
