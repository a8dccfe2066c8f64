/*
 * Checks two filters for table rows with data-driven tests. PathMatches decides whether a cell
 * lies at or below a chosen path, and RowMatchesExcept looks for a text in a row's cells while
 * leaving some columns out. Each _data function fills a table, and QTest runs the function of the
 * same name once for each of its rows.
 */
#include <QTest>

#include "data/pathmatch.h"
#include "data/rowsearch.h"

class TestRowSearch : public QObject
{
    Q_OBJECT

  private slots:
    void pathMatches_data();
    void pathMatches();
    void rowMatchesExcept_data();
    void rowMatchesExcept();
};

void TestRowSearch::pathMatches_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("admitted");
    QTest::newRow("nothing chosen") << "Anything"
                                    << "" << true;
    QTest::newRow("nothing chosen, empty cell") << ""
                                                << "" << true;
    QTest::newRow("the path itself") << "Work"
                                     << "Work" << true;
    // Levels are parted by a backslash, so a match is the path itself or the path followed by a
    // backslash. A bare prefix test would also let "Workshop" through for "Work".
    QTest::newRow("a group below") << "Work\\Clients"
                                   << "Work" << true;
    QTest::newRow("two levels below") << "Work\\Clients\\Big"
                                      << "Work" << true;
    QTest::newRow("same leading letters") << "Workshop"
                                          << "Work" << false;
    QTest::newRow("sibling with longer name") << "Assets\\Banks2"
                                              << "Assets\\Banks" << false;
    QTest::newRow("parent of the chosen") << "Work"
                                          << "Work\\Clients" << false;
    QTest::newRow("case counts") << "work\\Clients"
                                 << "Work" << false;
    QTest::newRow("empty cell") << ""
                                << "Work" << false;
}

void TestRowSearch::pathMatches()
{
    QFETCH(QString, cell);
    QFETCH(QString, chosen);
    QFETCH(bool, admitted);
    QCOMPARE(PathMatches(cell, chosen), admitted);
}

void TestRowSearch::rowMatchesExcept_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("excluded");
    QTest::addColumn<bool>("matches");
    // Cells: 0 "12", 1 "Smith", 2 "Hidden", 3 "Shown", 12 "Twelve".
    QTest::newRow("empty search") << ""
                                  << "1;2;3" << true;
    // With 1, 2, 4, 5 and 6 excluded, column 3 with "Shown" is still searched.
    QTest::newRow("found in a searched column") << "shown"
                                                << "1;2;4;5;6" << true;
    QTest::newRow("found only in an excluded column") << "hidden"
                                                      << "1;2;4;5;6" << false;
    QTest::newRow("ignores case") << "SMI"
                                  << "" << true;
    // Column 0 is the one cell that holds "12", so a match here could only come from the id.
    QTest::newRow("id column never searched") << "12"
                                              << "" << false;
    // "Smith" stands in column 1, and the list "12" shuts that column out too: a column counts as
    // excluded when its number occurs anywhere in the text, not just between semicolons.
    QTest::newRow("12 excludes 1 and 2") << "smith"
                                         << "12" << false;
    QTest::newRow("column 12 by its own number") << "twelve"
                                                 << "3;12" << false;
    QTest::newRow("column 12 searched") << "twelve"
                                        << "3" << true;
    QTest::newRow("nowhere") << "absent"
                             << "" << false;
}

void TestRowSearch::rowMatchesExcept()
{
    QFETCH(QString, search);
    QFETCH(QString, excluded);
    QFETCH(bool, matches);
    QStringList cells{"12", "Smith", "Hidden", "Shown"};
    // Empty cells fill the row up to index 11, so that "Twelve" lands in column 12, the first
    // two-digit number that contains both 1 and 2.
    while (cells.size() < 12)
        cells << QString();
    cells << QStringLiteral("Twelve");
    QCOMPARE(RowMatchesExcept(cells, search, excluded), matches);
}

QTEST_GUILESS_MAIN(TestRowSearch)
#include "test_rowsearch.moc"
