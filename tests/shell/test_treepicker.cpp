/*
 * Exercises the tree picker by keyboard, mouse and direct calls, always on the same small tree.
 * Before each test and each data row, init builds a shown and focused picker with a signal spy,
 * and cleanup deletes both, so no selection or count carries over. Keys go to the picker's inner
 * line edit or to its drop-down tree, and the outcome is read from selectedId(), text() and the
 * spy. Tests that need a surrounding window lend the picker to a local one and must take it back
 * before that window is destroyed.
 */
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "shell/treeload.h"
#include "shell/treepicker.h"

// The tree picker: loading, selection by identifier, shortcuts, the drop-down and its signals.
class TestTreePicker : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void treeHoldsTheNodes();
    void selectionFollowsPreOrder();
    void shortcuts_data();
    void shortcuts();
    void shortcutsAlsoReachTheWindow_data();
    void shortcutsAlsoReachTheWindow();
    void labelMnemonicFocusesThePicker();
    void escapeClosesThePopupWithoutPicking();
    void enterAndClickPick();
    void searchButtonAsks();
    void tabReachesTheSearchButton();

  private:
    // Both are created in init and owned by this class, not by a parent widget.
    CTreePicker *m_picker = nullptr;
    QSignalSpy *m_changed = nullptr;
};

void TestTreePicker::init()
{
    m_picker = new CTreePicker;
    // Banks > (Savings > Deposit), Cash; a second entry with id 3 comes later in pre-order.
    std::vector<TreeNode> nodes(2);
    // The values are id, text, picture number, whether the node starts expanded, and children.
    nodes[0] = {1, "Banks", 10, true, {}};
    nodes[0].children.push_back({2, "Savings", 10, true, {{3, "Deposit", 26, false, {}}}});
    nodes[1] = {4, "Cash", 30, false, {{3, "Duplicate", 30, false, {}}}};
    FillTreeWidget(m_picker->tree(), nodes);
    // Each entry is a record id, modifiers and a key code: 0 with 65 answers to plain A, 2 with
    // 116 to Ctrl+F5, and 10 with 36 to Ctrl+Home.
    m_picker->setShortcutKeys({{4, 0, 65}, {3, 2, 116}, {2, 10, 36}});
    m_picker->show();
    m_picker->setFocus();
    // Created last, so that the count is 0 when a test begins, whatever the setup did.
    m_changed = new QSignalSpy(m_picker, &CTreePicker::pickerChanged);
}

void TestTreePicker::cleanup()
{
    // The spy goes first, while the picker it listens to still exists.
    delete m_changed;
    delete m_picker;
}

void TestTreePicker::treeHoldsTheNodes()
{
    QTreeWidget *tree = m_picker->tree();
    QCOMPARE(tree->topLevelItemCount(), 2);
    QTreeWidgetItem *banks = tree->topLevelItem(0);
    QVERIFY(banks->isExpanded());
    // The path goes from Banks through Savings to Deposit; the item carries its id and picture
    // number in two data roles of column 0.
    QCOMPARE(banks->child(0)->child(0)->text(0), QStringLiteral("Deposit"));
    QCOMPARE(banks->child(0)->child(0)->data(0, kTreeIdRole).toInt(), 3);
    QCOMPARE(banks->child(0)->child(0)->data(0, kTreePictureRole).toInt(), 26);
    QVERIFY(!tree->topLevelItem(1)->isExpanded());
}

void TestTreePicker::selectionFollowsPreOrder()
{
    // Id 3 occurs twice. Pre-order visits Banks, Savings and Deposit before Cash and its child, so
    // Deposit is found and "Duplicate" is not.
    QTreeWidgetItem *found = SelectTreeItemById(m_picker->tree(), 3);
    QVERIFY(found);
    QCOMPARE(found->text(0), QStringLiteral("Deposit"));
    // An unknown id gives null and leaves the current item where it was.
    QVERIFY(!SelectTreeItemById(m_picker->tree(), 99));
    QCOMPARE(m_picker->tree()->currentItem(), found);
}

