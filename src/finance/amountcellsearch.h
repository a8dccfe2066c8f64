#pragma once

#include <QChar>
#include <QString>

// Whether a search text occurs in the upper-cased "Value" cell of an amount, deciding it
// without building the cell's QString: a filter pass over a million rows cannot afford
// FormatAmount per row. The cell it matches against is exactly FormatAmount with 2 decimals,
// padded on the left to 10 characters.
class AmountCellSearch
{
  public:
    // `upperSearch` is the search text already upper-cased; it must not be empty.
    AmountCellSearch(const QString &upperSearch, QChar decimalSeparator, QChar thousandsSeparator);

    bool matches(double value) const;

  private:
    bool matchesFormatted(double value) const;

    QString m_search;
    QChar m_decimal;
    QChar m_thousands;
    bool m_possible; // every search character can occur in an amount cell
    bool m_fastPath; // the separators are unchanged by upper-casing
};
