// Calendars from a stream: a version record and the document's calendar section (the calendar
// table with its calendars, week days, exception days and GUIDs). Every calendar read is then
// walked by the date arithmetic the scheduler uses, from a fixed Monday.
#include "FuzzSupport.h"
#include "engine/EngineDocument.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/work/WorkContour.h"
#include "engine/work/WorkRange.h"

namespace {

constexpr Long kMonday = 14007;

void Use(const cWrkCal& cal) {
    const rMoment start(kMonday, 8 * 60);
    const rMoment later(kMonday + 30, 17 * 60);
    rMoment m = start;
    cal.snapDateForward(m);
    m = later;
    cal.snapDateBackward(m);
    rMoment out;
    cal.calculateFinishDate(start, 5 * 480, out, UnitsManager::kWorkMinutes);
    cal.calculateStartDate(later, 5 * 480, out, UnitsManager::kWorkMinutes);
    cal.calculateDateShift(start, -3, out, UnitsManager::kWorkDays);
    Double units = 0;
    cal.calculateUnits(start, later, units, UnitsManager::kWorkMinutes);
    Long minutes = 0;
    cal.calculateAvailableMinutes(start, later, 2, minutes);
    cal.workMinutesBetween(later, start);
    WorkContour contour;
    contour.setWorkMinutes(960);
    std::vector<WorkRange> ranges;
    cal.scheduleWorkFromStart(start, contour, ranges);
    ranges.clear();
    cal.scheduleWorkFromFinish(later, contour, ranges);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cRWBf* s = fuzz::Stream(data, size);
    if (s->RWBf_Read_Version() == 0) {
        EngineDocument doc;
        WorkCalendarDB* table = doc.getWorkCalendarDB();
        try {
            if (table->Obj_GetFrom_RWBf(s) == 0)
                for (const auto& [id, cal] : table->getWorkCalendars())
                    if (cal) Use(*cal);
        } catch (...) {
            // An unknown base calendar throws; the document refuses such a file as a whole.
        }
    }
    DISP_Obj(s);
    return 0;
}
