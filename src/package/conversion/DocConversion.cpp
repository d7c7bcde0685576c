// Older documents number their custom fields right after the built-in ones (bars from 29,
// activities from 9, resources from 12), keep their links in two document-wide index tables
// and lack the fields of the current scheduling model. The reader calls these steps while it
// reads such a document; each step that fails ends the read.
#include "package/conversion/DocConversion.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/clip/GUID.h"
#include "core/color/cZOVColor.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "core/table/cIB.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/field/cDblFld.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/formula/cCalculationFld.h"
#include "database/formula/cDBFldCalc.h"
#include "document/IDocConversionHost.h"
#include "document/IDocumentViewModel.h"
#include "document/buffer/ResourceUtils.h"
#include "document/cVPlnDB.h"
#include "document/field/cBarRsrcListFld.h"
#include "document/field/cCalcNumberFlds.h"
#include "document/field/cMultFld.h"
#include "document/links/cBarSuccIndxTbl.h"
#include "document/styles/rBarStyle.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/links/rLink.h"
#include "package/conversion/CustomFieldIDCounter.h"
#include "package/conversion/CyclicLinkReport.h"
#include "package/conversion/Version9FieldSets.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/filter/cFltrLinesTbl.h"
#include "viewmodel/filter/cVPlnFilter.h"
#include "viewmodel/filter/cVPlnFilterTbl.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/sort/cVPlnSort.h"
#include "viewmodel/sort/cVPlnSortTbl.h"
#include "viewmodel/sort/rSortTL.h"
#include "viewmodel/summary/cTimePerSumRow.h"
#include "viewmodel/summary/cTimePerSumSum.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/text/ItemDefaults.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

using ZOV::RetainPointer;

// Alerts of a custom-field range that ran out: collection 801, one item per kind of field.
constexpr Long kDocConversionAlerts = 801;
constexpr Int kErr_RangeRunOut = 17;

// Null when the report is missing or is of another class, so callers test the result before they
// use it.
cVPlnSRpt* Conv_ViewModel(cVPlnDB& doc, Long report) { return dynamic_cast<cVPlnSRpt*>(doc.DB_Rpt(report)); }

// The full rule for a (file, field) reference; 0 when a custom field has no new id.
UInt Conv_FullRule(CustomFieldIDCounter& counter, UInt file, UInt field) {
    // Bar field 28 comes back as 28, while 19, 20 and everything from 29 up go to the counter. The
    // pairs 19/20 and 7/8 are built-in ids that moved, which is why they are looked up although
    // they lie below the custom ids.
    switch (file) {
    case 1:
        if (field == 19 || field == 20 || field >= 29) return counter.getNewFieldID(1, field);
        return field;
    case 4:
        if (field == 7 || field == 8 || field >= 9) return counter.getNewFieldID(4, field);
        return field;
    case 7:
        return field >= 12 ? counter.getNewFieldID(7, field) : field;
    default:
        return field;
    }
}

// The first custom id of each file in the old numbering; 0 tells Conv_CustomRule that the file has
// no custom fields to look up.
UInt Conv_Threshold(UInt file) { return file == 1 ? 29 : file == 4 ? 9 : file == 7 ? 12 : 0; }

// The custom-only rule: only custom ids are looked up; files without custom fields stay.
UInt Conv_CustomRule(CustomFieldIDCounter& counter, UInt file, UInt field) {
    // Differs from Conv_FullRule only below the threshold: (1, 19) comes back as 19 here, but is
    // looked up there. (1, 30) goes to the counter under both rules.
    const UInt threshold = Conv_Threshold(file);
    if (threshold == 0 || field < threshold) return field;
    return counter.getNewFieldID(file, field);
}

// Separates the two meanings of a new id of 0: for these types the range is used up and the read
// must end, for other types there was no range to begin with.
bool Conv_HasRange(Int type) {
    return type == FldTyp_Calculation || type == FldTyp_Dbl || type == FldTyp_Txt || type == FldTyp_Note ||
           type == FldTyp_URL;
}

// Moves every field of the list back into the file under its new id and follows it with the
// report's columns; 17 after the alert when a range runs out (the fields not yet moved stay out).
Int Reset_FldTbl_FldIDs_Version9(cSRpt* report, cFileObj* file, std::vector<RetainPointer<cFld>>& fields,
                                 CustomFieldIDCounter& counter) {
    // Line numbers of the columns that already carry a new id. New and old ids share one number
    // space, so the new id of one field can equal the old id of a later one; without this list the
    // later pass would renumber the same column a second time and point it at the wrong field.
    std::vector<Long> changed;
    for (RetainPointer<cFld>& field : fields) {
        if (!field) continue;
        // The old id is read before the field goes back into the file, because the columns below
        // are still matched by it.
        const UInt oldId = field->Fld_ID();
        const Int type = field->FieldType();
        const UInt newId = counter.getNextFieldID(type, file->File_ID(), oldId);
        // A kind of field that has no range of its own is left out; the rest is converted.
        if (newId == 0 && !Conv_HasRange(type)) {
            W_Bug("Version_9_Reset_FldIDs: custom field of a type without a range left out, file/field/type",
                  Long(file->File_ID()), Long(oldId), Long(type));
            continue;
        }
        if (newId == 0) {
            // The item follows the field's type. Text and note fields share 141, the fallback: by
            // the Conv_HasRange test above, no other type gets here with it.
            const Long item = type == FldTyp_Dbl           ? 142
                              : type == FldTyp_Calculation ? 143
                              : type == FldTyp_URL         ? 144
                                                           : 141;
            PromptHost().SHOW_OK_ALERT(0, kDocConversionAlerts, item);
            return kErr_RangeRunOut;
        }
        // The file takes over our reference.
        if (file->File_Add_Fld(field.get(), 0, newId) != newId) return kErr_RangeRunOut;
        // Given up only after the file has accepted the field. Releasing earlier would lose the
        // field when File_Add_Fld fails; not releasing would drop a reference that now belongs to
        // the file.
        field.release();
        // Without a report or a column table the field is still moved; there are just no columns
        // to follow it.
        if (!report || !report->SRpt_ColTbl()) continue;
        cDynVLT* cols = report->SRpt_ColTbl();
        for (Long n = 1; n <= cols->mNumLines; ++n) {
            auto* col = reinterpret_cast<rColTL*>(cols->Line_Ptr(n));
            // The file id has to match as well, since bars and activities have their columns in
            // the same schedule report and their old ids overlap: bar field 30 and activity field
            // 30 are different fields.
            if (!col || col->mFileID != file->File_ID() || col->mFldID != oldId) continue;
            if (std::find(changed.begin(), changed.end(), n) != changed.end()) continue;
            col->mFldID = newId;
            changed.push_back(n);
        }
    }
    return 0;
}

