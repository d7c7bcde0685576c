// The database tests' shared pieces: the schedule-shaped database of the test support library;
// the stored classes, strings and number settings it reads are installed for every test here.
#pragma once

#include "support/ScheduleDB.h"
