// The schedule view's outline commands: expanding and collapsing all rows or the selected ones,
// indenting and outdenting activities, showing the outline down to a level and the menu of
// levels. Menus ask their update operations several times a second, so the answers that need
// a walk over every display line are kept until the outline can have changed.
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/data/cActData.h"
#include "viewengine/menu/MenuItem.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// Strings of collection 805: the title of an entry of the outline-level menu.
constexpr Long kSchedOutline_Strings = 805;
constexpr Long kSchedOutline_ShowLevel = 95;

// A menu item's object is the level itself.
Long SchedOutline_Level(void* argument) { return Long(reinterpret_cast<intptr_t>(argument)); }

}  // namespace

// The outline answers and what they were worked out from: the document's edit serial, the view
// model's outline serial (levels and collapsed flags change in place) and the display lines.
struct cSchedSRE::OutlineMemo {
    const cSchedSRpt* report = nullptr;
    const cVPlnDB* db = nullptr;
    ULong editSerial = 0;
    ULong outlineSerial = 0;
    std::vector<char> lines;
    bool valid = false;
    bool collapsed = false;
    bool expanded = false;
    // The deepest outline level, worked out on its first question after a change.
    bool levelValid = false;
    Long deepest = 0;
    Long scans = 0;

    // Works the collapsed and expanded answers out again when the outline may have changed.
    void refresh(cSchedSRpt* r, const cVPlnDB* d) {
        const cDynVLT* table = r->SRpt_RecDisTbl();
        const size_t size = table ? size_t(table->mNumLines) * size_t(table->mSizeLine) : 0;
        const char* data = table ? table->mLinesHdl : nullptr;
        if (valid && report == r && db == d && editSerial == d->VPlnDB_Edit_Serial() &&
            outlineSerial == r->SchedSRpt_Outline_Serial() && lines.size() == size &&
            (size == 0 || std::memcmp(lines.data(), data, size) == 0))
            return;
        report = r;
        db = d;
        editSerial = d->VPlnDB_Edit_Serial();
        outlineSerial = r->SchedSRpt_Outline_Serial();
        lines.assign(data, data + size);
        valid = true;
        levelValid = false;
        collapsed = expanded = false;
        const Long count = r->SRpt_RecDisTbl_NumLines();
        for (Long line = 1; line <= count && !(collapsed && expanded); ++line) {
            const auto* act = dynamic_cast<const cActData*>(r->VPlnSRpt_RecData(line));
            if (!act || !r->SchedSRpt_Activity_Compactable(line, true)) continue;
            if (act->ActData_Collapsed())
                collapsed = true;
            else
                expanded = true;
        }
        ++scans;
    }
};

Long cSchedSRE::SchedSRE_Outline_Scans() const { return mOutlineMemo ? mOutlineMemo->scans : 0; }

void cSchedSRE::hasCollapsedExpandedActivities(bool* collapsed, bool* expanded) const {
    if (collapsed) *collapsed = false;
    if (expanded) *expanded = false;
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    cVPlnDB* db = utilDB();
    if (!report || !db) return;
    if (!mOutlineMemo) mOutlineMemo = std::make_shared<OutlineMemo>();
    mOutlineMemo->refresh(report, db);
    if (collapsed) *collapsed = mOutlineMemo->collapsed;
    if (expanded) *expanded = mOutlineMemo->expanded;
}

void cSchedSRE::selectionCanBeIndentedOutdented(bool* indentOut, bool* outdentOut) const {
    bool indentLocal = false, outdentLocal = false;
    bool& indent = indentOut ? *indentOut : indentLocal;
    bool& outdent = outdentOut ? *outdentOut : outdentLocal;
    indent = false;
    outdent = false;
    const Int type = SRE_Sel_Type();
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    const cVLT* table = SRE_SelTbl();
    if ((type != kSel_Rows && type != kSel_Cells && type != 7) || !report || !table || table->mNumLines < 1)
        return;
    for (Long i = 1; i <= table->mNumLines; ++i) {
        const Long line = SelTable_Line(table, i).line;
        const auto* data = dynamic_cast<const cActData*>(report->VPlnSRpt_RecData(line));
        const auto* dataAbove = dynamic_cast<const cActData*>(report->VPlnSRpt_RecData(line - 1));
        if (!data || !dataAbove) continue;
        const Int level = data->ActData_Level(), above = dataAbove->ActData_Level();
        const bool hasRecord = report->SRpt_RecDisTbl_RecID(line) != 0;
        if (hasRecord && level > above) {
            outdent = true;
        } else {
            indent = line != 1;
            outdent = hasRecord ? level > 1 : above > 1;
        }
        if (indent && outdent) break;
    }
}

