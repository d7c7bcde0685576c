/*
 * Builds schedule documents with an older field schema, writes them to byte vectors in older
 * section layouts, and reads such bytes back into a document. MakeOldSchema frees the field ids
 * that AddOldField can then take, AddBar supplies records, and WriteOldDoc joins the version
 * record, the record-database part and a section laid out by hand. CurrentLinks has to run before
 * MakeOldSchema, so the caller holds its result and passes it to WriteOldDoc. A nonzero error from
 * a stream writer makes the whole result an empty vector. WriteWithSectionVersion keeps the
 * current layout and patches only the version number.
 */
#include "package/OldDocFixture.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/cSumBarFldTbl.h"
#include "document/cVPlnDB.h"
#include "document/consolidation/ConsolidationManager.h"
#include "document/data/cActData.h"
#include "document/links/cBarSuccIndxTbl.h"
#include "document/publish/cPublishLog.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "document/settings/cAutoArchiveSettings.h"
#include "engine/assign/cAssignDB.h"
#include "engine/calendar/cWrkCal.h"
#include "support/ByteImage.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace olddoc {

using ZOV::RetainPointer;

cVPlnDB* NewOldSchemaDoc() {
    cVPlnDB* doc = BUILD_VPlnDB(false);
    if (doc) MakeOldSchema(doc);
    return doc;
}

std::vector<rOldLink> CurrentLinks(cVPlnDB* doc) {
    std::vector<rOldLink> links;
    cFileObj* bars = doc->DB_File(kBarsFile);
    // Record ids start at 1. The test for 0 ends the loop should the unsigned counter wrap past
    // its largest value, and without a bars file the result is empty.
    for (UInt bar = 1; bars && bar != 0 && bar <= bars->File_Highest_RecID(); ++bar) {
        if (bars->File_Record_Free(bar, nullptr)) continue;
        SuccessorsTable table;
        doc->getSuccessorsTable(bar, table);
        for (Long n = 1; n <= table.mNumLines; ++n) {
            const rSuccLinkTL l = table.Line(n);
            const Int type = l.link.type;
            const Long lag = l.link.lag;
            // The table names only successors, so the predecessor is the bar being visited: a line
            // for bar 5 in the table of bar 2 becomes pred 2, succ 5.
            links.push_back({bar, l.bar, type, lag});
        }
    }
    return links;
}

void MakeOldSchema(cVPlnDB* doc) {
    // Each pair is a file and the first field id to remove: {1, 29} leaves the fields of file 1 up
    // to id 28 and drops those from 29 on.
    const struct { UInt file, first; } cut[] = {{1, 29}, {4, 9}, {7, 12}, {2, 7}, {3, 7}, {5, 18}, {6, 4}};
    for (const auto& c : cut) {
        cFileObj* file = doc->DB_File(c.file);
        if (!file) continue;
        // The highest id is read once, before any removal, and ids without a field are passed
        // over.
        for (Long id = file->File_Highest_FldID(); id >= c.first; --id)
            if (file->File_Fld(id)) file->File_Disp_Fld(id);
    }
    // These ids lie below the cuts of their files (29 for file 1, 9 for file 4), so the loop above
    // has not removed anything under them.
    for (auto [file, id] : {std::pair<UInt, UInt>{1, 19}, {1, 20}, {4, 7}, {4, 8}}) {
        cStr name(("Old link text " + std::to_string(file) + "/" + std::to_string(id)).c_str());
        doc->DB_Add_New_Fld(file, id, doc->DB_Alloc_Fld(FldTyp_Txt), &name, true, false);
    }
}

// The id has to be free, so MakeOldSchema comes first for ids in the range it clears. Field 30 of
// file 1 gets the name "Custom 1/30".
void AddOldField(cVPlnDB* doc, UInt file, UInt id, Int fieldType) {
    cStr name(("Custom " + std::to_string(file) + "/" + std::to_string(id)).c_str());
    doc->DB_Add_New_Fld(file, id, doc->DB_Alloc_Fld(fieldType), &name, true, true);
}

UInt AddBar(cVPlnDB* doc, bool withDates) {
    const UInt act = doc->DB_File(kActivitiesFile)->File_New_RecID();
    const UInt bar = doc->DB_File(kBarsFile)->File_New_RecID();
    // The pairing is stored from both sides: the bar keeps the activity's id in field 27, and the
    // activity lists the bar as an item.
    doc->DB_Set_Int(kBarsFile, 27, bar, Int(act));
    doc->VPlnDB_Add_Activity_VisItem(act, Int(kBarsFile), bar, 0);
    if (withDates) {
        // Each bar gets its own week, so dates of different bars do not overlap: bar 1 runs from
        // day 16450 to 16454, bar 2 from 16457 to 16461. Counting both end days gives the duration
        // of 5.0.
        const Long day = 16443 + 7 * Long(bar);
        doc->setScheduledStartMoment(bar, rMoment(day, 480));
        doc->setScheduledFinishMoment(bar, rMoment(day + 4, 1020));
        doc->setRevisedStartMoment(bar, rMoment(day, 480));
        doc->setRevisedFinishMoment(bar, rMoment(day + 4, 1020));
        doc->setScheduledDuration(bar, 5.0);
        doc->setRevisedDuration(bar, 5.0);
    }
    return bar;
}

