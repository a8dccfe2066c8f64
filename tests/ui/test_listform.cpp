/*
 * Tests the shared behaviour of list forms and record editors through a small form and editor over
 * a list of people held in memory. A test calls start() to build and fill the form on a fake host,
 * then clicks buttons or sends keys, and checks the table, the grid and what the host was told.
 * Editors are modal, so a click that opens one returns only after it has closed. For that reason
 * onEditor() must be called before the click: it queues the action that fills in or inspects the
 * editor. An editor that is accepted writes to the form's table first and then hands the row to
 * the form.
 */
#include <QApplication>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include "data/appvalues.h"
#include "fakeformhost.h"
#include "messageboxanswers.h"
#include "shell/editorbase.h"
#include "shell/gridmodel.h"
#include "shell/gridstyle.h"
#include "shell/gridview.h"
#include "shell/helpwindow.h"
#include "shell/listformbase.h"
#include "shell/printpreview.h"

namespace {

// One record of the table. Stored ids start at 1, since an id of 0 stands for a person not yet
// added.
struct Person
{
    int id;
    QString name;
    QString city;
};

// The editor and the form refer to each other, so the editor's constructor and save() are defined
// only after both classes are complete.
class PeopleForm;

// An editor of one person: the name is required.
class PersonEditor : public CEditorBase
{
  public:
    PersonEditor(PeopleForm *form, int id);

    QLineEdit *name = new QLineEdit(this);
    QLineEdit *city = new QLineEdit(this);

  protected:
    // Each check gives the failing condition, the message and the field concerned. The order
    // counts: with both fields empty, only the message about the name is shown and the name gets
    // the focus.
    QList<EditorCheck> checks() const override
    {
        return {{name->text().isEmpty(), QStringLiteral("The name is missing"), name},
                {city->text().isEmpty(), QStringLiteral("The city is missing"), city}};
    }
    void save() override;

  private:
    // Not owned. The form is also the editor's parent and outlives it, as the editor exists only
    // during editRecord().
    PeopleForm *m_form;
    int m_id;
};

// A list form over an in-memory table of people, as short as a real screen should be.
class PeopleForm : public CListFormBase
{
  public:
    PeopleForm(FormHost &host, QList<Person> people) : CListFormBase(host), table(people) {}

    // The form's own copy, so adding or deleting people leaves kPeople as it was for the next
    // test.
    QList<Person> table;

    // A filter control on a second line of filters.
    void addLineFilter(QWidget *control)
    {
        addFilterControl(QStringLiteral("&Extra:"), control, 1);
    }

    // The cells must follow the order of columns(), with the id first as text.
    static QStringList cells(const Person &p) { return {QString::number(p.id), p.name, p.city}; }