// Recomputes the field for all records when it exists with the class expected.
template <class T>
void Conv_Evaluate(cVPlnDB& doc, UInt file, UInt field) {
    // The cast gives null for a missing field and for one of another class, so both are passed
    // over without a message.
    if (auto* f = dynamic_cast<T*>(doc.DB_Fld(file, field))) f->CalcFld_Evaluate_All_Records();
}

// The calculated bar and resource fields of a version-9 document, in their order.
void Version_9_Update_Calculations(cVPlnDB& doc) {
    Conv_Evaluate<cBarRsrcListFld>(doc, 1, 21);
    Conv_Evaluate<cBarRsrcTotFld>(doc, 1, 22);
    Conv_Evaluate<cBarRsrcTotFld>(doc, 1, 23);
    Conv_Evaluate<cTotalCostCalcFld>(doc, 1, 45);
    Conv_Evaluate<cBarRowIDFld>(doc, 1, 28);
    Conv_Evaluate<cBarRsrcTotFld>(doc, 7, 8);
    Conv_Evaluate<cBarRsrcTotFld>(doc, 7, 7);
    // Both lists name rows by their ids, so they are computed after the row id field 28 above.
    Conv_Evaluate<PredecessorsListFld>(doc, 1, 49);
    Conv_Evaluate<SuccessorsListFld>(doc, 1, 50);
}

// The link texts name rows by their ids, which the bars get only after their links: every text
// is computed then, so the texts of each table stored before would only be replaced. True when
// that computation will run and no formula uses the texts in between.
bool Conv_Link_Texts_Computed_Later(cVPlnDB& doc) {
    // Both list fields must exist with the expected class, because Version_9_Update_Calculations
    // evaluates them by that class and skips them otherwise. If one were missing, deferring would
    // leave its text uncomputed.
    if (!dynamic_cast<PredecessorsListFld*>(doc.DB_Fld(1, 49)) ||
        !dynamic_cast<SuccessorsListFld*>(doc.DB_Fld(1, 50)))
        return false;
    // Both calculation managers are asked, since a formula known to either of them would read the
    // texts before they are computed. A missing manager counts as having no users.
    for (cDBCalcMgr* calc : {doc.DB_CalcMgr(), static_cast<cDBCalcMgr*>(doc.DB_AppDynCalcMgr())})
        for (UInt text : {49u, 50u}) {
            const cVLT* users = calc ? calc->DBCalcMgr_FileFld_UpdateTbl(1, text) : nullptr;
            // One dependent entry on either text is enough to keep the texts computed at once.
            if (users && users->mNumLines > 0) return false;
        }
    return true;
}

// The old built-in fields that the views offer: activities 2 of 1 to 8, bars 1 to 18 and 21 to
// 23 of 1 to 28, resources 1 to 8 of 1 to 11; fields the document lacks are skipped.
void Version_9_Validate_Reportable(cVPlnDB& doc) {
    const struct {
        UInt file, last;
        bool (*reportable)(UInt);
    } files[] = {
        {kActivitiesFile, 8, [](UInt id) { return id == 2; }},
        {kBarsFile, 28, [](UInt id) { return id <= 18 || (id >= 21 && id <= 23); }},
        {kResourcesFile, 11, [](UInt id) { return id <= 8; }},
    };
    // Both outcomes are written, not just the visible one. Activities 1 and 3 to 8, bars 19, 20
    // and 24 to 28, and resources 9 to 11 are therefore hidden even if the document had them
    // visible.
    for (const auto& f : files)
        for (UInt id = 1; id <= f.last; ++id)
            if (cFld* field = doc.DB_Fld(f.file, id)) field->Fld_Set_Visible(f.reportable(id));
}

// Takes the fields from firstId up out of the file, in ascending id order.
std::vector<RetainPointer<cFld>> Conv_Take_Custom_Fields(cFileObj* file, UInt firstId) {
    std::vector<RetainPointer<cFld>> taken;
    if (!file) return taken;
    // Read once before the loop, because the loop takes fields out of the file and the bound must
    // not move while the ids are walked.
    const Long high = file->File_Highest_FldID();
    for (Long id = firstId; id <= high; ++id) {
        cFld* f = file->File_Fld(id);
        if (!f) continue;
        taken.emplace_back(f);  // our reference keeps it while the file lets go of it
        file->File_Disp_Fld(id);
    }
    return taken;
}

// One object converts one document. mCounter ties the steps together: resetFieldIDs draws new ids
// from it for the custom fields, and the other steps ask it for the new id behind an old one.
// resetFieldIDs therefore has to come before every step that rewrites stored references.
class cDocConversion : public IDocConversion {
public:
    Int resetFieldIDs(cVPlnDB& doc) override {
        cVPlnSRpt* sched = Conv_ViewModel(doc, 1);
        cVPlnSRpt* rsrc = Conv_ViewModel(doc, 2);
        // A document that lacks either report is left as it is, and this counts as success. A
        // report that exists but is of another class passes this test; its fields are moved and
        // only the column update is skipped.
        if (!doc.DB_Rpt(1) || !doc.DB_Rpt(2)) return 0;
        const struct {
            UInt file, first;
            cSRpt* report;
        } files[] = {{1, 29, sched}, {4, 9, sched}, {7, 12, rsrc}};
        // The three lists hold the fields while no file does. If a range runs out, the fields not
        // yet moved are still in these lists and go with them when the method returns.
        std::vector<RetainPointer<cFld>> lists[3];
        // Every custom field is taken out before the first one goes back. Refilling in the same
        // pass could meet a field of the same file that still sits at its old id where a new id is
        // wanted.
        for (int i = 0; i < 3; ++i)
            lists[i] = Conv_Take_Custom_Fields(doc.DB_File(files[i].file), files[i].first);
        for (int i = 0; i < 3; ++i) {
            cFileObj* file = doc.DB_File(files[i].file);
            if (!file) continue;
            if (Int err = Reset_FldTbl_FldIDs_Version9(files[i].report, file, lists[i], mCounter)) return err;
        }
        // Touches only the old built-in ids, all below the custom ones, so it does not change the
        // visibility of the fields just moved.
        Version_9_Validate_Reportable(doc);
        Version9_Build_Field_Sets(doc, mCounter);
        return Version9_Build_Custom_Ranges(doc, mCounter);
    }

