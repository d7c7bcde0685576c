// The schedule document: one open project. A record database with seven numbered record files
// (1 bars, 2 text blocks, 3 pictures, 4 activities, 5 bar styles, 6 bar points, 7 resources) and
// two view models (reports 1 and 2), owning the engines, calendars, units, assignments, critical
// paths, leader tables and settings that the schedule needs besides its records. Everything else
// reaches bars, activities and resources through this object, by file number and field id.
//
// The implementation is split by topic: cVPlnDB.cpp (members, building, lifecycle),
// cVPlnDB_Stream.cpp and cVPlnDB_Swap.cpp (the document's stream section), cVPlnDB_Calendars.cpp
// (calendars, units, sub-project files), cVPlnDB_BarStyles.cpp, cVPlnDB_Items.cpp (chart items,
// leaders, link tables) and cVPlnDB_Records.cpp (writes, old values, moments, bar bits, levels).
#pragma once

#include <memory>
#include <string>

#include "core/cTypes.h"
#include "core/date/rMoment.h"
#include "core/obj/RetainPointer.h"
#include "database/db/cDB.h"
#include "engine/IEngineDocument.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/units/UnitsManager.h"

class cActData;
class cAssignDB;
class cAutoArchiveSettings;
class cCritPathTbl;
class cDocProperties;
class cFld;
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
    IDocumentViewModel* VPlnDB_SchedViewModel() const { return VPlnDB_ViewModel(1); }
    IDocumentViewModel* VPlnDB_RsrcViewModel() const { return VPlnDB_ViewModel(2); }
    IDocumentViewModel* VPlnDB_ViewModel(Long report) const;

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
    cWrkCal* getResourceWorkCalendar(Long resource);
    cWrkCal* getDefaultResourceWorkCalendar() const { return mDfltRsrcWrkCal.get(); }
    void getResourceName(Long resource, std::wstring& name);
    Int setResourceName(Long resource, const std::wstring& name);
    void getBarFileGUID(Long bar, std::wstring& guid);

    Long getDurationUnits() override;
    void setDurationUnits(Long unitType) override;
    Long getWorkUnits() override;
    void setWorkUnits(Long unitType) override;
    void getWork(Long bar, Double& work);
    Int setWork(Long bar, Double work);
    UnitsManager& getUnitsManager() { return mUnits; }

    rMoment DB_Moment() override;
    Int DB_WeekStart() override;
    cFld* DB_Alloc_Fld(Int type) override;
    cAppDynCalcMgr* DB_New_AppDynCalcMgr() override;

    bool isMasterFile();
    Long getPawnFilesCount();
    void addPawnFile(const std::wstring& guid, const rPawnFileInfo& info);
    void removePawnFile(const std::wstring& guid);
    void getPawnFileGUID(Long index, std::wstring& guid);
    bool getPawnFileInfo(const std::wstring& guid, rPawnFileInfo& info);
    bool isSummaryActivity(Long activity);

    // ---- Bar styles and bar points (cVPlnDB_BarStyles.cpp) ----
    bool VPlnDB_Get_BarStyle(UInt id, rBarStyle* style, bool withPointData, bool milestone);
    void VPlnDB_Get_COMPONENTPARTDef(UInt id, const rComponentPartFlds& fields, rCOMPONENTPARTDef* part,
                                     bool withPointData);
    UInt VPlnDB_Enter_BarStyle(rBarStyle* style, const Int pointIds[6], UInt id, bool convertFonts);
    void VPlnDB_Enter_COMPONENTPARTDef(UInt id, const rComponentPartFlds& fields,
                                       const rCOMPONENTPARTDef* part, Int startPointId, Int endPointId);
    UInt VPlnDB_Add_BarStyle(rBarStyle* style, const Int pointIds[6], Long position, bool convertFonts);
    void VPlnDB_Delete_BarStyle(UInt id, bool flag);
    UInt VPlnDB_Get_First_BarStyleID();
    UInt VPlnDB_Get_First_MilestoneStyleID();
    bool isMilestoneBarStyle(UInt bar);
    void getBarStyleID(UInt bar, UInt& id);
    UInt getCurrentBarStyleId();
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
    rValue DB_Get_Old_Val(UInt file, UInt field, UInt record) override;
    bool DB_Get_OldVal_Val(UInt file, UInt field, UInt record, rValue* out) override;
    bool isSummaryBar(UInt record) const override;

    cRecData* VPlnDB_RecData(UInt file, UInt field, UInt record);
    cRecData* VPlnDB_Dflt_RecData(UInt file);
    // A new clone, or null.
    cRecData* VPlnDB_Clone_Dflt_RecData(UInt file, UInt field);

    void VPlnDB_Build_OldValMgr();
    void VPlnDB_Activate_OldValMgr(bool on, bool clear);
    void VPlnDB_Clear_OldValMgr_OldVals();
    void VPlnDB_Enter_OldValMgr(IDocumentViewModel* viewModel);
    void VPlnDB_Enter_Old_Record(IDocumentViewModel* viewModel, cLRBf* buffer, Long line, UInt file,
                                 UInt oldId, UInt id);
    cVPlnOldValMgr* VPlnDB_OldValMgr() const { return mOldValMgr.get(); }
    bool VPlnDB_Recording_OldVals() const { return mRecordOldVals; }

    Int setMoment(UInt record, UInt file, UInt dateField, UInt timeField, const rMoment& moment);
    void getMoment(UInt record, UInt file, UInt dateField, UInt timeField, rMoment& moment) const;
    void VPlnDB_Get_Moment(cFld* dateField, cFld* timeField, UInt record, rMoment* moment) const;
    void getScheduledStartMoment(UInt bar, rMoment& m) const;
    void getScheduledFinishMoment(UInt bar, rMoment& m) const;
    void VPlnDB_Get_Bar_Sched_Moms(UInt bar, rMoment* start, rMoment* finish) const;
    void getRevisedStartMoment(UInt bar, rMoment& m) const;
    void getRevisedFinishMoment(UInt bar, rMoment& m) const;
    void VPlnDB_Get_Bar_Revised_Moms(UInt bar, rMoment* start, rMoment* finish) const;
    void getActualStartMoment(UInt bar, rMoment& m) const;
    void getActualFinishMoment(UInt bar, rMoment& m) const;
    void VPlnDB_Get_Bar_Actual_Moms(UInt bar, rMoment* start, rMoment* finish) const;

    Int VPlnDB_BarBits(UInt bar) const;
    bool VPlnDB_Bar_Hidden(UInt bar) const;
    bool isMasterSummaryBar(UInt bar) const;
    bool isBarRevised(UInt bar) const;
    bool isSummaryBarDisplayable(UInt bar) const;
    Int markBarRevised(UInt bar, bool on);
    Int setSummaryBarDisplayable(UInt bar, bool on);
    // Sets or clears one bar bit through DB_Put_Value; nothing is written when it already is so.
    Int VPlnDB_Set_BarBit(UInt bar, Int bit, bool on);
    void getBarActivityID(UInt bar, UInt& activity) const;
    bool VPlnDB_Bar_Meets_Range(UInt bar, Int which, const rMoment& rangeStart, const rMoment& rangeEnd,
                                Int mode, cLRBf* buffer);

    Int VPlnDB_Activity_Level(UInt activity) const;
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

    void VPlnDB_Manually_Update_For_AddDelMod_Assign(UInt bar, UInt resource);
    void VPlnDB_Manually_Update_Aff_BarFld(UInt bar, UInt file, UInt field);
    void VPlnDB_Manually_Update_For_Aff_BarFld(UInt bar, UInt file, UInt field);
    void VPlnDB_Manually_Update_Aff_RsrcFld(UInt resource, UInt file, UInt field);
    void VPlnDB_Manually_Update_For_Aff_RsrcFld(UInt resource, UInt file, UInt field);
    void VPlnDB_Init_QuickView_Moms();

    // ---- Members reached by the other parts of the program ----
    Int VPlnDB_SectionVersion() const { return mSectionVersion; }
    Int VPlnDB_Setting() const { return mSetting; }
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
    SummaryBarEngine* getSummaryBarEngine() const { return mSummaryBarEngine.get(); }
    cAssignDB* getAssignDB() const { return mAssignDB.get(); }
    cCritPathTbl* getCritPathTbl() const { return mCritPathTbl.get(); }
    // Takes a reference of its own; null removes the table.
    void setCritPathTbl(cCritPathTbl* table);
    cZOVRangeMgr* getRangeMgr() const { return mRangeMgr.get(); }
    ConsolidationManager* getConsolidationManager() const { return mConsolidation.get(); }
    cPublishLog* getPublishLog() const { return mPublishLog.get(); }
    cAutoArchiveSettings* getAutoArchiveSettings() const { return mAutoArchive.get(); }
    cDocProperties* getDocProperties() const { return mDocProperties.get(); }
    cSumBarFldTbl* getSumBarFldTbl() const { return mSumBarFldTbl.get(); }
    cActData* VPlnDB_Dflt_ActData() const { return mDfltActData.get(); }
    cRecData* VPlnDB_Dflt_RsrcData() const { return mDfltRsrcData.get(); }

    // Cached handles (VPlnDB_Set_Key_Files_Flds_Rpts).
    cFileObj* VPlnDB_File(UInt file) const { return file >= 1 && file <= 7 ? mFileHdl[file] : nullptr; }
    cFld* VPlnDB_BarFld(UInt field) const;
    const rComponentPartFlds& VPlnDB_CompPartFlds(Int part) const { return mCompPartFlds[part]; }

private:
    friend class cVPlnDBStreamReader;

    void VPlnDB_Clear_Handles();
    // Shared by construction and the stream reader.
    void VPlnDB_Make_Default_RsrcWrkCal();

    Int mSectionVersion = kSectionVersion;

    std::unique_ptr<ScheduleEngine> mScheduleEngine;
    std::unique_ptr<SummaryBarEngine> mSummaryBarEngine;

    ZOV::RetainPointer<cVPlnOldValMgr> mOldValMgr;
    bool mRecordOldVals = false;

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
    rComponentPartFlds mCompPartFlds[3];

    ZOV::RetainPointer<cIOT> mTxtBlkLeaders;
    ZOV::RetainPointer<cIOT> mPictBlkLeaders;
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
// manager holds that reference (without a manager the caller does). Null when the database
// refused the schema.
cVPlnDB* BUILD_VPlnDB(bool peek);
// A new package of a schedule document: 1024-byte blocks, no object, kind 10, codes 'VRLA' and
// 'VRlA', deny-write lock when lock is set.
IFilePkg* BUILD_VPlnDBFilePkg(bool lock);
