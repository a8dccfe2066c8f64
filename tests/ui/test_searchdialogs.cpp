/*
 * Checks the search dialogs for accounts and for categories, which show a table both as a grid of
 * names with full paths and as a tree. Both dialogs take a CTreePicker, and OK writes the row in
 * focus back to it. The grid and the tree follow each other's selection, while the search hides
 * grid rows only. The setup opens a data file, loads the accounts into the picker and selects
 * Wallet (5), so that a test can tell a changed choice from an untouched one.
 */
#include <memory>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "data/appvalues.h"
#include "finance/accounttreesource.h"
#include "finance/ui/frmaccsearch.h"
#include "finance/ui/frmcatsearch.h"
#include "screentest.h"
#include "shell/filechooser.h"
#include "shell/gridmodel.h"
#include "shell/gridview.h"
#include "shell/treeload.h"
#include "shell/treepicker.h"
#include "testdatafile.h"

namespace {

// Checking below Banks below Assets, an orphan under a missing 99, and a top-level wallet.
const QStringList kAccounts{
    QStringLiteral(
        "INSERT INTO ACCOUNTS (ID, PARENT, ACCTYPE, DESCRIPTION) VALUES (1, 0, 2, 'Assets')"),
    QStringLiteral(
        "INSERT INTO ACCOUNTS (ID, PARENT, ACCTYPE, DESCRIPTION) VALUES (2, 1, 2, 'Banks')"),
    QStringLiteral(
        "INSERT INTO ACCOUNTS (ID, PARENT, ACCTYPE, DESCRIPTION) VALUES (3, 2, 2, 'Checking')"),
    QStringLiteral(
        "INSERT INTO ACCOUNTS (ID, PARENT, ACCTYPE, DESCRIPTION) VALUES (4, 99, 0, 'Orphan')"),
    QStringLiteral(
        "INSERT INTO ACCOUNTS (ID, PARENT, ACCTYPE, DESCRIPTION) VALUES (5, 0, 0, 'Wallet')"),
};

// Contact groups Family > Cousins and note groups Recipes > Cakes.
const QStringList kCategories{
    QStringLiteral(
        "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (1, 0, 'Family', 1)"),
    QStringLiteral(
        "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (2, 0, 'Recipes', 2)"),
    QStringLiteral(
        "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (3, 1, 'Cousins', 1)"),
    QStringLiteral(
        "INSERT INTO CONTACTSCAT (ID, PARENT, DESCRIPTION, TYPE) VALUES (4, 2, 'Cakes', 2)"),
};

// Joins the cells of a row with "|" and the rows with ";". Row 0 holds the column titles, so the
// data starts at 1. With shownOnly the rows hidden by a search are left out.
QString gridRows(const CFrmPathSearch &dialog, bool shownOnly)
{
    const CGridModel *grid = dialog.gridView()->grid();
    QStringList rows;
    for (int row = 1; row <= grid->dataRowCount(); ++row) {
        if (!shownOnly || grid->isRowShown(row))
            rows << grid->rowCells(row).join(u'|');
    }
    return rows.join(u';');
}

} // namespace

class TestSearchDialogs : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    // The picker stays until the next setup replaces it; its items are already loaded, so it can
    // outlive the data file.
    void cleanup() { m_file.reset(); }

    void accountsWithTheirPaths();
    void searchGoesThroughThePath();
    void gridExportsTheRowsFound();
    void okSelectsInThePicker();
    void orphanCannotBeSelected();
    void hiddenFocusRowIsStillTaken();
    void cancelLeavesThePicker();
    void treeChoiceSelectsTheRow();
    void categoriesOfOneKind_data();
    void categoriesOfOneKind();
    void emptyListChangesNothing();

  private:
    void fillPicker();

    std::unique_ptr<TestDataFile> m_file;
    std::unique_ptr<CTreePicker> m_picker;
};

void TestSearchDialogs::init()
{
    App().applicationLook = 215;
    m_file = std::make_unique<TestDataFile>();
    // The rows must be stored before the tree is loaded from them.
    m_file->exec(kAccounts + kCategories);
    m_picker = std::make_unique<CTreePicker>();
    LoadTableTree(AccountTreeSource(), m_picker->tree());
    m_picker->selectItemById(5);
}

