// The document's section of the object stream: after the record-database part, the items of
// the document in a fixed order (written by Obj_ApndTo_RWBf, read by Obj_GetFrom_RWBf), then
// the repairs and the recalculation every read performs.
#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "core/log/W_Bug.h"
#include "core/stream/cRWBf.h"
#include "core/stream/rTInfo.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/default/cDBDflVal.h"
#include "database/field/cFixedFld.h"
#include "database/field/cFld.h"
#include "database/field/cIntFld.h"
#include "database/field/cTxtFld.h"
#include "database/file/cFileObj.h"
#include "database/report/cRpt.h"
#include "document/IDocConversionHost.h"
#include "document/IDocumentViewModel.h"
#include "document/cSumBarFldTbl.h"
#include "document/cVPlnDB.h"
#include "document/consolidation/ConsolidationManager.h"
#include "document/data/cActData.h"
#include "document/detail/RecordWalk.h"
#include "document/field/cFlagFld.h"
#include "document/field/cMultFld.h"
#include "document/links/cBarSuccIndxTbl.h"
#include "document/links/cPredTblFld.h"
#include "document/publish/cPublishLog.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "document/settings/cAutoArchiveSettings.h"
#include "document/undo/cVPlnOldValMgr.h"
#include "engine/assign/cAssignDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/critpath/cCritPathTbl.h"

namespace {

using ZOV::RetainPointer;

// Activity field names.
constexpr Long kStreamActivityFieldNames = 652;

Int Fail(cRWBf* stream, Int err) {
    stream->RWBf_Set_Last_Err(err);
    return err;
}

// A nested record that could not be read: the stream's error, never 0.
Int NestedErr(cRWBf* stream) {
    return stream->RWBf_Last_Err() ? stream->RWBf_Last_Err() : Fail(stream, RWBf_Err_BadCount);
}

// Whether another field of the file already bears the name.
bool NameTaken(cFileObj* file, const cStr& name) {
    for (Long p = 1; p <= file->File_NumFldPositions(); ++p) {
        cFld* f = file->File_Fld(file->File_Fld_ID(p));
        if (f && f->Fld_Name().Str_Cmp(&name) == 0) return true;
    }
    return false;
}

// The conversion of an older document, or null with the stream's error set and a log line.
std::unique_ptr<IDocConversion> StreamSection_BeginConversion(cRWBf* stream) {
    IDocConversionHost* host = DocConversionHost_Get();
    std::unique_ptr<IDocConversion> conversion = host ? host->beginDocConversion() : nullptr;
    if (!conversion) {
        W_Bug("A document of an older release cannot be converted: no conversion installed");
        Fail(stream, cVPlnDB::kErr_OldSection);
    }
    return conversion;
}

Int StreamSection_Skip(cRWBf* stream, Long bytes) {
    for (; bytes > 0; --bytes) {
        Char c = 0;
        if (Int err = stream->RWBf_Get_Char(c)) return err;
    }
    return 0;
}

// An object of the old section: null, the error left in the stream, when it could not be read.
template <class T>
T* StreamSection_GetOld(cRWBf* stream, T* fresh) {
    return static_cast<T*>(stream->RWBf_Get_Obj(fresh));
}

// Data cells of the bar styles, 88 bytes each; version-8 writers could repeat a cell: a cell whose
// key (byte 1) and (file, field) pair (bytes 84 and 86) repeat a kept one is dropped.
void StreamSection_Dedupe_DataCells(cVPlnDB* doc) {
    cFld* cells = doc->DB_Fld(kBarStylesFile, 17);
    if (!cells) return;
    constexpr Long kCell = 88;
    ForEachRecordUnchanged(doc, kBarStylesFile, [&](UInt rec) {
        const rValue v = cells->Fld_Get_Value(rec, false);
        if (v.empty() || v.size < kCell) return;
        std::vector<char> kept;
        std::vector<std::tuple<char, UInt, UInt>> seen;
        for (Long at = 0; at + kCell <= v.size; at += kCell) {
            const char* c = v.bytes() + at;
            UInt file = 0, field = 0;
            std::memcpy(&file, c + 84, 2);
            std::memcpy(&field, c + 86, 2);
            const auto key = std::make_tuple(c[1], file, field);
            if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
            seen.push_back(key);
            kept.insert(kept.end(), c, c + kCell);
        }
        if (Long(kept.size()) != v.size - v.size % kCell || v.size % kCell)
            cells->Fld_Put_Value(rec, rValue(kept.data(), 0, Long(kept.size())));
    });
}

// Calendar with the old calendar, 682/14 names the old default resource calendar.
constexpr Long kCalendarTexts = 682;

}  // namespace

