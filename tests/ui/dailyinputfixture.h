#pragma once

#include <QStringList>

// The chart and the operations the daily input screen tests share, in the euro (factor 1) unless
// told:
//   1 Assets (bank)          5 Expenses (expense)   7 Salary (salary)   8 Plain (bank, ID_CUR 0)
//     2 Cash (cash)            6 Food (expense)                          9 Lost (bank, currency 9
//     3 Pounds (bank, 1.2)                                                  missing)
//     4 Dollars (bank, 2)                                               10 Assets2 (bank)
// Operations:
//   1 2009-03-05 00:00 Transaction Cash > Food 1234.5 "Monthly RENT"
//   2 2009-03-05 08:15 Single account operation, Correction Negative 5 on Pounds
//   3 2009-03-04 23:59 Currency exchange Pounds > Dollars 10 at 1.5, commission 1
//   4 2009-03-06 10:00 Transaction Salary > Cash 100 "pay"
//   5 2009-04-01 09:00 Transaction Cash > Assets2 40
inline QStringList DailyInputFixture()
{
    return {
        "INSERT INTO CURRENCIES (ID, CURTYPE, PREFIX, DESCRIPTION, REFERENCE, VALUE) VALUES "
        "(1, 1, 'EUR', 'Euro', 0, 1), (2, 1, 'GBP', 'Pound', 1, 1.2), "
        "(3, 1, 'USD', 'Dollar', 1, 2)",
        "INSERT INTO ACCOUNTS (ID, PARENT, ACCTYPE, DESCRIPTION, ID_CUR) VALUES "
        "(1, 0, 2, 'Assets', 1), (2, 1, 0, 'Cash', 1), (3, 1, 2, 'Pounds', 2), "
        "(4, 1, 2, 'Dollars', 3), (5, 0, 4, 'Expenses', 1), (6, 5, 4, 'Food', 1), "
        "(7, 0, 1, 'Salary', 1), (8, 0, 2, 'Plain', 0), (9, 0, 2, 'Lost', 9), "
        "(10, 0, 2, 'Assets2', 1)",
        "INSERT INTO DAILYINPUT (ID, DATE, OPERID, ACCFROM, ACCTO, OPERTYPE, VALUE, CUR_EXCHANGE, "
        "CUR_COMISSION, OBSERVATIONS) VALUES "
        "(1, '2009-03-05 00:00', 0, 2, 6, 0, 1234.5, 0, 0, 'Monthly RENT'), "
        "(2, '2009-03-05 08:15', 0, 3, 2, 4, 5, 0, 0, ''), "
        "(3, '2009-03-04 23:59', 0, 3, 4, 1, 10, 1.5, 1, 'x'), "
        "(4, '2009-03-06 10:00', 0, 7, 2, 0, 100, 0, 0, 'pay'), "
        "(5, '2009-04-01 09:00', 0, 2, 10, 0, 40, 0, 0, '')",
    };
}
