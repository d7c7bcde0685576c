// The schedule document: one open project. A record database with seven numbered record files
// (1 bars, 2 text blocks, 3 pictures, 4 activities, 5 bar styles, 6 bar points, 7 resources) and
// two view models (reports 1 and 2), owning the engines, calendars, units, assignments, critical
// paths, leader tables and settings that the schedule needs besides its records. Everything else
// reaches bars, activities and resources through this object, by file number and field id.
//
// The implementation is split by topic: cVPlnDB.cpp (members, building, lifecycle),
// cVPlnDB_Stream.cpp and cVPlnDB_Swap.cpp (the document's stream section), cVPlnDB_Calendars.cpp
// (calendars, units, sub-project files), cVPlnDB_BarStyles.cpp, cVPlnDB_Items.cpp (chart items,
// leaders, link tables), cVPlnDB_Records.cpp (writes, old values, moments, bar bits, levels) and
// cVPlnDB_Accessors.cpp (the typed accessors of bars, activities, resources, GUIDs and options).
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/cTypes.h"
#include "core/date/rMoment.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cIB.h"
#include "core/table/cVLT.h"
#include "database/db/cDB.h"
#include "database/field/cFixedFld.h"
#include "engine/IEngineDocument.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/units/UnitsManager.h"

class cActData;
class cSchedLRBf;
class cAssignDB;
class cAssignment;
class cAutoArchiveSettings;
class cCritPathTbl;
class cDocProperties;
class cFld;
class cVarFld;
class cFileObj;
class cIOT;
class cLinkStyle;
class cLRBf;
class cPublishLog;
class cRecData;
class cRpt;
class cStr;
class cSumBarFldTbl;
class cVLT;
class cVPlnOldValMgr;
class cWrkCal;
class cZOVRangeMgr;
class ConsolidationManager;
class IDocumentViewModel;
class IFilePkg;
class PredecessorsTable;
class ScheduleEngine;
class SuccessorsTable;
class SummaryBarEngine;
struct rBarDataCell;
struct rBarStyle;
struct rCOMPONENTPARTDef;
struct rLeaderTL;
struct rPictItem;
struct rSchdlItem;
struct rSuccLinkTL;
struct rTxtItem;

// Record files of the document.
enum : UInt {
    kBarsFile = 1,
    kTextBlocksFile = 2,
    kPicturesFile = 3,
    kActivitiesFile = 4,
    kBarStylesFile = 5,
    kBarPointsFile = 6,
    kResourcesFile = 7,
};

// Bar bits (bars field 25).
enum : Int {
    kBarBit_Summary = 4,
    kBarBit_Hidden = 8,
    kBarBit_MasterSummary = 16,
    kBarBit_Revised = 32,
    kBarBit_SummaryDisplayable = 64,
};

// The GUID text that stands for the document's own file.
extern const std::wstring kThisFileGUID;

// The fields of one component part of a bar style: the five bar-style fields of the part, then
// the shape and custom-data fields of the bar points, then two unused slots.
struct rComponentPartFlds {
    cFld* startPointId = nullptr;
    cFld* startAppearance = nullptr;
    cFld* bodyAppearance = nullptr;
    cFld* endAppearance = nullptr;
    cFld* endPointId = nullptr;
    cFld* pointShape = nullptr;
    cFld* pointData = nullptr;
    cFld* unused[2] = {nullptr, nullptr};
};

// A consolidated sub-project file as the document sees it.
struct rPawnFileInfo {
    std::wstring path;
    Long calendarId = 0;
    rMoment start;
    rMoment finish;
};

class cVPlnDB : public cDB, public IEngineDocument {
public:
    static constexpr Int kObjectType = 300;
    static constexpr Int kSectionVersion = 10;
    // Generation (seventh library version of the version record) of the files written now.
    static constexpr Int kGeneration = 16;
    // Read errors of the section: a section or generation older than this reader converts
    // (the conversions of older documents are not built), or newer than it knows.
    static constexpr Int kErr_OldSection = -4610;
    static constexpr Int kErr_NewSection = -4611;
    // A link table with a line naming its own bar or a bar that does not exist.
    static constexpr Int kErr_BadLink = -4612;
    // A resource name holding a delimiter of the Resources column ("," "[" "]").
    static constexpr Int kErr_BadResourceName = -4613;
    // Whether a resource name is free of those delimiters; false after the alert for such a
    // name (collection 677, item 20).
    static bool VPlnDB_Accept_ResourceName(const std::wstring& name);
    // A bar duration longer than 100 years either way (in minutes, in the document's duration
    // unit), which the schedule does not take.
    static constexpr Int kErr_DurationTooLong = -4614;
    // The alert shown for such a duration: collection 677, item 21.
    static void VPlnDB_Alert_DurationTooLong();
    // Whether a bar duration in the document's duration unit is such a duration.
    bool VPlnDB_Is_Duration_Too_Long(Double duration);

    cVPlnDB();
    ~cVPlnDB() override;
    cVPlnDB(const cVPlnDB&) = delete;
    cVPlnDB& operator=(const cVPlnDB&) = delete;

    // ---- Object and lifecycle (cVPlnDB.cpp) ----
    Int ObjectType() const override;
    cObj* NewSameClassObject() const override;
    void initializeDBAfterConstruction() override;
    // Refreshes every cached file, field and report handle; after building and after reading.
    void VPlnDB_Set_Key_Files_Flds_Rpts();

    // ---- Built-in schema of a new document (schema/cVPlnDB_Schema.cpp) ----
    // Each runs once on a new document, in the order of DocumentSchema_Build; a builder whose
    // file is missing adds nothing.
    // Adds files 1 to 6, stopping at the first one the database refuses.
    void VPlnDB_Build_Files();
    void VPlnDB_Build_ActBars();
    void VPlnDB_Build_ActTxtBlks();
    void VPlnDB_Build_ActPicts();
    void VPlnDB_Build_Activities();
    // The fields of the bar-style file (5).
    void VPlnDB_Build_Bars();
    void VPlnDB_Build_BarPoints();
    // Adds file 7 and its fields.
    void VPlnDB_Build_Resources();
    // Points bars field 27 and field 6 of text blocks and pictures at the activities file.
    void VPlnDB_Build_Links();
    // The empty custom fields of bars, activities and resources. Throws VADIZ::cZOVException,
    // having added none of them, when the names of either set are missing.
    void VPlnDB_Build_Custom_Columns();

    // ---- Built-in content (cVPlnDB_BuiltIn.cpp) ----
    // New documents and the re-add commands reach the builders of the installed
    // IBuiltInContentHost; without one these add nothing (and the counts are 0).
    void VPlnDB_Build_App_BarPoints(bool pointListsOnly, bool addNoPointEntry, bool replace);
    // Re-added alone, each style names the newest point of its built-in shape, else none.
    void VPlnDB_Build_App_BarStyles(bool replace);
    // Points and styles in one run: the styles name the points just made. A new document's
    // with replace false; a re-add of both with replace true.
    void VPlnDB_Build_App_BarPoints_And_BarStyles(bool replace);
    void VPlnDB_Build_Ranges(bool addMaster, bool renameExisting, bool onlyMissing, Int* added);
    void VPlnDB_Build_QwikSteps(bool renameExisting, bool onlyMissing, Int* added);
    void VPlnDB_Build_OutLnLvPrpMgr();
    void VPlnDB_Build_AName_ColOLPrpMgr();
    void VPlnDB_Build_SummaryGraphs(bool clear);
    // The schedule and resource view models of a new document; without a content host the
    // schedule view model comes from the view-model host, with its outline levels and graphs.
    void VPlnDB_Build_SchedRpt();
    void VPlnDB_Build_RsrcRpt();
    // The built-in layouts, filters and sorts of each view model, again (the regenerate
    // commands) or after every layout was deleted; *count is set to 0 first.
    void VPlnDB_Build_Layouts_Sched(bool buildColumns, bool prefixOld, bool flag3, Int* count);
    void VPlnDB_Build_Layouts_Rsrc(bool adjustColumns, bool prefixOld, bool flag3, Int* count);
    void VPlnDB_Build_Filters_Sched(bool prefixOld, bool merge, Int* count);
    void VPlnDB_Build_Filters_Rsrc(bool prefixOld, bool merge, Int* count);
    void VPlnDB_Build_Sorts_Sched(bool prefixOld, bool merge, Int* count);
    void VPlnDB_Build_Sorts_Rsrc(bool prefixOld, bool merge, Int* count);
    // Everything a new, empty document has, in this order: the schema, the key files and
    // fields, the date ranges, the schedule and resource view models, the bar points and
    // styles, the QwikSteps; then the first recalculation, and the document ends not modified.
    // Throws VADIZ::cZOVException when the database refused a record file, and lets the
    // builders' exceptions pass.
    void VPlnDB_Build_DB();

