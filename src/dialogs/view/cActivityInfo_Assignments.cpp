// The activity form's assignment services: the rows of the Assignments page read and changed in
// the document's assignment store through the schedule view.
#include <cmath>
#include <string>

#include "core/app/IPromptHost.h"
#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"
#include "core/text/cStr.h"
#include "core/xml/XMLStringUtilities.h"
#include "dialogs/prefs/cResourceInfo.h"
#include "dialogs/view/cActivityInfo.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/units/UnitsManager.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "shell/window/cDocumentWindow.h"
#include "ui/alert/cQwikBox.h"
#include "ui/list/cListViewItem.h"
#include "ui/pane/cRect.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/command/IResourceViewDialogs.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

constexpr UInt kAIAssign_ResourcesFile = 7, kAIAssign_NameFld = 2;
constexpr Long kAIAssign_SameResource = 4009, kAIAssign_Remove = 5001, kAIAssign_New = 5002,
               kAIAssign_People = 5003, kAIAssign_Unassign = 5005;
constexpr Long kAIAssign_Alerts = 801, kAIAssign_MilestoneWork = 108;
// Choices 1 to 3 are the fixed commands and 4 is the separator, so resources are numbered from 5.
// FillWithRsrcs and SetAssignmentRsrc must agree on this numbering.
constexpr Long kAIAssign_FirstResourceChoice = 5;

std::wstring AIAssign_Wide(const cStr& text) {
    std::wstring out;
    text.Str_Get(out);
    return out;
}

}  // namespace

// Positions count from 1 within this bar. With three resources assigned, 1 to 3 give an assignment
// and 4 gives null, which callers treat as a row with no assignment yet. The range is checked here
// so that the store is asked only for positions it has.
cAssignment* cActivityInfo::GetAssignment(Long pos) const {
    if (!mAssignDB || pos < 1 || pos > mAssignDB->countResourcesAssigned(Long(mBarID))) return nullptr;
    return mAssignDB->getAssignmentByPosition(Long(mBarID), pos);
}

std::wstring cActivityInfo::GetAssignmentString(Long pos, AssignmentFieldID field) const {
    const cAssignment* a = GetAssignment(pos);
    if (!a) return {};
    cStr text;
    switch (field) {
    case kAssignUnits:
        // Effort is stored as a fraction and shown as a percentage: 0.5 appears as 50.
        // SetAssignmentString divides by 100 on the way back.
        text.Str_Cpy_Double(a->getPercentEffort() * 100.0, 0, false, false);
        break;
    case kAssignFixedCost:
        AssignmentUtils::GetFixedCostString(a, text);
        break;
    case kAssignStandardRate:
        AssignmentUtils::GetStandardRateString(a, text);
        break;
    case kAssignOvertimeRate:
        AssignmentUtils::GetStandardOvertimeString(a, text);
        break;
    case kAssignWork:
        AssignmentUtils::GetWorkString(a, mDB ? mDB->getWorkUnits() : 0, text);
        break;
    case kAssignTotalCost:
        AssignmentUtils::GetTotalCostString(a, text);
        break;
    default:
        return {};
    }
    return AIAssign_Wide(text);
}

