#pragma once

#include <QByteArray>
#include <QString>

// The encodings a bank's export comes in.
enum class TextEncoding { Utf8, Windows1252 };

// UTF-8 when the bytes start with its byte order mark or are valid UTF-8, else Windows-1252
// (which reads any byte).
TextEncoding DetectTextEncoding(const QByteArray &bytes);
// The bytes as text in `encoding`, without a leading UTF-8 byte order mark. Bytes that are not
// UTF-8 read as U+FFFD under Utf8.
QString DecodeText(const QByteArray &bytes, TextEncoding encoding);