    // cDB hooks of a schedule document.
    bool isScheduleDocument() const override { return true; }
    // Bars, text blocks and pictures belong to an activity row (file 4).
    UInt DB_Row_Parent_File(UInt file) const override;
    void DB_Post_Save_Actions(bool addToRecent, cDocumentWindow* window) override;
    void DB_Flag_Mod(bool modified, cDocumentWindow* window) override;
    void DB_Clear_All_Values(bool flag) override;

    // ---- Project start proposal (cVPlnDB_Save.cpp) ----
    // Lowers m to the earliest revised or scheduled bar start under the activity.
    void findProjectStartMoment(UInt activity, rMoment& m);
    // The earliest bar start of the schedule, else today, moved forward to working time.
    void getDefaultProjectStartMoment(rMoment& m);
    // Tick count (1/60 s) of the last save; 0 in a new document.
    ULong getLastSaveTicks() const { return mLastSaveTicks; }
    void setLastSaveTicks(ULong ticks) { mLastSaveTicks = ticks; }

    // The two view models (reports 1 and 2) as the document sees them; null when absent.
    IDocumentViewModel* VPlnDB_SchedViewModel() const { return mViewModels[0]; }
    IDocumentViewModel* VPlnDB_RsrcViewModel() const { return mViewModels[1]; }
    IDocumentViewModel* VPlnDB_ViewModel(Long report) const;
    // The full recalculation of a new document through its schedule view model, in the order
    // of a document that was read.
    void VPlnDB_Recalculate_New();

    // ---- Document properties (cVPlnDB_DocProperties.cpp) ----
    // Recomputes the computed part of the document's properties (before the trailer is written
    // and before the properties dialog copies them); nothing without a properties object. A
    // document with a password gives away nothing but its privacy level.
    void VPlnDB_SyncDocProperties();
    // One computed property by number: its key, value text and display label; false when the
    // number gives nothing.
    bool VPlnDB_GetDocPropertyNameAndValue(Long number, cStr& key, cStr& value, cStr& label);

    // ---- Stream section (cVPlnDB_Stream.cpp, cVPlnDB_Swap.cpp) ----
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    // Byte-order conversion of record contents read from the other byte order.
    void VPlnDB_Swap_Bars(cRWBf* stream);
    void VPlnDB_Swap_BarPoints(cRWBf* stream, cFld* field);
    void VPlnDB_Swap_Items(cRWBf* stream);
    void VPlnDB_Swap_TableFlds(cRWBf* stream);
    void VPlnDB_Swap_Picts(cRWBf* stream);

    // ---- Calendars, units, sub-project files (cVPlnDB_Calendars.cpp) ----
    // IEngineDocument.
    Double getHoursPerDay() const override { return mHoursPerDay; }
    Double getHoursPerWeek() const override { return mHoursPerWeek; }
    Double getDaysPerMonth() const override { return mDaysPerMonth; }
    cWrkCal* getWorkCalendarFromId(Long id) override;
    WorkCalendarDB* getWorkCalendarDB() override { return &mCalendars; }
    bool isWorkCalendarUsedByRecords(Long id) const override;

    void setHoursPerDay(Double v) { mHoursPerDay = v; }
    void setHoursPerWeek(Double v) { mHoursPerWeek = v; }
    void setDaysPerMonth(Double v) { mDaysPerMonth = v; }

    void getProjectWorkCalendarId(const std::wstring& fileGUID, Long& id);
    void setProjectWorkCalendarId(const std::wstring& fileGUID, Long id);
    cWrkCal* getProjectWorkCalendar(std::wstring fileGUID) override;
    Long getWorkCalendarId(Long bar);
    cWrkCal* getWorkCalendar(Long bar) override;
    Long getTaskWorkCalendarId(Long bar, Long& id) override;
    Long getLagWorkCalendarId(Long predecessor, Long successor, Long code) override;
    void getResourceWorkCalendarId(Long resource, Long& id);
    cWrkCal* getResourceWorkCalendar(Long resource) override;
    cWrkCal* getDefaultResourceWorkCalendar() const { return mDfltRsrcWrkCal.get(); }
    void getResourceName(Long resource, std::wstring& name) override;
    Int setResourceName(Long resource, const std::wstring& name);
    void getBarFileGUID(Long bar, std::wstring& guid) override;
    bool hasBarFileGUID(Long bar) override;

    Long getDurationUnits() override;
    void setDurationUnits(Long unitType) override;
    Long getWorkUnits() override;
    void setWorkUnits(Long unitType) override;
    void getWork(Long bar, Double& work) override;
    Int setWork(Long bar, Double work) override;
    UnitsManager& getUnitsManager() { return mUnits; }

    rMoment DB_Moment() override;
    Int DB_WeekStart() override;
    cFld* DB_Alloc_Fld(Int type) override;
    cAppDynCalcMgr* DB_New_AppDynCalcMgr() override;

    bool isMasterFile();
    Long getPawnFilesCount();
    void addPawnFile(const std::wstring& guid, const rPawnFileInfo& info);
    void removePawnFile(const std::wstring& guid);
    // Merges one sub-project, or all of them, into this document, which must be the current one.
    void getPawnFileUpdate(const std::wstring& guid);
    void getPawnFileUpdates();
    void getPawnFileGUID(Long index, std::wstring& guid);
    bool getPawnFileInfo(const std::wstring& guid, rPawnFileInfo& info);
    bool isSummaryActivity(Long activity);

    // ---- Bar styles and bar points (cVPlnDB_BarStyles.cpp) ----
    bool VPlnDB_Get_BarStyle(UInt id, rBarStyle* style, bool withPointData, bool milestone);
    // The header of an existing style (bar-style field 16, kBarStyleHeaderSize bytes, zeros past
    // what it holds) as VPlnDB_Get_BarStyle gives it, without reading the parts and points.
    void VPlnDB_Get_BarStyleHeader(UInt id, Char* header) const;
    void VPlnDB_Get_COMPONENTPARTDef(UInt id, const rComponentPartFlds& fields, rCOMPONENTPARTDef* part,
                                     bool withPointData);
    UInt VPlnDB_Enter_BarStyle(rBarStyle* style, const Int pointIds[6], UInt id, bool convertFonts);
    void VPlnDB_Enter_COMPONENTPARTDef(UInt id, const rComponentPartFlds& fields,
                                       const rCOMPONENTPARTDef* part, Int startPointId, Int endPointId);
    UInt VPlnDB_Add_BarStyle(rBarStyle* style, const Int pointIds[6], Long position, bool convertFonts);
    void VPlnDB_Delete_BarStyle(UInt id, bool flag);
    UInt VPlnDB_Get_First_BarStyleID();
    UInt VPlnDB_Get_First_MilestoneStyleID();
    bool isMilestoneBarStyle(UInt bar) override;
    void getBarStyleID(UInt bar, UInt& id) override;
    UInt getCurrentBarStyleId() override;
    Int getCurrentBarStyleMilestoneType() override;
    // What the assignments ask of the document's resources and fields (cVPlnDB_Assign.cpp).
    void getResourceFixedCost(UInt resource, Double& v) const override;
    void getResourceRateData(UInt resource, Int field, rRsrcRateData& rate) const override;
    void rateDataToText(const rRsrcRateData& rate, Int field, cStr& text) override;
    bool rateDataFromText(const cStr& text, UInt resource, rRsrcRateData& rate) override;
    bool formatNumberAsField(Int file, Int field, Double value, cStr& text) override;
    // Units are the calendar periods of cDateTime::DateTime_Get_Range (1 hour to 6 year).
    void calculateDatesForUnitPosition(UInt bar, Long unit, Long period, rMoment& start,
                                       rMoment& finish) override;
    void setCurrentBarStyleId(UInt id);
    void VPlnDB_VDate_BarStyles_For_Deleted_Col(UInt file, UInt field);
    void VPlnDB_VDate_BarDataDisp(Int mode, UInt id);
    void VPlnDB_VDate_Legends_For_BarDel(UInt id);