// Text equal to what the cell already shows is ignored, so leaving a cell never writes a
// displayed, possibly rounded, figure over the stored one. Each case either stores a value and
// falls through to SetDirty and the refresh at the end, or returns early and leaves both undone.
void cActivityInfo::SetAssignmentString(Long pos, AssignmentFieldID field, const std::wstring& text) {
    cAssignment* a = GetAssignment(pos);
    if (!a || !mDB || !mSRE || text == GetAssignmentString(pos, field)) return;
    cStr typed;
    typed.Str_Cpy(text);
    switch (field) {
    case kAssignUnits: {
        // An emptied or unreadable cell reads as Nil: like a negative number it changes nothing.
        Double units = NilD;
        if (!cNumLib::NumLib_Double_From_NumStr(&typed, &units, nullptr) || std::isnan(units) ||
            units == NilD || units < 0)
            return;
        // A typed 50 is stored as 0.5. Zero is accepted, since only negative and unreadable
        // entries were turned away above.
        mSRE->VPlnSRE_Set_Assign_PerEffort(a, units / 100.0);
        // The fixed attribute is set before the report updates its calculated value, so that
        // update already finds it in place. SetAssignmentContour keeps the same order.
        if (mDB->isFixedDuration(mBarID)) mAssignDB->setTaskAttributeFixed(Long(mBarID), 1);
        if (cSchedSRpt* report = GetSRpt()) report->updateCalculationValue(mBarID, 1, 21);
        break;
    }
    case kAssignFixedCost: {
        Double cost = NilD;
        cNumLib::NumLib_Double_From_NumStr(&typed, &cost, nullptr);
        mSRE->VPlnSRE_Set_Assign_FxdCost(a, cost);
        break;
    }
    case kAssignStandardRate:
        mSRE->VPlnSRE_Set_Assign_StdRate(a, typed);
        break;
    case kAssignOvertimeRate:
        mSRE->VPlnSRE_Set_Assign_OvtRate(a, typed);
        break;
    case kAssignWork: {
        Double value = NilD;
        if (!cNumLib::NumLib_Double_From_NumStr(&typed, &value, nullptr) || std::isnan(value) ||
            value == NilD)
            return;
        // The typed number is in the document's work unit while assignments hold minutes, so it is
        // converted before the milestone test and the store.
        const Double minutes = mDB->getUnitsManager().getMinutesFromUnits(value, mDB->getWorkUnits());
        if (minutes > 0 && mDB->isMilestoneBarStyle(mBarID)) {
            // A milestone bar given positive work has to change style first. A true result from
            // the alert abandons the edit before the style, the work or the dirty flag is touched.
            if (PromptHost().SHOW_CAN_ALERT(0, kAIAssign_Alerts, kAIAssign_MilestoneWork)) return;
            cSchedSRpt* report = GetSRpt();
            // Style 0 is used when the report says the current bar has a milestone type;
            // otherwise, or without a report, the document's current bar style is taken.
            const UInt style =
                report && report->SchedSRpt_CurBar_MilesStoneType() != 0 ? 0 : mDB->getCurrentBarStyleId();
            mDB->setBarStyleID(mBarID, style);
        }
        a->setWorkMinutes(minutes);
        break;
    }
    default:
        return;
    }
    SetDirty();
    ValidateHelperParent();
}

std::wstring cActivityInfo::GetAssignmentTotalWork() const {
    // Without a database or store the total is a zero formatted just like a real one, so the
    // display keeps its form.
    if (!mDB || !mAssignDB) return XML::StringUtilities::WStringFromDouble(0, 0, 2);
    const Double minutes = mAssignDB->getTaskWorkMinutes(Long(mBarID));
    return XML::StringUtilities::WStringFromDouble(
        mDB->getUnitsManager().getUnitsFromMinutes(minutes, mDB->getWorkUnits()), 0, 2);
}

namespace {
// The schedule is calculated first, so the summaries and the critical path that follow work from
// the new dates. Callers that remove assignments pass true for allSummaries, the others false;
// without a report nothing is done.
void AIAssign_Recalculate(cSchedSRpt* report, bool allSummaries) {
    if (!report) return;
    report->calculateSchedule();
    report->calculateSummaryBars(allSummaries);
    report->calculateGraphSummaries();
    report->calculateColumnSummaries();
    report->calculateCriticalPath();
}
}  // namespace

void cActivityInfo::SetAssignmentContour(Long pos, Long contour) const {
    cAssignment* a = GetAssignment(pos);
    if (!a || !mDB) return;
    a->setWorkContourType(contour);
    if (mDB->isFixedDuration(mBarID)) mAssignDB->setTaskAttributeFixed(Long(mBarID), 1);
    cSchedSRpt* report = GetSRpt();
    if (report) report->updateCalculationValue(mBarID, 1, 21);
    AIAssign_Recalculate(report, false);
}

namespace {
// The editor's own model is preferred. If there is no editor, or its model is not a resource
// report, the document's resource view model serves instead, and null is left only when that fails
// too.
cRsrcSRpt* AIAssign_ResourceModel(cRsrcSRE* editor, cVPlnDB* db) {
    if (editor)
        if (auto* report = dynamic_cast<cRsrcSRpt*>(editor->VPlnSRpt())) return report;
    return db ? dynamic_cast<cRsrcSRpt*>(db->VPlnDB_RsrcViewModel()) : nullptr;
}
}  // namespace