void cSchedSRE::expandAll(void*) {
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (!report || !VPlnSRE_End_Pending_Edit()) return;
    report->SchedSRpt_ExpandAll(false, 0);
    invalidate();
}
void cSchedSRE::expandAll(bool& checked, bool& enabled, void*) const {
    checked = false;
    hasCollapsedExpandedActivities(&enabled, nullptr);
}

void cSchedSRE::collapseAll(void*) {
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (!report || !VPlnSRE_End_Pending_Edit()) return;
    report->SchedSRpt_CompactAll(1);
    invalidate();
}
void cSchedSRE::collapseAll(bool& checked, bool& enabled, void*) const {
    checked = false;
    hasCollapsedExpandedActivities(nullptr, &enabled);
}

void cSchedSRE::expandRow(void*) { SchedSRE_ExpComp_Sel(1); }
void cSchedSRE::expandRow(bool& checked, bool& enabled, void*) const {
    checked = false;
    const_cast<cSchedSRE*>(this)->SchedSRE_Sel_Can_ExpandCompact(&enabled, nullptr, 0);
}

void cSchedSRE::collapseRow(void*) { SchedSRE_ExpComp_Sel(2); }
void cSchedSRE::collapseRow(bool& checked, bool& enabled, void*) const {
    checked = false;
    const_cast<cSchedSRE*>(this)->SchedSRE_Sel_Can_ExpandCompact(nullptr, &enabled, 0);
}

namespace {

void SchedOutline_Shift(cSchedSRE& view, Int levels) {
    switch (view.SRE_Sel_Type()) {
    case kSel_Rows:
    case kSel_Cells:
        view.SchedSRE_Shift_Act_Level(NilL, levels);
        break;
    case 7:
        view.SchedSRE_Shift_Act_Level(SelTable_Line(view.SRE_SelTbl(), 1).line, levels);
        break;
    default:
        break;
    }
}

}  // namespace

void cSchedSRE::indentActivity(void*) { SchedOutline_Shift(*this, 1); }
void cSchedSRE::indentActivity(bool& checked, bool& enabled, void*) const {
    checked = false;
    selectionCanBeIndentedOutdented(&enabled, nullptr);
}

void cSchedSRE::outdentActivity(void*) { SchedOutline_Shift(*this, -1); }
void cSchedSRE::outdentActivity(bool& checked, bool& enabled, void*) const {
    checked = false;
    selectionCanBeIndentedOutdented(nullptr, &enabled);
}

void cSchedSRE::showOutlineLevel(void* argument) {
    const Long level = SchedOutline_Level(argument);
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (level == 0 || !report) return;
    report->SchedSRpt_ExpandAll(false, 0);
    report->SchedSRpt_CompactAll(Int(level));
    invalidate();
}

void cSchedSRE::showOutlineLevel(bool& checked, bool& enabled, void* argument) const {
    checked = false;
    enabled = false;
    const Long level = SchedOutline_Level(argument);
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    cVPlnDB* db = utilDB();
    if (level == 0 || !report || !db) return;
    if (!mOutlineMemo) mOutlineMemo = std::make_shared<OutlineMemo>();
    OutlineMemo& memo = *mOutlineMemo;
    memo.refresh(report, db);
    if (!memo.levelValid) {
        memo.deepest = report->VPlnSRpt_Max_Activity_Level(true);
        memo.levelValid = true;
    }
    enabled = level <= memo.deepest;
}

void cSchedSRE::populateScheduleOutlineMenu(void* argument) {
    auto* items = static_cast<std::vector<MenuItem>*>(argument);
    if (!items) return;
    items->clear();
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (!report) return;
    const Long deepest = report->VPlnSRpt_Max_Activity_Level(true);
    if (deepest < 2) return;
    std::wstring title;
    cStr(kSchedOutline_Strings, kSchedOutline_ShowLevel, cStr::kXMLStrings).Str_Get(title);
    for (Long level = 1; level <= deepest; ++level)
        items->emplace_back(title + L" " + std::to_wstring(level), CommandID("ShLe"),
                            reinterpret_cast<void*>(intptr_t(level)));
}