  protected:
    QList<GridColumn> columns() const override
    {
        // The id column has a start width of 0 and ends up hidden. The other two give no width, so
        // they start equal and must stay equal when the form is resized.
        return {{QStringLiteral("Id"), 0}, {QStringLiteral("Name")}, {QStringLiteral("City")}};
    }
    void fillRows() override
    {
        // Rows go in by table order, and grid rows count from 1: the person at table index 1 is
        // grid row 2.
        for (const Person &p : table)
            gridView()->grid()->appendRow(cells(p));
    }
    // exec() blocks until the editor is closed, and the temporary is destroyed straight after.
    // Anything a test wants from the editor has to be copied out while it is open.
    void editRecord(int id) override { PersonEditor(this, id).exec(); }
    QString deleteQuestion() const override
    {
        return QStringLiteral("Confirm delete of selected person?");
    }
    void deleteRecord(int id) override
    {
        // Only the record is removed here; the grid row is left to the base class, and
        // deleteAsksFirst() checks that it goes too.
        table.removeIf([id](const Person &p) { return p.id == id; });
    }
};

// The 0 passed to the base is the help topic that F1 opens, which f1InTheEditorOpensItsHelpTopic()
// compares with topicPage(0).
PersonEditor::PersonEditor(PeopleForm *form, int id)
    : CEditorBase(QStringLiteral("Person"), 0, form), m_form(form), m_id(id)
{
    name->setObjectName(QStringLiteral("name"));
    city->setObjectName(QStringLiteral("city"));
    fields()->addRow(QStringLiteral("&Name:"), name);
    fields()->addRow(QStringLiteral("&City:"), city);
    // With id 0 nothing matches, so a new person starts with empty fields.
    for (const Person &p : form->table) {
        if (p.id == id) {
            name->setText(p.name);
            city->setText(p.city);
        }
    }
}

void PersonEditor::save()
{
    Person person{m_id, name->text(), city->text()};
    if (m_id == 0) {
        // The next id follows the last row's: after 1, 2 and 3 comes 4, and an empty table starts
        // at 1. This relies on the last row holding the highest id.
        person.id = m_form->table.isEmpty() ? 1 : m_form->table.last().id + 1;
        m_form->table.append(person);
    } else {
        for (Person &p : m_form->table) {
            if (p.id == m_id)
                p = person;
        }
    }
    // The flag tells the form whether the row is new and must be appended, or is an existing one
    // to rewrite.
    m_form->putRecordRow(PeopleForm::cells(person), m_id == 0);
}

// Two of the three names contain "smi" when case is ignored, which gives the count of 2 in the
// search tests.
const QList<Person> kPeople = {
    {1, "Smith", "Lyon"}, {2, "Jones", "Rome"}, {3, "SMITHERS", "Paris"}};

// Runs `action` on the editor once it is open; the editor is closed afterwards in any case.
void onEditor(const std::function<void(PersonEditor *)> &action)
{
    // The action is captured by value because onEditor() returns before the timer fires. The timer
    // then fires in the event loop of the editor's exec().
    QTimer::singleShot(0, [action] {
        // dynamic_cast is used because PersonEditor has no Q_OBJECT macro, which qobject_cast
        // needs.
        auto *editor = dynamic_cast<PersonEditor *>(QApplication::activeModalWidget());
        // No editor is a normal case: some keys in keysActAsTheButtons() must not open one.
        if (!editor)
            return;
        action(editor);
        // An editor still open here, for example after a failed check, would keep exec() and so
        // the whole test waiting.
        if (editor->isVisible())
            editor->reject();
    });
}

} // namespace

// The list-form and editor bases, driven through a small form of this test's own.
class TestListForm : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void startFillsCountsAndSelects_data();
    void startFillsCountsAndSelects();
    void searchHidesRowsAndButtons();
    void addPutsTheRowUnderTheSearch_data();
    void addPutsTheRowUnderTheSearch();
    void editorReportsOnlyTheFirstFailure();
    void f1InTheEditorOpensItsHelpTopic();
    void modifyRewritesTheFocusRow();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void keysActAsTheButtons_data();
    void keysActAsTheButtons();
    void filterLinesPushTheGridAndButtonsDown();
    void restyleRecoloursTheGrid();
    void printHidesTheFormUntilThePreviewCloses();

  private:
    void start(const QList<Person> &people);
    QPushButton *button(const char *name) const
    {
        return m_form->findChild<QPushButton *>(QLatin1String(name));
    }

    FakeFormHost m_host;
    PeopleForm *m_form = nullptr;
};

void TestListForm::init()
{
    // The look is shared by the whole application, and restyleRecoloursTheGrid() changes it, so
    // each test sets it back.
    App().applicationLook = 215;
    m_host = FakeFormHost();
}

void TestListForm::cleanup()
{
    delete m_form;
    // Cleared so that a test ending before start() does not make the next cleanup delete the same
    // form again.
    m_form = nullptr;
}

void TestListForm::start(const QList<Person> &people)
{
    m_form = new PeopleForm(m_host, people);
    m_form->resize(700, 400);
    // The form has to be shown, since isVisible() on a button is false while its parent is hidden.
    m_form->show();
    m_form->startView(0);
}

void TestListForm::startFillsCountsAndSelects_data()
{
    QTest::addColumn<int>("records");
    QTest::newRow("three people") << 3;
    QTest::newRow("empty table") << 0;
}