    Int VPlnDB_Get_BarPoint(UInt id, cFld* shapeField, cFld* dataField, bool wantData, Int* shape,
                            char** data, Long* offset, Long* size);
    cVLT* VPlnDB_Get_PolyPtTbl(UInt id);
    UInt VPlnDB_Enter_BarPoint(Int shape, const char* data, Long offset, Long size, const cVLT* points,
                               UInt id);
    UInt VPlnDB_Add_BarPoint(Int shape, const char* data, Long offset, Long size, const cVLT* points,
                             Long position);
    void VPlnDB_Delete_BarPoint(UInt id);
    bool VPlnDB_Search_BarPoint(Int shape, const char* data, Long offset, Long size, UInt* id);
    Long VPlnDB_BarPointNum_From_BarPointDisTbl_BarPointID(UInt id);
    UInt VPlnDB_BarPointID_From_BarPointDisTbl_BarPointNum(Long n);

    // Transfer form of a style with its custom points (clipboard and templates).
    Int VPlnDB_Appnd_BarStyle_To_RWBf(UInt id, bool convertFonts, cRWBf* stream);
    Int VPlnDB_Appnd_BarPoint_To_RWBf(UInt pointId, cRWBf* stream);
    // The new style id, or the stream's error (negative).
    Long VPlnDB_Enter_BarStyle_From_RWBf(cRWBf* stream, UInt id, bool convertFonts);
    Long VPlnDB_Enter_BarPoint_From_RWBf(cRWBf* stream, UInt* pointId);

    cVLT* VPlnDB_BarStyleOrdTbl() const { return mBarStyleOrdTbl.get(); }
    // Replaces the order of the styles whole (the old table is released).
    void VPlnDB_Set_BarStyleOrdTbl(cVLT* table) { mBarStyleOrdTbl = table; }
    cVLT* VPlnDB_BarPointDisTbl() const { return mBarPointDisTbl.get(); }

    // ---- Chart items, leaders, link tables (cVPlnDB_Items.cpp) ----
    bool VPlnDB_Get_TxtItem(UInt id, rTxtItem* item);
    bool VPlnDB_Get_PictItem(UInt id, rPictItem* item);
    bool getItemHeader(UInt file, UInt id, rSchdlItem& header);

    cVLT* VPlnDB_TxtBlkLinkTbl(UInt id) const;
    cVLT* VPlnDB_PictBlkLinkTbl(UInt id) const;
    cVLT* VPlnDB_BlkLinkTbl(UInt file, UInt id) const;
    cVLT* VPlnDB_Add_TxtBlkLinkTbl(UInt id);
    cVLT* VPlnDB_Add_PictBlkLinkTbl(UInt id);
    cVLT* VPlnDB_Get_TxtBlkLinkTbl(UInt id) { return VPlnDB_Add_TxtBlkLinkTbl(id); }
    cVLT* VPlnDB_Get_PictBlkLinkTbl(UInt id) { return VPlnDB_Add_PictBlkLinkTbl(id); }
    bool VPlnDB_Get_Item_Leader(UInt file, UInt id, Long n, rLeaderTL* leader);
    void VPlnDB_Add_BlkLeader(UInt file, UInt id, Long displayLine);
    void VPlnDB_Put_BlkLeader(UInt file, UInt id, Long n, const rLeaderTL& leader);
    void VPlnDB_Put_BlkLeader(UInt file, UInt id, Long n, const rMoment& moment, UInt row, Int value,
                              cLinkStyle* style);
    void VPlnDB_Put_BlkLeader(UInt file, UInt id, Long n, UInt targetBar, Int value, Int side,
                              cLinkStyle* style);
    void VPlnDB_Delete_BlkLeader(UInt file, UInt id, Long n);
    void VPlnDB_Delete_BlkLeaders(UInt file, UInt id);
    void VPlnDB_UnLink_Child_BlkLeaders(UInt file, UInt id, Int itemType, UInt target);
    void VPlnDB_VDate_LFromTbl_For_Unlinked_ItemLeader(UInt bar, UInt file, UInt id);
    cIOT* VPlnDB_TxtBlkLeaderIndex() const { return mTxtBlkLeaders.get(); }
    cIOT* VPlnDB_PictBlkLeaderIndex() const { return mPictBlkLeaders.get(); }
    // Grows with every stored value, deleted record and leader change, so that what a view
    // derives from the records knows when to derive it again.
    ULong VPlnDB_Edit_Serial() const { return mEditSerial; }
    // Grows with the edit serial except for values of bars that are neither their activity, bits
    // nor link tables (dates, durations, costs and the like), values of activities other than
    // their record data, text info, items, children and row id (names, notes), and values of bar
    // styles, bar points and resources: what the Gantt view knows of which lines draw into which
    // stays valid across a recalculation and a typed name.
    ULong VPlnDB_Layout_Serial() const { return mLayoutSerial; }
    // The link index tables of a version-9 document (cBarSuccIndxTbl, cLFromIndxTbl), held only
    // while the reader converts it.
    cIOT* VPlnDB_OldSuccIndxTbl() const { return mOldSuccIndx.get(); }
    cIOT* VPlnDB_OldLFromIndxTbl() const { return mOldLFromIndx.get(); }
    // Stream form of one leader index (written after the record files).
    static Int VPlnDB_Apnd_LeaderIndex(cRWBf* stream, cIOT* index);
    // A new index read from the stream, or null with the stream's error in err.
    static cIOT* VPlnDB_Read_LeaderIndex(cRWBf* stream, Int& err);

    void getSuccessorsTable(UInt bar, SuccessorsTable& table);
    void getPredecessorsTable(UInt bar, PredecessorsTable& table);
    Int setSuccessorsTable(UInt bar, const SuccessorsTable& table);
    Int setPredecessorsTable(UInt bar, const PredecessorsTable& table);
    Int clearSuccessorsTable(UInt bar);
    Int clearPredecessorsTable(UInt bar);
    // While set, storing a bar's link table leaves its link text as it is: for a caller that
    // stores many tables and computes every text afterwards. Each call forgets the texts left.
    void VPlnDB_Defer_Link_Texts(bool defer) {
        mLinkTextsDeferred = defer;
        mDeferredLinkTexts.clear();
        mDeferredLinkTextMarks.clear();
    }
    bool VPlnDB_Link_Texts_Deferred() const { return mLinkTextsDeferred; }
    // Brings each link text left since the texts were deferred up to date once, in the order
    // first left, as storing its table does, and forgets them.
    void VPlnDB_Update_Deferred_Link_Texts();
    bool hasSuccessors(UInt bar);
    bool hasPredecessors(UInt bar);
    void VPlnDB_Str_From_SuccTL(cStr* out, const rSuccLinkTL& line, Int column);

    bool VPlnDB_Sched_Has_Links(Int unused);
    bool VPlnDB_Sched_Has_TBlocks(Int kind);
    bool VPlnDB_Sched_Has_Picts(Int kind);
    bool VPlnDB_Sched_Has_Legends(Int kind);
    bool VPlnDB_Sched_Has_OLE(Int kind);
    bool VPlnDB_Sched_Has_Pointers(Int unused);
    bool VPlnDB_Sched_Has_Items();

    // ---- Record services (cVPlnDB_Records.cpp) ----
    Int DB_Put_Value(UInt file, UInt field, UInt record, const rValue& value) override;
    void DB_Delete_Record(UInt file, UInt record, cIOT* touched, cIOT* deleted) override;
    // Each record a deletion takes, linked ones too, gives back the font uses it counted.
    void DB_Pre_Delete_Record(UInt file, UInt record) override;
    rValue DB_Get_Old_Val(UInt file, UInt field, UInt record) override;
    bool DB_Get_OldVal_Val(UInt file, UInt field, UInt record, rValue* out) override;
    bool isSummaryBar(UInt record) const override;

