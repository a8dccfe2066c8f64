#include "exchange/csvfile.h"

#include <QSaveFile>

#include "exchange/csv.h"

namespace {

// Bytes gathered before they go to the file: few writes, little memory.
constexpr qsizetype kChunk = 1 << 20;

// A short write is no error to QSaveFile, which would then commit a cut file: the rest is
// written again until it is all out or the file reports why not.
bool writeAll(QSaveFile &file, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

bool WriteCsvFile(const QString &path, const CsvRecords &records, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    QByteArray chunk;
    chunk.reserve(kChunk + kChunk / 4);
    for (qsizetype i = 0; i < records.count; ++i) {
        chunk += CsvLine(records.record(i)).toUtf8();
        if (chunk.size() >= kChunk || i + 1 == records.count) {
            if (!writeAll(file, chunk)) {
                *error = file.errorString();
                file.cancelWriting();
                return false;
            }
            chunk.clear();
        }
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
