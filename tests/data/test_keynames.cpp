/*
 * Checks how stored shortcut codes become display text and how Qt key codes map to those stored
 * codes. Two table-driven tests compare ShortcutText and vkFromQtKey with expected results, and a
 * sweep over codes 0 to 255 checks that named keys survive the trip to a Qt key and back.
 */
#include <QTest>

#include "data/keynames.h"

class TestKeyNames : public QObject
{
    Q_OBJECT

  private slots:
    void shortcutText_data();
    void shortcutText();
    void namesAreShortAndQtKeysMapBack();
    void qtKeysToStoredCodes_data();
    void qtKeysToStoredCodes();
};

// The modifiers are bit flags: 1 is Shift, 2 Ctrl, 4 Alt, and 8 marks an extended key without
// adding text. A set Shift bit drops the other prefixes too, so 3 gives plain "A", while 10 (8 +
// 2) on code 36 gives "Ctrl + Home".
void TestKeyNames::shortcutText_data()
{
    QTest::addColumn<int>("vk");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::newRow("Ctrl") << 65 << 2 << "Ctrl + A";
    QTest::newRow("Alt") << 65 << 4 << "Alt + A";
    QTest::newRow("Ctrl Alt") << 65 << 6 << "Ctrl + Alt + A";
    QTest::newRow("none") << 65 << 0 << "A";
    QTest::newRow("Shift alone") << 65 << 1 << "A";
    QTest::newRow("Shift Ctrl") << 65 << 3 << "A";
    QTest::newRow("Shift Ctrl Alt") << 65 << 7 << "A";
    QTest::newRow("extended key with Ctrl") << 36 << 10 << "Ctrl + Home";
    QTest::newRow("extended key with Shift") << 36 << 9 << "Home";
    QTest::newRow("no key") << 0 << 0 << "";
    QTest::newRow("no key with Ctrl") << 0 << 2 << "";
    QTest::newRow("F5") << 116 << 2 << "Ctrl + F5";
    QTest::newRow("digit") << 48 << 4 << "Alt + 0";
    QTest::newRow("Page Up") << 33 << 0 << "Page Up";
    QTest::newRow("keypad digit") << 101 << 0 << "Num 5";
    QTest::newRow("punctuation") << 186 << 2 << "Ctrl + ;";
    QTest::newRow("unknown code") << 7 << 2 << "";
}

void TestKeyNames::shortcutText()
{
    QFETCH(int, vk);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QCOMPARE(ShortcutText(vk, modifiers), text);
}

void TestKeyNames::namesAreShortAndQtKeysMapBack()
{
    int named = 0;
    for (int vk = 0; vk < 256; ++vk) {
        const QString name = KeyNameText(vk);
        QVERIFY2(name.size() <= 18, qPrintable(name));
        if (name.isEmpty())
            continue;
        ++named;
        QCOMPARE(vkFromQtKey(qtKeyFromVk(vk)), vk);
    }
    // Unnamed codes are skipped above, so without this count an almost empty name table would
    // pass.
    QVERIFY(named > 100);
}

// The Qt value carries its modifiers in the same int. Held Ctrl or Shift must not disturb the
// result, but the keypad flag picks 109 instead of 189 for minus. 0 stands for a key without a
// stored code.
void TestKeyNames::qtKeysToStoredCodes_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("vk");
    QTest::newRow("letter with Ctrl held") << int(Qt::Key_A | Qt::ControlModifier) << 65;
    QTest::newRow("F24") << int(Qt::Key_F24) << 135;
    QTest::newRow("minus") << int(Qt::Key_Minus) << 189;
    QTest::newRow("keypad minus") << int(Qt::Key_Minus | Qt::KeypadModifier) << 109;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter | Qt::KeypadModifier) << 13;
    QTest::newRow("keypad Home without Num Lock") << int(Qt::Key_Home | Qt::KeypadModifier) << 36;
    QTest::newRow("Shift Tab") << int(Qt::Key_Backtab | Qt::ShiftModifier) << 9;
    QTest::newRow("no stored code") << int(Qt::Key_VolumeUp) << 0;
}

void TestKeyNames::qtKeysToStoredCodes()
{
    QFETCH(int, qtKey);
    QFETCH(int, vk);
    QCOMPARE(vkFromQtKey(qtKey), vk);
}

QTEST_GUILESS_MAIN(TestKeyNames)
#include "test_keynames.moc"