void TestTreePicker::shortcuts_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("qtModifiers");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::newRow("Ctrl+F5 picks Deposit")
        << int(Qt::Key_F5) << int(Qt::ControlModifier) << 3 << "Deposit";
    QTest::newRow("A picks Cash") << int(Qt::Key_A) << 0 << 4 << "Cash";
    QTest::newRow("Ctrl+Home as the hot-key field stores it")
        << int(Qt::Key_Home) << int(Qt::ControlModifier) << 2 << "Savings";
    // Id 0 stands for no selection; the picker starts with it and must keep it, with an empty text
    // and no signal.
    QTest::newRow("unknown combination changes nothing")
        << int(Qt::Key_F6) << int(Qt::ControlModifier) << 0 << "";
    // Modifiers must match exactly: the entry for A has none, so Shift+A does not pick Cash.
    QTest::newRow("Shift+A is another shortcut")
        << int(Qt::Key_A) << int(Qt::ShiftModifier) << 0 << "";
}

void TestTreePicker::shortcuts()
{
    QFETCH(int, qtKey);
    QFETCH(int, qtModifiers);
    QFETCH(int, id);
    QFETCH(QString, text);
    QLineEdit *edit = m_picker->findChild<QLineEdit *>(QStringLiteral("pickerText"));
    QTest::keyClick(edit, Qt::Key(qtKey), Qt::KeyboardModifiers(qtModifiers));
    QCOMPARE(m_picker->selectedId(), id);
    QCOMPARE(m_picker->text(), text);
    QCOMPARE(m_changed->count(), id ? 1 : 0);
}

void TestTreePicker::shortcutsAlsoReachTheWindow_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("qtModifiers");
    QTest::addColumn<int>("id");
    QTest::newRow("a record's shortcut that is also the window's")
        << int(Qt::Key_F5) << int(Qt::ControlModifier) << 3;
    QTest::newRow("a label's mnemonic") << int(Qt::Key_P) << int(Qt::AltModifier) << 2;
    QTest::newRow("the window's shortcut alone")
        << int(Qt::Key_F6) << int(Qt::ControlModifier) << 0;
}

// The window's own shortcuts and its labels' mnemonics take such keys before any widget sees
// them; the picker still picks by them, and the key still does what it does in the window.
void TestTreePicker::shortcutsAlsoReachTheWindow()
{
    QFETCH(int, qtKey);
    QFETCH(int, qtModifiers);
    QFETCH(int, id);
    QWidget window;
    m_picker->setParent(&window);
    // The window would delete the picker as its child, and cleanup would then delete it again. The
    // guard is declared after the window, so it runs first, and it also runs when a failed check
    // returns early.
    const auto giveBack = qScopeGuard([this] { m_picker->setParent(nullptr); });
    auto *other = new QLineEdit(&window);
    other->move(0, 40);
    auto *label = new QLabel(QStringLiteral("&Parent:"), &window);
    label->move(0, 80);
    label->setBuddy(other);
    int windowShortcuts = 0;
    for (const QKeySequence &keys :
         {QKeySequence(Qt::CTRL | Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_F6)}) {
        connect(new QShortcut(keys, &window), &QShortcut::activated, this,
                [&windowShortcuts] { ++windowShortcuts; });
    }
    // Replaces the keys from init: id 2 now answers to Alt+P, which is also the mnemonic of the
    // "&Parent:" label. Ctrl+F5 belongs to both the picker and the window, Ctrl+F6 to the window
    // alone.
    m_picker->setShortcutKeys({{4, 0, 65}, {3, 2, 116}, {2, 4, 80}});
    window.show();
    // Shortcuts and keyboard focus work only in the active window, so being exposed is not enough
    // here.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    m_picker->setFocus();
    QLineEdit *edit = m_picker->findChild<QLineEdit *>(QStringLiteral("pickerText"));
    QVERIFY(edit->hasFocus());

    QTest::keyClick(edit, Qt::Key(qtKey), Qt::KeyboardModifiers(qtModifiers));
    QCOMPARE(m_picker->selectedId(), id);
    const bool mnemonic = qtModifiers == Qt::AltModifier;
    // Alt+P moves the focus to the label's buddy and sets off neither window shortcut. The other
    // two keys leave the focus alone and set off exactly one.
    QCOMPARE(other->hasFocus(), mnemonic);
    QCOMPARE(windowShortcuts, mnemonic ? 0 : 1);
}

