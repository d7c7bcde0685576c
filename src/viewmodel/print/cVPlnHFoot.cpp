/*
 * Answers header and footer variables, by name when a calculation is set up and by code when a
 * value is wanted. The report class takes codes 13 to 15 and passes the rest to the view class,
 * which handles 9 to 12 and leaves others to cHeadFoot. Values are read through the owner at each
 * request.
 */
#include "viewmodel/print/cVPlnHFoot.h"

#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/status/cRstrMon.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

// String collection of the views' names and the document's view kinds.
constexpr Long kViewNames = 901;
constexpr Int kViewResource = 4;
constexpr Int kViewCalendar = 6;

cStr ViewVariableName(Long entry) { return cStr(cVPlnHFoot::kViewVariableNames, entry, cStr::kXMLTooltips); }
cStr SelectionVariableName(Long entry) {
    return cStr(cVPlnSRptHFoot::kSelectionVariableNames, entry, cStr::kXMLTooltips);
}

}  // namespace

cVPlnDB* cVPlnHFoot::HeadFoot_VPlnDB() const {
    return HeadFoot_Owner() ? dynamic_cast<cVPlnDB*>(HeadFoot_Owner()->Rpt_DB()) : nullptr;
}

bool cVPlnHFoot::HeadFoot_Add_Variables_To_Calc(cStr* name, cHFCalc* calc) {
    // The base gets the name first; this class's collection is tried only when the base returns
    // false.
    return cHeadFoot::HeadFoot_Add_Variables_To_Calc(name, calc) ||
           HeadFoot_Add_Collection_Variable(name, calc, kViewVariableNames, kFirstCode, ViewVariableName);
}

bool cVPlnHFoot::HeadFoot_GetCalcVar(Int code, char* value, Int* length, Int* dataType, cStr* text) {
    switch (code) {
    case 9: {
        const cVPlnDB* doc = HeadFoot_VPlnDB();
        const Int view = doc ? doc->getViewType() : 0;
        // View 4 gives entry 3 and view 6 gives entry 2; other kinds, and a missing document (view
        // 0), give entry 1.
        const Long entry = view == kViewResource ? 3 : view == kViewCalendar ? 2 : 1;
        return HeadFoot_Text_Value(cStr(kViewNames, entry, cStr::kXMLTooltips), dataType, text);
    }
    // Handled by the base under its own numbers: 10, 11 and 12 become 6, 7 and 8.
    case 10:
    case 11:
    case 12:
        return cHeadFoot::HeadFoot_GetCalcVar(code - 4, value, length, dataType, text);
    default:
        return cHeadFoot::HeadFoot_GetCalcVar(code, value, length, dataType, text);
    }
}

bool cVPlnSRptHFoot::HeadFoot_Add_Variables_To_Calc(cStr* name, cHFCalc* calc) {
    return cVPlnHFoot::HeadFoot_Add_Variables_To_Calc(name, calc) ||
           HeadFoot_Add_Collection_Variable(name, calc, kSelectionVariableNames, kFirstCode,
                                            SelectionVariableName);
}

bool cVPlnSRptHFoot::HeadFoot_GetCalcVar(Int code, char* value, Int* length, Int* dataType, cStr* text) {
    // Past this line the code is 13, 14 or 15, so the innermost else below means 15.
    if (code < 13 || code > 15) return cVPlnHFoot::HeadFoot_GetCalcVar(code, value, length, dataType, text);
    auto* report = dynamic_cast<cVPlnSRpt*>(HeadFoot_Owner());
    // Stays empty when the owner is another class or has no layout or monitor.
    cStr out;
    if (report) {
        if (code == 13) {
            if (const cVPlnLayout* layout = report->CurrentLayout()) layout->VPlnLayout_Get_Name(&out);
        } else if (const cRstrMon* monitor = report->VPlnSRpt_RstrMon()) {
            if (code == 14)
                monitor->RstrMon_Get_Last_Filter_Str(&out);
            else
                monitor->RstrMon_Get_Last_Sort_Str(&out);
        }
    }
    return HeadFoot_Text_Value(out, dataType, text);
}