namespace {

// Stops at the first failed append and returns its error. The section uses it for runs of 1, 4, 4
// and 59 zeros at version 6, but only 1 and 1 at version 7.
Int OldDoc_Zeros(cRWBf* s, int n) {
    Int err = 0;
    for (int i = 0; i < n && err == 0; ++i) err = s->RWBf_Apnd_Char(0);
    return err;
}

// The order of the appends is the layout, so none can move without shifting what follows. The
// first error stays in err and turns the later appends into no-ops, although the helper objects
// are still built.
Int OldDoc_Section(cVPlnDB* doc, cRWBf* s, Int v, const std::vector<rOldLink>& links,
                   const std::vector<rOldLink>& extraPred) {
    Int err = s->RWBf_Apnd_Int(v);
    if (!err) err = OldDoc_Zeros(s, 1);
    if (!err) err = s->RWBf_Apnd_Bool(Bool(0));
    if (!err) err = s->RWBf_Apnd_Int(Int(doc->getDurationUnits()));
    if (!err) err = OldDoc_Zeros(s, v <= 6 ? 4 : 1);
    if (!err) err = RetainPointer<cActData>::Adopt(new cActData(20))->Obj_ApndTo_RWBf(s);
    if (!err) err = RetainPointer<cSumBarFldTbl>::Adopt(new cSumBarFldTbl)->SumBarFldTbl_ApndTo_RWBf(s);
    if (!err) err = RetainPointer<cRecData>::Adopt(new cRecData(106))->Obj_ApndTo_RWBf(s);
    // An old default resource calendar.
    auto rsrcCal = RetainPointer<cWrkCal>::Adopt(new cWrkCal(doc));
    rsrcCal->initStandard();
    // The reference to this calendar goes out ahead of its contents; the project calendar further
    // down is written without one.
    if (!err) err = s->RWBf_Apnd_DataRef(rsrcCal.get());
    if (!err) err = rsrcCal->Obj_ApndTo_RWBf(s);
    if (!err && v <= 6) err = OldDoc_Zeros(s, 4);
    if (!err) err = s->RWBf_Apnd_Int(0);
    auto project = RetainPointer<cWrkCal>::Adopt(new cWrkCal(doc));
    project->initStandard();
    if (!err) err = project->Obj_ApndTo_RWBf(s);
    if (v <= 6) {
        auto succ = RetainPointer<cBarSuccIndxTbl>::Adopt(new cBarSuccIndxTbl);
        auto from = RetainPointer<cLFromIndxTbl>::Adopt(new cLFromIndxTbl);
        // Returns the object at a line, creating it on first use. Call grow first: the null test
        // on Get_Obj means something only when new lines have been zeroed.
        auto slot = [](cIOT& index, UInt bar, auto make) {
            if (index.mNumLines < bar) index.Set_NumLines(bar);
            if (!index.Get_Obj(bar)) {
                std::memset(index.Line_Ptr(bar), 0, size_t(index.mSizeLine));
                index.Put_Obj(bar, make());
            }
            return index.Get_Obj(bar);
        };
        // A fresh index's new lines hold whatever the memory held: clear them before objects go in.
        auto grow = [](cIOT& index, UInt bar) {
            const Long had = index.mNumLines;
            if (had >= bar) return;
            index.Set_NumLines(bar);
            std::memset(index.Line_Ptr(had + 1), 0, size_t(bar - had) * size_t(index.mSizeLine));
        };
        for (const rOldLink& l : links) {
            grow(*succ, l.pred);
            grow(*from, l.succ);
            auto* st = static_cast<cBarSuccVLT*>(slot(*succ, l.pred, [] { return new cBarSuccVLT; }));
            rSuccLinkTL line;
            line.bar = l.succ;
            // The old writer's third long is the lag.
            line.link = {l.type, l.lag, 0, l.lag};
            st->Ins_LDataPtr(0, &line);
        }
        std::vector<rOldLink> preds = links;
        preds.insert(preds.end(), extraPred.begin(), extraPred.end());
        for (const rOldLink& l : preds) {
            grow(*from, l.succ);
            auto* ft = static_cast<cLFromTbl*>(slot(*from, l.succ, [] { return new cLFromTbl; }));
            rPredLinkTL line;
            line.file = kBarsFile;
            line.id = l.pred;
            ft->Ins_LDataPtr(0, &line);
        }
        if (!err) err = succ->Obj_ApndTo_RWBf(s);
        if (!err) err = cVPlnDB::VPlnDB_Apnd_LeaderIndex(s, nullptr);
        if (!err) err = cVPlnDB::VPlnDB_Apnd_LeaderIndex(s, nullptr);
        if (!err) err = from->Obj_ApndTo_RWBf(s);
    } else {
        // This layout has no link indexes, so links and extraPred have no effect above version 6.
        if (!err) err = cVPlnDB::VPlnDB_Apnd_LeaderIndex(s, nullptr);
        if (!err) err = cVPlnDB::VPlnDB_Apnd_LeaderIndex(s, nullptr);
    }
    for (cVLT* t : {doc->VPlnDB_BarStyleOrdTbl(), doc->VPlnDB_BarPointDisTbl()}) {
        RetainPointer<cVLT> table = t ? RetainPointer<cVLT>(t) : RetainPointer<cVLT>::Adopt(new cVLT(2));
        if (!err) err = table->Obj_ApndTo_RWBf(s);
    }
    if (!err && v <= 6) err = OldDoc_Zeros(s, 59);
    if (!err) err = s->RWBf_Apnd_DataRef(nullptr);
    if (!err) err = doc->getRangeMgr()->Obj_ApndTo_RWBf(s);
    if (!err) err = doc->getAssignDB()->Obj_ApndTo_RWBf(s);
    if (!err) err = s->RWBf_Apnd_Int(3);
    if (v <= 6) return err;
    // Version 7: the consolidation section (no files), the project dates, an empty publish log,
    // archive settings, privacy level and the descriptive-properties flag.
    if (!err) err = doc->getConsolidationManager()->Obj_ApndTo_RWBf(s);
    if (!err) err = s->RWBf_Apnd_Moment(rMoment(16443, 480));
    if (!err) err = s->RWBf_Apnd_Moment(rMoment(16500, 1020));
    if (!err) err = doc->getPublishLog()->Obj_ApndTo_RWBf(s);
    if (!err) err = doc->getAutoArchiveSettings()->AutoArchiveSettings_WritePersistentData(s);
    if (!err) err = s->RWBf_Apnd_Long(2);
    if (!err) err = s->RWBf_Apnd_Bool(Bool(1));
    return err;
}

}  // namespace

