// Work schedules from a stream: a version record and one stored schedule (the pieces laid on
// dates). The schedule read is then queried, cut and merged as the scheduler does.
#include "FuzzSupport.h"
#include "engine/EngineDocument.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/work/WorkSchedule.h"

namespace {

constexpr Long kMonday = 14007;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cRWBf* s = fuzz::Stream(data, size);
    WorkSchedule schedule;
    if (s->RWBf_Read_Version() == 0 && schedule.read(s) == 0) {
        EngineDocument doc;
        doc.getWorkCalendarDB()->init();
        cWrkCal* cal = doc.getWorkCalendarFromId(1);
        rMoment start, finish, at;
        schedule.getStartDate(start);
        schedule.getFinishDate(finish);
        schedule.calculateDurationMinutes();
        schedule.calculateDurationMinutes(start, finish);
        schedule.calculateWorkMinutes(rMoment(kMonday, 0), rMoment(kMonday + 7, 0));
        schedule.calculateDateAtPercentComplete(0.5, at);
        schedule.calculateDurationMinutesForDates(rMoment(kMonday, 0), rMoment(kMonday + 7, 0), cal);
        WorkContour flat;
        flat.setWorkMinutes(480);
        schedule.calculateWorkMinutesForDates(flat, cal, rMoment(kMonday, 0), rMoment(kMonday + 7, 0));
        WorkSchedule merged;
        merged.scheduleWorkFromStart(flat, cal, rMoment(kMonday, 8 * 60));
        merged.scheduleMoreWork(schedule.getWorkScheduleTable());
        schedule.setShorterDurationMinutes(240);
    }
    DISP_Obj(s);
    return 0;
}
