#pragma once

#include <QDockWidget>

class CLeftView;
class QToolBox;

// The navigation pane "Shortcuts": a dock holding a page control whose one page, "Organizer",
// is the navigation tree. It owns the tree.
class COutlookBar : public QDockWidget
{
    Q_OBJECT

  public:
    static constexpr int kWidth = 250;

    explicit COutlookBar(QWidget *parent = nullptr);

    CLeftView *tree() const { return m_tree; }
    // The "OutlookAnimation" setting read at creation. The one page never changes, so there
    // is never anything to animate.
    bool animated() const { return m_animated; }

  private:
    CLeftView *m_tree;
    bool m_animated;
};
