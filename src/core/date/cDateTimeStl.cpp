// Date and time styles, the settings record and the texts of dates and times.
#include "core/date/cDateTime.h"

Int cDateTime::mOrder = 0;
cDateTime::rDateStl cDateTime::mDateStls[3];
cDateTime::rTimeStl cDateTime::mTimeStl;
Int cDateTime::mStartDayOfWeek = 1;
cVLT* cDateTime::mImperialEraManager = nullptr;
