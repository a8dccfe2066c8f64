#pragma once

#include <QFrame>

class QLabel;

// The caption bar over the working area: an information picture, the help text of the current
// screen wrapped over as many lines as it needs, and a "Help" button for the screen's topic.
class CBarraOutLook : public QFrame
{
    Q_OBJECT

  public:
    explicit CBarraOutLook(QWidget *parent = nullptr);

    // Kept while the bar is hidden, and shown with it.
    void setCaptionText(const QString &text);
    QString captionText() const;

  signals:
    void helpRequested();

  private:
    QLabel *m_text;
};
