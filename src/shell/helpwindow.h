#pragma once

#include <QWidget>

class QTextBrowser;

// The help window: the bundled help pages in a browser with back, forward and contents. One
// window serves every request; opening a topic brings it to the front. It opens inside the
// screen's free area and closes with Escape.
class CHelpWindow : public QWidget
{
    Q_OBJECT

  public:
    static constexpr int kContentsTopic = 131200;

    explicit CHelpWindow(QWidget *parent = nullptr);

    // Shows the page of `topic`; a number without a page shows the page of topic 0.
    void showTopic(int topic);
    // The resource address of the page of `topic`.
    static QString topicPage(int topic);
    QString currentPage() const;

  private:
    void placeOnScreen();

    QTextBrowser *m_browser;
    bool m_placed = false;
};

// F1 in the modal `dialog` opens a help window of its own at `topic`, since the dialog blocks
// the frame's.
void AddHelpShortcut(QWidget *dialog, int topic);
