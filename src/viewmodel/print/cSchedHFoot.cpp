/*
 * Supplies the values of the schedule's header and footer variables. HeadFoot_GetCalcVar maps a
 * code to one of the project methods or to the owner report and packs the answer into the caller's
 * buffer or text. The project dates and the outline depth come from walking the rows the front
 * editor displays and the bars of their activities, so they follow what is shown rather than the
 * whole document. Codes not handled here go to the base class.
 */
#include "viewmodel/print/cSchedHFoot.h"

#include <cstring>

#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "engine/calendar/cWrkCal.h"
#include "viewmodel/editor/ISRE.h"
#include "viewmodel/print/IHeadFootHosts.h"
#include "viewmodel/report/cSRpt.h"

namespace {

constexpr Long kUnitNames = 515;
constexpr Long kUnitNameBase = 78;
constexpr UInt kActRecData = 1;

// On entry length is the room in the buffer, on success the bytes used. A buffer under 8 bytes is
// refused untouched. The bytes are copied because a char buffer needn't be aligned for a double.
bool DoubleValue(Double d, char* value, Int* length, Int* dataType) {
    if (!value || !length || *length < 8) return false;
    std::memcpy(value, &d, 8);
    *length = 8;
    if (dataType) *dataType = DTyp_Double;
    return true;
}

bool LongValue(Long n, char* value, Int* length, Int* dataType) {
    if (!value || !length || *length < 4) return false;
    std::memcpy(value, &n, 4);
    *length = 4;
    if (dataType) *dataType = DTyp_Long;
    return true;
}

// Any kind other than actual or revised reads the scheduled moments.
void BarMoments(const cVPlnDB* doc, Int kind, UInt bar, rMoment* start, rMoment* finish) {
    if (kind == cSchedHFoot::kActual)
        doc->VPlnDB_Get_Bar_Actual_Moms(bar, start, finish);
    else if (kind == cSchedHFoot::kRevised)
        doc->VPlnDB_Get_Bar_Revised_Moms(bar, start, finish);
    else
        doc->VPlnDB_Get_Bar_Sched_Moms(bar, start, finish);
}

cStr ProjectVariableName(Long entry) {
    return cStr(cSchedHFoot::kProjectVariableNames, entry, cStr::kXMLTooltips);
}

// The report the front editor shows, else the header's own.
cSRpt* EditorReport(ISRE* editor, cSRpt* owner) {
    cSRpt* shown = editor ? editor->SRE_SRpt() : nullptr;
    return shown ? shown : owner;
}

}  // namespace

bool cSchedHFoot::HeadFoot_Add_Variables_To_Calc(cStr* name, cHFCalc* calc) {
    // The base class gets the name first; the project variables are tried only when it returns
    // false.
    return cVPlnSRptHFoot::HeadFoot_Add_Variables_To_Calc(name, calc) ||
           HeadFoot_Add_Collection_Variable(name, calc, kProjectVariableNames, kFirstCode,
                                            ProjectVariableName);
}

// Keeps the best moment while walking the displayed rows. True means only that there was an editor
// and a document to look at: with no dated bar the result is true and the moment empty.
bool cSchedHFoot::SchedHFoot_ProjectMoment(Int dateKind, bool finish, rMoment* out) {
    ISRE* editor = HeadFoot_FrontSRE();
    cVPlnDB* doc = HeadFoot_VPlnDB();
    if (!editor || !doc) return false;
    cSRpt* report = EditorReport(editor, HeadFoot_Owner());
    rMoment best;
    for (Long line = 1; report && line <= report->SRpt_RecDisTbl_NumLines(); ++line) {
        const UInt activity = report->SRpt_RecDisTbl_RecID(line);
        // Rows can be without an activity, marked by 0 or NilUI.
        if (activity == 0 || activity == NilUI) continue;
        Long count = 0;
        const rRowItemTL* items = doc->getActivityItemLines(activity, count);
        for (Long i = 0; items && i < count; ++i) {
            if (items[i].file != Int(kBarsFile)) continue;
            const UInt bar = items[i].id;
            rMoment start, end;
            BarMoments(doc, dateKind, bar, &start, &end);
            rMoment m = start;
            if (finish) {
                UInt style = 0;
                doc->getBarStyleID(bar, style);
                // A milestone has one point in time, its start, so that also serves as its finish.
                // A bar without a style uses its end.
                m = style != 0 && doc->isMilestoneBarStyle(bar) ? start : end;
            }
            if (m.isEmpty()) continue;
            // The empty moment can't take part in a comparison, so the first dated bar is taken as
            // it is.
            if (best.isEmpty() || (finish ? m > best : m < best)) best = m;
        }
    }
    if (out) *out = best;
    return true;
}

Long cSchedHFoot::SchedHFoot_GetProjectStartDate(Int dateKind, bool, rMoment* out) {
    rMoment m;
    if (!SchedHFoot_ProjectMoment(dateKind, false, &m)) return 0;
    if (out) *out = m;
    // Callers must tell two misses apart: NilL when no displayed bar has a date, 0 when the walk
    // could not run.
    return m.isEmpty() ? NilL : m.day;
}

