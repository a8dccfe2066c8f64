#pragma once

#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include "data/database.h"
#include "exchange/csv.h"
#include "fakeformhost.h"
#include "shell/gridmodel.h"
#include "shell/gridview.h"
#include "shell/treeload.h"
#include "testdatafile.h"

// Helpers of the screen tests: a screen on its own data file, answering a modal dialog, and
// reading the grid and the data file back.

// A fresh data file, a host and, once opened, the screen `Form` on them.
template <class Form> struct ScreenFixture
{
    TestDataFile file;
    FakeFormHost host;
    std::unique_ptr<Form> form;

    // `argument` as the navigation entry gives it (the kind of a category screen).
    Form &open(int argument = 0)
    {
        form = std::make_unique<Form>(host);
        form->resize(800, 560);
        form->show();
        form->startView(argument);
        return *form;
    }
    ~ScreenFixture() { form.reset(); }
};

template <class Widget> Widget *field(QWidget &dialog, const char *name)
{
    return dialog.findChild<Widget *>(QString::fromLatin1(name));
}

inline void clickButton(QWidget &dialog, const char *name)
{
    QTest::mouseClick(field<QPushButton>(dialog, name), Qt::LeftButton);
}

// Runs `fill` on the `Dialog` that the next modal loop opens, and closes the dialog afterwards
// when `fill` left it open (a failed check must not leave the test waiting).
template <class Dialog> void whenDialogOpens(std::function<void(Dialog &)> fill)
{
    QTimer::singleShot(0, [fill] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        QVERIFY2(dialog, "the expected dialog did not open");
        fill(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

// Opens the context menu of `target` (a scroll area's viewport gets the event) as a right click
// at its middle does, and picks the item `text`; false when the menu or the item is missing.
inline bool pickFromContextMenu(QWidget *target, const QString &text)
{
    bool picked = false;
    QTimer::singleShot(0, [&picked, text] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            if (action->text() == text) {
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                picked = true;
            }
        }
        if (menu->isVisible())
            menu->close();
    });
    const QPoint middle = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, middle, target->mapToGlobal(middle));
    QApplication::sendEvent(target, &event);
    return picked;
}

// The fields of every record of a comma-separated UTF-8 file; one record "(no file)" without it.
inline QList<QStringList> csvFileRecords(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{"(no file)"}};
    QList<QStringList> records;
    for (const CsvRecord &record : ReadCsvRecords(QString::fromUtf8(file.readAll()), u','))
        records << record.fields;
    return records;
}

// The "Id" cells of the shown rows, joined by ",".
inline QString shownIds(const CGridView *view)
{
    const CGridModel *grid = view->grid();
    QStringList ids;
    for (int row = 1; row <= grid->dataRowCount(); ++row) {
        if (grid->isRowShown(row))
            ids << grid->cellText(row, 0);
    }
    return ids.join(u',');
}

// The "Id" cells of the shown rows in the order the grid shows them, joined by ",".
inline QString viewIds(const CGridView *view)
{
    const CGridModel *grid = view->grid();
    QStringList ids;
    for (int viewRow = 0; viewRow < grid->shownRowCount(); ++viewRow)
        ids << grid->cellText(grid->gridRowAt(viewRow), 0);
    return ids.join(u',');
}

// Clicks the header of the grid's `column`.
inline void clickHeader(CGridView *view, int column)
{
    QHeaderView *header = view->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
}

// The tree as "id(children)" in pre-order.
inline QString treeShape(const QTreeWidgetItem *parent)
{
    QStringList parts;
    for (int i = 0; i < parent->childCount(); ++i) {
        const QTreeWidgetItem *item = parent->child(i);
        QString part = item->data(0, kTreeIdRole).toString();
        if (item->childCount() > 0)
            part += u'(' + treeShape(item) + u')';
        parts << part;
    }
    return parts.join(u',');
}

inline QString treeShape(const QTreeWidget *tree)
{
    return treeShape(tree->invisibleRootItem());
}

inline int currentTreeId(const QTreeWidget *tree)
{
    return tree->currentItem() ? tree->currentItem()->data(0, kTreeIdRole).toInt() : 0;
}

// The label of `dialog` that reads `text`, or nullptr.
inline QLabel *labelOf(QWidget &dialog, const char *text)
{
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->text() == QLatin1String(text))
            return label;
    }
    return nullptr;
}

inline void chooseData(QComboBox *choice, int data)
{
    choice->setCurrentIndex(choice->findData(data));
}