void TestListForm::startFillsCountsAndSelects()
{
    QFETCH(int, records);
    start(kPeople.mid(0, records));
    // Comparing the whole list also checks that the count was reported exactly once.
    QCOMPARE(m_host.rowCounts, QList<int>{records});
    for (const char *name : {"modify", "delete", "print"})
        QCOMPARE(button(name)->isVisible(), records > 0);
    QVERIFY(button("add")->isVisible());
    QCOMPARE(m_form->gridView()->focusRow(), records > 0 ? 1 : -1);
    QVERIFY(m_form->gridView()->isColumnHidden(0));
    QCOMPARE(m_form->gridView()->verticalHeader()->defaultSectionSize(), 19);
    // The visible columns share out the grid's width by their start widths, at every size.
    const auto fillsTheGrid = [this] {
        const CGridView *grid = m_form->gridView();
        // The room for the columns is the width less the frame on both sides and a vertical scroll
        // bar, which is deducted whether or not it is showing.
        const int inside = grid->width() - 2 * grid->frameWidth() -
                           grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const int used = grid->columnWidth(1) + grid->columnWidth(2);
        // Leaves some slack for rounding: with 600 pixels inside, the columns may use from 570 to
        // 600.
        return grid->columnWidth(1) == grid->columnWidth(2) && used <= inside &&
               used >= inside * 95 / 100;
    };
    QVERIFY(fillsTheGrid());
    m_form->resize(1000, 400);
    QVERIFY(fillsTheGrid());
}

void TestListForm::searchHidesRowsAndButtons()
{
    start(kPeople);
    QTest::keyClicks(m_form->searchField(), QStringLiteral("smi"));
    QCOMPARE(m_form->gridView()->grid()->shownRowCount(), 2);
    QCOMPARE(m_host.rowCounts.last(), 2);
    QCOMPARE(m_form->gridView()->focusRow(), 1);
    // The keys are added to the text already there, so the search becomes "smizzz" and matches
    // nothing.
    QTest::keyClicks(m_form->searchField(), QStringLiteral("zzz"));
    QCOMPARE(m_host.rowCounts.last(), 0);
    QVERIFY(button("modify")->isHidden());
    m_form->searchField()->clear();
    QCOMPARE(m_form->utils().visibleRowCount, 3);
    QVERIFY(button("print")->isVisible());
}

void TestListForm::addPutsTheRowUnderTheSearch_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("focusRow");
    // The counts are of shown rows: 3 + 1 = 4 without a search, 2 + 1 = 3 when the new name
    // matches "smi", and still 2 when it does not. The focus row is 1 in each case.
    QTest::newRow("no search") << ""
                               << "Brown" << 4 << 1;
    QTest::newRow("matching the search") << "smi"
                                         << "Smithson" << 3 << 1;
    QTest::newRow("not matching, added hidden") << "smi"
                                                << "Brown" << 2 << 1;
}

void TestListForm::addPutsTheRowUnderTheSearch()
{
    QFETCH(QString, search);
    QFETCH(QString, name);
    QFETCH(int, count);
    QFETCH(int, focusRow);
    start(kPeople);
    m_form->searchField()->setText(search);
    onEditor([name](PersonEditor *editor) {
        QTest::keyClicks(editor->name, name);
        QTest::keyClicks(editor->city, QStringLiteral("Oslo"));
        editor->okButton()->click();
    });
    button("add")->click();
    QCOMPARE(m_form->table.size(), 4);
    CGridModel *grid = m_form->gridView()->grid();
    // The data rows include hidden ones, so the new person is row 4 even when the search hides it.
    QCOMPARE(grid->dataRowCount(), 4);
    QCOMPARE(grid->cellText(4, 1), name);
    QCOMPARE(grid->cellText(4, 0), QStringLiteral("4"));
    QCOMPARE(m_host.rowCounts.last(), count);
    QCOMPARE(m_form->gridView()->focusRow(), focusRow);
}

void TestListForm::editorReportsOnlyTheFirstFailure()
{
    start(kPeople);
    // Has to exist before OK is clicked, so that the message box is recorded here.
    MessageBoxAnswers answers;
    bool stayedOpen = false;
    QWidget *focused = nullptr;
    onEditor([&](PersonEditor *editor) {
        editor->okButton()->click();
        // Noted before the action returns, because onEditor() then rejects the editor and
        // isVisible() would no longer tell whether OK had closed it.
        stayedOpen = editor->isVisible();
        focused = editor->focusWidget();
        QVERIFY(focused == editor->name);
    });
    button("add")->click();
    QVERIFY(stayedOpen);
    QCOMPARE(answers.asked().size(), 1);
    QCOMPARE(answers.lastMessage(), QStringLiteral("The name is missing"));
    QCOMPARE(answers.asked()[0].kind, 0);
    QCOMPARE(answers.asked()[0].caption, QStringLiteral("Ledgora"));
    // A failed check must stop save(), so neither the table nor the grid has grown.
    QCOMPARE(m_form->table.size(), 3);
    QCOMPARE(m_form->gridView()->grid()->dataRowCount(), 3);
}