// Builds the resource cell's menu and marks the current entry. Suppose the resource table holds
// Ann, Bob and Cy, this row is Ann's and Bob is assigned on another row: Ann becomes choice 5, Bob
// is left out without using up a number, Cy becomes 6, and mValue is 5. On an empty row the first
// command stays selected and its wording is for removing the row, not for unassigning.
void cActivityInfo::FillWithRsrcs(VADIZ::cListViewItem& item) const {
    item.mStrings.clear();
    const cAssignment* own = GetAssignment(item.mRow);
    item.mStrings[1] = DialogString(own ? kAIAssign_Unassign : kAIAssign_Remove);
    item.mStrings[2] = DialogString(kAIAssign_New);
    item.mStrings[3] = DialogString(kAIAssign_People);
    item.mValue = 1;
    item.mText = item.mStrings[1];
    cRsrcSRpt* report = AIAssign_ResourceModel(mResourceEditor, mDB);
    if (!report || !mDB) return;
    Long next = kAIAssign_FirstResourceChoice;
    for (Long line = 1; line <= report->SRpt_RecDisTbl_NumLines(); ++line) {
        const UInt resource = report->SRpt_RecDisTbl_RecID(line);
        if (resource == 0 || resource == NilUI) continue;
        std::wstring name;
        mDB->getResourceName(Long(resource), name);
        if (name.empty()) continue;
        const bool isOwn = own && own->getResourceID() == resource;
        if (!isOwn && mAssignDB && mAssignDB->hasAssignment(Long(resource), Long(mBarID))) continue;
        // The separator is added along with the first resource, so a menu with no resources does
        // not end in a stray line.
        if (next == kAIAssign_FirstResourceChoice) item.mStrings[4] = L"-";
        item.mStrings[next] = name;
        if (isOwn) {
            item.mValue = next;
            item.mText = name;
        }
        ++next;
    }
}

// Turns the chosen text back into a resource id: 0 for the command that makes a new resource, -1
// when nothing matches. The command is tested first, so a resource bearing the same name cannot be
// reached this way. Where two resources share a name, the one nearer the top of the table wins.
Long cActivityInfo::GetSelectedRsrcNum(const std::wstring& text) const {
    if (text == DialogString(kAIAssign_New)) return 0;
    cRsrcSRpt* report = AIAssign_ResourceModel(mResourceEditor, mDB);
    if (!report || !mDB) return -1;
    for (Long line = 1; line <= report->SRpt_RecDisTbl_NumLines(); ++line) {
        const UInt resource = report->SRpt_RecDisTbl_RecID(line);
        if (resource == 0 || resource == NilUI) continue;
        std::wstring name;
        mDB->getResourceName(Long(resource), name);
        if (name == text) return Long(resource);
    }
    return -1;
}

// The choice is looked at before the resource, so for the commands 1 to 3 the resource argument
// has no effect. For any other choice a negative resource, as GetSelectedRsrcNum returns for no
// match, assigns nothing. A null assignment at pos means the row is new: the resource is added
// without removing another.
void cActivityInfo::SetAssignmentRsrc(Long pos, Long choice, Long resource) {
    if (!mDB || !mSRE || !mDB->DB_Fld(kAIAssign_ResourcesFile, kAIAssign_NameFld)) return;
    auto assign = [this](UInt id) {
        // Id 0 means no resource was made, as when CreateResource returns 0, so there is nothing
        // to assign.
        if (id == 0) return;
        mSRE->addAssignment(id, mBarID, NilD, 1.0);
        if (mMainUtil) mMainUtil->invalidate();
    };
    cAssignment* own = GetAssignment(pos);
    if (choice == 3) {
        // Until the people picker is installed no resource is made.
        std::vector<UInt> made;
        if (IPeoplePickerHost* picker = PeoplePickerHost_Get())
            picker->CreateResourcesFromAddressBook(*mDB, made);
        else
            W_Bug("cActivityInfo::SetAssignmentRsrc: no people picker; no resource is made");
        for (UInt id : made) assign(id);
    } else if (choice == 2) {
        assign(CreateResource(nullptr));
    } else if (choice == 1) {
        if (own) {
            // DeleteAssign does its own recalculation, dirty marking and refresh, so returning
            // here avoids doing them twice.
            DeleteAssign(pos);
            return;
        }
    } else if (resource >= 0) {
        std::wstring name;
        if (resource > 0) mDB->getResourceName(resource, name);
        if (resource == 0 || !name.empty()) {
            if (own && own->getResourceID() == UInt(resource)) {
                cStr text;
                text.Str_Cpy(DialogString(kAIAssign_SameResource));
                VADIZ::cQwikBox::QwikBox_SHOW(&text, VADIZ::cQwikBox::kButtOne, VADIZ::cQwikBox::kIconNote);
            } else if (!(resource > 0 && mAssignDB && mAssignDB->hasAssignment(resource, Long(mBarID)))) {
                // A resource already assigned to this bar in another row is kept out, so the bar
                // does not hold it twice. To replace one, the old assignment is removed before the
                // new one is added; its units, rates and costs are not copied over.
                if (own) mSRE->VPlnSRE_Remove_Assignment(own->getResourceID(), mBarID);
                assign(UInt(resource));
            }
            SetDirty();
        }
    }
    AIAssign_Recalculate(GetSRpt(), false);
    ValidateHelperParent();
}

