#pragma once

#include <QWidget>

class QActionGroup;
class QListView;
class QStackedWidget;
class QStandardItemModel;
class QTreeView;

// The entry list of the working area: the children of a navigation group, shown as large or
// small pictures, a list, or details under the "Nombre" header, chosen from its context menu.
// One model and one selection serve all four modes.
class CLedgoraView : public QWidget
{
    Q_OBJECT

  public:
    // The view-mode commands of the context menu.
    enum Mode { LargeIcons = 32772, SmallIcons = 32773, List = 32776, Details = 32777 };

    explicit CLedgoraView(QWidget *parent = nullptr);

    void clear();
    void addEntry(const QString &text, int picture);
    int rowCount() const;
    Mode mode() const { return m_mode; }
    // A mode already shown changes nothing.
    void setMode(Mode mode);
    // The selected row, or -1.
    int selectedRow() const;

  signals:
    // A row was double-clicked.
    void entryActivated(int row);

  protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

  private:
    void createModeActions();
    void applyMode(Mode mode);
    void activate(const QModelIndex &index);

    QStandardItemModel *m_model;
    QStackedWidget *m_stack;
    QListView *m_list;
    QTreeView *m_details;
    QActionGroup *m_modes;
    Mode m_mode = List;
};
