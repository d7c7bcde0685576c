/*
 * Decides which resources the usage band graphs and splits the band among them. validate rebuilds
 * the list from the editor's selection or the one chosen resource and adjusts the scroll position;
 * draw calls it first, then hands each visible resource's rectangle to the installed histogram
 * host. The list and the scroll position are working state, rebuilt or clamped on use, and just
 * the settings are stored. Resources and scroll positions count from 1, vector indexes from 0.
 */
#include "viewmodel/graph/ResourceUsageGraphData.h"

#include <algorithm>

#include "core/stream/cRWBf.h"
#include "database/db/cDB.h"
#include "engine/IEngineDocument.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "viewmodel/editor/ISRE.h"
#include "viewmodel/graph/IResourceUsageHistogramHost.h"
#include "viewmodel/report/cSRpt.h"

namespace {

IResourceUsageHistogramHost* sHistogramHost = nullptr;

constexpr Int kSelTypeItems = 8;
constexpr Int kSelItemBar = 1;
constexpr Int kBarsFileID = 1;
constexpr Int kBarBitSummary = 4;
// The schedule view model is report 1 of a document.
constexpr Long kSchedReportID = 1;

// Appends the bar to the entry of each resource assigned to it, making entries as needed.
void GroupAssignments(cAssignDB* store, Long bar, ResourceUsageGraphData::GraphedResources& out) {
    const cBarAssTbl* table = store ? store->getAssignedResources(bar) : nullptr;
    if (!table) return;
    for (Long p = 1; p <= table->countAssignments(); ++p) {
        const cAssignment* a = table->getAssignmentByPosition(p);
        if (!a) continue;
        const Long resource = Long(a->getResourceID());
        // A linear search keeps the entries in the order the resources were first met. If bar 4
        // has resources 7 and 2 and bar 5 has resource 2, the list becomes 7 with bar 4, then 2
        // with bars 4 and 5.
        auto it = std::find_if(out.begin(), out.end(), [&](const auto& e) { return e.first == resource; });
        if (it != out.end())
            it->second.push_back(Long(a->getBarID()));
        else
            out.push_back({resource, {Long(a->getBarID())}});
    }
}

cDB* DocumentOf(const ISRE* editor) {
    const cSRpt* report = editor ? editor->SRE_SRpt() : nullptr;
    return report ? report->Rpt_DB() : nullptr;
}

}  // namespace

void ResourceUsageHistogramHost_Set(IResourceUsageHistogramHost* host) { sHistogramHost = host; }
IResourceUsageHistogramHost* ResourceUsageHistogramHost_Get() { return sHistogramHost; }

// The order must match read. After the first failure the remaining fields are skipped and that
// error is returned.
Int ResourceUsageGraphData::write(cRWBf* stream) const {
    Int err = stream->RWBf_Apnd_Long(mGraphHeight);
    if (err == 0) err = stream->RWBf_Apnd_Bool(Bool(mShowPercentUsage ? 1 : 0));
    if (err == 0) err = stream->RWBf_Apnd_Long(mGraphResourceID);
    if (err == 0) err = stream->RWBf_Apnd_Bool(Bool(mShowAllAssignments ? 1 : 0));
    if (err == 0) err = stream->RWBf_Apnd_Bool(Bool(mResourcesBySelection ? 1 : 0));
    return err;
}

// Reads straight into the members, so a failure midway leaves the earlier fields changed and the
// later ones as they were.
Int ResourceUsageGraphData::read(cRWBf* stream) {
    Int err = stream->RWBf_Get_Long(mGraphHeight);
    if (err == 0) err = stream->RWBf_Get_Bool(mShowPercentUsage);
    if (err == 0) err = stream->RWBf_Get_Long(mGraphResourceID);
    if (err == 0) err = stream->RWBf_Get_Bool(mShowAllAssignments);
    if (err == 0) err = stream->RWBf_Get_Bool(mResourcesBySelection);
    return err;
}

// A height below one band (never set by the height tracking, but possible in a file) still
// shows one band, so the drawing never divides by zero.
Long ResourceUsageGraphData::getVisibleResources() const {
    // A height of 170 gives 170 / 55 = 3 bands.
    return mResourcesBySelection ? std::max<Long>(1, mGraphHeight / kBandHeight) : 1;
}

Long ResourceUsageGraphData::getTotalResources() const {
    return mResourcesBySelection && !mGraphedResources.empty() ? Long(mGraphedResources.size()) : 1;
}

Long ResourceUsageGraphData::getFirstVisibleResource() const {
    // With 5 resources and 3 bands the last start is 3, which shows 3 to 5. With 2 resources and 3
    // bands it would be 0, so the outer max brings it back to 1.
    const Long last = getTotalResources() - getVisibleResources() + 1;
    return std::max<Long>(1, std::min(mFirstVisible, last));
}

void ResourceUsageGraphData::setFirstVisibleResource(Long n) {
    // The total is never below 1, so the clamp bounds are always in order. The tighter limit for a
    // full last page is applied in getFirstVisibleResource, as it changes with the height.
    mFirstVisible = std::clamp<Long>(n, 1, getTotalResources());
}