    cRecData* VPlnDB_RecData(UInt file, UInt field, UInt record);
    cRecData* VPlnDB_Dflt_RecData(UInt file);
    // A new clone, or null.
    cRecData* VPlnDB_Clone_Dflt_RecData(UInt file, UInt field);

    void VPlnDB_Build_OldValMgr();
    void VPlnDB_Activate_OldValMgr(bool on, bool clear) override;
    void VPlnDB_Clear_OldValMgr_OldVals();
    void VPlnDB_Enter_OldValMgr(IDocumentViewModel* viewModel);
    void VPlnDB_Enter_Old_Record(IDocumentViewModel* viewModel, cLRBf* buffer, Long line, UInt file,
                                 UInt oldId, UInt id);
    cVPlnOldValMgr* VPlnDB_OldValMgr() const { return mOldValMgr.get(); }
    // What goes with a bar that is being deleted (cVPlnDB_Delete.cpp): its links to and from
    // other bars and its assignments, recorded in the relink and reassignment tables while
    // old values are recorded.
    void VPlnDB_Delete_Bar_Dependants(UInt bar);
    bool VPlnDB_Recording_OldVals() const override { return mRecordOldVals; }

    Int setMoment(UInt record, UInt file, UInt dateField, UInt timeField, const rMoment& moment);
    void getMoment(UInt record, UInt file, UInt dateField, UInt timeField, rMoment& moment) const;
    void VPlnDB_Get_Moment(cFld* dateField, cFld* timeField, UInt record, rMoment* moment) const;
    void getScheduledStartMoment(UInt bar, rMoment& m) const override;
    void getScheduledFinishMoment(UInt bar, rMoment& m) const override;
    void VPlnDB_Get_Bar_Sched_Moms(UInt bar, rMoment* start, rMoment* finish) const;
    void getRevisedStartMoment(UInt bar, rMoment& m) const override;
    void getRevisedFinishMoment(UInt bar, rMoment& m) const override;
    void VPlnDB_Get_Bar_Revised_Moms(UInt bar, rMoment* start, rMoment* finish) const;
    void getActualStartMoment(UInt bar, rMoment& m) const override;
    void getActualFinishMoment(UInt bar, rMoment& m) const override;
    void VPlnDB_Get_Bar_Actual_Moms(UInt bar, rMoment* start, rMoment* finish) const;

    Int VPlnDB_BarBits(UInt bar) const override;
    void holdBarFields(bool on) override;
    void expectNewBars(Long count) override;
    // A bar field, from the held lookups while the bar fields are held.
    const cFld* VPlnDB_Bar_Fld(UInt field) const;
    // An activity field; while the bar fields are held, fields 1 to 4 (data, name, text info,
    // items) come from lookups made once with them.
    const cFld* VPlnDB_Act_Fld(UInt field) const;
    // What DB_Get_Double gives of a bar field, from the held lookups while they are held.
    Double VPlnDB_Bar_Double(UInt field, UInt bar) const;
    // A bar's value as the fixed field's Fld_Get_Value gives it, read from the held lookups;
    // false when the field is not held as a fixed field.
    bool heldBarValue(UInt field, UInt bar, bool emptyAsNone, rValue& value) const {
        if (mBarFieldHolds <= 0 || field >= kHeldBarFields || !mHeldBarFixed[field]) return false;
        FixedLineValue(mHeldBarFixed[field], bar, emptyAsNone, value);
        return true;
    }
    // A bar's or an activity's value as the variable-length field's Fld_Get_Value gives it, read
    // through the held view of its blocks; false when the field is not held as one.
    bool heldVarValue(UInt file, UInt field, UInt record, rValue& value) const;
    // What cFixedFld::Fld_Get_Value gives, without its lookups and virtual call.
    static void FixedLineValue(const cFixedFld* f, UInt bar, bool emptyAsNone, rValue& value) {
        const cVLT* lines = f->FixedFld_ValTbl();
        const Long size = f->FixedFld_ValSize();
        if (lines && bar >= 1 && bar <= lines->mNumLines) {
            const char* bytes = lines->L_Ptr(bar);
            value = emptyAsNone && f->FixedFld_Line_Is_Nil(bytes) ? rValue() : rValue(bytes, 0, size);
        } else {
            value = emptyAsNone ? rValue() : rValue(f->Fld_Nil_Val_Ptr(), 0, size);
        }
    }
    // The nil value of a held field, for a bar past its lines.
    template <class T>
    [[gnu::noinline, gnu::cold]] static T HeldNilValue(const cFixedFld* f, T empty) {
        if (const char* at = f->Fld_Nil_Val_Ptr()) std::memcpy(&empty, at, sizeof empty);
        return empty;
    }
    // A held field's value as the bytes of the bar's line, where the lines mostly hold the bar:
    // a pass reads some twenty of these for every bar. One test places the line (bar 0 wraps
    // past the lines); a table's lines are never null. A bar past the lines has the field's nil
    // value, as Fld_Get_Value reads it.
    template <class T>
    static T HeldCoveredLineValue(const cFixedFld* f, UInt bar, T empty) {
        const cVLT* lines = f->FixedFld_ValTbl();
        if (!lines || uint64_t(Long(bar) - 1) >= uint64_t(lines->mNumLines)) [[unlikely]]
            return HeldNilValue(f, empty);
        std::memcpy(&empty, lines->L_Ptr(Long(bar)), sizeof empty);
        return empty;
    }
    // How a bar field's number is read (getBarNumber): straight from the lines of a fixed
    // double field or the blocks of a computed double field, else through the field.
    struct HeldBarNumber {
        enum Kind : unsigned char { kUnresolved, kAbsent, kFixedDouble, kCalcDouble, kOther };
        Kind kind = kUnresolved;
        cFld* field = nullptr;
    };
    bool VPlnDB_Bar_Hidden(UInt bar) const;
    bool isMasterSummaryBar(UInt bar) const override;
    bool isBarRevised(UInt bar) const override;
    bool isSummaryBarDisplayable(UInt bar) const;
    Int markBarRevised(UInt bar, bool on) override;
    Int setSummaryBarDisplayable(UInt bar, bool on);
    // Sets or clears one bar bit through DB_Put_Value; nothing is written when it already is so.
    Int VPlnDB_Set_BarBit(UInt bar, Int bit, bool on);
    void getBarActivityID(UInt bar, UInt& activity) const override;
    bool VPlnDB_Bar_Meets_Range(UInt bar, Int which, const rMoment& rangeStart, const rMoment& rangeEnd,
                                Int mode, cLRBf* buffer);

    Int VPlnDB_Activity_Level(UInt activity) const override;
    // The activity's data (activities field 1); null when it has none.
    cActData* VPlnDB_ActData(UInt activity) const;
    Int VPlnDB_Activity_MaxLevel() const;
    Long getRowID(UInt activity) const;
    void VPlnDB_Shift_Activity_Level(UInt activity, Int delta);
    Long VPlnDB_Activity_VisItem_ItemNum(UInt activity, Int type, UInt id) const;
    void VPlnDB_Add_Activity_VisItem(UInt activity, Int type, UInt id, Long position);
    void VPlnDB_Del_Activity_VisItem(UInt activity, Int type, UInt id);
    UInt VPlnDB_Activity_VisBar_RecID(UInt activity, Long n) const;
    Long VPlnDB_VisBarNum_ItemNum(UInt activity, Long n) const;
    Long VPlnDB_Activity_VisBar_ItemNum(UInt activity, UInt bar) const;
    void VPlnDB_Get_Next_Item(UInt activity, const cVLT* table, Int type, Long from, UInt* id, Long* at,
                              bool skipSummary) const;
    UInt VPlnDB_Add_Dflt_Record(IDocumentViewModel* viewModel, Long line, bool flag);
    // A new table (released by the caller) of the file's (file, field, field type) lines in field
    // order from the position, into the table when one is given; depth 2 or more expands link fields
    // into their files' fields.
    cFldOrdTbl* VPlnDB_Build_Expanded_FldOrdTbl(cFldOrdTbl* table, Int lineOffset, UInt file,
                                                UInt firstPosition, Int depth);
    bool VPlnDB_Record_Needs_Redrawn(UInt file, UInt record);