    UInt newBarFieldID(UInt oldId) override { return mCounter.getNewFieldID(1, oldId); }

    Int buildVersion10Fields(cVPlnDB& doc) override {
        Version10_Build_Bar_Fields(doc);
        // The only step here that reports a failure; it ends the method before the resource fields
        // and calendars are touched.
        if (Int err = Version10_Build_Image_Fields(doc)) return err;
        Version10_Build_Resource_Fields(doc);
        Version10_Convert_Resource_Calendars(doc);
        return 0;
    }

    // Rewrites the stored field references in place, so it must run once, after resetFieldIDs. A
    // second run would take the new ids for old ones: for the bars, any id from 29 up counts as
    // old and would be looked up again.
    Int convertCustomFields(cVPlnDB& doc) override {
        Convert_TPS(doc);
        Convert_Filters(doc);
        Convert_Sorts(doc);
        Convert_BarDataDisp(doc);
        Convert_CalcFlds(doc);
        Convert_ModUpdateTbl(doc);
        return 0;
    }

    // The order carries the result: records are completed and given GUIDs, activities lose their
    // empty bars, the bars are converted with their links, rows are numbered, and only then are
    // the calculated fields evaluated.
    Int convertVersion9(cVPlnDB& doc, cRWBf& stream) override {
        // All outline levels expanded from the stored master order; a master line without a
        // record gets a default one.
        if (auto* sched = dynamic_cast<cSchedSRpt*>(doc.DB_Rpt(1))) {
            sched->SRpt_Restore_Master_Info(false, false);
            sched->SchedSRpt_ExpandAll(false, 0);
            // The table and its line count are read anew on each pass, because adding a default
            // record can change both.
            for (Long line = 1; sched->SRpt_MstrRecDisTbl() && line <= sched->SRpt_MstrRecDisTbl()->mNumLines;
                 ++line)
                if (sched->SRpt_MstrRecDisTbl_RecID_From_MstrDisLNum(line) == 0)
                    doc.VPlnDB_Add_Dflt_Record(doc.VPlnDB_SchedViewModel(), line, false);
        }
        // Every item gets a GUID: text blocks, pictures, bar styles, bar points, resources,
        // activities (the bars get theirs as they are converted).
        for (auto [file, field] : {std::pair<UInt, UInt>{2, 7}, {3, 7}, {5, 18}, {6, 4}, {7, 12}, {4, 13}})
            Conv_New_GUIDs(doc, file, field);
        // Runs before Convert_ActBars so that bars deleted here are no longer in use there; links
        // that still name them are then logged and skipped.
        Convert_Activities(doc);
        doc.VPlnDB_Defer_Link_Texts(Conv_Link_Texts_Computed_Later(doc));
        Convert_ActBars(doc);
        // Switched off again before Version_9_Update_Calculations, which is the computation the
        // deferral relies on to fill the two link lists.
        doc.VPlnDB_Defer_Link_Texts(false);
        Convert_CalViewLabels(doc);
        rMoment start;
        doc.getDefaultProjectStartMoment(start);
        doc.setProjectStartMoment(kThisFileGUID, start);
        // The finish is set to the same moment as the start, so the project begins with no length
        // of its own.
        doc.setProjectFinishMoment(kThisFileGUID, start);
        if (IDocumentViewModel* sched = doc.VPlnDB_SchedViewModel()) {
            // Has to precede the calculations below, since the link lists are written in terms of
            // the row ids.
            sched->renumberRowIDField();
            sched->renumberLineNumField();
            sched->updateParentTreeAndWBS();
        }
        doc.VPlnDB_Init_DefaultFieldNames();
        Version_9_Update_Calculations(doc);
        if (cDBCalcMgr* calc = doc.DB_AppDynCalcMgr()) calc->DBCalcMgr_Build_ModUpadteTbl(0);
        // These four are the ids below the custom range that Conv_FullRule redirects. The old
        // fields are removed only now, after the bars and their calculations are done; a field the
        // document lacks is skipped.
        for (auto [file, field] : {std::pair<UInt, UInt>{1, 19}, {1, 20}, {4, 7}, {4, 8}})
            if (cFileObj* f = doc.DB_File(file); f && f->File_Fld(field)) f->File_Disp_Fld(field);
        if (stream.RWBf_PassWord()) {
            doc.setPrivacyLevel(3);
            doc.setFillDescriptiveProperties(false);
        }
        return 0;
    }

