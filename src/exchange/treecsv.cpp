#include "exchange/treecsv.h"

#include <algorithm>

std::vector<QStringList> TreeCsvRecords(const std::vector<TreeCsvItem> &items,
                                        const QString &labelHeader, const QString &valueHeader)
{
    int levels = 1;
    for (const TreeCsvItem &item : items)
        levels = std::max(levels, item.depth);
    QStringList header{QStringLiteral("depth")};
    for (int level = 1; level <= levels; ++level)
        header << QStringLiteral("%1 %2").arg(labelHeader).arg(level);
    header << valueHeader;

    std::vector<QStringList> records{header};
    records.reserve(items.size() + 1);
    for (const TreeCsvItem &item : items) {
        QStringList record(levels + 2);
        record[0] = QString::number(item.depth);
        record[std::clamp(item.depth, 1, levels)] = item.label;
        record[levels + 1] = item.value;
        records.push_back(std::move(record));
    }
    return records;
}