    // Field-position tables: lines of (file id, field id), 16 bits each.
    static void Add_User_FldPosTbl_Field(cDB* db, cVLT* table, UInt field, UInt file);
    cVLT* VPlnDB_Build_User_FldPosTbl(bool barsOnly, bool sort);
    cVLT* VPlnDB_Build_Rsrc_FldPosTbl(bool sort);
    void VPlnDB_ConvData_BarField_To_ActField(UInt id);
    void VPlnDB_ConvData_ActField_To_BarField(UInt id);
    Int VPlnDB_Get_SumOpt_From_FldID(UInt field, Long& line);
    void VPlnDB_Add_SumBar_Fld(UInt field, Int option);

    bool VPlnDB_Sched_Has_Bars() const;
    bool VPlnDB_Sched_Has_Activities() const;
    bool VPlnDB_Sched_Has_Resources() const;

    void VPlnDB_Manually_Update_For_AddDelMod_Assign(UInt bar, UInt resource) override;
    // While held, the updates an assignment change asks for wait; the release brings each bar and
    // each resource up to date once, from the values then current (assignments built in steps).
    void VPlnDB_Hold_Assign_Updates() { ++mAssignUpdatesHeld; }
    void VPlnDB_Release_Assign_Updates();
    void VPlnDB_Manually_Update_Aff_BarFld(UInt bar, UInt file, UInt field) override;
    void VPlnDB_Manually_Update_For_Aff_BarFld(UInt bar, UInt file, UInt field) override;
    void VPlnDB_Manually_Update_Aff_RsrcFld(UInt resource, UInt file, UInt field) override;
    void VPlnDB_Manually_Update_For_Aff_RsrcFld(UInt resource, UInt file, UInt field) override;
    void VPlnDB_Init_QuickView_Moms();

    // ---- Field names, categories, editability and descriptions (cVPlnDB_Fields.cpp) ----
    // Default names of the built-in and custom fields from their string collections; after
    // every read.
    void VPlnDB_Init_DefaultFieldNames();
    // 1–12, by fixed ids first and then by field type; 0 for no field or no match.
    Int getFieldCategory(UInt file, UInt field) const;
    // Built-in date functions: 1 today's date, 2 the current time, 3 and 4 the schedule view's
    // current date and time. The value is written into the buffer (4 or 2 bytes).
    static Int VPlnDB_Function_DataType(Int n);
    void VPlnDB_Get_Function_Val(Int n, char* buffer, Long size, rValue* value);
    bool VPlnDB_Fld_IsEditable(cFld* field, bool unused);
    // Why a cell of an activity row (its n-th visible bar for bar fields) may not be edited; 0
    // when it may.
    Int VPlnDB_Fld_Modifiable(UInt file, UInt field, UInt activity, Long n);
    void VPlnDB_Get_FieldTypeStr(UInt file, UInt field, cStr* out);
    void VPlnDB_Field_ToolTip_Str(UInt file, UInt field, cStr* out);
    // The save-time font change (ChangeTInfo_OnSave) applied to the text attributes of every
    // text block and the default text item, and to every bar label (cVPlnDB_SaveFonts.cpp).
    void VPlnDB_Override_All_TxtItem_Tinfo();
    void VPlnDB_Override_All_BarLabels_Tinfo();
    // While the view handles a context click, image cells are left to the bar checks.
    void VPlnDB_Set_HandlingContextClick(bool on) { mHandlingContextClick = on; }
    // ---- Autosave, auto-archive and closing (cVPlnDB_AutoSave.cpp) ----
    // Saves a modified document that has a writable package (asking first when prompt is set,
    // in which case the answer comes later from the sheet); false when the save failed.
    bool VPlnDB_DoAutoSave(bool prompt);
    // Seconds since 1970 of the next interval archive; 0 when the document was never archived.
    int64_t VPlnDB_GetNextAutoArchiveTime();
    // Writes a read-only archive copy of a saved document; false when none was written.
    bool VPlnDB_DoAutoArchive();
    // With save, the answer is the save's result; without, the document is closed.
    bool VPlnDB_OkToFinishClosing(cDocumentWindow* window, bool save);
    void VPlnDB_Post_Close_Actions(cDocumentWindow* window, bool);
    // Closes the document shown in the window (null: its active front window), asking first
    // whether to save its changes when ask is set (cVPlnDB_Close.cpp). True when it finished
    // closing, or finished the save that closing started; false when nothing was closed yet: no
    // window, the pending edit could not be ended, or the question is on screen.
    bool VPlnDB_Close(cDocumentWindow* window, bool ask);

    // ---- Field text for scripting (cVPlnDB_Scripting.cpp) ----
    // Display text of (file, field, record) in the format given; empty for an empty value.
    bool VPln_Auto_Get_Act_Field(UInt field, UInt record, cStr* text, rFldDisp* format);
    bool VPln_Auto_Get_Rsrc_Field(UInt field, UInt record, cStr* text, rFldDisp* format);
    bool VPln_Auto_Get_Bar_Field(UInt field, UInt record, cStr* text, rFldDisp* format);
    // Writes the field from text as a user's edit on the display line would; false when the
    // field or the editor's checks refuse the text (nothing changed) or the view model has no
    // live editor.
    bool VPln_Auto_Put_Act_Field(UInt field, Long line, UInt record, cStr* text);
    bool VPln_Auto_Put_Rsrc_Field(UInt field, Long line, UInt record, cStr* text);
    // The fourth argument is not used.
    bool VPln_Auto_Put_Bar_Field(UInt field, Long line, UInt record, Long, cStr* text);
    bool VPln_Auto_Put_Field(IDocumentViewModel* viewModel, UInt file, UInt field, Long line, UInt record,
                             cStr* text);

    // ---- Typed accessors (cVPlnDB_Accessors.cpp) ----
    // Getters give the nil value of the type for a missing record or an empty value; setters
    // return DB_Put_Value's result. Reads take the stored bytes in place, without copying.
    // IEngineDocument: bars.
    UInt getHighestBarId() const override;
    bool isBarInUse(UInt bar) const override;
    void getBarsInUse(std::vector<unsigned char>& inUse) const override;
    Int setTaskWorkCalendarId(UInt bar, Long id) override;
    Int setBarStyleID(UInt bar, UInt id) override;

    void getEarlyStartMoment(UInt bar, rMoment& m) const override;
    void getEarlyFinishMoment(UInt bar, rMoment& m) const override;
    void getLateStartMoment(UInt bar, rMoment& m) const override;
    void getLateFinishMoment(UInt bar, rMoment& m) const override;
    void getConstraintMoment(UInt bar, rMoment& m) const override;
    Int setScheduledStartMoment(UInt bar, const rMoment& m) override;
    Int setScheduledFinishMoment(UInt bar, const rMoment& m) override;
    Int setRevisedStartMoment(UInt bar, const rMoment& m) override;
    Int setRevisedFinishMoment(UInt bar, const rMoment& m) override;
    Int setActualStartMoment(UInt bar, const rMoment& m) override;
    Int setActualFinishMoment(UInt bar, const rMoment& m) override;
    Int setEarlyStartMoment(UInt bar, const rMoment& m) override;
    Int setEarlyFinishMoment(UInt bar, const rMoment& m) override;
    Int setLateStartMoment(UInt bar, const rMoment& m) override;
    Int setLateFinishMoment(UInt bar, const rMoment& m) override;
    Int setConstraintMoment(UInt bar, const rMoment& m) override;

    void getScheduledDuration(UInt bar, Double& v) const override;
    void getRevisedDuration(UInt bar, Double& v) const override;
    void getActualDuration(UInt bar, Double& v) const override;
    void getPercentComplete(UInt bar, Double& v) const override;
    void getPriority(UInt bar, Double& v) const override;
    void getStartFloat(UInt bar, Double& v) const override;
    void getFinishFloat(UInt bar, Double& v) const override;
    void getFreeFloat(UInt bar, Double& v) const override;
    void getTotalFloat(UInt bar, Double& v) const override;
    Int setScheduledDuration(UInt bar, Double v) override;
    Int setRevisedDuration(UInt bar, Double v) override;
    Int setActualDuration(UInt bar, Double v) override;
    Int setPercentComplete(UInt bar, Double v) override;
    Int setStartFloat(UInt bar, Double v) override;
    Int setFinishFloat(UInt bar, Double v) override;
    Int setFreeFloat(UInt bar, Double v) override;
    Int setTotalFloat(UInt bar, Double v) override;

