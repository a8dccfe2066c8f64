/*
 * Passes each name, prefixed with one group, to a single QSettings store shared by all callers.
 */
#include "data/workspace.h"

#include <QSettings>

namespace {

constexpr auto kGroup = "Workspace/";

QSettings &settings()
{
    // Built at the first use, not at program start.
    static QSettings store(QStringLiteral("LedgoraApp"), QStringLiteral("Ledgora"));
    return store;
}

QString key(const QString &name)
{
    return QLatin1String(kGroup) + name;
}

} // namespace

QVariant Workspace::value(const QString &name, const QVariant &defaultValue)
{
    return settings().value(key(name), defaultValue);
}

void Workspace::setValue(const QString &name, const QVariant &value)
{
    settings().setValue(key(name), value);
    // Writes the change out now instead of waiting for Qt to do it later.
    settings().sync();
}

void Workspace::remove(const QString &name)
{
    settings().remove(key(name));
    settings().sync();
}