bool ResourceUsageGraphData::getResourcesFromSelectedTasks(const ISRE* editor, GraphedResources& out) {
    out.clear();
    if (!editor) return false;
    cDB* db = DocumentOf(editor);
    auto* doc = dynamic_cast<IEngineDocument*>(db);
    cAssignDB* store = doc ? doc->getAssignDB() : nullptr;
    const Int type = editor->SRE_Sel_Type();
    Long line = 0, number = 0;
    Int kind = 0;
    // Asking for the first item tests for an empty selection, which leaves the list empty.
    if (!editor->SRE_Get_Sel_Item(type, 1, &line, &kind, &number)) return false;

    if (type == kSelTypeItems) {
        bool found = false;
        // There is no count to ask for, so the loop runs until a position has no item.
        for (Long p = 1; editor->SRE_Get_Sel_Item(type, p, &line, &kind, &number); ++p) {
            if (kind != kSelItemBar) continue;
            found = true;
            GroupAssignments(store, number, out);
        }
        // Tells whether a bar was selected, not whether it had resources: a bar without
        // assignments gives true and an empty list.
        return found;
    }
    if (type < 5 || type > 7) return false;
    const cSRpt* report = editor->SRE_SRpt();
    for (Long p = 1; editor->SRE_Get_Sel_Item(type, p, &line, &kind, &number); ++p) {
        const UInt activity = report ? report->SRpt_RecDisTbl_RecID(line) : 0;
        if (activity == 0 || !doc) continue;
        Long count = 0;
        const rRowItemTL* items = doc->getActivityItemLines(activity, count);
        // Copied first: the item lines live in the record and stay valid only until a write.
        const std::vector<rRowItemTL> copy(items, items ? items + count : items);
        for (const rRowItemTL& item : copy) {
            // The file is tested first, so bar bits are asked for only with the id of a bar.
            if (item.file != kBarsFileID || (doc->VPlnDB_BarBits(item.id) & kBarBitSummary)) continue;
            GroupAssignments(store, Long(item.id), out);
        }
    }
    return true;
}

void ResourceUsageGraphData::validate(const ISRE* editor) {
    // While the band is hidden the list is left alone and may be out of date.
    if (!mShowPercentUsage) return;
    // Only the length is compared later, so a new selection with as many resources as the old one
    // keeps the scroll position.
    const size_t before = mGraphedResources.size();
    if (mResourcesBySelection) {
        getResourcesFromSelectedTasks(editor, mGraphedResources);
    } else {
        mGraphedResources.clear();
        // The empty bar list makes the host cover all of the resource's assignments.
        if (mGraphResourceID != 0) mGraphedResources.push_back({mGraphResourceID, {}});
    }
    IResourceUsageGraphScrollBar* bar = editor ? editor->SRE_RsrcGraph_SBar() : nullptr;
    if (!bar) return;
    if (mGraphedResources.size() == before) {
        bar->SBar_Set_CurVal(getFirstVisibleResource(), true);
    } else {
        // A list of another length starts again at its first resource, and the scroll bar then
        // decides anew whether it is needed.
        setFirstVisibleResource(1);
        bar->SBar_Set_CurVal(1, true);
        bar->validate(editor->SRE_RsrcGraph_Rect());
    }
}

void ResourceUsageGraphData::draw(ZOV::DrawingContext& dc, const ISRE* editor, const Rect& band) {
    if (!mShowPercentUsage) return;
    // Done before the host is looked up, so the list and the scroll bar stay current even when
    // nothing can be drawn.
    validate(editor);
    IResourceUsageHistogramHost* host = sHistogramHost;
    if (!host) return;

    cDB* db = DocumentOf(editor);
    auto* doc = dynamic_cast<IEngineDocument*>(db);
    cAssignDB* store = doc ? doc->getAssignDB() : nullptr;
    const auto* sched = db ? dynamic_cast<const cSRpt*>(db->DB_Rpt(kSchedReportID)) : nullptr;
    // The time unit comes from the schedule view model, else from the editor's own report, else it
    // is 2, so that all editors of a document normally share one unit.
    if (!sched && editor) sched = editor->SRE_SRpt();
    const Int unit = sched ? sched->SRpt_SchedUnits() : Int(2);
    const Long workUnits = db ? db->getWorkUnits() : 0;

    if (mGraphedResources.empty()) {
        host->DrawResourceUsageHistogram(dc, editor, store, 0, {}, unit, workUnits, band);
        return;
    }
    const Long visible = getVisibleResources();
    const Long n = std::min<Long>(Long(mGraphedResources.size()), visible);
    // The height is shared by the bands really filled: 170 gives two resources 85 each, and five
    // resources, of which 3 fit, 56 each. The list is not empty here and at least one band is
    // visible, so n is never 0.
    const Long height = mGraphHeight / n;
    const Long count = Long(mGraphedResources.size());
    Long top = band.top;
    const std::vector<Long> none;
    for (Long e = getFirstVisibleResource(), drawn = 0; e <= count && drawn < visible; ++e, ++drawn) {
        const GraphedResource& entry = mGraphedResources[size_t(e - 1)];
        // The list's last resource runs to the bottom of the band and takes up the rounding rest:
        // three bands of 56 fill 168 of 170, and the third gets the other 2.
        const Long bottom = e == count ? Long(band.bottom) : top + height;
        // The sums are made in Long and clamped, so an extreme height cannot wrap when narrowed to
        // the rectangle's Int.
        const Rect r{Int(std::clamp<Long>(top, -MaxI, MaxI)), band.left,
                     Int(std::clamp<Long>(bottom, -MaxI, MaxI)), band.right};
        host->DrawResourceUsageHistogram(dc, editor, store, entry.first,
                                         mShowAllAssignments ? none : entry.second, unit, workUnits, r);
        top = bottom;
    }
}