    // Works in two stages around calculateSchedule. Before it, the bars get their settings and the
    // resources their names; after it, the old efforts become contours, and the totals that depend
    // on them are computed again. Moving the contours ahead of the calculation would put them on
    // assignments not yet fitted to their bars' dates.
    Int convertVersion10(cVPlnDB& doc) override {
        doc.setFixedDuration(true);
        cFileObj* bars = doc.DB_File(kBarsFile);
        cAssignDB* assign = doc.getAssignDB();
        std::vector<UInt> used;
        // The test for 0 ends the loop if the unsigned id wraps around after its highest value;
        // without it a completely filled file would be walked for ever. The other record loops
        // here use the same guard.
        for (UInt bar = 1; bars && bar != 0 && bar <= bars->File_Highest_RecID(); ++bar) {
            if (bars->File_Record_Free(bar, nullptr)) continue;
            // Remembered so that the contour pass after the calculation handles the same bars
            // without testing the records again.
            used.push_back(bar);
            doc.setIgnoreResourceCalendars(bar, true);
            doc.setEffortDriven(bar, false);
            doc.setFixedDuration(bar, true);
            // The bar's assignments are fitted to its dates in the next calculation.
            if (assign) assign->setTaskAttributeFixed(bar, 1);
        }
        // Resources without a name get the default name with the first free number.
        if (cFileObj* rsrcs = doc.DB_File(kResourcesFile)) {
            for (UInt r = 1; r != 0 && r <= rsrcs->File_Highest_RecID(); ++r) {
                if (rsrcs->File_Record_Free(r, nullptr)) continue;
                std::wstring name;
                doc.getResourceName(r, name);
                if (name.empty()) doc.setResourceName(r, ResourceUtils::MakeUnigueName(&doc, name));
            }
        }
        IDocumentViewModel* sched = doc.VPlnDB_SchedViewModel();
        // This is the calculation that fits the assignments marked above to the dates of their
        // bars.
        if (sched) sched->calculateSchedule();
        // The old per-period efforts become the assignments' contours: 0 stays a period of its
        // own (1e-10), an empty period is skipped, the last one tells the assignment.
        for (UInt bar : used) {
            cBarAssTbl* table = assign ? assign->getAssignedResources(bar) : nullptr;
            if (!table) continue;
            for (Long pos = 1; pos <= table->mNumLines; ++pos) {
                cAssignment* a = assign->getAssignmentByPosition(bar, pos);
                if (!a || a->getLegacyAllocations().empty()) continue;
                // A copy, so that nothing setPercentEffort does to the assignment can disturb the
                // values being walked.
                const std::vector<Long> values = a->getLegacyAllocations();
                for (size_t k = 0; k < values.size(); ++k) {
                    if (values[k] == NilL) continue;
                    // Positions count the empty periods too. The values 50, NilL, 0 give a call
                    // for period 1 with 50, none for period 2, and one for period 3 with 1e-10
                    // that also carries the last-period flag.
                    const Double v = values[k] == 0 ? 1e-10 : Double(values[k]);
                    a->setPercentEffort(a->getLegacyAllocationUnit(), Long(k + 1), v, k + 1 == values.size());
                }
                // Cleared once converted; an assignment without old values is passed over by the
                // test above, so the same efforts are not applied twice.
                a->clearLegacyAllocations();
            }
            doc.updateBarCalculationValue(bar, 21);
        }
        if (cDBCalcMgr* calc = doc.DB_CalcMgr()) {
            // The contours have just changed, so the totals of the resources and then those of the
            // bars are computed afresh.
            calc->DBCalcMgr_Recalc_All_For_Fld(kResourcesFile, 7, true);
            calc->DBCalcMgr_Recalc_All_For_Fld(kBarsFile, 22, true);
        }
        // A duration column's unit becomes its field's default unit (the resource view model's
        // columns last, so theirs win).
        for (Long report : {1, 2}) {
            auto* vm = dynamic_cast<cSRpt*>(doc.DB_Rpt(report));
            cDynVLT* cols = vm ? vm->SRpt_ColTbl() : nullptr;
            for (Long n = 1; cols && n <= cols->mNumLines; ++n) {
                auto* col = reinterpret_cast<rColTL*>(cols->Line_Ptr(n));
                if (!col || col->mFileID == 0) continue;
                auto* dur = dynamic_cast<cDurFld*>(doc.DB_Fld(col->mFileID, col->mFldID));
                if (!dur) continue;
                // Only word 0 of the default format is taken from the column; the rest of the
                // field's format stays as it was.
                rFldDisp format = dur->Fld_Dflt_FldDisp();
                format.Set_Word(0, col->mFldDisp.Word(0));
                dur->Fld_Set_Dflt_FldDisp(format);
            }
        }
        if (auto* vplan = Conv_ViewModel(doc, 1)) {
            vplan->VPlnSRpt_VDate_ColumnHeadings_For_Mod_DurUnits(Int(doc.getDurationUnits()));
            vplan->VPlnSRpt_VDate_ColumnHeadings_For_Mod_WorkUnits(Int(doc.getWorkUnits()));
        }
        Conv_Evaluate<cPercentUsedCalcFld>(doc, 1, 62);
        Conv_Evaluate<cStatusCalcFld>(doc, 1, 63);
        Conv_Evaluate<cBarRsrcTotFld>(doc, 1, 22);
        Conv_Evaluate<cBarRsrcTotFld>(doc, 1, 23);
        Conv_Evaluate<cTotalCostCalcFld>(doc, 1, 45);
        Conv_Evaluate<cBarRsrcTotFld>(doc, 7, 8);
        Conv_Evaluate<cBarRsrcTotFld>(doc, 7, 7);
        // The default bar style comes first in the style order and becomes the document's.
        if (doc.DB_File(kBarStylesFile)) {
            rBarStyle style;
            GET_DEFAULT_BarStyle(&style);
            // Three pairs, one for each part of the style: point 1 at the start and point 2 at the
            // end.
            const Int points[6] = {1, 2, 1, 2, 1, 2};
            // An id of 0 means that no style was added; the document then keeps the default style
            // it had.
            if (const UInt id = doc.VPlnDB_Add_BarStyle(&style, points, 1, true))
                doc.setDefaultBarStyleId(id);
        }
        // Comes after the default style has been added to the order, so that style is gone through
        // as well.
        Convert_Bars_BarStyles(doc);
        return 0;
    }

private:
    // The points of the built-in shapes get an outline, and the retired fill pattern 20 is solid
    // white.
    static void Convert_Bars_BarStyles(cVPlnDB& doc) {
        const cVLT* order = doc.VPlnDB_BarStyleOrdTbl();
        if (!order) return;
        // The ids are collected first, so the walk over the order table is finished before any
        // style is written back.
        std::vector<UInt> ids;
        for (Long n = 1; n <= order->mNumLines; ++n) {
            UInt id = 0;
            // The line starts with the 16-bit style id. Copying the bytes avoids reading a number
            // through a pointer that may not be aligned for it.
            std::memcpy(&id, order->L_Ptr(n), 2);
            if (id != 0) ids.push_back(id);
        }
        constexpr Int kOldPattern = 20;
        const auto get = [](const Char* at) {
            Int v = 0;
            std::memcpy(&v, at, 2);
            return v;
        };
        const auto put = [](Char* at, Int v) { std::memcpy(at, &v, 2); };
        // Writes an 8-byte colour: red, green and blue as 16-bit numbers at 0, 2 and 4, the 16-bit
        // flag at 6 and a zero at 7. The flag comes from the same colour object as the numbers, so
        // the two agree.
        const auto white = [&put](Char* at) {
            UInt r = 0, g = 0, b = 0;
            cZOVColor::white.GetRGBColor(&r, &g, &b, cZOVColor::white.Is16Bit());
            put(at, Int(r));
            put(at + 2, Int(g));
            put(at + 4, Int(b));
            at[6] = cZOVColor::white.Is16Bit() ? 1 : 0;
            at[7] = 0;
        };
        // Point 3 with 0 at byte 8 gets 100 there, a value already set is kept, and point 13 is
        // left alone. The pattern test is separate and applies to every point id; it puts 1 at
        // byte 2 and white at byte 20.
        const auto fixPoint = [&](Char* appearance, Int pointId) {
            if (pointId >= 1 && pointId <= 12 && get(appearance + 8) == 0) put(appearance + 8, 100);
            if (get(appearance + 2) == kOldPattern) {
                put(appearance + 2, 1);
                white(appearance + 20);
            }
        };
        for (UInt id : ids) {
            rBarStyle style;
            if (!doc.VPlnDB_Get_BarStyle(id, &style, false, false)) continue;
            Int points[6];
            // The point fields in pairs of start and end: 1 and 5 for the first part, 6 and 10 for
            // the second, 11 and 15 for the third. The loop below reads them back as points[2 * k]
            // and points[2 * k + 1].
            const UInt fields[6] = {1, 5, 6, 10, 11, 15};
            for (int k = 0; k < 6; ++k)
                points[k] = doc.DB_Get_Int(kBarStylesFile, kBarStylesFile, fields[k], id);
            for (int k = 0; k < 3; ++k) {
                rCOMPONENTPARTDef& part = style.parts[k];
                fixPoint(part.startAppearance, points[2 * k]);
                fixPoint(part.endAppearance, points[2 * k + 1]);
                if (get(part.bodyAppearance + 2) == kOldPattern) {
                    put(part.bodyAppearance + 2, 1);
                    // In a part's body the colour lies at byte 16, not at 20 as in the points, so
                    // fixPoint cannot be used for it.
                    white(part.bodyAppearance + 16);
                }
            }
            // Every style that could be read is written back, changed or not, with the point ids
            // it had.
            doc.VPlnDB_Enter_BarStyle(&style, points, id, true);
        }
    }