void TestTreePicker::labelMnemonicFocusesThePicker()
{
    QWidget window;
    m_picker->setParent(&window);
    const auto giveBack = qScopeGuard([this] { m_picker->setParent(nullptr); });
    auto *other = new QLineEdit(&window);
    other->move(0, 40);
    auto *label = new QLabel(QStringLiteral("&Account:"), &window);
    label->move(0, 80);
    // The buddy is the picker as a whole, but the focus has to end in its inner line edit, where
    // typing goes. It starts in another field so that the move can be seen.
    label->setBuddy(m_picker);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QTest::keyClick(other, Qt::Key_A, Qt::AltModifier);
    QVERIFY(m_picker->findChild<QLineEdit *>(QStringLiteral("pickerText"))->hasFocus());
}

void TestTreePicker::escapeClosesThePopupWithoutPicking()
{
    m_picker->selectItemById(4);
    m_picker->showPopup();
    QVERIFY(m_picker->isPopupShown());
    // Moving the current item in the open tree is not a pick: after Esc the text is still that of
    // id 4.
    m_picker->tree()->setCurrentItem(m_picker->tree()->topLevelItem(0));
    QTest::keyClick(m_picker->tree(), Qt::Key_Escape);
    QVERIFY(!m_picker->isPopupShown());
    QCOMPARE(m_picker->text(), QStringLiteral("Cash"));
}

void TestTreePicker::enterAndClickPick()
{
    m_picker->showPopup();
    m_picker->tree()->setCurrentItem(m_picker->tree()->topLevelItem(1));
    QTest::keyClick(m_picker->tree(), Qt::Key_Return);
    QVERIFY(!m_picker->isPopupShown());
    QCOMPARE(m_picker->selectedId(), 4);
    QCOMPARE(m_picker->text(), QStringLiteral("Cash"));

    m_picker->showPopup();
    QTreeWidgetItem *banks = m_picker->tree()->topLevelItem(0);
    // The rectangle is in viewport coordinates, so the click below is sent to the viewport and not
    // to the tree.
    const QRect rect = m_picker->tree()->visualItemRect(banks);
    QTest::mouseClick(m_picker->tree()->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(m_picker->selectedId(), 1);
    // One signal for Return and one for the click; moving the current item beforehand added none.
    // Clearing then counts as a change too and makes it three.
    QCOMPARE(m_changed->count(), 2);

    m_picker->clear();
    QCOMPARE(m_picker->selectedId(), 0);
    QVERIFY(m_picker->text().isEmpty());
    QCOMPARE(m_changed->count(), 3);
}

void TestTreePicker::searchButtonAsks()
{
    auto *search = m_picker->findChild<QToolButton *>(QStringLiteral("pickerSearch"));
    QVERIFY(search->isHidden());
    m_picker->setSearchButtonVisible(true);
    // isVisible() is true only if the picker itself is shown, which init has seen to.
    QVERIFY(search->isVisible());
    QSignalSpy asked(m_picker, &CTreePicker::searchRequested);
    search->click();
    QCOMPARE(asked.count(), 1);
}

void TestTreePicker::tabReachesTheSearchButton()
{
    QWidget window;
    m_picker->setParent(&window);
    const auto giveBack = qScopeGuard([this] { m_picker->setParent(nullptr); });
    m_picker->setSearchButtonVisible(true);
    // Created after the picker joined the window, so it follows the picker's own widgets in the
    // tab order.
    auto *after = new QLineEdit(&window);
    after->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    m_picker->setFocus();
    QLineEdit *edit = m_picker->findChild<QLineEdit *>(QStringLiteral("pickerText"));
    QVERIFY(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(m_picker->findChild<QToolButton *>(QStringLiteral("pickerSearch"))->hasFocus());
    // The focus is on the search button by now, so the second Tab is sent there and not to the
    // line edit.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(after->hasFocus());
}

QTEST_MAIN(TestTreePicker)
#include "test_treepicker.moc"
