// What the calendar view installs at start-up, after the schedule view's hosts: the calendar
// side of the schedule rows (the front calendar view fits its range to its bars after a search
// and lays itself out again after a row edit).
#pragma once

void InstallCalendarViewHosts();
