#pragma once

#include <QString>

// One row of DAILYINPUT: a dated operation between two accounts, or on one account when
// OPERTYPE is 4 (then ACCTO holds the single-operation kind).
struct DailyInputRecord
{
    int ID = 0;
    int OPERID = 0;
    int ACCFROM = 0;
    int ACCTO = 0;
    int OPERTYPE = 0;
    double VALUE = 0.0;
    double CUR_EXCHANGE = 0.0;  // ACCFROM currency units given per unit received
    double CUR_COMISSION = 0.0; // base-currency units
    QString OBSERVATIONS;
    QString DATE; // "YYYY-MM-DD HH:MM"
};
