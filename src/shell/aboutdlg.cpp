/*
 * Puts the whole dialog together in its constructor. A grid at the top holds the icon, title and
 * picture; below it a vertical layout stacks the descriptions and one link label per entry of
 * kCredits. The helper functions create labels without a parent, and the layouts they are added to
 * make the dialog their owner.
 */
#include "shell/aboutdlg.h"

#include <array>

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QtGlobal>

#include "shell/navigationicons.h"
#include "shell/stylebackground.h"

namespace {

struct Credit
{
    const char *name;
    const char *what;
    const char *address;
};

// The array's size follows from its entries, so a new one appears in the dialog without other
// changes. The Qt version is that of the headers compiled against, not of the library loaded at
// run time.
constexpr std::array kCredits{
    Credit{"Qt " QT_VERSION_STR " Widgets", "windows, grids, trees and dialogs",
           "https://www.qt.io/"},
    Credit{"Qt Print Support", "print preview, printing and PDF",
           "https://doc.qt.io/qt-6/qtprintsupport-index.html"},
    Credit{"Qt SVG", "the icons", "https://doc.qt.io/qt-6/qtsvg-index.html"},
    Credit{"SQLite", "the data file", "https://www.sqlite.org/"},
    Credit{"GCC and its C++ library", "the compiler", "https://gcc.gnu.org/"},
    Credit{"CMake", "the build", "https://cmake.org/"},
};

QLabel *CreateLabel(const QString &text, const QString &name, bool wrap = true)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setWordWrap(wrap);
    return label;
}

QLabel *CreateCreditLink(const Credit &credit)
{
    // A single arg() call with all three texts replaces the markers in one pass, so a percent sign
    // in a text is not taken for a marker.
    auto *link =
        new QLabel(QStringLiteral("<a href=\"%1\">%2</a> — %3")
                       .arg(QString::fromLatin1(credit.address), QString::fromUtf8(credit.name),
                            QString::fromUtf8(credit.what)));
    link->setTextFormat(Qt::RichText);
    // Lets the label open the page itself; without it a click would only emit linkActivated().
    link->setOpenExternalLinks(true);
    link->setToolTip(QString::fromLatin1(credit.address));
    return link;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(QStringLiteral("About Ledgora"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    PaintStyleBackground(this);

    auto *icon = new QLabel;
    icon->setPixmap(FrameIcon(QStringLiteral("ledgora")).pixmap(32, 32));
    auto *picture = new QLabel;
    picture->setPixmap(FrameIcon(QStringLiteral("about-picture")).pixmap(64, 64));

    auto *title =
        CreateLabel(QStringLiteral("Ledgora, Version 0.0.0.3"), QStringLiteral("label1000"), false);
    // A changed copy of the label's font keeps its family and size, and has to be set again to
    // take effect.
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    auto *header = new QGridLayout;
    header->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    header->addWidget(title, 0, 1);
    header->addWidget(CreateLabel(QStringLiteral("Ledgora of finances, contacts and schedules"),
                                  QStringLiteral("label1001"), false),
                      1, 1);
    header->addWidget(picture, 0, 2, 2, 1, Qt::AlignTop | Qt::AlignRight);
    // The text column takes the spare width, which keeps the picture at the right edge.
    header->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addLayout(header);
    layout->addWidget(CreateLabel(
        QStringLiteral("With this application you can enter and track information of finances in a "
                       "well structured way, using a hierarchical structure"),
        QStringLiteral("label1004")));
    layout->addWidget(CreateLabel(
        QStringLiteral("This application stores the data in a SQLite database format you can read "
                       "using others applications"),
        QStringLiteral("label1006")));
    layout->addSpacing(8);
    layout->addWidget(
        CreateLabel(QStringLiteral("Used in this utility:"), QStringLiteral("label1074")));
    for (const Credit &credit : kCredits)
        layout->addWidget(CreateCreditLink(credit));
    // Holds the dialog at the size its contents ask for, so it cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(460);
}
