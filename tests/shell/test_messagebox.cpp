/*
 * Opens the program's message box and checks its result, its caption, its buttons and its size.
 * Kind 0 is an information box with one visible button, kind 1 a confirmation with two; accepting
 * gives 1 and every other way out gives 2. ShowMessageBox blocks until the box is answered, so
 * answerBox queues the answer before it makes the call. The layout tests build CFrmMensajeBox
 * directly instead, and the last test answers through MessageBoxAnswers.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "messageboxanswers.h"
#include "shell/frmmensajebox.h"

// The program's message box, answered as a person would, and its test hook.
class TestMessageBox : public QObject
{
    Q_OBJECT

  private slots:
    void results_data();
    void results();
    void captionDefaultsToTheProductName();
    void oneButtonStandsNearerTheMiddle();
    void boxGrowsToShowTheWholeMessage_data();
    void boxGrowsToShowTheWholeMessage();
    void answererReplacesThePerson();
};

namespace {

enum class Answer { Accept, Refuse, Escape, CloseBox };

// What the box looked like just before it was answered.
struct Seen
{
    QString title;
    bool refuseShown = false;
};

// Runs ShowMessageBox and answers the box from the event loop; a box that is still open after
// the answer is closed so that a failure cannot hang the test.
int answerBox(int kind, Answer answer, Seen *seen = nullptr, const QString &caption = {})
{
    // The timer fires only once an event loop runs, which here is the loop of the open box, so the
    // box is already the active modal widget. The captured seen pointer stays valid because the
    // caller is still waiting inside ShowMessageBox.
    QTimer::singleShot(0, [=] {
        auto *box = qobject_cast<CFrmMensajeBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Read before the answer is given: closing the box hides its buttons too, and refuseShown
        // would then be false for both kinds. The refuse button exists for kind 0 as well and is
        // merely not visible.
        if (seen)
            *seen = {box->windowTitle(),
                     box->findChild<QPushButton *>(QStringLiteral("refuse"))->isVisible()};
        switch (answer) {
        case Answer::Accept:
            box->findChild<QPushButton *>(QStringLiteral("accept"))->click();
            break;
        case Answer::Refuse:
            box->findChild<QPushButton *>(QStringLiteral("refuse"))->click();
            break;
        case Answer::Escape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case Answer::CloseBox:
            box->close();
            break;
        }
        // -1 is neither of the results that the table expects.
        if (box->isVisible())
            box->done(-1);
    });
    return ShowMessageBox(QStringLiteral("The name is missing"), caption, kind);
}

} // namespace

void TestMessageBox::results_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("result");
    // There is no row that refuses an information box, as its refuse button is not there for a
    // person to click. Esc and the close box still give 2 for it, although accepting is its only
    // button.
    QTest::newRow("information, Aceptar") << 0 << Answer::Accept << 1;
    QTest::newRow("information, Esc") << 0 << Answer::Escape << 2;
    QTest::newRow("information, close box") << 0 << Answer::CloseBox << 2;
    QTest::newRow("confirmation, Aceptar") << 1 << Answer::Accept << 1;
    QTest::newRow("confirmation, Cancelar") << 1 << Answer::Refuse << 2;
    QTest::newRow("confirmation, Esc") << 1 << Answer::Escape << 2;
    QTest::newRow("confirmation, close box") << 1 << Answer::CloseBox << 2;
}

void TestMessageBox::results()
{
    QFETCH(int, kind);
    QFETCH(Answer, answer);
    QFETCH(int, result);
    Seen seen;
    QCOMPARE(answerBox(kind, answer, &seen), result);
    QCOMPARE(seen.refuseShown, kind != 0);
}

void TestMessageBox::captionDefaultsToTheProductName()
{
    Seen seen;
    // No caption is passed, so the box gets an empty one and has to fill in the title itself. The
    // second call shows that a given caption is kept.
    answerBox(0, Answer::Accept, &seen);
    QCOMPARE(seen.title, QStringLiteral("Ledgora"));
    answerBox(1, Answer::Accept, &seen, QStringLiteral("Confirm?"));
    QCOMPARE(seen.title, QStringLiteral("Confirm?"));
}

void TestMessageBox::oneButtonStandsNearerTheMiddle()
{
    // Both boxes have the same one-letter message, so the kind is all that differs. They are never
    // shown: the buttons must have their places when the constructor returns.
    CFrmMensajeBox information(QStringLiteral("x"), QString(), 0);
    CFrmMensajeBox confirmation(QStringLiteral("x"), QString(), 1);
    auto *single = information.findChild<QPushButton *>(QStringLiteral("accept"));
    auto *left = confirmation.findChild<QPushButton *>(QStringLiteral("accept"));
    // The single button stands 65 pixels to the right of where the accept button stands when it
    // has a partner, with height and size unchanged.
    QCOMPARE(single->x(), left->x() + 65);
    QCOMPARE(single->y(), left->y());
    QCOMPARE(single->size(), left->size());
    QCOMPARE(single->text(), QStringLiteral("Aceptar"));
    QCOMPARE(confirmation.findChild<QPushButton *>(QStringLiteral("refuse"))->text(),
             QStringLiteral("Cancelar"));
    QVERIFY(single->isDefault());
}

void TestMessageBox::boxGrowsToShowTheWholeMessage_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("grows");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("short") << QStringLiteral("Confirm?") << false << false;
    QTest::newRow("a path and an error")
        << QStringLiteral("\"/home/someone/Documents/Household/2024/ledgora-budget.db\" cannot "
                          "be opened: the file is not a data file, or it is damaged.\n\nOpen "
                          "another file, or bring back a backup with \"Restore backup...\".\n\n"
                          "SQLITE_NOTADB[26]: file is not a database")
        << true << false;
    // 21 characters repeated 2000 times make 42,000, too many for the largest box, so this one
    // both grows and scrolls.
    QTest::newRow("longer than the screen")
        << QString(QStringLiteral("A very long message. ")).repeated(2000) << true << true;
}

// Every line of the message can be read: in the box, or by scrolling once the box has reached
// 60% of the screen.
void TestMessageBox::boxGrowsToShowTheWholeMessage()
{
    QFETCH(QString, message);
    QFETCH(bool, grows);
    QFETCH(bool, scrolls);
    CFrmMensajeBox box(message, QString(), 0);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // On a screen with 1920 x 1040 pixels available this gives 1152 x 624.
    const QSize largest = (QSizeF(box.screen()->availableSize()) * 0.6).toSize();
    auto *text = box.findChild<QLabel *>(QStringLiteral("message"));
    auto *area = box.findChild<QScrollArea *>(QStringLiteral("messageArea"));

    // 250 x 142 is the size of a box that had no need to grow.
    QCOMPARE(box.size() != QSize(250, 142), grows);
    QVERIFY(box.width() >= 250 && box.height() >= 142);
    // The starting size wins on a small screen: 60% of 400 pixels is 240, and the box may still be
    // 250 wide.
    QVERIFY(box.width() <= std::max(250, largest.width()));
    QVERIFY(box.height() <= std::max(142, largest.height()));
    QCOMPARE(text->text(), message);
    // The label must be as high as its text needs when wrapped at its present width, or the last
    // lines would be cut off.
    QVERIFY(text->height() >= text->heightForWidth(text->width()));
    QCOMPARE(area->verticalScrollBar()->isVisible(), scrolls);
    if (!scrolls)
        QVERIFY(area->viewport()->height() >= text->height());
    const auto *accept = box.findChild<QPushButton *>(QStringLiteral("accept"));
    // bottom() is the last pixel row of the button, so in a box 142 high it may be 141 at most.
    // The button must neither leave the box nor be covered by the message.
    QVERIFY(accept->geometry().bottom() < box.height());
    QVERIFY(!accept->geometry().intersects(area->geometry()));
}

void TestMessageBox::answererReplacesThePerson()
{
    // The list holds one answer, 2, and the first call returns it. The second call, of kind 0,
    // gives 1 without an entry of its own. No timer is queued here, so a box that really opened
    // would keep the test waiting.
    MessageBoxAnswers answers({2});
    QCOMPARE(ShowMessageBox(QStringLiteral("Confirm delete of selected note?"),
                            QStringLiteral("Confirm?"), 1),
             2);
    QCOMPARE(ShowMessageBox(QStringLiteral("The name is missing"), QString(), 0), 1);
    QCOMPARE(answers.asked().size(), 2);
    QCOMPARE(answers.asked()[0].kind, 1);
    // The caption was passed empty, so the default is already filled in when the question is
    // recorded.
    QCOMPARE(answers.asked()[1].caption, QStringLiteral("Ledgora"));
}

QTEST_MAIN(TestMessageBox)
#include "test_messagebox.moc"
