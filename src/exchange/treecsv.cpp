/*
 * Lays a tree out as CSV with one label column per level, working out the header at once and the
 * other rows on demand.
 */
#include "exchange/treecsv.h"

#include <algorithm>

CsvRecords TreeCsvRecords(std::vector<TreeCsvItem> items, const QString &labelHeader,
                          const QString &valueHeader)
{
    int levels = 1;
    for (const TreeCsvItem &item : items)
        levels = std::max(levels, item.depth);
    QStringList header{QStringLiteral("depth")};
    for (int level = 1; level <= levels; ++level)
        header << QStringLiteral("%1 %2").arg(labelHeader).arg(level);
    header << valueHeader;

    // Taken before the items are moved into the lambda; the extra one is the header, row 0.
    const qsizetype count = qsizetype(items.size()) + 1;
    return {count, [items = std::move(items), header = std::move(header), levels](qsizetype row) {
                if (row == 0)
                    return header;
                const TreeCsvItem &item = items[size_t(row - 1)];
                QStringList record(levels + 2);
                record[0] = QString::number(item.depth);
                // With 3 levels, an item of depth 2 fills fields 0, 2 and 4 of 5.
                record[std::clamp(item.depth, 1, levels)] = item.label;
                record[levels + 1] = item.value;
                return record;
            }};
}
