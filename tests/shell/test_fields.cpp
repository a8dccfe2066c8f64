/*
 * Sends simulated key presses, typed text and set values to the amount, date, hot-key and
 * multi-line fields, then compares what they show with what they report. Qt Test runs init()
 * before each test function and again before each data row, so all of them start with the same
 * separators in App(). A function ending in _data builds the table that its namesake reads with
 * QFETCH. Where a key's effect depends on the surrounding dialog, FieldDialog supplies focus
 * neighbours for Tab and a default button for Enter.
 */
#include <array>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "data/appvalues.h"
#include "shell/amountfield.h"
#include "shell/datefield.h"
#include "shell/hotkeyfield.h"
#include "shell/multilinefield.h"

namespace {

// A dialog of a field between two line edits, over a default button that accepts.
struct FieldDialog
{
    // The order of the addWidget calls is also the Tab order, which the numbers taken by at() rely
    // on. The dialog has to be active before focus can be checked, since
    // QApplication::focusWidget() reports only a widget of the active window.
    explicit FieldDialog(QWidget *field) : field(field)
    {
        // The layout has the dialog as parent, so each added widget becomes a child that the
        // dialog deletes. A field passed in must therefore come from new and must not be deleted
        // by the test.
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(before);
        layout->addWidget(field);
        layout->addWidget(after);
        layout->addWidget(ok);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        field->setFocus();
    }

    // 0 the edit before the field, 1 the field, 2 the edit after it.
    QWidget *at(int place) const
    {
        const std::array<QWidget *, 3> places{before, field, after};
        return places[size_t(place)];
    }

    QDialog dialog;
    QLineEdit *before = new QLineEdit;
    QWidget *field;
    QLineEdit *after = new QLineEdit;
    QPushButton *ok = new QPushButton(QStringLiteral("&OK"));
};

} // namespace

// The amount, date, hot-key and multi-line fields.
class TestFields : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void amountTyping_data();
    void amountTyping();
    void amountKeepsItsPrefix();
    void amountShowsValuesWithTheLocaleSeparators();
    void dateBounds_data();
    void dateBounds();
    void hotKeyCapture_data();
    void hotKeyCapture();
    void hotKeyClearsAndIgnoresLoneModifiers();
    void hotKeyValuePacksKeyAndModifiers();
    void hotKeyLeavesTheDialogItsKeys_data();
    void hotKeyLeavesTheDialogItsKeys();
    void multiLineFieldKeys_data();
    void multiLineFieldKeys();
};

// One test swaps the two separators in the shared App() values; setting them here keeps that from
// reaching whatever runs after it.
void TestFields::init()
{
    App().decimalSeparator = u',';
    App().thousandsSeparator = u'.';
}

void TestFields::amountTyping_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");
    QTest::newRow("grouped on leaving") << 2 << true << "1234,5"
                                        << "1.234,50" << 1234.5;
    // The 9 is dropped, not rounded in: rounding would have given 1,24.
    QTest::newRow("third decimal refused") << 2 << true << "1,239"
                                           << "1,23" << 1.23;
    QTest::newRow("five decimals") << 5 << true << "0,12345"
                                   << "0,12345" << 0.12345;
    QTest::newRow("minus refused") << 2 << false << "-5"
                                   << "5,00" << 5.0;
    QTest::newRow("minus taken") << 2 << true << "-5"
                                 << "-5,00" << -5.0;
    // Only the comma is refused, so the digits around it join to 125; nothing is cut off or
    // rounded.
    QTest::newRow("no decimals, separator refused") << 0 << true << "12,5"
                                                    << "125" << 125.0;
    QTest::newRow("letters refused") << 2 << true << "1a2"
                                     << "12,00" << 12.0;
    QTest::newRow("empty stays empty") << 2 << true << ""
                                       << "" << 0.0;
}

void TestFields::amountTyping()
{
    QFETCH(int, decimals);
    QFETCH(bool, negative);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, value);
    CAmountField field;
    field.setDecimals(decimals);
    field.setNegativeAllowed(negative);
    QTest::keyClicks(&field, typed);
    // The field is never shown or focused here, so the signal a line edit sends on Enter or on
    // losing focus is emitted by hand.
    emit field.editingFinished();
    QCOMPARE(field.text(), shown);
    QCOMPARE(field.value(), value);
    QCOMPARE(field.isEmpty(), shown.isEmpty());
}

void TestFields::amountKeepsItsPrefix()
{
    CAmountField field;
    field.setPrefix(QStringLiteral("€ "));
    QCOMPARE(field.text(), QStringLiteral("€ "));
    QVERIFY(field.isEmpty());
    QTest::keyClicks(&field, QStringLiteral("12"));
    // Position 2 lies just behind the two characters of the prefix, where Backspace would normally
    // delete its space. Text and value have to stay as they were.
    field.setCursorPosition(2);
    QTest::keyClick(&field, Qt::Key_Backspace);
    QCOMPARE(field.text(), QStringLiteral("€ 12"));
    QCOMPARE(field.value(), 12.0);
    field.setPrefix(QStringLiteral("$ "));
    QCOMPARE(field.text(), QStringLiteral("$ 12"));
    // The cursor never stands inside the prefix, so typing after Home still counts.
    field.setText(field.prefix());
    QTest::keyClick(&field, Qt::Key_Home);
    QTest::keyClicks(&field, QStringLiteral("7"));
    QCOMPARE(field.text(), QStringLiteral("$ 7"));
}

