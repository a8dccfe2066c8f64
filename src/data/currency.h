#pragma once

#include <QString>

class CppSQLite3Query;

// One row of CURRENCIES: a currency, stock or other asset valued in units of its reference.
struct CCurrency
{
    int ID = 0;
    int CURTYPE = 0;
    QString PREFIX;
    QString DESCRIPTION;
    int REFERENCE = 0; // 0: valued in the base currency
    double VALUE = 0.0;
    QString OBSERVATIONS;
};

// The cursor's current CURRENCIES row; NULLs read as 0, 0.0 and the empty text.
CCurrency ReadCurrencyRow(const CppSQLite3Query &row);