    UInt getConstraintType(UInt bar) const override;
    Int setConstraintType(UInt bar, UInt type) override;
    void getIsCritical(UInt bar, bool& v) const override;
    // Each field keeps its values apart: a write touches no other field.
    bool isBarFieldWriteIndependent() const override { return true; }
    void getBarPassValues(UInt bar, rBarPassValues& v) const override;
    void setBarMoments(UInt bar, const rBarMomentWrite* writes, Long count) override;
    void getBarTaskValues(UInt bar, rBarTaskValues& v) override;
    // getBarTaskValues but the milestone from the held fields' lines; false when they are not
    // held as expected.
    bool heldBarTaskValues(UInt bar, rBarTaskValues& v) const;
    // getBarPassValues from the held fields' lines; false when they are not held as expected.
    bool heldBarPassValues(UInt bar, rBarPassValues& v) const;
    Int setIsCritical(UInt bar, bool v) override;
    bool isEffortDriven(UInt bar) const override;
    Int setEffortDriven(UInt bar, bool v) override;
    bool isFixedDuration(UInt bar) const override;
    Int setFixedDuration(UInt bar, bool v) override;
    bool isIgnoreResourceCalendars(UInt bar) const override;
    Int setIgnoreResourceCalendars(UInt bar, bool v) override;

    // IEngineDocument: links, read in place.
    const rSuccLinkTL* getSuccessorLines(UInt bar, Long& count) const override;
    const rPredLinkTL* getPredecessorLines(UInt bar, Long& count) const override;
    void setSuccessorLinkDuration(UInt bar, Long line, Long minutes) override;

    // IEngineDocument: project moments by source file, rows, resources.
    void getProjectStartMoment(const std::wstring& fileGUID, rMoment& m) override;
    void getProjectFinishMoment(const std::wstring& fileGUID, rMoment& m) override;
    void setProjectStartMoment(const std::wstring& fileGUID, const rMoment& m) override;
    void setProjectFinishMoment(const std::wstring& fileGUID, const rMoment& m) override;
    bool isSeperateProjects() const override;
    void setSeperateProjects(bool on);
    Long getLastRowID() const override;
    UInt getRowActivityID(Long row) const override;
    const rRowItemTL* getActivityItemLines(UInt activity, Long& count) const override;
    UInt getHighestResourceId() const override;
    bool isResourceInUse(UInt resource) const override;

    // IEngineDocument: assignments and what a pass reports.
    bool isRecordingReassignments() const override { return mRecordReassignments; }
    void setRecordingReassignments(bool on) { mRecordReassignments = on; }
    void recordRemovedAssignment(cAssignment* assignment, Long barPosition, Long resourcePosition) override;
    void clearModifiedValuesTable() override;
    void reportModifiedValue(UInt field, UInt bar) override;
    void reportModifiedValues(UInt bar, const Int* fields, Long count) override;
    bool isModifiedValueReportASet() const override;
    void reportModifiedValueBits(UInt field, const uint64_t* bars, Long words) override;
    void updateCalculationsForModifiedFields(UInt bar, const Int* fields, Long count) override;
    uint64_t getBarFieldsUpdatingCalculations() const override;

    // Bars, activities, resources and item GUIDs.
    void getResourcesAssigned(UInt bar, cStr& text);
    void getBarGUID(UInt bar, cStr& guid);
    void getActivityName(UInt activity, cStr& name);
    void getNotes(UInt activity, cStr& notes);
    Int setNotes(UInt activity, const cStr& notes);
    void getActivityGUID(UInt activity, cStr& guid);
    void getActivityFileGUID(UInt activity, std::wstring& guid);
    Int setResourceWorkCalendarId(Long resource, Long calendarId, Long baseCalendarId);
    void getResourceFileGUID(UInt resource, std::wstring& guid);
    void getTextBlockGUID(UInt item, cStr& guid);
    void getTextBlockFileGUID(UInt item, std::wstring& guid);
    void getPictureGUID(UInt item, cStr& guid);
    void getPictureFileGUID(UInt item, std::wstring& guid);
    void getBarStyleGUID(UInt style, cStr& guid);
    Int setBarStyleGUID(UInt style, const cStr& guid);
    void getBarStyleFileGUID(UInt style, std::wstring& guid);
    Int setBarStyleFileGUID(UInt style, const std::wstring& guid);
    void getBarStylePointGUID(UInt point, cStr& guid);
    Int setBarStylePointGUID(UInt point, const cStr& guid);
    void getBarStylePointFileGUID(UInt point, std::wstring& guid);
    Int setBarStylePointFileGUID(UInt point, const std::wstring& guid);

    // Document-wide options: the static text defaults of bars fields 60, 61 and 64, which new
    // bars take. Existing bars keep their own flag.
    bool isEffortDriven() const;
    void setEffortDriven(bool on);
    bool isFixedDuration() const;
    void setFixedDuration(bool on);
    bool isIgnoreResourceCalendars() const;
    void setIgnoreResourceCalendars(bool on);

    // ---- Members reached by the other parts of the program ----
    Int VPlnDB_SectionVersion() const { return mSectionVersion; }
    Int VPlnDB_Setting() const { return mSetting; }
    // The stored 16-bit setting is the percent-complete roll-up of summary bars: 1 weighted by
    // duration, 0 a plain average.
    Int getPercentCompleteRollUp() const override { return mSetting; }
    void setPercentCompleteRollUp(Int rollUp) { mSetting = rollUp; }
    Int getViewType() const { return mViewType; }
    void setViewType(Int type) { mViewType = type; }
    Long getPrivacyLevel() const { return mPrivacyLevel; }
    void setPrivacyLevel(Long level) { mPrivacyLevel = level; }
    bool getFillDescriptiveProperties() const { return mFillDescriptive; }
    void setFillDescriptiveProperties(bool on) { mFillDescriptive = on; }
    Int getSourceFormat() const { return mSourceFormat; }
    void setSourceFormat(Int code) { mSourceFormat = code; }
    Long getDefaultBarStyleId() const { return mDefaultBarStyleId; }
    void setDefaultBarStyleId(Long id) { mDefaultBarStyleId = id; }
    const rMoment& getProjectStart() const { return mProjectStart; }
    const rMoment& getProjectFinish() const { return mProjectFinish; }
    void setProjectStart(const rMoment& m) { mProjectStart = m; }
    void setProjectFinish(const rMoment& m) { mProjectFinish = m; }

    ScheduleEngine* getScheduleEngine() const { return mScheduleEngine.get(); }
    SummaryBarEngine* getSummaryBarEngine() const override { return mSummaryBarEngine.get(); }

