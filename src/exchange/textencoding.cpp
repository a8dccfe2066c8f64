/*
 * Tells UTF-8 from Windows-1252 by a trial decode, then turns bytes into text in the encoding
 * chosen.
 */
#include "exchange/textencoding.h"

#include <QStringDecoder>

#include "data/windows1252.h"

namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

} // namespace

TextEncoding DetectTextEncoding(const QByteArray &bytes)
{
    if (bytes.startsWith(kUtf8Bom))
        return TextEncoding::Utf8;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() works only when its result is converted to a QString, so hasError() must be asked
    // after this line.
    const QString text = decoder.decode(bytes);
    return decoder.hasError() ? TextEncoding::Windows1252 : TextEncoding::Utf8;
}

QString DecodeText(const QByteArray &bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Windows1252)
        return FromWindows1252(bytes);
    const qsizetype bom = bytes.startsWith(kUtf8Bom) ? 3 : 0;
    return QString::fromUtf8(bytes.constData() + bom, bytes.size() - bom);
}
