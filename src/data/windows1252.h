#pragma once

#include <QByteArrayView>
#include <QString>

// Text in Windows-1252, the one-byte code page of the older edition's files and of many banks'
// exports; any byte reads as a character.
QString FromWindows1252(QByteArrayView bytes);