    // ---- Summary bars (cVPlnDB_Summary.cpp) ----
    Long getActivityRowID(UInt activity) const override { return getRowID(activity); }
    bool hasScheduleViewModel() const override { return VPlnDB_SchedViewModel() != nullptr; }
    bool isShowSummaryBars() const override;
    void getActivitySummaryOptions(UInt activity, rSummaryOptions& options) const override;
    Int getActivityLevelAndPerStyle(UInt activity, bool& perStyle) const override;
    Int getActivityLevelAndSummaryOptions(UInt activity, rSummaryOptions& options) const override;
    void getScheduleColumnBarFields(std::vector<UInt>& fields) const override;
    Int getFieldSummaryType(UInt field) override;
    void getBarNumber(UInt bar, UInt field, Double& v) const override;
    Int setBarNumber(UInt bar, UInt field, Double v) override;
    Int setBarShortValue(UInt bar, UInt field, Int v) override;
    Int getBarShortValue(UInt bar, UInt field) const override;
    void zeroBarShortValues(UInt bar, const UInt* fields, Long count) override;
    void getBarMoment(UInt bar, UInt dateField, UInt timeField, rMoment& m) const override;
    // Reads each value as getBarNumber and getBarMoment do, the fields looked up once.
    std::unique_ptr<IBarValueReader>
    newBarValueReader(const std::vector<UInt>& numberFields,
                      const std::vector<std::pair<UInt, UInt>>& momentFields) override;
    ULong widerBarWrites() const { return mWiderBarWrites; }
    Int setBarMoment(UInt bar, UInt dateField, UInt timeField, const rMoment& m) override;
    // With the other bar-bit accessors (cVPlnDB_Records.cpp).
    Int setBarBits(UInt bar, Int bits) override;
    UInt createSummaryBar(UInt activity, UInt style, bool master) override;
    // The summary bar made through the schedule row buffer, as any new bar is entered;
    // createSummaryBar writes the same record straight where it can.
    UInt createSummaryBarThroughRow(UInt activity, UInt style, bool master);
    Int deleteBarRecord(UInt bar) override;
    void hideBar(UInt bar, bool hide) override;
    void updateBarCalculationValue(UInt bar, UInt field) override;
    void updateBarCalculationValues(UInt bar, const UInt* fields, Long count) override;
    cAssignDB* getAssignDB() const override { return mAssignDB.get(); }
    cCritPathTbl* getCritPathTbl() const { return mCritPathTbl.get(); }
    // Takes a reference of its own; null removes the table.
    void setCritPathTbl(cCritPathTbl* table);
    cZOVRangeMgr* getRangeMgr() const { return mRangeMgr.get(); }
    // Takes a reference of its own; null removes the manager.
    void setRangeMgr(cZOVRangeMgr* manager);
    ConsolidationManager* getConsolidationManager() const { return mConsolidation.get(); }
    cPublishLog* getPublishLog() const { return mPublishLog.get(); }
    cAutoArchiveSettings* getAutoArchiveSettings() const { return mAutoArchive.get(); }
    cDocProperties* getDocProperties() const { return mDocProperties.get(); }
    cSumBarFldTbl* getSumBarFldTbl() const { return mSumBarFldTbl.get(); }
    cActData* VPlnDB_Dflt_ActData() const { return mDfltActData.get(); }
    cRecData* VPlnDB_Dflt_RsrcData() const { return mDfltRsrcData.get(); }
    // Takes a reference of its own (a new document's, copied from the default document).
    void VPlnDB_Set_Dflt_RsrcData(cRecData* data);
    // A new resource row: the resource view's when it is installed, else plain row data of
    // height 106 (count 1).
    static cRecData* VPlnDB_New_RsrcData();
    // Reads a stored resource row by its tag; row data stored bare by an earlier build becomes
    // a resource row with the same settings. Null on failure (the stream keeps the error).
    static cRecData* VPlnDB_Read_RsrcData(cRWBf* stream);
    // Makes field 9 of the resources file a field of resource rows when it is not one (an
    // earlier build kept it as a plain variable-length field): every resource gets a copy of
    // the default row.
    void VPlnDB_VDate_RsrcData_Fld();

    // Cached handles (VPlnDB_Set_Key_Files_Flds_Rpts).
    cFileObj* VPlnDB_File(UInt file) const { return file >= 1 && file <= 7 ? mFileHdl[file] : nullptr; }
    cFld* VPlnDB_BarFld(UInt field) const;
    const rComponentPartFlds& VPlnDB_CompPartFlds(Int part) const { return mCompPartFlds[part]; }

protected:
    // Keeps the view models of reports 1 and 2, cast once here rather than on every value a
    // pass reports.
    void DB_Rpts_Changed() override;

private:
    friend class cVPlnDBStreamReader;

    void VPlnDB_Clear_Handles();
    // Shared by construction and the stream reader.
    void VPlnDB_Make_Default_RsrcWrkCal();
    // The record's value as whole lines of lineSize bytes, in place (count 0 and null when none).
    const char* VPlnDB_Lines_InPlace(UInt file, UInt field, UInt record, Long lineSize, Long& count) const;
    // The same, of the record's value v of the field.
    const char* VPlnDB_Lines_InPlace_Of(const rValue& v, UInt field, UInt record, Long lineSize,
                                        Long& count) const;

    Int mSectionVersion = kSectionVersion;
    bool mHandlingContextClick = false;

    std::unique_ptr<ScheduleEngine> mScheduleEngine;
    std::unique_ptr<SummaryBarEngine> mSummaryBarEngine;

    ZOV::RetainPointer<cVPlnOldValMgr> mOldValMgr;
    bool mRecordOldVals = false;
    bool mRecordReassignments = false;
    bool mLinkTextsDeferred = false;
    // The (bar, text field) of each text left while deferred, and by bar which of its two were.
    std::vector<std::pair<UInt, UInt>> mDeferredLinkTexts;
    std::vector<unsigned char> mDeferredLinkTextMarks;
    // Stores the bar's link table in field and brings its text up to date (or leaves it, deferred).
    Int storeLinkTable(UInt field, UInt textField, UInt bar, const cVLT* table);
    Int mAssignUpdatesHeld = 0;
    std::vector<std::pair<UInt, UInt>> mHeldAssignUpdates;

    // Cached handles; index 0 unused.
    cFileObj* mFileHdl[8] = {};
    cFld* mBarFlds[59] = {};
    cFld* mTxtBlkFlds[4] = {};
    cFld* mPictFlds[4] = {};
    cFld* mActFlds[6] = {};
    cFld* mRsrcFlds[12] = {};
    cFld* mBarStyleHdrFld = nullptr;
    cFld* mBarStyleDataDispFld = nullptr;
    cRpt* mSchedRpt = nullptr;
    cRpt* mRsrcRpt = nullptr;
    // Reports 1 and 2 as view models (DB_Rpts_Changed); null where the report is none.
    IDocumentViewModel* mViewModels[2] = {};
    rComponentPartFlds mCompPartFlds[3];

