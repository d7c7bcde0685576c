// Applies named date ranges to the views, which the document's range manager cannot see: the
// front view of each kind for a range of one view, else the views of the front document window.
#pragma once

#include "document/ranges/cZOVRangeMgr.h"

class cShellRangeViewsHost : public IRangeViewsHost {
public:
    static cShellRangeViewsHost& Shared();

    bool applyRangeToCalendarView(const cZOVRange& range, bool front) override;
    bool applyRangeToScheduleView(const rMoment& start, const rMoment& finish, bool front) override;
    bool applyRangeToResourceView(const rMoment& start, const rMoment& finish, bool front) override;
};
