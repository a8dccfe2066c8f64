/*
 * Finds the icon of a picture number by way of a file name in the Qt resources. Icons are made on
 * first request and kept for the rest of the run.
 */
#include "shell/navigationicons.h"

#include <algorithm>
#include <array>

#include <QHash>

namespace {

struct PictureFile
{
    int picture;
    const char *name;
};

// The numbers have gaps and need no sorting, since the search compares them one by one.
constexpr std::array kPictures{
    PictureFile{0, "notes"},          PictureFile{3, "calendar-groups"},
    PictureFile{4, "calendar"},       PictureFile{7, "statistics"},
    PictureFile{10, "folder-closed"}, PictureFile{14, "contacts"},
    PictureFile{16, "folder-open"},   PictureFile{23, "contact-group"},
    PictureFile{24, "contact"},       PictureFile{25, "expense"},
    PictureFile{26, "bank"},          PictureFile{27, "daily-input"},
    PictureFile{30, "cash"},          PictureFile{28, "currencies"},
    PictureFile{32, "notes-group"},   PictureFile{33, "total"},
    PictureFile{38, "accounts"},
};

} // namespace

QIcon FrameIcon(const QString &name)
{
    return QIcon(QStringLiteral(":/icons/frame/%1.svg").arg(name));
}

QIcon NavigationIcon(int picture)
{
    // Trees ask for the same few pictures thousands of times; each is made once and shared.
    static QHash<int, QIcon> made;
    // The store has no lock, so calls belong on one thread. The returned copy is cheap because
    // QIcon shares its data.
    const auto known = made.constFind(picture);
    if (known != made.constEnd())
        return known.value();
    const auto it = std::find_if(kPictures.begin(), kPictures.end(),
                                 [picture](const PictureFile &p) { return p.picture == picture; });
    const QIcon icon = it == kPictures.end() ? QIcon() : FrameIcon(QString::fromLatin1(it->name));
    // A number without a picture is stored as well, with its empty icon, so that the table is not
    // searched for it again.
    made.insert(picture, icon);
    return icon;
}
