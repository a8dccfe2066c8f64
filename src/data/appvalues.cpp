/*
 * Holds the one AppValues instance, built on the first App() call.
 */
#include "data/appvalues.h"

AppValues &App()
{
    static AppValues values;
    return values;
}