void TestFields::amountShowsValuesWithTheLocaleSeparators()
{
    CAmountField field;
    field.setDecimals(5);
    field.setValue(1234.5);
    QCOMPARE(field.text(), QStringLiteral("1.234,50000"));
    // The field exists already: setValue() has to format with the separators in force at that
    // moment, not those of its construction.
    App().decimalSeparator = u'.';
    App().thousandsSeparator = u',';
    field.setValue(1234567.25);
    QCOMPARE(field.text(), QStringLiteral("1,234,567.25000"));
    QCOMPARE(field.value(), 1234567.25);
}

// Without a usable date the bounds are all zeros and all nines. Compared as text, these lie below
// and above every real date written in the same layout, so they leave that end of a range open.
void TestFields::dateBounds_data()
{
    QTest::addColumn<bool>("withTime");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("hasDate");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::newRow("empty") << false << "" << false << "0000-00-00 00:00"
                           << "9999-99-99 99:99";
    QTest::newRow("impossible day") << false << "2009-02-30" << false << "0000-00-00 00:00"
                                    << "9999-99-99 99:99";
    QTest::newRow("half typed") << false << "2009-03" << false << "0000-00-00 00:00"
                                << "9999-99-99 99:99";
    // In date mode the time is 00:00 in both bounds; the upper one is not moved to the end of the
    // day.
    QTest::newRow("a date at midnight") << false << "2009-03-07" << true << "2009-03-07 00:00"
                                        << "2009-03-07 00:00";
    QTest::newRow("date and time") << true << "2009-03-07 14:05" << true << "2009-03-07 14:05"
                                   << "2009-03-07 14:05";
    QTest::newRow("hour 24 is impossible")
        << true << "2009-03-07 24:00" << false << "0000-00-00 00:00"
        << "9999-99-99 99:99";
}

void TestFields::dateBounds()
{
    QFETCH(bool, withTime);
    QFETCH(QString, typed);
    QFETCH(bool, hasDate);
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    CDateField field(withTime ? CDateField::Mode::DateTime : CDateField::Mode::Date);
    field.setText(typed);
    QCOMPARE(field.dateTime().has_value(), hasDate);
    // Blank means that nothing was typed: 2009-02-30 gives no date, but the field isn't blank.
    QCOMPARE(field.isBlank(), typed.isEmpty());
    QCOMPARE(DateBoundText(&field, true), lower);
    QCOMPARE(DateBoundText(&field, false), upper);
}

// The Qt key and modifiers go in, the field's own numbers come out. The key is a Windows
// virtual-key code; the modifiers add 1 for Shift, 2 for Ctrl, 4 for Alt and 8 for an extended
// key. Shift + Home is thus 1 + 8 = 9, and Shift + Ctrl + Alt is 1 + 2 + 4 = 7.
void TestFields::hotKeyCapture_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("qtModifiers");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::newRow("Ctrl+F5") << int(Qt::Key_F5) << int(Qt::ControlModifier) << 116 << 2
                             << "Ctrl + F5";
    QTest::newRow("plain A") << int(Qt::Key_A) << 0 << 65 << 0 << "A";
    QTest::newRow("Shift+Ctrl+Alt+B")
        << int(Qt::Key_B) << int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << 66
        << 7 << "Shift + Ctrl + Alt + B";
    QTest::newRow("Shift+Home is extended")
        << int(Qt::Key_Home) << int(Qt::ShiftModifier) << 36 << 9 << "Shift + Home";
    QTest::newRow("keypad 5 is not")
        << int(Qt::Key_5) << int(Qt::KeypadModifier) << 101 << 0 << "Num 5";
}

void TestFields::hotKeyCapture()
{
    QFETCH(int, qtKey);
    QFETCH(int, qtModifiers);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    CHotKeyField field;
    QSignalSpy changed(&field, &CHotKeyField::hotKeyChanged);
    QTest::keyClick(&field, Qt::Key(qtKey), Qt::KeyboardModifiers(qtModifiers));
    QCOMPARE(field.hotKey().key, key);
    QCOMPARE(field.hotKey().modifiers, modifiers);
    QCOMPARE(field.text(), text);
    // QTest also presses the modifier keys themselves ahead of the key, so a count of 1 for
    // Shift+Ctrl+Alt+B shows that those presses announce nothing.
    QCOMPARE(changed.count(), 1);
}