void TestSearchDialogs::accountsWithTheirPaths()
{
    CFrmAccSearch dialog(*m_picker);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Search"));
    // The look 215 fills the dialog and the ground of its label.
    QVERIFY(dialog.autoFillBackground());
    QCOMPARE(dialog.palette().color(QPalette::Window), QColor(227, 239, 255));
    QCOMPARE(dialog.findChild<QLabel *>()->palette().color(QPalette::Window),
             QColor(227, 239, 255));
    const CGridModel *grid = dialog.gridView()->grid();
    QCOMPARE(QStringList({grid->cellText(0, 0), grid->cellText(0, 1), grid->cellText(0, 2)}),
             QStringList({"Id", "Cuenta", "Dirección Completa"}));
    // The id column stays in the grid to identify the rows, hidden by its width of 0.
    QCOMPARE(dialog.gridView()->columnWidth(0), 0);
    QCOMPARE(dialog.gridView()->columnWidth(1), 80);
    QCOMPARE(dialog.gridView()->columnWidth(2), 300);
    // Both columns fit beside a vertical scroll bar, so a long list needs no sideways scrolling.
    QApplication::processEvents();
    const CGridView *view = dialog.gridView();
    QVERIFY(view->horizontalHeader()->length() <=
            view->viewport()->width() - view->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // The orphan is listed although its parent 99 does not exist; its path is then just its own
    // name.
    QCOMPARE(
        gridRows(dialog, false),
        QStringLiteral("1|Assets|Assets;2|Banks|Assets\\Banks;3|Checking|Assets\\Banks\\Checking;"
                       "4|Orphan|Orphan;5|Wallet|Wallet"));
    // Only Assets and Wallet are at the top: the tree leaves the orphan out.
    QCOMPARE(dialog.tree()->topLevelItemCount(), 2);
    // The dialog opens on the first row, not on the picker's Wallet.
    QCOMPARE(dialog.gridView()->focusRow(), 1);
    QCOMPARE(currentTreeId(dialog.tree()), 1);
}

void TestSearchDialogs::searchGoesThroughThePath()
{
    CFrmAccSearch dialog(*m_picker);
    dialog.show();
    // Assets itself has no "bank" in its path, while Checking is found through its parent Banks.
    QTest::keyClicks(dialog.searchField(), "bank");
    QCOMPARE(gridRows(dialog, true),
             QStringLiteral("2|Banks|Assets\\Banks;3|Checking|Assets\\Banks\\Checking"));
    // The keys are added to the text already there, making "banks\ch". That runs across the
    // separator of the path and fits only "Assets\Banks\Checking".
    QTest::keyClicks(dialog.searchField(), "s\\ch");
    QCOMPARE(gridRows(dialog, true), QStringLiteral("3|Checking|Assets\\Banks\\Checking"));
    dialog.searchField()->clear();
    QCOMPARE(dialog.gridView()->grid()->shownRowCount(), 5);
    // The id column is never searched.
    dialog.searchField()->setText("4");
    // 4 is the id of Orphan, and no name or path holds that digit.
    QCOMPARE(gridRows(dialog, true), QString());
}

void TestSearchDialogs::gridExportsTheRowsFound()
{
    CFrmAccSearch dialog(*m_picker);
    dialog.show();
    QTest::keyClicks(dialog.searchField(), "bank");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("accounts.csv"));
    // Answers the file dialog that the export opens; the guard below removes it before the
    // captured path is gone.
    SetFileChooser([&path](const FileDialogRequest &) { return path; });
    const auto forget = qScopeGuard([] { SetFileChooser({}); });
    QVERIFY(pickFromContextMenu(dialog.gridView()->viewport(), QStringLiteral("Export CSV...")));
    // The file gets the column titles and the two rows found, without the hidden id column.
    QCOMPARE(csvFileRecords(path), (QList<QStringList>{{"Cuenta", "Dirección Completa"},
                                                       {"Banks", "Assets\\Banks"},
                                                       {"Checking", "Assets\\Banks\\Checking"}}));
}

void TestSearchDialogs::okSelectsInThePicker()
{
    CFrmAccSearch dialog(*m_picker);
    dialog.show();
    QTest::keyClicks(dialog.searchField(), "bank");
    // Grid rows keep their numbers while others are hidden: Checking is row 3 although it is the
    // second one shown.
    dialog.gridView()->selectGridRow(3);
    QCOMPARE(currentTreeId(dialog.tree()), 3);
    clickButton(dialog, "ok");
    QVERIFY(dialog.isHidden());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(m_picker->selectedId(), 3);
    // The picker shows the bare name, not the path.
    QCOMPARE(m_picker->text(), QStringLiteral("Checking"));
}

