// Work contours from a stream: a version record and one stored contour, as an assignment
// holds it. The contour read is then laid on the standard calendar both ways and queried.
#include "FuzzSupport.h"
#include "engine/EngineDocument.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/work/WorkContour.h"
#include "engine/work/WorkSchedule.h"

namespace {

constexpr Long kMonday = 14007;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cRWBf* s = fuzz::Stream(data, size);
    WorkContour contour;
    if (s->RWBf_Read_Version() == 0 && contour.read(s) == 0) {
        EngineDocument doc;
        doc.getWorkCalendarDB()->init();
        cWrkCal* cal = doc.getWorkCalendarFromId(1);
        contour.getDurationMinutes();
        contour.calculateWorkMinutes(0, 480);
        contour.calculateWorkMinutesAbovePercentEffort(1.0);
        contour.calculateWorkMinutesForDurationMinutes(960);
        WorkSchedule schedule;
        schedule.scheduleWorkFromStart(contour, cal, rMoment(kMonday, 8 * 60));
        schedule.calculateDurationMinutes();
        schedule.calculateWorkMinutesForDates(contour, cal, rMoment(kMonday, 0), rMoment(kMonday + 14, 0));
        WorkSchedule backward;
        backward.scheduleMoreWorkFromFinish(contour, cal, rMoment(kMonday + 7, 17 * 60));
        WorkContour copy(contour);
        copy.setPercentEffort(0, 60, 0.5);
        copy.setWorkMinutes(contour.getWorkMinutes() * 2);
    }
    DISP_Obj(s);
    return 0;
}