    void Convert_TPS(cVPlnDB& doc) {
        cVPlnSRpt* sched = Conv_ViewModel(doc, 1);
        cTimePeriodSummary* tps = sched ? sched->SRpt_TimePerSum() : nullptr;
        if (!tps) return;
        for (Long id = 1; id <= tps->TimePerSum_Num_RowIDs(); ++id) {
            cTimePerSumRow* row = tps->TimePerSum_Row(UInt(id));
            if (!row) continue;
            for (Long k = 1; k <= row->TimePerSumRow_Num_Sums(); ++k) {
                cTimePerSumSum* sum = row->TimePerSumRow_Sum(k);
                if (!sum) continue;
                UInt file = 0, field = 0;
                sum->TimePerSumSum_Get_FileID_FldID(&file, &field);
                // The sums of the schedule refer to bars and activities; a sum on any other file
                // keeps its field.
                if (file != 1 && file != 4) continue;
                sum->TimePerSumSum_Set_FileID_FldID(file, Conv_CustomRule(mCounter, file, field));
            }
        }
    }

    // The field a filter or sort line of the schedule (bar and activity fields) or the resource
    // view (resource fields) names, renumbered; a schedule field without a new id keeps its own.
    void Conv_RuleField(bool schedule, UInt file, UInt* field) {
        // The two views are kept apart: a schedule line that names a resource field and a resource
        // line that names a bar or activity field are both left untouched.
        if (schedule && (file == 1 || file == 4)) {
            if (const UInt id = Conv_FullRule(mCounter, file, *field)) *field = id;
        } else if (!schedule && file == 7) {
            *field = Conv_CustomRule(mCounter, 7, *field);
        }
    }

    void Convert_Filters(cVPlnDB& doc) {
        cVPlnSRpt* sched = Conv_ViewModel(doc, 1);
        cVPlnFilterTbl* schedTbl = sched ? sched->VPlnSRpt_FilterTbl() : nullptr;
        if (!schedTbl || schedTbl->VPlnFilterTbl_NumFilters() == 0) return;
        cVPlnSRpt* rsrc = Conv_ViewModel(doc, 2);
        for (cVPlnFilterTbl* tbl : {schedTbl, rsrc ? rsrc->VPlnSRpt_FilterTbl() : nullptr}) {
            if (!tbl) continue;
            // Comparing the pointers tells which view the table belongs to, and with it which rule
            // Conv_RuleField applies.
            const bool schedule = tbl == schedTbl;
            for (Long n = 1; n <= tbl->VPlnFilterTbl_NumFilters(); ++n) {
                cVPlnFilter* filter = tbl->VPlnFilterTbl_Filter(n);
                cFltrLinesTbl* lines = filter ? filter->VPlnFilter_Lines() : nullptr;
                if (!lines) continue;
                for (Long l = 1; l <= lines->mNumLines; ++l) {
                    rFilterTL* line = lines->FltrLinesTbl_TL(l);
                    if (!line) continue;
                    // The id is changed through a pointer into the line itself, so nothing has to
                    // be stored back.
                    Conv_RuleField(schedule, line->mFileID, &line->mFldID);
                }
            }
        }
    }

    // The label fields of the calendar view: every pair looked up, kept when it has no new id.
    void Convert_CalViewLabels(cVPlnDB& doc) {
        cVPlnSRpt* sched = Conv_ViewModel(doc, 1);
        cCalViewProp* props = sched ? sched->VPlnSRpt_CalViewProp() : nullptr;
        if (!props) return;
        // The pairs are collected, then removed, then added again in their old order. Replacing
        // them one at a time could make a new pair meet an old one that is still listed, and would
        // change the order of the labels.
        std::vector<std::pair<Long, Long>> pairs;
        for (Long n = 1; n <= props->CalViewProp_Num_LblFlds(); ++n) {
            Long file = 0, field = 0;
            if (!props->CalViewProp_Get_LblFld(n, &file, &field)) continue;
            const UInt id = mCounter.getNewFieldID(UInt(file), UInt(field));
            pairs.emplace_back(file, id ? Long(id) : field);
        }
        // A pair with a 0 is never found, and so cannot be removed: it stays where it is.
        for (Long n = props->CalViewProp_Num_LblFlds(); n > 0; --n) {
            Long file = 0, field = 0;
            props->CalViewProp_Get_LblFld(n, &file, &field);
            props->CalViewProp_Remove_LblFld(file, field);
        }
        for (const auto& [file, field] : pairs) props->CalViewProp_Add_LblFld(file, field);
    }

