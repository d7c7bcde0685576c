/*
 * Carries out and validates the steps that change how the schedule, resource and calendar views
 * show their data: units, dates, layouts, filters, sorts, summaries, ranges and outline levels.
 * Both switches are reached from the document switches, for numbers those do not handle. A typical
 * step switches to its view, fetches the active editor and that editor's report, changes the
 * report and then has all editors updated. Names and values travel as text in the record, so
 * validation looks the names up without applying them, and performing looks them up again.
 */
#include "core/date/cDateTime.h"
#include "core/platform/Toolbox.h"
#include "database/calc/cDBCalcMgr.h"
#include "document/cVPlnDB.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "scripting/macro/cVRLMacro.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/filter/cVPlnFilterTbl.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/sort/cVPlnSortTbl.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/resource/cRsrcSRE.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

constexpr Long kViewUnitNames = 515;
constexpr Long kViewFirstUnit = 79;
constexpr Int kViewControlKey = 59;

// The unit a duration-unit name stands for: entries 79 to 90 give 1 to 12 (paired give the
// timeline units 1 to 6); any other text 0.
Int ViewUnitEntry(const cStr& text) {
    // The names come from the string table at each call, so a stored text matches only while it
    // equals the present wording. If it equals the name at entry 81, i is 2 and the result 3.
    for (Long i = 0; i < 12; ++i) {
        const cStr name(kViewUnitNames, kViewFirstUnit + i, cStr::kXMLStrings);
        // A missing string reads as empty and is skipped; otherwise an empty text would match it
        // and pass for a unit.
        if (!name.Str_Empty() && name.Str_Length() == text.Str_Length() && name.Str_Cmp(&text) == 0)
            return Int(i + 1);
    }
    return 0;
}

// Covers the run 31 to 40 only. The resource range command 43 lies outside it and is added by the
// caller.
bool ResourceCommand(UInt op) { return op >= 31 && op <= 40; }

}  // namespace