void TestListForm::f1InTheEditorOpensItsHelpTopic()
{
    start(kPeople);
    QString page;
    onEditor([&page](PersonEditor *editor) {
        QApplication::setActiveWindow(editor);
        QTest::keyClick(editor, Qt::Key_F1);
        // The help window is a child of the editor and goes away with it, so the page is copied
        // out here.
        if (const auto *help = editor->findChild<CHelpWindow *>())
            page = help->isVisible() ? help->currentPage() : QString();
    });
    QTest::mouseClick(button("add"), Qt::LeftButton);
    QCOMPARE(page, CHelpWindow::topicPage(0));
}

void TestListForm::modifyRewritesTheFocusRow()
{
    start(kPeople);
    m_form->gridView()->selectGridRow(2);
    QString shownName;
    onEditor([&](PersonEditor *editor) {
        shownName = editor->name->text();
        editor->city->setText(QStringLiteral("Milan"));
        editor->okButton()->click();
    });
    button("modify")->click();
    QCOMPARE(shownName, QStringLiteral("Jones"));
    // Grid row 2, column 2 is the city of the person at table index 1.
    QCOMPARE(m_form->gridView()->grid()->cellText(2, 2), QStringLiteral("Milan"));
    QCOMPARE(m_form->table[1].city, QStringLiteral("Milan"));
    QCOMPARE(m_form->gridView()->grid()->dataRowCount(), 3);
}

void TestListForm::deleteAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("left");
    // Answer 1 accepts the question and 2 refuses it.
    QTest::newRow("refused") << 2 << 3;
    QTest::newRow("accepted") << 1 << 2;
}

void TestListForm::deleteAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(int, left);
    start(kPeople);
    m_form->gridView()->selectGridRow(2);
    MessageBoxAnswers answers({answer});
    button("delete")->click();
    QCOMPARE(answers.asked().size(), 1);
    QCOMPARE(answers.asked()[0].message, QStringLiteral("Confirm delete of selected person?"));
    QCOMPARE(answers.asked()[0].caption, QStringLiteral("Confirm?"));
    QCOMPARE(answers.asked()[0].kind, 1);
    QCOMPARE(m_form->table.size(), left);
    QCOMPARE(m_form->gridView()->grid()->dataRowCount(), left);
    QCOMPARE(m_host.rowCounts.last(), left);
    // A negative row means the id is no longer in the grid, which must be so exactly when the
    // answer was 1.
    QCOMPARE(m_form->gridView()->findRowById(2) < 0, answer == 1);
}

void TestListForm::keysActAsTheButtons_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("inGrid"); // else the focus is in the search field
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("editorName"); // the editor opened on, "-" for none
    QTest::addColumn<int>("boxes");
    // An empty editor name means that an editor opened for a new person, unlike "-", which means
    // that none opened.
    QTest::newRow("Insert adds") << "" << true << QKeySequence(Qt::Key_Insert) << "" << 0;
    QTest::newRow("Insert in the search field adds")
        << "" << false << QKeySequence(Qt::Key_Insert) << "" << 0;
    QTest::newRow("Enter modifies the row")
        << "" << true << QKeySequence(Qt::Key_Return) << "Jones" << 0;
    QTest::newRow("keypad Enter modifies")
        << "" << true << QKeySequence(Qt::Key_Enter) << "Jones" << 0;
    QTest::newRow("Enter with no row shown")
        << "zzz" << true << QKeySequence(Qt::Key_Return) << "-" << 0;
    QTest::newRow("Delete asks") << "" << true << QKeySequence(Qt::Key_Delete) << "-" << 1;
    QTest::newRow("Delete with no row shown")
        << "zzz" << true << QKeySequence(Qt::Key_Delete) << "-" << 0;
    QTest::newRow("Delete in the search field edits it")
        << "" << false << QKeySequence(Qt::Key_Delete) << "-" << 0;
}