std::vector<char> WriteOldDoc(cVPlnDB* doc, Int sectionVersion, const std::vector<rOldLink>& links,
                              const std::vector<rOldLink>& extraPredLines, Int generation) {
    auto s = RetainPointer<cRWBf>::Adopt(NewMemStream());
    // The qualified call writes just the record-database part; the plain virtual call would add
    // the document's current section as well.
    if (s->RWBf_Apnd_Version() || doc->cDB::Obj_ApndTo_RWBf(s.get()) ||
        OldDoc_Section(doc, s.get(), sectionVersion, links, extraPredLines))
        return {};
    std::vector<char> bytes = Written(s.get());
    // Generation 14 and older: the schedule view model keeps an Int after its class version.
    if (auto* sched = dynamic_cast<cSchedSRpt*>(doc->DB_Rpt(1)); sched && generation <= 14) {
        auto whole = RetainPointer<cRWBf>::Adopt(NewMemStream());
        auto base = RetainPointer<cRWBf>::Adopt(NewMemStream());
        if (sched->Obj_ApndTo_RWBf(whole.get()) || sched->cVPlnSRpt::Obj_ApndTo_RWBf(base.get())) return {};
        const std::vector<char> rpt = Written(whole.get());
        const size_t before = Written(base.get()).size();
        auto at = std::search(bytes.begin(), bytes.end(), rpt.begin(), rpt.end());
        if (at == bytes.end()) return {};
        bytes.insert(at + Long(before) + 2, 2, '\0');
    }
    // The seventh library version of the version record (offset 26) is the generation.
    std::memcpy(bytes.data() + 26, &generation, 2);
    return bytes;
}

// The record-database part is written a second time on its own just to measure it. If it takes
// 1000 bytes, the section version sits at 1028 and 1029.
std::vector<char> WriteWithSectionVersion(cVPlnDB* doc, Int v) {
    auto s = RetainPointer<cRWBf>::Adopt(NewMemStream());
    auto base = RetainPointer<cRWBf>::Adopt(NewMemStream());
    if (s->RWBf_Apnd_Version() || doc->Obj_ApndTo_RWBf(s.get()) || doc->cDB::Obj_ApndTo_RWBf(base.get()))
        return {};
    std::vector<char> bytes = Written(s.get());
    // The section version follows the record-database part, after the 28-byte version record.
    const size_t at = 28 + Written(base.get()).size();
    if (at + 2 > bytes.size()) return {};
    std::memcpy(bytes.data() + at, &v, 2);
    return bytes;
}

cVPlnDB* ReadOldDoc(const std::vector<char>& bytes, Int* err, bool password) {
    auto s = RetainPointer<cRWBf>::Adopt(StreamOver(bytes, true));
    // The flag must be on the stream before RWBf_Get_Obj, which does the reading. The error is
    // fetched afterwards, and a null err skips that.
    s->RWBf_Set_PassWord(password);
    auto* doc = static_cast<cVPlnDB*>(s->RWBf_Get_Obj(new cVPlnDB));
    if (err) *err = s->RWBf_Last_Err();
    return doc;
}

}  // namespace olddoc