void TestSearchDialogs::orphanCannotBeSelected()
{
    CFrmAccSearch dialog(*m_picker);
    dialog.show();
    // The orphan can take the focus in the grid, but the picker's tree has no item for it, so OK
    // leaves the choice on Wallet.
    dialog.gridView()->selectGridRow(4);
    QCOMPARE(dialog.gridView()->focusRow(), 4);
    clickButton(dialog, "ok");
    QCOMPARE(m_picker->selectedId(), 5);
    QCOMPARE(m_picker->text(), QStringLiteral("Wallet"));
}

void TestSearchDialogs::hiddenFocusRowIsStillTaken()
{
    CFrmAccSearch dialog(*m_picker);
    dialog.show();
    dialog.gridView()->selectGridRow(2);
    // Nothing matches, so all rows are hidden, yet the focus stays on row 2 and OK still uses it.
    QTest::keyClicks(dialog.searchField(), "zzz");
    QCOMPARE(dialog.gridView()->grid()->shownRowCount(), 0);
    clickButton(dialog, "ok");
    QCOMPARE(m_picker->selectedId(), 2);
}

void TestSearchDialogs::cancelLeavesThePicker()
{
    CFrmAccSearch dialog(*m_picker);
    dialog.show();
    dialog.gridView()->selectGridRow(3);
    clickButton(dialog, "cancel");
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(m_picker->selectedId(), 5);
}

void TestSearchDialogs::treeChoiceSelectsTheRow()
{
    CFrmAccSearch dialog(*m_picker);
    dialog.show();
    // The other direction: a choice in the tree moves the focus of the grid.
    SelectTreeItemById(dialog.tree(), 3);
    QCOMPARE(dialog.gridView()->focusRow(), 3);
    // A row hidden by the search is left alone.
    dialog.searchField()->setText("wallet");
    dialog.gridView()->selectGridRow(5);
    // Banks is hidden by the search for "wallet", so the grid stays on row 5. OK then takes
    // Wallet, which shows that the grid decides and not the tree.
    SelectTreeItemById(dialog.tree(), 2);
    QCOMPARE(dialog.gridView()->focusRow(), 5);
    clickButton(dialog, "ok");
    QCOMPARE(m_picker->selectedId(), 5);
}

void TestSearchDialogs::categoriesOfOneKind_data()
{
    // "kind" is the TYPE in CONTACTSCAT and "leafPicture" the picture expected on the group
    // without children.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("leafPicture");
    QTest::newRow("contact groups") << 1 << "1|Family|Family;3|Cousins|Family\\Cousins" << 24;
    QTest::newRow("note groups") << 2 << "2|Recipes|Recipes;4|Cakes|Recipes\\Cakes" << 32;
}

void TestSearchDialogs::categoriesOfOneKind()
{
    QFETCH(int, kind);
    QFETCH(QString, rows);
    QFETCH(int, leafPicture);
    // A picker of its own, since the shared one holds accounts and OK has to find the category in
    // the picker's tree.
    CTreePicker picker;
    LoadTableTree({QStringLiteral("CONTACTSCAT"), QStringLiteral("DESCRIPTION"), kind, nullptr},
                  picker.tree());
    CFrmCatSearch dialog(picker, kind);
    dialog.show();
    QCOMPARE(dialog.gridView()->grid()->cellText(0, 1), QStringLiteral("Categoría"));
    QCOMPARE(gridRows(dialog, false), rows);
    QCOMPARE(dialog.tree()->topLevelItemCount(), 1);
    QTreeWidgetItem *top = dialog.tree()->topLevelItem(0);
    // A group with children has picture 10 for both kinds; only the picture of the leaf depends on
    // the kind.
    QCOMPARE(top->data(0, kTreePictureRole).toInt(), 10);
    QCOMPARE(top->child(0)->data(0, kTreePictureRole).toInt(), leafPicture);

    dialog.gridView()->selectGridRow(2);
    clickButton(dialog, "ok");
    // Takes the id from the second expected row: "3|Cousins|Family\Cousins" gives 3.
    QCOMPARE(picker.selectedId(), rows.section(u';', 1, 1).section(u'|', 0, 0).toInt());
}

void TestSearchDialogs::emptyListChangesNothing()
{
    // No calendar groups exist: no row, no tree, and "&OK" keeps the picker's choice.
    CFrmCatSearch dialog(*m_picker, 3);
    dialog.show();
    // The file holds categories of types 1 and 2 only, so kind 3 finds nothing.
    QCOMPARE(dialog.gridView()->grid()->dataRowCount(), 0);
    QCOMPARE(dialog.tree()->topLevelItemCount(), 0);
    clickButton(dialog, "ok");
    // OK closes the dialog as accepted even though there was no row to take.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(m_picker->selectedId(), 5);
}

QTEST_MAIN(TestSearchDialogs)
#include "test_searchdialogs.moc"
