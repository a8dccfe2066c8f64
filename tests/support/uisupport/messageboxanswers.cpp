/*
 * Installs a lambda as message box answerer and removes it at the end; the lambda captures this,
 * hence no copies.
 */
#include "messageboxanswers.h"

#include "shell/frmmensajebox.h"

MessageBoxAnswers::MessageBoxAnswers(QList<int> answers) : m_answers(std::move(answers))
{
    SetMessageBoxAnswerer([this](const QString &message, const QString &caption, int kind) {
        m_asked.append({message, caption, kind});
        return m_answers.isEmpty() ? 1 : m_answers.takeFirst();
    });
}

MessageBoxAnswers::~MessageBoxAnswers()
{
    SetMessageBoxAnswerer({});
}