    static void Conv_New_GUIDs(cVPlnDB& doc, UInt fileId, UInt field) {
        cFileObj* file = doc.DB_File(fileId);
        // A document without the GUID field is skipped; otherwise each record in use gets a fresh
        // value, and any value stored before is replaced.
        if (!file || !file->File_Fld(field)) return;
        for (UInt rec = 1; rec != 0 && rec <= file->File_Highest_RecID(); ++rec) {
            if (file->File_Record_Free(rec, nullptr)) continue;
            cStr guid;
            CreateNewGUID(guid);
            doc.DB_Put_ValueStr(fileId, field, rec, nullptr, &guid);
        }
    }

    void Convert_Sorts(cVPlnDB& doc) {
        cVPlnSRpt* sched = Conv_ViewModel(doc, 1);
        cVPlnSortTbl* schedTbl = sched ? sched->VPlnSRpt_SortTbl() : nullptr;
        if (!schedTbl || schedTbl->mNumLines == 0) return;
        cVPlnSRpt* rsrc = Conv_ViewModel(doc, 2);
        for (cVPlnSortTbl* tbl : {schedTbl, rsrc ? rsrc->VPlnSRpt_SortTbl() : nullptr}) {
            if (!tbl) continue;
            const bool schedule = tbl == schedTbl;
            for (Long n = 1; n <= tbl->mNumLines; ++n) {
                cVPlnSort* sort = tbl->VPlnSortTbl_Sort(n);
                // A missing sort ends the loop at once, since the pointer is part of the
                // condition.
                for (Long l = 1; sort && l <= sort->VPlnSort_NumLines(); ++l) {
                    rSortTL* line = sort->VPlnSort_SortTLPtr(l);
                    if (!line) continue;
                    Conv_RuleField(schedule, line->fileID, &line->fldID);
                }
            }
        }
    }

    // Data cells of the bar styles, 88 bytes each, naming their field by the 16-bit file and
    // field ids at bytes 84 and 86: resource cells and cells of fields that have no new id go.
    void Convert_BarDataDisp(cVPlnDB& doc) {
        cFileObj* styles = doc.DB_File(kBarStylesFile);
        cFld* cellsFld = styles ? styles->File_Fld(17) : nullptr;
        if (!cellsFld) return;
        constexpr Long kCell = 88;
        for (UInt rec = 1; rec != 0 && rec <= styles->File_Highest_RecID(); ++rec) {
            if (styles->File_Record_Free(rec, nullptr)) continue;
            const rValue v = cellsFld->Fld_Get_Value(rec, false);
            // A value shorter than one cell is left as stored; the rewriting below applies only
            // when there is at least one whole cell.
            if (v.empty() || v.size < kCell) continue;
            std::vector<char> kept;
            // Only whole cells are taken over. In a value of 200 bytes the cells at 0 and 88 are
            // read and the remaining 24 bytes are not carried into the new value.
            for (Long at = 0; at + kCell <= v.size; at += kCell) {
                char cell[kCell];
                std::memcpy(cell, v.bytes() + at, kCell);
                UInt file = 0, field = 0;
                std::memcpy(&file, cell + 84, 2);
                std::memcpy(&field, cell + 86, 2);
                if (file == 7) continue;
                // Cells of other files keep their field id; they are dropped only if it is 0, like
                // those whose lookup gave 0.
                if (file == 1 || file == 4) field = Conv_FullRule(mCounter, file, field);
                if (field == 0) continue;
                std::memcpy(cell + 86, &field, 2);
                kept.insert(kept.end(), cell, cell + kCell);
            }
            // When no cell is left the record gets an empty value, because an empty vector has no
            // data to point to.
            cellsFld->Fld_Put_Value(rec, kept.empty() ? rValue() : rValue(kept.data(), 0, Long(kept.size())));
        }
    }

    // The field references inside the formulas of the bars file's formula fields: bar fields
    // (with the two link-text moves) and resource fields; a reference without a new id stays.
    void Convert_CalcFlds(cVPlnDB& doc) {
        cFileObj* bars = doc.DB_File(kBarsFile);
        if (!bars) return;
        // The formula fields are sought under the ids they have after resetFieldIDs, 100 places in
        // all. Empty places and fields of another class fall out at the cast.
        for (UInt id = 1730; id <= 1829; ++id) {
            auto* field = dynamic_cast<cCalculationFld*>(bars->File_Fld(id));
            cDBFldCalc* calc = field ? field->CalculationFld_Calc() : nullptr;
            if (!calc || field->FieldType() != FldTyp_Calculation || calc->DBFldCalc_FldID() == 0) continue;
            // The formula keeps its own copy of the id of the field it belongs to, which is
            // brought into line with the field here.
            calc->DBFldCalc_Set_FileID_FldID(calc->DBFldCalc_FileID(), field->Fld_ID());
            cIB* blocks = calc->Calculation_ValBlks();
            for (Long n = 1; blocks && n <= calc->Calculation_NumTokens(); ++n) {
                const rToken token = calc->Calculation_Token(n);
                // Token n and value block n belong together, so the index is shared. Only plain
                // field tokens have a block of the form read below.
                if (token.kind != Tok_Field || token.detail != 0) continue;
                Long len = 0;
                char* ptr = nullptr;
                // A reference is exactly 4 bytes, two 16-bit ids for file and field. Checking the
                // length keeps the copies below inside the block.
                if (!blocks->IB_Get_Blk(n, false, nullptr, &ptr, &len) || len != 4 || !ptr) continue;
                UInt file = 0, fld = 0;
                std::memcpy(&file, ptr, 2);
                std::memcpy(&fld, ptr + 2, 2);
                UInt id2 = fld;
                // Bar field 28 and resource field 11 stay, while bar fields 19, 20 and 29 and
                // resource field 12 are looked up.
                if (file == 1 && (fld == 19 || fld == 20 || fld >= 29))
                    id2 = mCounter.getNewFieldID(1, fld);
                else if (file == 7 && fld >= 12)
                    id2 = mCounter.getNewFieldID(7, fld);
                // Written through the pointer into the formula's own block, so the formula changes
                // at once. The two ids keep their width and the block its length.
                if (id2 != 0) std::memcpy(ptr + 2, &id2, 2);
            }
        }
    }

    // The calculation manager's table of what depends on what, renumbered in place; a pair
    // without a new id stays.
    void Convert_ModUpdateTbl(cVPlnDB& doc) {
        cDBCalcMgr* calc = doc.DB_CalcMgr();
        if (!calc) return;
        // The rule is handed over as a callback. For files other than bars, activities and
        // resources it gives back the id it was asked about, so those entries do not change.
        calc->DBCalcMgr_Renumber_ModUpdateTbl(
            [this](UInt file, UInt field) { return Conv_FullRule(mCounter, file, field); });
    }