// Section, after the record-database part (offsets vary: strings and objects have no fixed size):
//   Int version (10), Bool recording old values, Int duration units, object cActData,
//   summary-bar table, object resource data, Int setting, calendars (own form), leader index of
//   text blocks, leader index of pictures, object bar-style order, object bar-point display
//   table, DataRef + critical-path table (own form), object range manager, object assignments, Int view type,
//   consolidation table (own form), Moment project start, Moment project finish, publish log (own form),
//   auto-archive settings, Long privacy level, Bool descriptive properties, Int source format,
//   Double hours per day, Double hours per week, Double days per month, Long default bar style.
Int cVPlnDB::Obj_ApndTo_RWBf(cRWBf* stream) {
    // Text blocks and bar labels keep their text attributes as raw bytes, which the
    // text-attributes writer does not change: they take the save's font change first.
    if (ChangeTInfo_OnSave().on) {
        VPlnDB_Override_All_TxtItem_Tinfo();
        VPlnDB_Override_All_BarLabels_Tinfo();
    }
    Int err = cDB::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_Int(kSectionVersion))) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(mRecordOldVals)))) return err;
    if ((err = stream->RWBf_Apnd_Int(Int(mDurationUnits)))) return err;
    // The objects that always exist are written as new ones when a bare document lacks them.
    RetainPointer<cActData> actData =
        mDfltActData ? mDfltActData : RetainPointer<cActData>::Adopt(new cActData(20));
    if ((err = actData->Obj_ApndTo_RWBf(stream))) return err;
    RetainPointer<cSumBarFldTbl> sumBars =
        mSumBarFldTbl ? mSumBarFldTbl : RetainPointer<cSumBarFldTbl>::Adopt(new cSumBarFldTbl);
    if ((err = sumBars->SumBarFldTbl_ApndTo_RWBf(stream))) return err;
    RetainPointer<cRecData> rsrcData =
        mDfltRsrcData ? mDfltRsrcData : RetainPointer<cRecData>::Adopt(VPlnDB_New_RsrcData());
    if ((err = rsrcData->Obj_ApndTo_RWBf(stream))) return err;
    if ((err = stream->RWBf_Apnd_Int(mSetting))) return err;
    if ((err = mCalendars.Obj_ApndTo_RWBf(stream))) return err;
    if ((err = VPlnDB_Apnd_LeaderIndex(stream, mTxtBlkLeaders.get()))) return err;
    if ((err = VPlnDB_Apnd_LeaderIndex(stream, mPictBlkLeaders.get()))) return err;
    // A bare document has no tables and no range manager yet; writing nothing for them would
    // leave a section that no reader can follow, so empty ones are written instead.
    for (cVLT* table : {mBarStyleOrdTbl.get(), mBarPointDisTbl.get()}) {
        RetainPointer<cVLT> t = table ? RetainPointer<cVLT>(table) : RetainPointer<cVLT>::Adopt(new cVLT(2));
        if ((err = t->Obj_ApndTo_RWBf(stream))) return err;
    }
    if ((err = stream->RWBf_Apnd_DataRef(mCritPathTbl.get()))) return err;
    if (mCritPathTbl && (err = mCritPathTbl->CritPathTbl_ApndTo_RWBf(stream))) return err;
    RetainPointer<cZOVRangeMgr> ranges =
        mRangeMgr ? mRangeMgr : RetainPointer<cZOVRangeMgr>::Adopt(new cZOVRangeMgr);
    if ((err = ranges->Obj_ApndTo_RWBf(stream))) return err;
    RetainPointer<cAssignDB> assign = mAssignDB ? mAssignDB : RetainPointer<cAssignDB>::Adopt(new cAssignDB);
    if ((err = assign->Obj_ApndTo_RWBf(stream))) return err;
    if ((err = stream->RWBf_Apnd_Int(mViewType))) return err;
    RetainPointer<ConsolidationManager> consolidation =
        mConsolidation ? mConsolidation
                       : RetainPointer<ConsolidationManager>::Adopt(new ConsolidationManager);
    if ((err = consolidation->Obj_ApndTo_RWBf(stream))) return err;
    if ((err = stream->RWBf_Apnd_Moment(mProjectStart))) return err;
    if ((err = stream->RWBf_Apnd_Moment(mProjectFinish))) return err;
    RetainPointer<cPublishLog> log =
        mPublishLog ? mPublishLog : RetainPointer<cPublishLog>::Adopt(new cPublishLog);
    if ((err = log->Obj_ApndTo_RWBf(stream))) return err;
    RetainPointer<cAutoArchiveSettings> archive =
        mAutoArchive ? mAutoArchive : RetainPointer<cAutoArchiveSettings>::Adopt(new cAutoArchiveSettings);
    if ((err = archive->AutoArchiveSettings_WritePersistentData(stream))) return err;
    if ((err = stream->RWBf_Apnd_Long(mPrivacyLevel))) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(mFillDescriptive)))) return err;
    if ((err = stream->RWBf_Apnd_Int(mSourceFormat))) return err;
    if ((err = stream->RWBf_Apnd_Double(mHoursPerDay))) return err;
    if ((err = stream->RWBf_Apnd_Double(mHoursPerWeek))) return err;
    if ((err = stream->RWBf_Apnd_Double(mDaysPerMonth))) return err;
    return stream->RWBf_Apnd_Long(mDefaultBarStyleId);
}