bool cVRLMacro::VRLMacro_PerformView(Long index, rMacroCmd* record) {
    const UInt op = record->mOpCode;
    const bool resource = ResourceCommand(op) || op == 43;
    // Each cast gives null when the record is of another class, so a case may use only the pointer
    // that fits its command.
    auto* text = dynamic_cast<rTextMCmd*>(record);
    auto* flag = dynamic_cast<rFlagMCmd*>(record);
    // Called after the view switch, never before it, because both lookups accept the active editor
    // only.
    auto editorNow = [&]() -> cVPlnSRE* {
        return resource ? static_cast<cVPlnSRE*>(VRLMacro_Get_RsrcSRE(true)) : VRLMacro_Get_SchedSRE(true);
    };
    switch (op) {
    case 16:
    case 31: {
        VRLMacro_SwitchViews(resource ? 1 : 0);
        cVPlnSRE* editor = editorNow();
        cVPlnSRpt* report = editor ? editor->VPlnSRpt() : nullptr;
        if (!report) return VRLMacro_Fail(index, -2, -2);
        const Int entry = ViewUnitEntry(text->mText);
        // Two neighbouring entries share one timeline unit: 3 and 4 both give 2, 11 and 12 both
        // give 6. Text that is no unit name gives 0.
        report->SRpt_Set_SchedUnits(entry ? Int((entry + 1) / 2) : Int(0));
        report->SRpt_VDate();
        report->SRpt_VDate_All_SREs(1, 1);
        return true;
    }
    case 17: {
        // The selection is undone in the view that is still in front, before the switch;
        // ENT_CUR_Util_SEL is then tested in the schedule view, and a refusal leaves the units
        // unchanged.
        UNDO_CUR_Util_SEL();
        VRLMacro_SwitchViews(0);
        cSchedSRE* editor = VRLMacro_Get_SchedSRE(true);
        cVPlnSRpt* report = editor ? editor->VPlnSRpt() : nullptr;
        if (!report) return VRLMacro_Fail(index, -2, -2);
        cVPlnDB* document = editor->utilDB();
        if (!document || !ENT_CUR_Util_SEL()) return VRLMacro_Fail(index, -3, 0);
        document->setDurationUnits(ViewUnitEntry(text->mText));
        // The unit is read back from the document, so the headings follow what it now holds and
        // not what the text asked for.
        report->VPlnSRpt_VDate_ColumnHeadings_For_Mod_DurUnits(Int(document->getDurationUnits()));
        report->SRpt_VDate_All_SREs(1, 1);
        return true;
    }
    case 32: {
        UNDO_CUR_Util_SEL();
        VRLMacro_SwitchViews(1);
        cRsrcSRE* editor = VRLMacro_Get_RsrcSRE(true);
        cVPlnSRpt* report = editor ? editor->VPlnSRpt() : nullptr;
        cVPlnDB* document = editor ? editor->utilDB() : nullptr;
        if (!report || !document) return VRLMacro_Fail(index, -2, -2);
        const Int unit = ViewUnitEntry(text->mText);
        document->setWorkUnits(unit);
        report->VPlnSRpt_VDate_ColumnHeadings_For_Mod_WorkUnits(unit);
        // The order matters: the fields are recalculated for the new unit first, then the
        // schedule, then the summary bars and column summaries, and the editors are updated last
        // so that they show the finished values.
        if (cDBCalcMgr* calc = document->DB_CalcMgr()) {
            calc->DBCalcMgr_Recalc_All_For_Fld(7, 7, true);
            calc->DBCalcMgr_Recalc_All_For_Fld(1, 22, true);
        }
        editor->calculateSchedule();
        editor->calculateSummaryBars(false);
        editor->calculateColumnSummaries();
        report->SRpt_VDate_All_SREs(1, 1);
        return true;
    }
    case 18:
    case 19:
    case 33:
    case 34: {
        VRLMacro_SwitchViews(resource ? 1 : 0);
        cVPlnSRE* editor = editorNow();
        cVPlnSRpt* report = editor ? editor->VPlnSRpt() : nullptr;
        Long day = 0;
        // The day is used only when the text could be read as a date. The view has been switched
        // by then, so a bad date still leaves that view in front.
        if (!report || !cDateTime::DateTime_DayNum_From_Str(&text->mText, &day, NilI))
            return VRLMacro_Fail(index, -2, -2);
        if (op == 18 || op == 33)
            report->SRpt_Set_StartDate(day);
        else
            report->SRpt_Set_FinishDate(day);
        report->SRpt_VDate();
        report->SRpt_VDate_All_SREs(1, 1);
        return true;
    }
    case 20:
    case 35: {
        VRLMacro_SwitchViews(resource ? 1 : 0);
        cVPlnSRE* editor = editorNow();
        cVPlnSRpt* report = editor ? editor->VPlnSRpt() : nullptr;
        if (!report) return VRLMacro_Fail(index, -2, -2);
        report->SRpt_Set_Duration(text->mText.Str_Get_Long());
        return true;
    }
    case 21:
    case 36:
    case 22:
    case 37:
    case 23:
    case 38: {
        VRLMacro_SwitchViews(resource ? 1 : 0);
        cVPlnSRE* editor = editorNow();
        cVPlnSRpt* report = editor ? editor->VPlnSRpt() : nullptr;
        // Stays false when there is no report, no sort table or no entry of that name, so one
        // failure return covers them all. Each command number enters at most one of the three
        // branches.
        bool applied = false;
        if (report && (op == 21 || op == 36))
            applied = report->VPlnSRpt_Apply_ColLayout_Name(&text->mText, true, true);
        if (report && (op == 22 || op == 37))
            applied = report->VPlnSRpt_Apply_Search_Name(&text->mText, editor);
        if (report && (op == 23 || op == 38) && report->VPlnSRpt_SortTbl())
            applied = report->VPlnSRpt_SortTbl()->VPlnSortTbl_Apply_Sort_Name(&text->mText);
        return applied ? true : VRLMacro_Fail(index, -2, -2);
    }
    case 24: {
        VRLMacro_SwitchViews(0);
        cSchedSRE* editor = VRLMacro_Get_SchedSRE(true);
        cVPlnSRpt* report = editor ? editor->VPlnSRpt() : nullptr;
        if (!report) return VRLMacro_Fail(index, -2, -2);
        // The flag decides: on shows the summary, off holds it back.
        cTimePeriodSummary* summary = report->SRpt_TimePerSum();
        // A summary is created only to be shown. Turning it off where none exists leaves it
        // missing, and an existing one is suspended, not deleted.
        if (!summary && flag->mFlag) summary = report->SRpt_Init_New_TimePerSum();
        if (summary) summary->TimePerSum_Set_Suspended(!flag->mFlag, false, false);
        report->SRpt_VDate_All_SREs(1, 1);
        report->SRpt_TimePerSum_VDate();
        // Regenerated only when shown, and after the suspension has been lifted above.
        if (flag->mFlag) report->SRpt_Regenerate_TimePerSum();
        return true;
    }
    case 25:
    case 39: {
        VRLMacro_SwitchViews(resource ? 1 : 0);
        cVPlnSRE* editor = editorNow();
        cVPlnSRpt* report = editor ? editor->VPlnSRpt() : nullptr;
        if (!report || !ENT_CUR_Util_SEL()) return VRLMacro_Fail(index, -1, -2);
        UNDO_CUR_Util_SEL();
        // The key is polled at the moment the step runs, so holding it down during a run changes
        // the result.
        report->SRpt_Restore_Master_Info(KEY_DOWN(kViewControlKey), true);
        return true;
    }
    case 29:
    case 40: {
        VRLMacro_SwitchViews(resource ? 1 : 0);
        if (cVPlnSRE* editor = editorNow())
            editor->SRE_Best_Fit_Schedule(0, 801, 65);
        else
            mRunState = -3;
        return true;
    }
    case 42:
    case 43:
    case 44: {
        cVPlnDB* document = VRLMacro_Document();
        cZOVRangeMgr* ranges = document ? document->getRangeMgr() : nullptr;
        // The manager is tested first, so without one the view is not switched. Commands 42, 43
        // and 44 bring up views 0, 1 and 2.
        if (!ranges || !VRLMacro_SwitchViews(op == 42 ? 0 : op == 43 ? 1 : 2))
            return VRLMacro_Fail(index, -2, -2);
        ranges->VPlnRangeMgr_Apply_Range(text->mText);
        return true;
    }
    case 45:
    case 46: {
        VRLMacro_SwitchViews(0);
        cSchedSRE* editor = VRLMacro_Get_SchedSRE(true);
        auto* report = editor ? dynamic_cast<cSchedSRpt*>(editor->VPlnSRpt()) : nullptr;
        if (!report) {
            mRunState = -3;
            return true;
        }
        if (op == 45) {
            report->SchedSRpt_ExpandAll(false, 0);
        } else {
            // The selection is undone before rows are folded away; expanding hides nothing and
            // leaves it alone.
            editor->Util_Undo_Sel();
            report->SchedSRpt_CompactAll(1);
        }
        return true;
    }
    case 47:
    case 48:
    case 49:
    case 50: {
        VRLMacro_SwitchViews(0);
        cSchedSRE* editor = VRLMacro_Get_SchedSRE(true);
        auto* report = editor ? dynamic_cast<cSchedSRpt*>(editor->VPlnSRpt()) : nullptr;
        if (!report) return VRLMacro_Fail(index, -1, -3);
        if (op == 47) report->SchedSRpt_ShowHide_Links(flag->mFlag);
        if (op == 48) editor->setShowSummaryBars(flag->mFlag);
        if (op == 49) editor->SchedSRE_Set_Show_CritPath(flag->mFlag);
        if (op == 50) report->SRpt_Set_ShowDateLines(flag->mFlag);
        // Command 48 changes the editor directly and skips this update; the other three need it.
        if (op != 48) report->SRpt_VDate_SREs_For_TopDisLNum(MaxL);
        return true;
    }
    case 57: {
        cSchedSRE* editor = VRLMacro_Get_SchedSRE(true);
        auto* report = editor ? dynamic_cast<cSchedSRpt*>(editor->VPlnSRpt()) : nullptr;
        if (!report) return VRLMacro_Fail(index, -2, -2);
        // Expanding first makes the compaction start from the opened outline and not from whatever
        // was folded before. The view is not switched, so the schedule must already be active.
        report->SchedSRpt_ExpandAll(false, 0);
        report->SchedSRpt_CompactAll(text->mText.Str_Get_Int());
        return true;
    }
    case 60:
    case 61:
    case 62:
        // All three numbers do the same: the front editor is served first, the calendar only
        // without one, and with neither the step does nothing and succeeds.
        if (cVPlnSRE* front = cVPlnSRE::frontSRE(true))
            front->SRE_Show_All_Bars_Range();
        else if (cCalendarView* calendar = VRLMacro_Get_CalView(true))
            calendar->ShowAllBarsRange();
        return true;
    default:
        return false;
    }
}