void TestListForm::keysActAsTheButtons()
{
    QFETCH(QString, search);
    QFETCH(bool, inGrid);
    QFETCH(QKeySequence, key);
    QFETCH(QString, editorName);
    QFETCH(int, boxes);
    start(kPeople);
    QApplication::setActiveWindow(m_form);
    m_form->searchField()->setText(search);
    // With the search "zzz" this row is hidden, so Enter and Delete must find nothing to act on.
    m_form->gridView()->selectGridRow(2);
    QWidget *focus = inGrid ? static_cast<QWidget *>(m_form->gridView()) : m_form->searchField();
    focus->setFocus();
    // Refuses the delete question, so the table keeps its 3 people in every case.
    MessageBoxAnswers answers({2});
    QString opened = QStringLiteral("-");
    // The action holds a reference to a local variable, so it must have run before this function
    // ends.
    onEditor([&opened](PersonEditor *editor) { opened = editor->name->text(); });
    QTest::keySequence(focus, key);
    QCoreApplication::processEvents(); // an editor not opened leaves the timer to run here
    QCOMPARE(opened, editorName);
    QCOMPARE(answers.asked().size(), boxes);
    QCOMPARE(m_form->table.size(), 3);
}

void TestListForm::filterLinesPushTheGridAndButtonsDown()
{
    start(kPeople);
    const int gridTop = m_form->gridView()->y();
    QCOMPARE(button("add")->y(), gridTop);
    auto *extra = new QLineEdit;
    extra->setObjectName(QStringLiteral("extra"));
    m_form->addLineFilter(extra);
    QCoreApplication::processEvents(); // the filter lines' layout is applied
    QVERIFY(m_form->gridView()->y() > gridTop);
    QCOMPARE(button("add")->y(), m_form->gridView()->y());
    // The two fields may sit in different parents, so their positions are compared in the form's
    // coordinates.
    const auto topIn = [this](QWidget *w) { return w->mapTo(m_form, QPoint()).y(); };
    QVERIFY(topIn(extra) > topIn(m_form->searchField()));
    QVERIFY(topIn(extra) + extra->height() <= m_form->gridView()->y());
    QApplication::setActiveWindow(m_form);
    m_form->gridView()->setFocus();
    // The focus is put in the grid first, so that the check below shows the shortcut moving it.
    QTest::keySequence(m_form, QKeySequence::Find);
    QVERIFY(m_form->searchField()->hasFocus());
}

void TestListForm::restyleRecoloursTheGrid()
{
    start(kPeople);
    App().applicationLook = 217;
    m_form->restyle();
    CGridModel *grid = m_form->gridView()->grid();
    // The colour is read from the model's background role and not from painted pixels.
    QCOMPARE(grid->data(grid->index(1, 1), Qt::BackgroundRole).value<QColor>(),
             QColor(245, 245, 245));
    QVERIFY(m_form->gridView()->horizontalHeader()->styleSheet().contains(
        GridColoursForLook(217).header.name()));
    QCOMPARE(m_form->palette().color(QPalette::Window), QColor(240, 241, 242));
    QCOMPARE(button("add")->palette().color(QPalette::Button), QColor(240, 241, 242));
}

void TestListForm::printHidesTheFormUntilThePreviewCloses()
{
    start(kPeople);
    m_form->searchField()->setText(QStringLiteral("smi"));
    button("print")->click();
    // QPointer becomes null when the preview is deleted, which the last check waits for.
    QPointer<CViewPrintPreview> preview = qobject_cast<CViewPrintPreview *>(m_host.cover);
    QVERIFY(preview);
    QVERIFY(m_form->isHidden());
    // The page count arrives through the event loop, so the check is retried until it does.
    QTRY_COMPARE(m_host.statusText, QStringLiteral("1 of 1 pages"));
    preview->closePreview();
    QVERIFY(m_form->isVisible());
    // The search survives the preview: "smi" still leaves 2 rows.
    QCOMPARE(m_host.rowCounts.last(), 2);
    QCOMPARE(m_form->gridView()->grid()->shownRowCount(), 2);
    // The form is back as soon as closePreview() returns, but the preview may be deleted later,
    // hence the retry.
    QTRY_VERIFY(!preview);
}

QTEST_MAIN(TestListForm)
#include "test_listform.moc"