// Older sections (version 9 and below, as older releases wrote them) differ from the one above:
//   V <= 7: a byte after the version; V <= 6: four more bytes after the duration units, V = 7 one;
//   V <= 7: an object cWrkCal (old default resource calendar, may be absent) after the resource
//   data; V <= 6: four bytes before the setting; V <= 7: an object cWrkCal (old project calendar)
//   in place of the calendars; V <= 6: object cBarSuccIndxTbl before the leader indexes and
//   object cLFromIndxTbl after them, 59 bytes after the bar-point display table, and nothing
//   after the view type; V = 7: nothing after the descriptive-properties flag.
// Such a document is converted while it is read; a conversion that fails ends the read.
Int cVPlnDB::Obj_GetFrom_RWBf(cRWBf* stream) {
    const Int generation = stream->RWBf_LibVersion(7);
    std::unique_ptr<IDocConversion> conversion;
    if (generation <= 14 && !(conversion = StreamSection_BeginConversion(stream))) return kErr_OldSection;

    Int err = cDB::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    if (generation <= 14 && (err = conversion->resetFieldIDs(*this))) return Fail(stream, err);

    // Activity fields 18 and 19, named from their collection with a free name.
    const struct {
        UInt id;
        Int type;
    } repairs[] = {{18, FldTyp_LInt}, {19, FldTyp_Txt}};
    if (cFileObj* activities = DB_File(kActivitiesFile)) {
        for (const auto& r : repairs) {
            if (DB_Fld(kActivitiesFile, r.id)) continue;
            const cStr base(kStreamActivityFieldNames, r.id, cStr::kXMLStrings);
            cStr name(base);
            for (Long n = 2; NameTaken(activities, name); ++n) {
                name = base;
                name.Str_Cat(std::wstring(L" ") + std::to_wstring(n));
            }
            if (!DB_Add_New_Fld(kActivitiesFile, r.id, DB_Alloc_Fld(r.type), &name, false, false)) continue;
            if (IDocumentViewModel* vm = VPlnDB_SchedViewModel()) vm->addDefaultColumn(kActivitiesFile, r.id);
        }
    }
    // The critical flag's default is "no".
    if (cFld* critical = DB_Fld(kBarsFile, 44); critical && !critical->Fld_DBDflVal()) {
        auto* dflt = new cDBDflVal;
        dflt->DflVal_Set_Type(cDBDflVal::kStatic, critical->FieldType());
        cStr no;
        cFlagFld::getValueTypeString(2, no);
        dflt->DflVal_Set_Static_Str(&no);
        critical->Fld_Set_DBDflVal(dflt);
    }

    Int version = 0;
    if ((err = stream->RWBf_Get_Int(version))) return err;
    if (version < 1) return Fail(stream, kErr_OldSection);
    if (version > kSectionVersion) return Fail(stream, kErr_NewSection);
    if (version <= 7 && !conversion && !(conversion = StreamSection_BeginConversion(stream)))
        return kErr_OldSection;
    mSectionVersion = version;
    Bool recording = 0;
    Int units = 0;
    if (version <= 7 && (err = StreamSection_Skip(stream, 1))) return err;
    if ((err = stream->RWBf_Get_Bool(recording))) return err;
    if ((err = stream->RWBf_Get_Int(units))) return err;
    if ((err = StreamSection_Skip(stream, version <= 6 ? 4 : version == 7 ? 1 : 0))) return err;
    mRecordOldVals = recording != 0;
    mDurationUnits = units;

    if (!mSumBarFldTbl) mSumBarFldTbl = RetainPointer<cSumBarFldTbl>::Adopt(new cSumBarFldTbl);
    auto* actData = static_cast<cActData*>(stream->RWBf_Get_Obj(new cActData(20)));
    if (!actData) return NestedErr(stream);
    mDfltActData.adopt(actData);
    if ((err = mSumBarFldTbl->SumBarFldTbl_GetFrom_RWBf(stream))) return err;
    if (generation <= 14) {
        // Its lines name bars fields by their old ids.
        for (Long n = 1; n <= mSumBarFldTbl->mNumLines; ++n) {
            UInt line[2] = {0, 0};
            mSumBarFldTbl->Get_LData(n, line);
            if (line[0] < 29) continue;
            line[0] = conversion->newBarFieldID(line[0]);
            mSumBarFldTbl->Put_LDataPtr(n, line);
        }
    }
    cRecData* rsrcData = VPlnDB_Read_RsrcData(stream);
    if (!rsrcData) return NestedErr(stream);
    RetainPointer<cWrkCal> oldRsrcCal;
    if (version <= 7) {
        Long present = 0;
        if ((err = stream->RWBf_Get_DataRef(present))) {
            rsrcData->release();
            return err;
        }
        if (present) {
            cWrkCal* cal = StreamSection_GetOld(stream, new cWrkCal(this));
            if (!cal) {
                rsrcData->release();
                return NestedErr(stream);
            }
            oldRsrcCal.adopt(cal);
        }
    }
    if (mDfltRsrcData)
        rsrcData->release();
    else
        mDfltRsrcData.adopt(rsrcData);
    VPlnDB_VDate_RsrcData_Fld();
    if (version <= 6 && (err = StreamSection_Skip(stream, 4))) return err;
    if ((err = stream->RWBf_Get_Int(mSetting))) return err;

    bool projectIs24Hour = false;
    if (version >= 8) {
        if ((err = mCalendars.Obj_GetFrom_RWBf(stream))) return err;
        VPlnDB_Make_Default_RsrcWrkCal();
    } else {
        mCalendars.init();
        if (oldRsrcCal) {
            oldRsrcCal->setCalendarName(cStr(kCalendarTexts, 14, cStr::kXMLStrings));
            oldRsrcCal->setBaseCalendarId(0);
            cWrkCal* added = oldRsrcCal.get();
            added->retain();
            mCalendars.setDefaultResourceBaseCalendarId(mCalendars.addWorkCalendar(added));
        }
        VPlnDB_Make_Default_RsrcWrkCal();
        auto* old = StreamSection_GetOld(stream, new cWrkCal(this));
        if (!old) return NestedErr(stream);
        auto oldProject = RetainPointer<cWrkCal>::Adopt(old);
        cWrkCal* standard = mCalendars.getWorkCalendar(mCalendars.getStandardCalendarId());
        if (UnitsManager::IsWorkUnitType(mDurationUnits)) {
            // The old project calendar takes the standard calendar's place, id and name.
            for (Int d = 0; d <= 7; ++d) standard->setStandardDay(d, oldProject->getStandardDay(d, false));
            mCalendars.setProjectCalendarId(mCalendars.getStandardCalendarId());
        } else {
            mCalendars.setProjectCalendarId(mCalendars.get24HourCalendarId());
            mHoursPerDay = 24.0;
            mHoursPerWeek = 168.0;
            if (mDurationUnits >= 1 && mDurationUnits <= 11 && (mDurationUnits & 1)) ++mDurationUnits;
            mCalendars.setDefaultLagCalendar(-3);
            standard->setStandardDay(0, oldProject->getStandardDay(0, false));
            projectIs24Hour = true;
        }
        mDaysPerMonth = 22.0;
        if ((err = conversion->buildVersion10Fields(*this))) return Fail(stream, err);
    }
    // A project calendar whose first standard day has no shift gets the working day 8:00-17:00.
    bool calendarChanged = false;
    // Whether the whole schedule was calculated after the conversion.
    bool calculated = false;
    if (mCalendars.hasWorkCalendar(mCalendars.getProjectCalendarId())) {
        cWrkCal* project = mCalendars.getWorkCalendar(mCalendars.getProjectCalendarId());
        rWrkDay first = project->getStandardDay(0, false);
        if (first.getShiftCount() == 0) {
            first.setShift(0, 480, 1020);
            project->setStandardDay(0, first);
            calendarChanged = true;
        }
    }

    if (version <= 6) {
        auto* succ = StreamSection_GetOld(stream, new cBarSuccIndxTbl);
        if (!succ) return NestedErr(stream);
        mOldSuccIndx.adopt(succ);
    }
    cIOT* leaders = VPlnDB_Read_LeaderIndex(stream, err);
    if (!leaders) return err ? err : NestedErr(stream);
    mTxtBlkLeaders.adopt(leaders);
    leaders = VPlnDB_Read_LeaderIndex(stream, err);
    if (!leaders) return err ? err : NestedErr(stream);
    mPictBlkLeaders.adopt(leaders);
    if (version <= 6) {
        auto* from = StreamSection_GetOld(stream, new cLFromIndxTbl);
        if (!from) return NestedErr(stream);
        mOldLFromIndx.adopt(from);
    }

    for (RetainPointer<cVLT>* table : {&mBarStyleOrdTbl, &mBarPointDisTbl}) {
        auto* t = static_cast<cVLT*>(stream->RWBf_Get_Obj(new cVLT(2)));
        if (!t) return NestedErr(stream);
        if (t->mSizeLine != 2) {
            t->release();
            return Fail(stream, RWBf_Err_BadCount);
        }
        t->VLT_Swap_LineData(stream, "u");
        table->adopt(t);
    }
    if (version <= 6 && (err = StreamSection_Skip(stream, 59))) return err;

    Long critPath = 0;
    if ((err = stream->RWBf_Get_DataRef(critPath))) return err;
    mCritPathTbl.reset();
    if (critPath) {
        auto table = RetainPointer<cCritPathTbl>::Adopt(new cCritPathTbl(this));
        if ((err = table->CritPathTbl_GetFrom_RWBf(stream))) return err;
        mCritPathTbl = table;
    }

    auto* ranges = static_cast<cZOVRangeMgr*>(stream->RWBf_Get_Obj(new cZOVRangeMgr));
    if (!ranges) return NestedErr(stream);
    mRangeMgr.adopt(ranges);
    auto* assign = static_cast<cAssignDB*>(stream->RWBf_Get_Obj(new cAssignDB));
    if (!assign) return NestedErr(stream);
    mAssignDB.adopt(assign);
    mAssignDB->setDocument(this);
    if (!mOldValMgr) VPlnDB_Build_OldValMgr();
    VPlnDB_Set_Key_Files_Flds_Rpts();
    // The default names follow the resources of this program, not those of the writer.
    VPlnDB_Init_DefaultFieldNames();

    VPlnDB_Swap_Bars(stream);
    VPlnDB_Swap_Items(stream);
    VPlnDB_Swap_TableFlds(stream);
    LinkTables_Drop_Dangling_Lines(this);
    VPlnDB_Swap_Picts(stream);
    IDocumentViewModel* sched = VPlnDB_SchedViewModel();
    IDocumentViewModel* rsrc = VPlnDB_RsrcViewModel();
    if (stream->HasToSwapBytes()) {
        if (sched) sched->swapDefaultItems(stream);
        if (rsrc) rsrc->swapDefaultItems(stream);
    }
    if (version <= 6 && (err = conversion->convertCustomFields(*this))) return Fail(stream, err);
    if (rsrc) {
        rsrc->refreshLineHeights();
        rsrc->refreshHeadingHeights();
    }

    if ((err = stream->RWBf_Get_Int(mViewType))) return err;
    for (IDocumentViewModel* vm : {sched, rsrc}) {
        if (!vm) continue;
        vm->rebuildColumnTokenTables();
        vm->refreshLineHeights();
    }

    if (!mConsolidation)
        mConsolidation = RetainPointer<ConsolidationManager>::Adopt(new ConsolidationManager);
    mConsolidation->clear();
    if (version <= 6) {
        if (!mPublishLog) mPublishLog = RetainPointer<cPublishLog>::Adopt(new cPublishLog);
        if (!mAutoArchive)
            mAutoArchive = RetainPointer<cAutoArchiveSettings>::Adopt(new cAutoArchiveSettings);
        err = conversion->convertVersion9(*this, *stream);
        mOldSuccIndx.reset();
        mOldLFromIndx.reset();
        if (err) return Fail(stream, err);
    } else {
        if ((err = mConsolidation->Obj_GetFrom_RWBf(stream))) return err;
        if ((err = stream->RWBf_Get_Moment(mProjectStart))) return err;
        if ((err = stream->RWBf_Get_Moment(mProjectFinish))) return err;
        mPublishLog = RetainPointer<cPublishLog>::Adopt(new cPublishLog);
        if ((err = mPublishLog->Obj_GetFrom_RWBf(stream))) return err;
        if (!mAutoArchive)
            mAutoArchive = RetainPointer<cAutoArchiveSettings>::Adopt(new cAutoArchiveSettings);
        if ((err = mAutoArchive->AutoArchiveSettings_ReadPersistentData(stream))) return err;
        if ((err = stream->RWBf_Get_Long(mPrivacyLevel))) return err;
        if ((err = stream->RWBf_Get_Bool(mFillDescriptive))) return err;
        if (version >= 8) {
            if ((err = stream->RWBf_Get_Int(mSourceFormat))) return err;
            if ((err = stream->RWBf_Get_Double(mHoursPerDay))) return err;
            if ((err = stream->RWBf_Get_Double(mHoursPerWeek))) return err;
            if ((err = stream->RWBf_Get_Double(mDaysPerMonth))) return err;
            if ((err = stream->RWBf_Get_Long(mDefaultBarStyleId))) return err;
        }
        // After the work-time settings: the link texts give lags in the document's hours per day,
        // not in those of a bare document.
        if (sched) {
            // Each walk reads every activity's data and level, and every bar's links, bits and
            // row: through the lookups a hold makes once.
            holdBarFields(true);
            sched->renumberRowIDField();
            sched->renumberLineNumField();
            sched->updateParentTreeAndWBS();
            sched->updateLinkColumnCalculations();
            holdBarFields(false);
        }
    }
    if (version <= 7) {
        mConsolidation->convertToVrl10(this);
        if ((err = conversion->convertVersion10(*this))) return Fail(stream, err);
        if (projectIs24Hour && sched) sched->projectCalendarChanged(getProjectWorkCalendar(kThisFileGUID));
        if (sched) {
            sched->calculateSchedule();
            sched->calculateSummaryBars(true);
            sched->calculateCriticalPath();
            sched->calculateColumnSummaries();
            sched->calculateGraphSummaries();
            sched->clearModifiedValuesTable();
            calculated = true;
        }
    }

    // The schedule's own update entries; the formulas' stay as they were stored.
    if (cDBCalcMgr* calc = DB_AppDynCalcMgr()) calc->DBCalcMgr_Build_ModUpadteTbl(0);
    for (IDocumentViewModel* vm : {sched, rsrc})
        if (vm) vm->validateGenericBarStyles();
    if (version == 8) {
        mConsolidation->issue993Fix(this);
        StreamSection_Dedupe_DataCells(this);
    }

    // Hidden bars that are not summary bars.
    Long hidden = 0;
    if (cFld* bitsFld = DB_Fld(kBarsFile, 25)) {
        // The bits field read directly, as VPlnDB_BarBits does it, without looking it up per bar;
        // the lines of a fixed-size field straight from its table.
        auto* fixed = dynamic_cast<cFixedFld*>(bitsFld);
        // A field read without values keeps no table: it reads as an empty one.
        const cVLT noLines(fixed ? fixed->FixedFld_ValSize() : 0);
        const cVLT* table = fixed ? fixed->FixedFld_ValTbl() : nullptr;
        const cVLT* lines = table ? table : fixed ? &noLines : nullptr;
        // Bars beyond the table's lines all read the field's empty value: read once.
        bool haveBeyond = false;
        Int beyond = 0;
        auto counted = [](Int bits) {
            if (bits == NilI) bits = 0;
            return (bits & kBarBit_Hidden) && !(bits & kBarBit_Summary) ? 1 : 0;
        };
        // A run of bars at a time, its stored lines with no test but their own.
        ForEachRecordRun(this, kBarsFile, [&](UInt first, UInt last) {
            if (!lines) {
                for (Long rec = first; rec <= Long(last); ++rec)
                    hidden += counted(Fld_Value_Int(bitsFld->Fld_Get_Value(UInt(rec), false)));
                return;
            }
            Long rec = first;
            if (lines->mSizeLine == 2)
                for (; rec <= Long(last) && rec <= lines->mNumLines; ++rec) {
                    Int bits;
                    std::memcpy(&bits, lines->mLinesHdl + (rec - 1) * 2, 2);
                    hidden += counted(bits);
                }
            for (; rec <= Long(last) && rec <= lines->mNumLines; ++rec)
                hidden += counted(
                    Fld_Value_Int(rValue(lines->mLinesHdl, (rec - 1) * lines->mSizeLine, lines->mSizeLine)));
            if (rec > Long(last)) return;
            if (!haveBeyond) beyond = Fld_Value_Int(bitsFld->Fld_Get_Value(UInt(rec), false));
            haveBeyond = true;
            hidden += counted(beyond) * (Long(last) - rec + 1);
        });
    }
    // Version-8 files may keep bars of sub-projects that are no longer consolidated.
    if (version == 8) {
        std::vector<UInt> strays;
        ForEachRecordUnchanged(this, kBarsFile, [&](UInt rec) {
            std::wstring guid;
            getBarFileGUID(rec, guid);
            if (guid != kThisFileGUID && !mConsolidation->hasFileGUID(guid)) strays.push_back(rec);
        });
        for (UInt bar : strays) deleteBarRecord(bar);
        if (!strays.empty() && sched) {
            sched->calculateSchedule();
            sched->calculateSummaryBars(true);
            sched->calculateCriticalPath();
            sched->calculateColumnSummaries();
            sched->calculateGraphSummaries();
        }
    }
    if (sched) {
        sched->setHiddenBarCount(hidden);
        // A current style that is not chosen or has no data-display lines is the default one.
        const UInt current = sched->getCurrentBarStyleId();
        if (current == 0 || DB_Value_Empty(kBarStylesFile, kBarStylesFile, 17, current))
            sched->setCurrentBarStyleId(UInt(mDefaultBarStyleId));
    }
    if (calendarChanged) {
        calculated = false;
        W_Bug("The project calendar's first standard day had no shift: 8:00-17:00 given");
        if (sched) sched->projectCalendarChanged(getProjectWorkCalendar(kThisFileGUID));
    }
    if (auto* rowIds = dynamic_cast<cBarRowIDFld*>(DB_Fld(kBarsFile, 28)))
        rowIds->CalcFld_Evaluate_All_Records();

    // The summaries were read with the document: only the rows the pass changes are rolled up.
    // A converted document was calculated whole above, and nothing since changes its schedule.
    if (sched && !calculated) {
        sched->calculateSchedule();
        sched->calculateSummaryBars(false);
        sched->calculateCriticalPath();
        sched->calculateColumnSummaries();
        sched->calculateGraphSummaries();
    }
    return 0;
}

namespace {
IDocConversionHost* gDocConversionHost = nullptr;
}

void DocConversionHost_Set(IDocConversionHost* host) { gDocConversionHost = host; }
IDocConversionHost* DocConversionHost_Get() { return gDocConversionHost; }
