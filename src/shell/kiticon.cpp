/*
 * Turns a button role into an icon from the application's resources, in colour or as a grey copy.
 */
#include "shell/kiticon.h"

#include <QImage>
#include <QPixmap>

namespace {

constexpr int kIconSize = 16;

QString resourceOf(KitIcon role)
{
    // Indexed by the enum's value, so the order must follow KitIcon: Delete is 2 and picks
    // "delete".
    static const char *const names[] = {"add", "modify", "delete", "print",
                                        "ok",  "cancel", "search"};
    return QStringLiteral(":/icons/kit/%1.svg").arg(QLatin1String(names[int(role)]));
}

QPixmap greyed(const QPixmap &source)
{
    // ARGB32 makes each pixel one QRgb, which the cast below relies on.
    QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace

QIcon KitIconFor(KitIcon role)
{
    return QIcon(resourceOf(role));
}

QIcon GreyedKitIcon(KitIcon role)
{
    QIcon icon;
    for (int scale : {1, 2})
        icon.addPixmap(greyed(KitIconFor(role).pixmap(kIconSize * scale)));
    return icon;
}