// The resource id is read from the assignment before the removal, and the pointer is not used
// afterwards. With no assignment at pos only the recalculation and refresh take place.
void cActivityInfo::DeleteAssign(Long pos) {
    if (cAssignment* a = GetAssignment(pos); a && mSRE)
        mSRE->VPlnSRE_Remove_Assignment(a->getResourceID(), mBarID);
    if (mMainUtil) mMainUtil->invalidate();
    AIAssign_Recalculate(GetSRpt(), true);
    if (mMainUtil) mMainUtil->invalidate();
    SetDirty();
    ValidateHelperParent();
}

// One call unassigns the whole bar, so the schedule is recalculated once and not after every row
// as with repeated DeleteAssign calls.
void cActivityInfo::ClearAssignments() {
    if (mSRE) mSRE->VPlnSRE_UnAssign_Bar(mBarID);
    if (mMainUtil) mMainUtil->invalidate();
    AIAssign_Recalculate(GetSRpt(), true);
    if (mMainUtil) mMainUtil->invalidate();
    SetDirty();
    ValidateHelperParent();
}

// Opens the resource form in its creating mode and returns the id it leaves. The id starts at 0,
// so a form that sets none gives 0, the same result as a missing database or model. The editor
// stays null unless the document's front window has a resource editor.
UInt cActivityInfo::CreateResource(const cStr* name) {
    if (!mDB) return 0;
    cRsrcSRE* editor = nullptr;
    if (cDocumentWindow* window = cDocumentWindow::frontDocumentWindowForDB(mDB, false))
        editor = dynamic_cast<cRsrcSRE*>(window->resourceReportEditor());
    // Without a window the document's own resource view model takes the new resource.
    cRsrcSRpt* report = AIAssign_ResourceModel(editor, mDB);
    if (!report) return 0;
    UInt id = 0;
    cResourceInfo::Show(editor, report, id, true, name, cResourceInfo::kInformation, {});
    ValidateHelperParent();
    return id;
}

void cActivityInfo::DrawAssignmentAction(ZOV::DrawingContext& context, Long pos,
                                         const VADIZ::cRect& cell) const {
    if (!GetAssignment(pos)) return;
    // A square icon at the cell's left.
    const float side = float(std::min(cell.bottom - cell.top, cell.right - cell.left));
    // The shorter side of the cell sets the size, so a cell 80 wide and 18 high gets an 18 by 18
    // icon that stays inside it. Rows without an assignment get no icon.
    const ZOV::Rectangle r(float(cell.left), float(cell.top), float(cell.left) + side,
                           float(cell.top) + side);
    context.drawImageFromBundleResources(cStr("Info_Info.png"), r);
}

void cActivityInfo::DoAssignmentAction(Long pos) {
    cAssignment* a = GetAssignment(pos);
    if (!a || !mDB) return;
    cRsrcSRpt* report = AIAssign_ResourceModel(mResourceEditor, mDB);
    if (!report) return;
    UInt id = a->getResourceID();
    // The form opens on the existing resource, with the creating flag off. It works on a local
    // copy of the id, so the assignment keeps its own resource id whatever the form does to that
    // variable.
    cResourceInfo::Show(mResourceEditor, report, id, false, nullptr, cResourceInfo::kInformation, {});
    ValidateHelperParent();
}