    // Empty bars and bars that name no record leave their activities.
    void Convert_Activities(cVPlnDB& doc) {
        cFileObj* acts = doc.DB_File(kActivitiesFile);
        cFileObj* bars = doc.DB_File(kBarsFile);
        if (!acts || !bars) return;
        for (UInt act = 1; act != 0 && act <= acts->File_Highest_RecID(); ++act) {
            if (acts->File_Record_Free(act, nullptr)) continue;
            // Collected first and removed afterwards, because taking a bar away shifts the
            // positions that the loop over n is counting through.
            std::vector<UInt> gone;
            for (Long n = 1;; ++n) {
                const UInt bar = doc.VPlnDB_Activity_VisBar_RecID(act, n);
                if (bar == 0) break;
                // The order of the tests matters: the id is first compared with the highest
                // record, so that the two tests after it are asked only about records the file can
                // have.
                if (bar > bars->File_Highest_RecID() || bars->File_Record_Free(bar, nullptr) ||
                    Conv_Bar_Removed(doc, bar))
                    gone.push_back(bar);
            }
            for (UInt bar : gone) {
                // A bar with a live record is deleted as a whole. If the record does not exist,
                // only the activity's entry for it can be taken out.
                if (doc.isBarInUse(bar))
                    doc.deleteBarRecord(bar);
                else
                    doc.VPlnDB_Del_Activity_VisItem(act, 1, bar);
            }
        }
    }

    static bool Conv_Bar_Removed(cVPlnDB& doc, UInt bar) {
        // Summary bars go whatever dates they hold. After that a bar stays when both durations are
        // set, and goes when either its revised or its scheduled values are missing altogether.
        if (doc.VPlnDB_BarBits(bar) & kBarBit_Summary) return true;
        Double sched = 0, rev = 0;
        doc.getScheduledDuration(bar, sched);
        doc.getRevisedDuration(bar, rev);
        if (!IS_NilD(sched) && !IS_NilD(rev)) return false;
        rMoment a, b;
        doc.getRevisedStartMoment(bar, a);
        doc.getRevisedFinishMoment(bar, b);
        // Example: with a scheduled duration, no revised duration and no revised moments, the bar
        // goes here. If it has a revised start, this test fails, and the scheduled duration then
        // lets it stay at the end.
        if (a.isEmpty() && b.isEmpty() && IS_NilD(rev)) return true;
        doc.getScheduledStartMoment(bar, a);
        doc.getScheduledFinishMoment(bar, b);
        return a.isEmpty() && b.isEmpty() && IS_NilD(sched);
    }

    void Convert_ActBars(cVPlnDB& doc);

    CustomFieldIDCounter mCounter;
};

