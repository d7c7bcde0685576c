// The editor's one rule for moving a bar's moment by a drag: the minutes added, then snapped to
// the closest working time of the bar's calendar. The tracking loop and the writers of the
// finished drag both use it, so that the bar lands where the overlay showed it.
#pragma once

#include "core/date/rMoment.h"

class cVPlnDB;

// An empty moment stays empty.
rMoment VPlnSRE_ShiftedBarMoment(cVPlnDB* db, UInt bar, rMoment m, Long minutes);