bool cVRLMacro::VRLMacro_VdateView(Long index, rMacroCmd* record) {
    const UInt op = record->mOpCode;
    auto* text = dynamic_cast<rTextMCmd*>(record);
    switch (op) {
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 29:
    case 45:
    case 46:
        // Any schedule editor will do here, while the resource commands below ask for an active
        // one. Both note -3 and return true.
        if (!VRLMacro_Get_SchedSRE(false)) mRunState = -3;
        return true;
    case 31:
    case 32:
    case 33:
    case 34:
    case 35:
    case 40:
        if (!VRLMacro_Get_RsrcSRE(true)) mRunState = -3;
        return true;
    case 21:
    case 36:
    case 22:
    case 37:
    case 23:
    case 38: {
        // 21 to 23 look in the schedule's tables and 36 to 38 in the resource view's. Inactive
        // editors count too, since performing the step switches views itself.
        cVPlnSRE* editor =
            op <= 23 ? static_cast<cVPlnSRE*>(VRLMacro_Get_SchedSRE(false)) : VRLMacro_Get_RsrcSRE(false);
        cVPlnSRpt* report = editor ? editor->VPlnSRpt() : nullptr;
        bool found = false;
        if (report && (op == 21 || op == 36) && report->VPlnSRpt_LayoutTbl())
            found = report->VPlnSRpt_LayoutTbl()->VPlnLayoutTbl_Layout_From_Name(&text->mText, nullptr) !=
                    nullptr;
        if (report && (op == 22 || op == 37) && report->VPlnSRpt_FilterTbl())
            found =
                report->VPlnSRpt_FilterTbl()->VPlnFilterTbl_Filter_From_Name(text->mText, nullptr) != nullptr;
        if (report && (op == 23 || op == 38) && report->VPlnSRpt_SortTbl())
            found = report->VPlnSRpt_SortTbl()->VPlnSortTbl_Sort_From_Name(&text->mText, nullptr) != nullptr;
        if (!found) return VRLMacro_Fail(index, -2, -2);
        // Finding the name again clears an earlier error mark, so a step that failed for lack of
        // it can be performed once more.
        MacroObj_Set_Command_ErrState(index, 0);
        return true;
    }
    case 42:
    case 43:
    case 44: {
        cVPlnDB* document = VRLMacro_Document();
        cZOVRangeMgr* ranges = document ? document->getRangeMgr() : nullptr;
        const bool viewInFront =
            VRLMacro_Get_RsrcSRE(true) || VRLMacro_Get_SchedSRE(true) || VRLMacro_Get_CalView(true);
        // A range with that name must exist, and one of the three views must be active, though not
        // the one the command will switch to.
        if (!ranges || !viewInFront || !ranges->ZOVRangeMgr_GetRange(text->mText, nullptr))
            return VRLMacro_Fail(index, -2, -2);
        MacroObj_Set_Command_ErrState(index, 0);
        return true;
    }
    case 57: {
        cSchedSRE* editor = VRLMacro_Get_SchedSRE(true);
        cVPlnSRpt* report = editor ? editor->VPlnSRpt() : nullptr;
        if (!report) return false;
        const Long deepest = report->VPlnSRpt_Max_Activity_Level(false);
        // A level beyond the outline is cut down in the record itself: with text 7 and a deepest
        // level of 4, the text becomes 4 and the state -2. The next validation passes, as 4 is not
        // greater than 4.
        if (text->mText.Str_Get_Long() > deepest) {
            mRunState = -2;
            text->mText.Str_Cpy_Long(deepest);
        }
        return true;
    }
    default:
        // Reached by 24, 25, 39, 47 to 50 and 60 to 62, which name nothing that has to be looked
        // up.
        MacroObj_Set_Command_ErrState(index, 0);
        return true;
    }
}
