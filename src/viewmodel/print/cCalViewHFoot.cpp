/*
 * Answers header and footer variables from the front calendar view and leaves the rest to the
 * schedule's class. The view is looked up anew for each request and not kept, so an answer follows
 * whichever view is in front at that moment.
 */
#include "viewmodel/print/cCalViewHFoot.h"

#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "viewmodel/print/IHeadFootHosts.h"

namespace {

cStr CalendarVariableName(Long entry) {
    return cStr(cCalViewHFoot::kCalendarVariableNames, entry, cStr::kXMLTooltips);
}

}  // namespace

ICalViewUtil* cCalViewHFoot::CalViewUtil() {
    IHeadFootViewsHost* host = HeadFootViewsHost_Get();
    return host ? host->HeadFoot_Front_CalView() : nullptr;
}

bool cCalViewHFoot::HeadFoot_Add_Variables_To_Calc(cStr* name, cHFCalc* calc) {
    // The schedule's variables are tried first, so a name known to both gets the schedule's code.
    return cSchedHFoot::HeadFoot_Add_Variables_To_Calc(name, calc) ||
           HeadFoot_Add_Collection_Variable(name, calc, kCalendarVariableNames, kFirstCode,
                                            CalendarVariableName);
}

bool cCalViewHFoot::HeadFoot_GetCalcVar(Int code, char* value, Int* length, Int* dataType, cStr* text) {
    if (code != 4 && code != 5 && (code < 16 || code > 18))
        return cSchedHFoot::HeadFoot_GetCalcVar(code, value, length, dataType, text);
    ICalViewUtil* view = CalViewUtil();
    // Only codes 16 to 18 fall back here; 4 and 5 go on without a view and give 0. The cases for
    // 16 to 18 below can therefore use the view unchecked.
    if (!view && code >= 16) return cSchedHFoot::HeadFoot_GetCalcVar(code, value, length, dataType, text);
    cStr out;
    switch (code) {
    case 4:
        out.Str_Cpy_Long(view ? view->CalViewUtil_Cur_Page() : 0);
        break;
    case 5: {
        Long pages = 0;
        if (view) {
            const Long breaks = view->CalViewUtil_Num_PageBreaks();
            // A view without a page-break table counts as one page; otherwise 3 breaks give 3.
            pages = breaks < 0 ? 1 : breaks;
        }
        out.Str_Cpy_Long(pages);
        break;
    }
    case 16:
        cDateTime::DateTime_DateStr_From_DayNum(view->CalViewUtil_Start_DayNum(), &out, 3, 7);
        break;
    case 17:
        cDateTime::DateTime_DateStr_From_DayNum(view->CalViewUtil_Finish_DayNum(), &out, 3, 7);
        break;
    default:
        view->CalViewUtil_Get_DurationString(&out);
        break;
    }
    return HeadFoot_Text_Value(out, dataType, text);
}
