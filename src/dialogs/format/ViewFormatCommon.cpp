/*
 * Carries settings between view models and the working copies the format dialogs edit. The Get and
 * From functions fill a copy, with defaults where the model has no style, and the Set and To
 * functions write it back, forcing styles, week modes and days into the values they accept.
 */
#include "dialogs/format/ViewFormatCommon.h"

#include "engine/calendar/rWrkDay.h"
#include "viewmodel/dateline/rDateLine.h"
#include "viewmodel/dateline/rGridlineInfo.h"
#include "viewmodel/report/cSRpt.h"

// Shifts are counted up to the first one whose start is NilI, so they must fill the array from the
// front. Shifts of 480-720 and 780-1020 give 480 and 1020; the gap is ignored.
void ViewFormat_HoursOfDay(const rWrkDay& day, Long& start, Long& end) {
    Int count = 0;
    while (count < rWrkDay::kMaxShifts && day.shifts[count].start != NilI) ++count;
    if (count == 0) {
        start = 0;
        end = 1440;
        return;
    }
    start = ViewFormat_Clamp(day.shifts[0].start, 0, 1439);
    const Int last = day.shifts[count - 1].finish;
    end = ViewFormat_Clamp(last == NilI ? 1440 : last, 1, 1440);
    // Keeps the span at least one minute long: 600 and 500 give 600 and 601. As start is at most
    // 1439, end stays within 1440.
    if (end <= start) end = start + 1;
}

VADIZ::cCommonDatelineHelper::Dateline ViewFormat_FromDateLine(const rDateLine& line) {
    VADIZ::cCommonDatelineHelper::Dateline d;
    d.shown = line.shown != 0;
    d.colour = line.color;
    d.pattern = line.pattern;
    d.size = line.width;
    d.moment = line.moment;
    d.interval = line.interval;
    return d;
}

void ViewFormat_ToDateLine(const VADIZ::cCommonDatelineHelper::Dateline& copy, rDateLine& line) {
    line.shown = copy.shown ? 1 : 0;
    line.color = copy.colour;
    line.width = copy.size;
    line.pattern = copy.pattern;
}

void ViewFormat_GetGridline(const cSRpt& model, Long& mode, Long& style, cZOVColor& colour, Long& size,
                            bool flags[4], Long& divisions) {
    const rGridlineInfo& info = model.SRpt_GridlineInfo();
    if (info.style != NilI) {
        mode = 2;
        style = info.style == 1 ? 1 : 2;
        colour = info.color;
        size = info.width;
    } else {
        // The colour is left untouched here, so the caller must have set it beforehand.
        mode = 1;
        style = 2;
        size = 1;
    }
    for (Int i = 0; i < 4; ++i) flags[i] = model.SRpt_GridlineFlag(i);
    divisions = model.SRpt_GridlineWidth();
}

void ViewFormat_SetGridline(cSRpt& model, Long mode, Long style, const cZOVColor& colour, Long size,
                            const bool flags[4], Long divisions) {
    if (mode == 2) {
        rGridlineInfo info;
        info.style = style == 1 ? 1 : 2;
        info.width = Int(size);
        info.color = colour;
        model.SRpt_Set_GridlineInfo(info);
    } else {
        model.SRpt_Set_GridlineInfo(EMPTY_GridlineInfo());
    }
    for (Int i = 0; i < 4; ++i) model.SRpt_Set_GridlineFlag(i, flags[i]);
    model.SRpt_Set_GridlineWidth(Int(divisions));
}

void ViewFormat_SetWeek(cSRpt& model, bool useApp, Long mode, Long day, bool* changed) {
    const Int beforeMode = model.SRpt_WeekMode(), beforeDay = model.SRpt_StartDayOfWeek();
    model.SRpt_Set_UseAppStartDay(useApp);
    if (useApp)
        model.SRpt_VDate_UseApplicationStartDayOfWeek();
    else
        model.SRpt_Set_WeekMode_Day(mode == 2 ? 2 : 1, day >= 1 && day <= 7 ? Int(day) : Int(1));
    // The flag is only ever raised, so one variable can gather changes over several calls. Null is
    // allowed for callers that do not need it.
    if (changed && (model.SRpt_WeekMode() != beforeMode || model.SRpt_StartDayOfWeek() != beforeDay))
        *changed = true;
}

void ViewFormat_ShowEnable(VADIZ::cPane* pane, bool enabled) {
    if (!pane) return;
    pane->Show();
    if (enabled)
        pane->Enable();
    else
        pane->Disable();
}