    ZOV::RetainPointer<cIOT> mTxtBlkLeaders;
    ZOV::RetainPointer<cIOT> mPictBlkLeaders;
    ULong mEditSerial = 0;
    ULong mLayoutSerial = 0;
    // The edit serial at which a full bar file last refused a summary bar: logged once per edit.
    ULong mFullBarFileSerial = ~ULong(0);
    // Grows whenever a summary accessor may write bars other than the one it is given (a row
    // entered, formulas brought up to date, the view told of a hidden bar): a reader that
    // gathered bars ahead gathers them again.
    ULong mWiderBarWrites = 0;
    ZOV::RetainPointer<cIOT> mOldSuccIndx;
    ZOV::RetainPointer<cIOT> mOldLFromIndx;
    ZOV::RetainPointer<cVLT> mBarStyleOrdTbl;
    ZOV::RetainPointer<cVLT> mBarPointDisTbl;
    ZOV::RetainPointer<cActData> mDfltActData;
    ZOV::RetainPointer<cRecData> mDfltRsrcData;
    ZOV::RetainPointer<cWrkCal> mDfltRsrcWrkCal;
    ZOV::RetainPointer<cSumBarFldTbl> mSumBarFldTbl;
    Int mSetting = 0;
    ZOV::RetainPointer<cCritPathTbl> mCritPathTbl;
    ZOV::RetainPointer<cZOVRangeMgr> mRangeMgr;
    ZOV::RetainPointer<cAssignDB> mAssignDB;
    Int mViewType = 0;
    ZOV::RetainPointer<ConsolidationManager> mConsolidation;
    ZOV::RetainPointer<cPublishLog> mPublishLog;
    ZOV::RetainPointer<cAutoArchiveSettings> mAutoArchive;
    Long mPrivacyLevel = 0;
    bool mFillDescriptive = true;
    Int mSourceFormat = 0;
    UnitsManager mUnits;
    Long mDefaultBarStyleId = 1;
    Double mHoursPerDay = 8.0;
    Double mHoursPerWeek = 40.0;
    Double mDaysPerMonth = 22.0;
    ZOV::RetainPointer<cDocProperties> mDocProperties;
    Long mDurationUnits = 0;
    // Work units of a document without a resource view model.
    Long mWorkUnits = UnitsManager::kWorkHours;
    WorkCalendarDB mCalendars;
    rMoment mProjectStart;
    rMoment mProjectFinish;
    // Copies of stored lines that do not lie on a 2-byte boundary (a damaged file), by field and
    // record, so that the in-place readers still hand out aligned lines.
    mutable std::map<std::pair<UInt, UInt>, std::vector<char>> mUnalignedLines;
    // The bar fields 1 … kHeldBarFields - 1 while held, each also as a fixed field (null if not).
    static constexpr UInt kHeldBarFields = 65;
    Int mBarFieldHolds = 0;
    // Names the present hold of the bar fields: no two holds, of any document, have the same.
    uint64_t mBarFieldHoldSerial = 0;
    cFld* mHeldBarFld[kHeldBarFields] = {};
    // Whether the held fields are the fixed ones heldBarPassValues reads (1 yes, 3 yes and its
    // numbers plain number or duration fields, 2 no, 0 not yet looked at in this hold).
    mutable Int mHeldPassFields = 0;
    // The same for heldBarTaskValues.
    mutable Int mHeldTaskFields = 0;
    // The date fields whose moments setBarMoments writes over the lines of the plain held day
    // and minute fields (bit by date field), and whether they were looked at in this hold.
    uint64_t mHeldMomentFields = 0;
    bool mHeldMomentFieldsKnown = false;
    const cFixedFld* mHeldBarFixed[kHeldBarFields] = {};
    // A held variable-length field and a view of its blocks, taken again whenever its store
    // changes (its stamp) or is replaced: a summary update reads the same few of every bar and
    // activity between its writes. No class overrides cVarFld::Fld_Get_Value.
    struct HeldVarView {
        const cVarFld* field = nullptr;
        const cIB* store = nullptr;
        uint64_t stamp = 0;
        cIB::View view{nullptr, 0, nullptr};
    };
    static void HeldVarViewValue(HeldVarView& held, UInt record, rValue& value);
    mutable HeldVarView mHeldBarVar[kHeldBarFields];
    // The held fields of the plain fixed classes (dates, times, numbers), whose value writes
    // FixedFld_Put_Over_Line may make; null for the others.
    cFixedFld* mHeldBarPlain[kHeldBarFields] = {};
    // How the Nil value of each plain held field is told (its class's FixedFld_Is_Nil): by the
    // bytes of the field's Nil value, or as a Nil number.
    struct HeldNil {
        uint64_t bytes = 0;
        bool number = false;
    };
    HeldNil mHeldBarNil[kHeldBarFields] = {};
    // What DB_Put_Value does with a value of size bytes that is not the field's Nil value,
    // written over a bar's line of a plain held field; false, with nothing written, where
    // DB_Put_Value is to make the write.
    bool putHeldBarLine(UInt field, UInt bar, const void* bytes, Int size);
    // putHeldBarLine of a moment's day (4 bytes) and then its minute (2 bytes), neither Nil: 2
    // both written, 1 the day only (the minute is DB_Put_Value's), 0 neither (both are).
    Int putHeldBarMoment(UInt dateField, UInt timeField, UInt bar, Long day, Int minute);
    Int setBarDouble(UInt field, UInt bar, Double v);
    // The row buffer that makes the summary bars while the bar fields are held.
    ZOV::RetainPointer<cSchedLRBf> mSummaryRow;
    bool mSummaryRowBusy = false;
    // The row that the assignments' updates of one field of a resource load one resource after
    // another into while the bar fields are held, with the view model it was made by.
    // keptUpdateRow gives it for the view model (made at the first call) and its busy mark, or
    // false where the call makes a row of its own.
    ZOV::RetainPointer<cLRBf> mKeptUpdateRow;
    IDocumentViewModel* mKeptUpdateRowModel = nullptr;
    bool mKeptUpdateRowBusy = false;
    bool keptUpdateRow(IDocumentViewModel* vm, ZOV::RetainPointer<cLRBf>*& row, bool*& busy);
    // A resource's field marked modified in the kept row: its calculated value recomputed, or with
    // following what follows from the modified value.
    void updateResourceField(UInt resource, UInt file, UInt field, bool following);
    // createSummaryBar's record written without the row; false where the row must make it.
    bool createSummaryBarDirect(UInt activity, UInt style, bool master, UInt& bar);
    // While the bar fields are held: the bars an update said it may make, until its first new
    // bar makes room for them in the stores that hold a place for every bar; and those stores,
    // which give back what was not used when the hold ends.
    Long mExpectedNewBars = 0;
    std::vector<ZOV::RetainPointer<cIB>> mRoomMadeStores;
    void makeRoomForNewBars(UInt record);
    // The document's fixed-duration default as a new bar's flag (1 yes, 2 no), read once while
    // the bar fields are held (0 not yet read): no default changes during a summary update.
    Int mHeldFixedDurationFlag = 0;
    // isMilestoneBarStyle's style kinds by style id while the bar fields are held, each read at
    // its first question. Any write to the bar-style file or removal of a record forgets them.
    static constexpr int32_t kStyleKindUnread = INT32_MIN;
    std::vector<int32_t> mHeldStyleKinds;
    static constexpr UInt kHeldActFields = 5;
    const cFld* mHeldActFld[kHeldActFields] = {};
    // The activities' row numbers, as a plain long field: a pass asks for the row of every bar
    // it changed.
    const cFixedFld* mHeldActRowID = nullptr;
    // The activities' data field while held, where its class reads its values as its lines hold them.
    const cFixedFld* mHeldActRecData = nullptr;
    mutable HeldVarView mHeldActVar[kHeldActFields];
    // getBarNumber's field lookups while the bar fields are held, each made at the field's first
    // read: a summary update reads the same few fields of every bar.
    const HeldBarNumber* heldBarNumber(UInt field) const;
    mutable std::vector<HeldBarNumber> mHeldBarNumbers;
    // The bar fields 1 … 63 that have a line in the update table of either calculation manager,
    // found once in a hold for the two tables as they were (no formula changes while the bar
    // fields are held; a table replaced or grown is read again).
    struct HeldUpdateFields {
        const cVLT* tables[2] = {};
        Long lines[2] = {-1, -1};
        uint64_t fields = 0;
        bool known = false;
    };
    // Takes the formula managers' update tables as they are now into tables and lines; true where
    // they are the ones (and as long as) they held before.
    bool takeUpdateTables(const cVLT* (&tables)[2], Long (&lines)[2]) const;
    uint64_t heldUpdateFields() const;
    mutable HeldUpdateFields mHeldUpdateFields;
    // Whether the schedule view model computes the fields of updateBarCalculationValues each in
    // turn, asked once in a hold for the fields of its first call and the update tables as they
    // were (no formula changes while the bar fields are held; a table replaced or grown is asked
    // again): the summary update asks it for the same two fields of every summary bar.
    struct HeldCalculationPlan {
        static constexpr Long kMaxFields = 4;
        const IDocumentViewModel* model = nullptr;
        UInt fields[kMaxFields] = {};
        Long count = 0;
        const cVLT* tables[2] = {};
        Long lines[2] = {-1, -1};
        bool standAlone = false;
        // The bar fields numbered fields[i], looked up with the plan.
        cFld* found[kMaxFields] = {};
    };
    HeldCalculationPlan mHeldCalculationPlan;

    ULong mLastSaveTicks = 0;
};

// Creates the process-wide scratch tables of this subsystem once, at start-up.
void INIT_DBAccess();
// The bar-id scratch table of the schedule view (18-byte lines); made by INIT_DBAccess.
cVLT* wABarIDTbl();
void CLEAR_wABarIDTbl();
// The name of the next new document: collection 677 item 1, then from the second document on a
// blank and the running number. With peek the counter is put back afterwards.
void GET_NEXT_DBName(cStr* name, bool peek);
// Builds a new, empty document (count 1), added to the database manager and made current; the
// manager holds that reference (without a manager the caller does). Null when the manager
// refused the document. When the build throws, the half-built document is closed and released
// (it does not stay current), the failure is written to the debug log and the exception passes
// on.
cVPlnDB* BUILD_VPlnDB(bool peek);
// A new package of a schedule document: 1024-byte blocks, no object, kind 10, codes 'VRLA' and
// 'VRlA', deny-write lock when lock is set.
IFilePkg* BUILD_VPlnDBFilePkg(bool lock);
// The label text of a bar of a schedule document: the value of the field that the cell shows,
// read for the bar through the bars file and shown in the cell's display format. source points
// at the drawing bar's rBarTextSource; text is emptied when there is nothing to show.
void GET_VPlnDB_DATACELL_STR(char* source, rBarDataCell* cell, cStr* text);
