// Shows the widget kit for looking at it: kit_demo LOOK SCREEN, SCREEN one of list, editor,
// message, confirm, preview. Not shipped.
#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

#include "data/appvalues.h"
#include "shell/amountfield.h"
#include "shell/datefield.h"
#include "shell/editorbase.h"
#include "shell/formhost.h"
#include "shell/frmmensajebox.h"
#include "shell/gridmodel.h"
#include "shell/gridview.h"
#include "shell/hotkeyfield.h"
#include "shell/listformbase.h"
#include "shell/looks.h"
#include "shell/treeload.h"
#include "shell/treepicker.h"

namespace {

// A minimal host for the demo form: the row count and other status text share one label at the
// right of the status bar, and a screen such as the preview can take the form's place in the
// window for a while.
class DemoWindow : public QMainWindow, public FormHost
{
  public:
    DemoWindow() { statusBar()->addPermanentWidget(m_right = new QLabel); }
    void ShowRowCount(int count) override { setStatusText(QStringLiteral("%1 Rows").arg(count)); }
    void setStatusText(const QString &text) override { m_right->setText(text); }
    void coverWorkView(QWidget *cover) override
    {
        // Taking the form out first keeps it alive, because setCentralWidget deletes the central
        // widget it replaces. There is room for one covered widget, so each cover has to be
        // removed before the next.
        m_covered = takeCentralWidget();
        setCentralWidget(cover);
    }
    void uncoverWorkView(QWidget *) override
    {
        // The cover is taken out without being deleted, and from then on the window no longer owns
        // it.
        takeCentralWidget();
        setCentralWidget(m_covered);
    }

  private:
    QLabel *m_right;
    QWidget *m_covered = nullptr;
};

// An editor with one field of each kind from the kit, filled with sample values. It has no checks
// and its save does nothing, so whatever is typed is dropped.
class DemoEditor : public CEditorBase
{
  public:
    explicit DemoEditor(QWidget *parent) : CEditorBase(QStringLiteral("Daily input"), parent)
    {
        auto *picker = new CTreePicker(this);
        std::vector<TreeNode> nodes(1);
        nodes[0] = {1, "Banks", 10, true, {{2, "Savings", 26, false, {}}}};
        // The tree has to be filled before an item is selected, as identifier 2 is the child node
        // "Savings" made just above.
        FillTreeWidget(picker->tree(), nodes);
        picker->selectItemById(2);
        picker->setSearchButtonVisible(true);
        auto *date = new CDateField(CDateField::Mode::DateTime, this);
        date->setText(QStringLiteral("2009-03-07 14:05"));
        auto *value = new CAmountField(this);
        value->setPrefix(QStringLiteral("€ "));
        value->setValue(1234.5);
        auto *shortcut = new CHotKeyField(this);
        shortcut->setHotKey({116, 2});
        fields()->addRow(QStringLiteral("&Account:"), picker);
        fields()->addRow(QStringLiteral("&Date:"), date);
        fields()->addRow(QStringLiteral("&Value:"), value);
        fields()->addRow(QStringLiteral("&ShortCut:"), shortcut);
    }

  protected:
    QList<EditorCheck> checks() const override { return {}; }
    void save() override {}
};

// A list form with made-up rows. Editing opens the same sample editor whichever record is chosen,
// and confirming a delete removes nothing.
class DemoForm : public CListFormBase
{
  public:
    using CListFormBase::CListFormBase;

  protected:
    QList<GridColumn> columns() const override
    {
        return {{QStringLiteral("Id"), 0},
                {QStringLiteral("Type")},
                {QStringLiteral("Description")},
                {QStringLiteral("Reference")},
                {QStringLiteral("Value"), 55, Qt::AlignRight | Qt::AlignVCenter}};
    }
    void fillRows() override
    {
        // Values follow the order of columns(), one text for each. Every third row is a "Stock":
        // row 3 reads Stock, "Item 3" and "4.50000".
        for (int i = 1; i <= 120; ++i)
            gridView()->grid()->appendRow({QString::number(i), i % 3 ? "Currency" : "Stock",
                                           QStringLiteral("Item %1").arg(i), "Base currency",
                                           QString::number(i * 1.5, 'f', 5)});
    }
    void editRecord(int) override { DemoEditor(this).exec(); }
    QString deleteQuestion() const override
    {
        return QStringLiteral("Confirm delete of selected currency?");
    }
    void deleteRecord(int) override {}
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Text that is not a number gives look 0, while leaving the argument out gives 215.
    const int look = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 215;
    const QString screen = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("list");
    // The look is set before any window is built, so that the widgets are created under it.
    App().applicationLook = look;
    ApplyLook(look);
    DemoWindow window;
    auto *form = new DemoForm(window);
    window.setCentralWidget(form);
    window.resize(900, 600);
    window.show();
    form->startView(0);
    // The delay lets the event loop start and the main window appear first, since the dialogs
    // block in a loop of their own. The references captured here stay valid because main's
    // variables live until app.exec returns. For "list", or a name not tested for, nothing more is
    // opened.
    QTimer::singleShot(300, [&] {
        if (screen == QLatin1String("editor"))
            DemoEditor(&window).exec();
        else if (screen == QLatin1String("message"))
            ShowMessageBox(QStringLiteral("The description is missing"), QString(), 0);
        else if (screen == QLatin1String("confirm"))
            ShowMessageBox(QStringLiteral("Confirm delete of selected currency?"),
                           QStringLiteral("Confirm?"), 1);
        else if (screen == QLatin1String("preview"))
            form->findChild<QPushButton *>(QStringLiteral("print"))->click();
    });
    return app.exec();
}
