/*
 * Tests a view that shows a list of entries either as icons or as a details table. Before each
 * test a new view gets three entries and is shown. The tests then drive it through its mode
 * actions, its context menu and simulated mouse clicks, and read the result back from its child
 * widgets, which they find by object name. Those names are therefore part of what is tested.
 */
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "shell/ledgoraview.h"

class TestEntryList : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void viewModeFromTheMenu_data();
    void viewModeFromTheMenu();
    void contextMenuOffersTheFourModes();
    void keepsASingleSelection();
    void doubleClickReportsOnlyARow();

  private:
    QAction *modeAction(int command) const;
    QWidget *shownView() const;

    CLedgoraView *m_view = nullptr;
};

void TestEntryList::init()
{
    m_view = new CLedgoraView;
    // The order matters: "Accounts" becomes row 1 and "Currencies" row 2, which the selection and
    // double click tests rely on.
    for (const char *text : {"Daily input", "Accounts", "Currencies"})
        m_view->addEntry(QString::fromLatin1(text), 10);
    m_view->resize(400, 300);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

void TestEntryList::cleanup()
{
    delete m_view;
}

QAction *TestEntryList::modeAction(int command) const
{
    // The name carries the command number, so 32777 looks up "viewMode32777".
    return m_view->findChild<QAction *>(QStringLiteral("viewMode%1").arg(command));
}

QWidget *TestEntryList::shownView() const
{
    return m_view->findChild<QStackedWidget *>()->currentWidget();
}

void TestEntryList::viewModeFromTheMenu_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("iconSize");
    QTest::newRow("large icons") << 32772 << "entryListIcons" << 32;
    QTest::newRow("small icons") << 32773 << "entryListIcons" << 16;
    QTest::newRow("list") << 32776 << "entryListIcons" << 16;
    QTest::newRow("details") << 32777 << "entryListDetails" << 16;
}

void TestEntryList::viewModeFromTheMenu()
{
    QFETCH(int, command);
    QFETCH(QString, view);
    QFETCH(int, iconSize);
    QCOMPARE(m_view->mode(), CLedgoraView::List);

    // The second pass triggers a mode that is already current, which must leave it checked and not
    // toggle it off.
    for (int twice = 0; twice < 2; ++twice) {
        modeAction(command)->trigger();
        QCOMPARE(int(m_view->mode()), command);
        QCOMPARE(shownView()->objectName(), view);
        // The cast is sound because the name check above returns from the test unless one of the
        // two item views is on top.
        QCOMPARE(static_cast<QAbstractItemView *>(shownView())->iconSize(),
                 QSize(iconSize, iconSize));
        for (int other : {32772, 32773, 32776, 32777})
            QCOMPARE(modeAction(other)->isChecked(), other == command);
    }
    auto *details = m_view->findChild<QTreeView *>(QStringLiteral("entryListDetails"));
    QCOMPARE(details->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nombre"));
    QCOMPARE(details->header()->sectionSize(0), 300);
}

void TestEntryList::contextMenuOffersTheFourModes()
{
    QStringList offered;
    // The timer is set before the event is sent because the menu holds sendEvent() in its own
    // event loop. The lambda runs inside that loop, reads the menu and closes it, so that
    // sendEvent() can return.
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("&View"));
        for (QAction *mode : menu->actions().first()->menu()->actions())
            offered << mode->text();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                            m_view->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(m_view, &event);
    // The inner parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    QCOMPARE(offered, (QStringList{"&Large Icons", "Small &Icons", "&List", "&Details"}));
}

void TestEntryList::keepsASingleSelection()
{
    auto *list = m_view->findChild<QListView *>(QStringLiteral("entryListIcons"));
    // visualRect() answers in viewport coordinates, so the clicks below go to the viewport and not
    // to the list.
    const auto rowCentre = [list](int row) {
        return list->visualRect(list->model()->index(row, 0)).center();
    };
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(0));
    // A Ctrl+click would extend a multiple selection; here it must move the selection from row 0
    // to row 1.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCentre(1));
    QCOMPARE(m_view->selectedRow(), 1);
    QCOMPARE(list->selectionModel()->selectedIndexes().size(), 1);

    // The details share the selection.
    modeAction(CLedgoraView::Details)->trigger();
    auto *details = m_view->findChild<QTreeView *>(QStringLiteral("entryListDetails"));
    QCOMPARE(details->selectionModel()->selectedRows().first().row(), 1);
}

void TestEntryList::doubleClickReportsOnlyARow()
{
    QSignalSpy activated(m_view, &CLedgoraView::entryActivated);
    auto *list = m_view->findChild<QListView *>(QStringLiteral("entryListIcons"));
    // A point near the bottom right corner of the 400 by 300 view, away from the three entries.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(390, 290));
    QCOMPARE(activated.size(), 0);

    const QPoint third = list->visualRect(list->model()->index(2, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, third);
    QCOMPARE(activated.size(), 1);
    QCOMPARE(activated.first().first().toInt(), 2);
}

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestEntryList)
#include "test_entrylist.moc"
