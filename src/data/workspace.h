#pragma once

#include <QString>
#include <QVariant>

// The per-user settings of the group "Workspace" (a file under the XDG config folder), which
// every layer may read; ledgora-cli uses none.
namespace Workspace {

QVariant value(const QString &name, const QVariant &defaultValue = QVariant());
void setValue(const QString &name, const QVariant &value);
void remove(const QString &name);

} // namespace Workspace