// Converts each bar in turn: missing dates and durations, progress, GUID, revised flag, then
// successors, constraint and predecessors. Two lists are filled on the way and handled only after
// the loop: links that fail the validity check, and bars to delete. Deleting inside the loop would
// change the records that the links of later bars are checked against. The old link tables are
// only read, so it does not matter which bar comes first.
void cDocConversion::Convert_ActBars(cVPlnDB& doc) {
    cFileObj* bars = doc.DB_File(kBarsFile);
    cVPlnSRpt* sched = Conv_ViewModel(doc, 1);
    if (!bars) return;
    auto* succIndx = dynamic_cast<cBarSuccIndxTbl*>(doc.VPlnDB_OldSuccIndxTbl());
    auto* fromIndx = dynamic_cast<cLFromIndxTbl*>(doc.VPlnDB_OldLFromIndxTbl());
    const UInt high = bars->File_Highest_RecID();
    // Guards each id read from the old link tables: 0, ids above the highest record and free
    // records are all refused.
    auto inUse = [&](UInt bar) { return bar != 0 && bar <= high && !bars->File_Record_Free(bar, nullptr); };
    std::vector<UInt> removal;
    std::vector<std::pair<UInt, UInt>> invalid;
    for (UInt bar = 1; bar != 0 && bar <= high; ++bar)
        if (inUse(bar) && (doc.VPlnDB_BarBits(bar) & kBarBit_Summary)) removal.push_back(bar);
    for (UInt bar = 1; bar != 0 && bar <= high; ++bar) {
        if (!inUse(bar)) continue;
        doc.setIgnoreResourceCalendars(bar, true);
        doc.setEffortDriven(bar, false);
        Int bits = doc.VPlnDB_BarBits(bar);
        // A value that was never set counts as no flags, so the tests below and the value written
        // back start from 0.
        if (bits == NilI) bits = 0;
        if (bits & kBarBit_Summary) continue;
        rMoment rs, rf, ss, sf;
        Double rd = 0, sd = 0;
        doc.getRevisedStartMoment(bar, rs);
        doc.getRevisedFinishMoment(bar, rf);
        doc.getRevisedDuration(bar, rd);
        doc.getScheduledStartMoment(bar, ss);
        doc.getScheduledFinishMoment(bar, sf);
        doc.getScheduledDuration(bar, sd);
        // Repairs are made only when a duration is missing. With both present the stored dates and
        // durations stay as they are, even if a moment is empty.
        if (IS_NilD(sd) || IS_NilD(rd)) {
            if (rs.isEmpty() && rf.isEmpty() && IS_NilD(rd)) {
                removal.push_back(bar);
                continue;
            }
            // One known end stands in for the other. If both are empty they stay empty, which is
            // possible here when the revised duration is known.
            if (rs.isEmpty())
                rs = rf;
            else if (rf.isEmpty())
                rf = rs;
            if (ss.isEmpty() && sf.isEmpty() && IS_NilD(sd)) {
                removal.push_back(bar);
                continue;
            }
            if (ss.isEmpty())
                ss = sf;
            else if (sf.isEmpty())
                sf = ss;
            // Two missing durations become 0; otherwise the known one fills the other. With
            // nothing scheduled and 3 revised, both end up as 3.
            if (IS_NilD(sd) && IS_NilD(rd))
                sd = rd = 0;
            else if (!IS_NilD(rd))
                sd = rd;
            else
                rd = sd;
            doc.setRevisedStartMoment(bar, rs);
            doc.setRevisedFinishMoment(bar, rf);
            doc.setScheduledStartMoment(bar, ss);
            doc.setScheduledFinishMoment(bar, sf);
            doc.setScheduledDuration(bar, sd);
            doc.setRevisedDuration(bar, rd);
        }
        // Progress.
        Double pct = 0;
        doc.getPercentComplete(bar, pct);
        rMoment as, af;
        doc.getActualStartMoment(bar, as);
        doc.getActualFinishMoment(bar, af);
        // Percent complete leads when it is above 0: at 40 only the actual start is set, at 100
        // the actual finish and duration as well. Whatever was stored there is replaced by the
        // revised values.
        if (pct > 0) {
            doc.setActualStartMoment(bar, rs);
            if (pct >= 100) {
                doc.setActualFinishMoment(bar, rf);
                doc.setActualDuration(bar, rd);
            }
        } else {
            // With no percentage, the actual moments decide. An actual finish gives 100 percent,
            // and the revised start fills a missing actual start; an actual start alone gives 50
            // percent. With neither, the bar is left without progress.
            bool done = false;
            if (!af.isEmpty()) {
                doc.setPercentComplete(bar, 100);
                doc.setActualDuration(bar, rd);
                doc.setActualFinishMoment(bar, rf);
                done = true;
            }
            if (!as.isEmpty() && !done) {
                doc.setPercentComplete(bar, 50);
                doc.setActualStartMoment(bar, rs);
            } else if (done && as.isEmpty()) {
                doc.setActualStartMoment(bar, rs);
            }
        }
        cStr guid;
        CreateNewGUID(guid);
        doc.DB_Put_ValueStr(kBarsFile, 51, bar, nullptr, &guid);
        // A moment counts as revised only when both versions exist and differ. Equal starts with a
        // moved finish set the flag, while an empty scheduled start alone does not.
        const bool revised =
            (!ss.isEmpty() && !rs.isEmpty() && ss != rs) || (!sf.isEmpty() && !rf.isEmpty() && sf != rf);
        bits = revised ? (bits | kBarBit_Revised) : (bits & ~kBarBit_Revised);
        doc.setBarBits(bar, bits);
        // Successors, every line kept; a link that closes a cycle is noted and removed below.
        if (cBarSuccVLT* old = succIndx ? succIndx->BarSuccIndxTbl_Table(bar) : nullptr) {
            SuccessorsTable table;
            for (Long n = 1; n <= old->mNumLines; ++n) {
                rSuccLinkTL l;
                old->Get_LData(n, &l);
                if (!inUse(l.bar)) {
                    W_Bug("Version-9 successor line names no bar: skipped", bar, l.bar);
                    continue;
                }
                l.link.lagCalendar = kLagCal_Default;
                // Only noted here. The link still goes into the table, and the report step clears
                // it once the tables of all bars are in place.
                if (sched && !sched->isValidLink(bar, l.bar)) invalid.emplace_back(bar, l.bar);
                table.Append(l);
            }
            doc.setSuccessorsTable(bar, table);
        }
        // Both constraint types below are provisional for a bar that is not pinned: 3 is replaced
        // by 1, with an empty moment, once a bar is found among its predecessors. A pinned bar
        // keeps 7 whatever its links are.
        const bool pinned = (bits & 3) != 0;
        if (rs.isEmpty()) {
            doc.setConstraintType(bar, 1);
            doc.setConstraintMoment(bar, rs);
        } else {
            doc.setConstraintType(bar, pinned ? 7 : 3);
            doc.setConstraintMoment(bar, rs);
        }
        if (cLFromTbl* old = fromIndx ? fromIndx->LFromIndxTbl_Table(bar) : nullptr) {
            PredecessorsTable table;
            bool barPred = false;
            for (Long n = 1; n <= old->mNumLines; ++n) {
                rPredLinkTL l;
                old->Get_LData(n, &l);
                l.link.lagCalendar = kLagCal_Default;
                if (l.file == kBarsFile) {
                    if (!inUse(l.id)) {
                        W_Bug("Version-9 predecessor line names no bar: skipped", bar, l.id);
                        continue;
                    }
                    // Type and lag come from the other bar's old successor line, and the first
                    // line that names this bar decides. The old tables are complete from the
                    // start, so this works for a bar not yet converted as well.
                    cBarSuccVLT* theirs = succIndx ? succIndx->BarSuccIndxTbl_Table(l.id) : nullptr;
                    bool found = false;
                    for (Long k = 1; theirs && k <= theirs->mNumLines && !found; ++k) {
                        rSuccLinkTL s;
                        theirs->Get_LData(k, &s);
                        if (s.bar != bar) continue;
                        l.link.type = s.link.type;
                        l.link.lag = s.link.lag;
                        found = true;
                    }
                    // Without a matching successor line the predecessor is left out, so it does
                    // not release the bar from its constraint either.
                    if (!found) continue;
                    barPred = true;
                } else {
                    // Predecessors from other files have no successor line to read from, so they
                    // get type and lag 0. They stay in the table but do not count as a bar
                    // predecessor for the constraint.
                    l.link.type = 0;
                    l.link.lag = 0;
                }
                table.Append(l);
            }
            if (barPred && !pinned) {
                doc.setConstraintType(bar, 1);
                doc.setConstraintMoment(bar, rMoment());
            }
            doc.setPredecessorsTable(bar, table);
        }
    }
    if (!invalid.empty()) {
        // The row ids are in a field the conversion added, still empty: the report names rows.
        if (IDocumentViewModel* vm = doc.VPlnDB_SchedViewModel()) vm->renumberRowIDField();
        cStr report;
        // Called before the deletions below, because it finds the rows through the bars'
        // activities. Links whose rows have no id would be cleared without being listed, which is
        // why the rows are numbered first.
        Version9_Cyclic_Link_Report(doc, sched, invalid, report);
        Version9_Show_Cyclic_Link_Report(report);
    }
    // The check skips a bar that is already gone when its turn comes, for instance because
    // deleting an earlier one took it along.
    for (UInt bar : removal)
        if (doc.isBarInUse(bar)) doc.deleteBarRecord(bar);
}

class cDocConversionHost : public IDocConversionHost {
public:
    std::unique_ptr<IDocConversion> beginDocConversion() override {
        // Each conversion starts with a fresh counter, so the ids given out for one document
        // cannot reach the next.
        return std::make_unique<cDocConversion>();
    }
};

}  // namespace

IDocConversionHost& DocConversionHost_Package() {
    // Created on the first call and kept until the program ends, so the reference handed out stays
    // valid for its callers.
    static cDocConversionHost host;
    return host;
}
