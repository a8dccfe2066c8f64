#pragma once

#include <QList>
#include <QString>

// Answers every ShowMessageBox while it lives, with the queued answers in order and 1 once
// they run out, and records what was asked.
class MessageBoxAnswers
{
  public:
    struct Asked
    {
        QString message;
        QString caption;
        int kind = 0;
    };

    explicit MessageBoxAnswers(QList<int> answers = {});
    ~MessageBoxAnswers();
    MessageBoxAnswers(const MessageBoxAnswers &) = delete;
    MessageBoxAnswers &operator=(const MessageBoxAnswers &) = delete;

    const QList<Asked> &asked() const { return m_asked; }
    // The message of the last box, empty when none was shown.
    QString lastMessage() const { return m_asked.isEmpty() ? QString() : m_asked.last().message; }

  private:
    QList<int> m_answers;
    QList<Asked> m_asked;
};