// Starts from Ctrl + F5. A press of Ctrl alone must leave it standing, since such a press precedes
// any Ctrl combination; Backspace without modifiers empties key and modifiers together.
void TestFields::hotKeyClearsAndIgnoresLoneModifiers()
{
    CHotKeyField field;
    field.setHotKey({116, 2});
    QTest::keyClick(&field, Qt::Key_Control, Qt::ControlModifier);
    QCOMPARE(field.hotKey().key, 116);
    QTest::keyClick(&field, Qt::Key_Backspace);
    QCOMPARE(field.hotKey().key, 0);
    QCOMPARE(field.hotKey().modifiers, 0);
    QVERIFY(field.text().isEmpty());
}

void TestFields::hotKeyValuePacksKeyAndModifiers()
{
    CHotKeyField field;
    // The key sits in the low byte and the modifiers in the next: 0x0241 splits into 0x41, the A,
    // and 2 for Ctrl.
    field.setValue(0x0241);
    QCOMPARE(field.hotKey().key, 0x41);
    QCOMPARE(field.hotKey().modifiers, 2);
    QCOMPARE(field.text(), QStringLiteral("Ctrl + A"));
    field.setHotKey({33, 4 | 8});
    // 4 | 8 is 12, so the value is 33 + 12 * 256 = 3105.
    QCOMPARE(field.value(), 33 | (12 << 8));
}

// Each row starts from Ctrl + F5. That text at the end means the field didn't take the key, as
// with plain Enter, while Ctrl + Enter replaces it.
void TestFields::hotKeyLeavesTheDialogItsKeys_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("qtModifiers");
    QTest::addColumn<int>("result"); // of the dialog, -1 while it is open
    QTest::addColumn<int>("focus");  // FieldDialog::at
    QTest::addColumn<QString>("text");
    const int open = -1;
    QTest::newRow("Enter presses the default button")
        << int(Qt::Key_Return) << 0 << int(QDialog::Accepted) << 1 << "Ctrl + F5";
    QTest::newRow("keypad Enter too") << int(Qt::Key_Enter) << int(Qt::KeypadModifier)
                                      << int(QDialog::Accepted) << 1 << "Ctrl + F5";
    QTest::newRow("Escape cancels")
        << int(Qt::Key_Escape) << 0 << int(QDialog::Rejected) << 1 << "Ctrl + F5";
    QTest::newRow("Tab moves on") << int(Qt::Key_Tab) << 0 << open << 2 << "Ctrl + F5";
    QTest::newRow("Shift+Tab moves back")
        << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << open << 0 << "Ctrl + F5";
    QTest::newRow("Ctrl+Enter is a hot key")
        << int(Qt::Key_Return) << int(Qt::ControlModifier) << open << 1 << "Ctrl + Enter";
}

void TestFields::hotKeyLeavesTheDialogItsKeys()
{
    QFETCH(int, qtKey);
    QFETCH(int, qtModifiers);
    QFETCH(int, result);
    QFETCH(int, focus);
    QFETCH(QString, text);
    auto *field = new CHotKeyField;
    field->setHotKey({116, 2});
    FieldDialog form(field);
    QSignalSpy finished(&form.dialog, &QDialog::finished);
    QTest::keyClick(field, Qt::Key(qtKey), Qt::KeyboardModifiers(qtModifiers));
    QCOMPARE(finished.isEmpty() ? -1 : finished.first().first().toInt(), result);
    // Focus is compared only while the dialog is open; for a row that closes it, the focus number
    // goes unread.
    if (result < 0)
        QCOMPARE(QApplication::focusWidget(), form.at(focus));
    QCOMPARE(field->text(), text);
}

// Here Enter belongs to the field, with or without Ctrl, unlike in the hot-key field, where plain
// Enter accepts the dialog. Plain Tab moves the focus, so a tab is typed with Ctrl+Tab.
void TestFields::multiLineFieldKeys_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("qtModifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("focus"); // FieldDialog::at
    QTest::newRow("Enter starts a line") << int(Qt::Key_Return) << 0 << "a\n" << 1;
    QTest::newRow("so does Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << "a\n"
                                        << 1;
    QTest::newRow("Ctrl+Tab types a tab")
        << int(Qt::Key_Tab) << int(Qt::ControlModifier) << "a\t" << 1;
    QTest::newRow("Tab moves on") << int(Qt::Key_Tab) << 0 << "a" << 2;
    QTest::newRow("Shift+Tab moves back")
        << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "a" << 0;
}

void TestFields::multiLineFieldKeys()
{
    QFETCH(int, qtKey);
    QFETCH(int, qtModifiers);
    QFETCH(QString, text);
    QFETCH(int, focus);
    auto *field = new CMultiLineField;
    FieldDialog form(field);
    QTest::keyClicks(field, QStringLiteral("a"));
    QTest::keyClick(field, Qt::Key(qtKey), Qt::KeyboardModifiers(qtModifiers));
    QCOMPARE(field->toPlainText(), text);
    QCOMPARE(QApplication::focusWidget(), form.at(focus));
    // An Enter that got through to the default button would have closed the dialog.
    QVERIFY(form.dialog.isVisible());
}

// Makes a main() that creates the QApplication the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestFields)
#include "test_fields.moc"
