#include <QApplication>
#include <QLabel>
#include <QPushButton>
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
    void longMessageWrapsInAFixedBox();
    void answererReplacesThePerson();
};

namespace {

enum class Answer { Accept, Refuse, Escape, CloseBox };

struct Seen
{
    QString title;
    bool refuseShown = false;
};

// Runs ShowMessageBox and answers the box from the event loop; a box that is still open after
// the answer is closed so that a failure cannot hang the test.
int answerBox(int kind, Answer answer, Seen *seen = nullptr, const QString &caption = {})
{
    QTimer::singleShot(0, [=] {
        auto *box = qobject_cast<CFrmMensajeBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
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
    answerBox(0, Answer::Accept, &seen);
    QCOMPARE(seen.title, QStringLiteral("Ledgora"));
    answerBox(1, Answer::Accept, &seen, QStringLiteral("Confirm?"));
    QCOMPARE(seen.title, QStringLiteral("Confirm?"));
}

void TestMessageBox::oneButtonStandsNearerTheMiddle()
{
    CFrmMensajeBox information(QStringLiteral("x"), QString(), 0);
    CFrmMensajeBox confirmation(QStringLiteral("x"), QString(), 1);
    auto *single = information.findChild<QPushButton *>(QStringLiteral("accept"));
    auto *left = confirmation.findChild<QPushButton *>(QStringLiteral("accept"));
    QCOMPARE(single->x(), left->x() + 65);
    QCOMPARE(single->y(), left->y());
    QCOMPARE(single->size(), left->size());
    QCOMPARE(single->text(), QStringLiteral("Aceptar"));
    QCOMPARE(confirmation.findChild<QPushButton *>(QStringLiteral("refuse"))->text(),
             QStringLiteral("Cancelar"));
    QVERIFY(single->isDefault());
}

void TestMessageBox::longMessageWrapsInAFixedBox()
{
    CFrmMensajeBox shortBox(QStringLiteral("Confirm?"), QString(), 1);
    CFrmMensajeBox longBox(QString(QStringLiteral("A long message. ")).repeated(12), QString(), 1);
    longBox.show();
    QCOMPARE(longBox.size(), shortBox.size());
    QCOMPARE(longBox.minimumSize(), longBox.maximumSize());
    QVERIFY(longBox.findChild<QLabel *>(QStringLiteral("message"))->wordWrap());
}

void TestMessageBox::answererReplacesThePerson()
{
    MessageBoxAnswers answers({2});
    QCOMPARE(ShowMessageBox(QStringLiteral("Confirm delete of selected note?"),
                            QStringLiteral("Confirm?"), 1),
             2);
    QCOMPARE(ShowMessageBox(QStringLiteral("The name is missing"), QString(), 0), 1);
    QCOMPARE(answers.asked().size(), 2);
    QCOMPARE(answers.asked()[0].kind, 1);
    QCOMPARE(answers.asked()[1].caption, QStringLiteral("Ledgora"));
}

QTEST_MAIN(TestMessageBox)
#include "test_messagebox.moc"