Long cSchedHFoot::SchedHFoot_GetProjectFinishDate(Int dateKind, bool, rMoment* out) {
    rMoment m;
    if (!SchedHFoot_ProjectMoment(dateKind, true, &m)) return 0;
    if (out) *out = m;
    return m.isEmpty() ? NilL : m.day;
}

Double cSchedHFoot::SchedHFoot_GetProjectDuration(Int dateKind, bool unused, Long unit) {
    rMoment start, finish;
    const Long first = SchedHFoot_GetProjectStartDate(dateKind, unused, &start);
    const Long last = SchedHFoot_GetProjectFinishDate(dateKind, unused, &finish);
    cVPlnDB* doc = HeadFoot_VPlnDB();
    // Without an editor the days are 0, not NilL, so the empty moments are what stops the
    // calculation then.
    if (first == NilL || last == NilL || start.isEmpty() || finish.isEmpty() || !doc) return 0;
    if (unit == kDocumentUnits) unit = doc->getDurationUnits();
    Double units = 0;
    cDateTime::CalculateUnits(start, finish, unit, doc->getProjectWorkCalendar(kThisFileGUID), units);
    return units;
}

Long cSchedHFoot::SchedHFoot_GetNumOutLineLevels() {
    ISRE* editor = HeadFoot_FrontSRE();
    cVPlnDB* doc = HeadFoot_VPlnDB();
    if (!editor || !doc) return 0;
    cSRpt* report = EditorReport(editor, HeadFoot_Owner());
    Long deepest = 0;
    for (Long line = 1; report && line <= report->SRpt_RecDisTbl_NumLines(); ++line) {
        const UInt activity = report->SRpt_RecDisTbl_RecID(line);
        if (activity == 0 || activity == NilUI) continue;
        Long count = 0;
        const rRowItemTL* items = doc->getActivityItemLines(activity, count);
        bool hasBar = false;
        // One bar is enough, so the search ends at the first. Activities without a bar don't
        // count, however deep they are.
        for (Long i = 0; items && i < count && !hasBar; ++i) hasBar = items[i].file == Int(kBarsFile);
        if (!hasBar) continue;
        if (const auto* data =
                dynamic_cast<cActData*>(doc->VPlnDB_RecData(kActivitiesFile, kActRecData, activity)))
            if (data->ActData_Level() > deepest) deepest = data->ActData_Level();
    }
    return deepest;
}

void cSchedHFoot::SchedHFoot_GetDurationUnits(cStr* out) {
    if (!out) return;
    out->Str_Cpy("");
    IHeadFootViewsHost* host = HeadFootViewsHost_Get();
    cVPlnDB* doc = host ? host->HeadFoot_Front_Schedule_Document() : nullptr;
    if (!doc) return;
    const Long unit = doc->getDurationUnits();
    // Units 1 to 12 map to entries 79 to 90 of the collection; any other unit leaves the text
    // empty.
    if (unit >= 1 && unit <= 12)
        out->Str_Get_From_XML_StringCollection(kUnitNames, unit + kUnitNameBase, cStr::kXMLStrings);
}

bool cSchedHFoot::HeadFoot_GetCalcVar(Int code, char* value, Int* length, Int* dataType, cStr* text) {
    cSRpt* owner = HeadFoot_Owner();
    switch (code) {
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21: {
        // Actual, revised, planned: starts first, then finishes. Without an editor none gives a value.
        if (!HeadFoot_FrontSRE()) return false;
        // The codes repeat in threes: 16 gives 2 (actual), 17 gives 1 (revised), 18 gives 0
        // (planned), and 19 starts again at 2 for the finishes.
        const Int kind = Int(2 - (code - 16) % 3);
        const Long day = code <= 18 ? SchedHFoot_GetProjectStartDate(kind, false, nullptr)
                                    : SchedHFoot_GetProjectFinishDate(kind, false, nullptr);
        return HeadFoot_Date_Value(day, value, length, dataType);
    }
    case 22:
    case 26:
    case 28: {
        const Int kind = code == 22 ? kPlanned : code == 26 ? kRevised : kActual;
        // A duration that can't be calculated is still delivered, as 0.
        return DoubleValue(SchedHFoot_GetProjectDuration(kind, false, kDocumentUnits), value, length,
                           dataType);
    }
    case 23:
        return LongValue(SchedHFoot_GetNumOutLineLevels(), value, length, dataType);
    case 24:
        return HeadFoot_Date_Value(owner ? owner->SRpt_StartMom().day : NilL, value, length, dataType);
    case 25: {
        rMoment m = owner ? owner->SRpt_FinishMom() : rMoment();
        // A report without a fixed finish takes the moment of its last schedule column instead.
        if (owner && m.isEmpty()) m = owner->SRpt_Moment_From_ColNum(owner->SRpt_NumSchedCols());
        return HeadFoot_Date_Value(m.day, value, length, dataType);
    }
    case 27:
        return DoubleValue(owner ? Double(owner->SRpt_NumSchedCols()) : 0.0, value, length, dataType);
    case 29: {
        cStr out;
        SchedHFoot_GetDurationUnits(&out);
        return HeadFoot_Text_Value(out, dataType, text);
    }
    default:
        return cVPlnSRptHFoot::HeadFoot_GetCalcVar(code, value, length, dataType, text);
    }
}
