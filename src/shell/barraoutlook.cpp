/*
 * Lays out a picture, a wrapping label and a button in one framed strip. The label is the single
 * store of the caption: setCaptionText writes it and captionText reads it back, starting from a
 * text of the string table. A click on the button leaves as helpRequested, so the bar itself knows
 * no help topic.
 */
#include "shell/barraoutlook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "data/stringtable.h"
#include "shell/navigationicons.h"

namespace {

constexpr int kProcessingText = 399;
constexpr int kHelpText = 414;
constexpr int kInformationText = 415;

} // namespace

CBarraOutLook::CBarraOutLook(QWidget *parent) : QFrame(parent), m_text(new QLabel)
{
    setObjectName(QStringLiteral("captionBar"));
    setFrameShape(QFrame::StyledPanel);
    // A child widget does not fill its background by default; without this the role set next would
    // not show.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::AlternateBase);

    auto *picture = new QLabel;
    picture->setPixmap(FrameIcon(QStringLiteral("information")).pixmap(24, 24));
    picture->setToolTip(LoadText(kInformationText));
    picture->setAlignment(Qt::AlignTop);

    m_text->setObjectName(QStringLiteral("captionText"));
    m_text->setWordWrap(true);
    // Keeps characters such as < literal, where the label would otherwise guess at rich text.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setText(LoadText(kProcessingText));

    auto *help = new QPushButton(LoadText(kHelpText));
    help->setObjectName(QStringLiteral("captionHelp"));
    help->setToolTip(LoadText(kHelpText));
    help->setIcon(FrameIcon(QStringLiteral("help")));
    connect(help, &QPushButton::clicked, this, &CBarraOutLook::helpRequested);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(picture, 0, Qt::AlignTop);
    layout->addWidget(m_text, 1);
    layout->addWidget(help, 0, Qt::AlignTop);
}

void CBarraOutLook::setCaptionText(const QString &text)
{
    m_text->setText(text);
}

QString CBarraOutLook::captionText() const
{
    return m_text->text();
}
