// The generic in-memory record database under every document: numbered record files with
// typed fields, numbered reports, the calculation managers, the macro manager and the two
// currency symbols. Values are addressed by (file id, field id, record id); reads may name a
// master file and follow link fields to the value's file; every write goes through the virtual
// DB_Put_Value, so a document class sees every change in one place.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "core/date/rMoment.h"
#include "core/obj/RetainPointer.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/field/rFldDisp.h"

class cFileObj;
class cFld;
class cFldOrdTbl;
class cRpt;
class cVLT;
class cIOT;
class cObjPosSrv;
class IFilePkg;
class cDBCalcMgr;
class cAppDynCalcMgr;
class cDocumentWindow;
class cWrkCal;
class cTE;
class cChoicLst;
class cRWBf;
class cDB;

// Makes the macro manager of a database; the scripting layer installs it.
class IMacroMgrHost {
public:
    virtual ~IMacroMgrHost() = default;
    // A new macro manager for the database, or null.
    virtual cObj* DB_New_MacroMgr(cDB* db) = 0;
};

// Installs the host (not owned); null removes it, after which no database has a macro manager.
void MacroMgrHost_Set(IMacroMgrHost* host);
IMacroMgrHost* MacroMgrHost_Get();

class cDB : public cObj {
public:
    cDB();
    ~cDB() override;

    static constexpr Int kObjectType = 100;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    virtual cWrkCal* getWorkCalendar(Long id);
    virtual cWrkCal* getProjectWorkCalendar(std::wstring sourceGUID);
    virtual rMoment DB_Moment();
    // Duration units of the document (the engine's unit types).
    virtual Long getDurationUnits() = 0;
    virtual void setDurationUnits(Long unitType) = 0;
    virtual Long getWorkUnits() = 0;
    virtual void setWorkUnits(Long unitType) = 0;
    virtual Int DB_WeekStart();
    virtual void DB_Post_Save_Actions(bool addToRecent, cDocumentWindow* window);
    virtual void DB_Flag_Mod(bool modified, cDocumentWindow* window);
    virtual bool DB_Mod();
    virtual rFldDisp DB_Dflt_FldDisp(Int fieldType);
    virtual cDBCalcMgr* DB_New_DBCalcMgr();
    virtual void DB_Build_DBCalcMgr();
    virtual cAppDynCalcMgr* DB_New_AppDynCalcMgr();
    virtual void DB_Build_MacroMgr();
    virtual cObj* DB_New_MacroMgr();
    // A new, initialisable field of the type; null (some with one log line) for the abstract
    // and unknown types.
    virtual cFld* DB_Alloc_Fld(Int type);
    virtual void DB_Clear_All_Values(bool flag);
    // -1 for file 0 or an unknown file; otherwise the file's store result.
    virtual Int DB_Put_Value(UInt file, UInt field, UInt record, const rValue& value);
    // -1 when the field is unknown or the text is not a value of the field.
    virtual Int DB_Put_ValueStr(UInt file, UInt field, UInt record, const rFldDisp* format, const cStr* text);
    virtual rValue DB_Get_Old_Val(UInt file, UInt field, UInt record);
    virtual rValue DB_Get_Old_Value(UInt file, UInt field, UInt record, UInt which);
    virtual bool DB_Get_OldVal_Val(UInt file, UInt field, UInt record, rValue* out);
    // Tells the reports and the calculation manager that a field's definition changed.
    virtual void DB_VDate_For_Mod_Field(UInt file, UInt field, Int fieldType, bool changed, bool removed,
                                        ULong flags);
    virtual void DB_Notify_CalculationFld_Evaluate_All_Records(cFld* field);
    // Deletes the record and handles the records that link to it: each is unlinked, or deleted
    // as well when its link field says so or it held nothing but the link.
    virtual void DB_Delete_Record(UInt file, UInt record, cIOT* touched, cIOT* deleted);
    virtual bool DB_RecordBuffer_Empty(cObj* buffer, bool flag);
    virtual void initializeDBAfterConstruction();

    // Hooks of a document class (the base has none of these rules).
    // The file whose record each record of this file belongs to in a row; 0 for none.
    virtual UInt DB_Row_Parent_File(UInt file) const;
    // Whether this database is the schedule document.
    virtual bool isScheduleDocument() const;
    // Called for each record of a deletion right before it is freed and cleared.
    virtual void DB_Pre_Delete_Record(UInt file, UInt record);
    // Whether the record of the bars file is a summary bar (formulas of summary bars are not
    // computed); the base has no bars.
    virtual bool isSummaryBar(UInt record) const;

    static void initializeNewDB(cDB& db, const cStr* name, IFilePkg* package);
    void DB_Init_Currency();

    // Files and fields.
    cFileObj* DB_Add_New_File(Long position, const cStr* name, bool flag1, bool flag2);
    cFileObj* DB_File(Long fileId) const;
    cFld* DB_Fld(Long fileId, Long fieldId) const;
    bool DB_File_Record_Free(Long fileId, UInt record, Long* position) const;
    cFld* DB_Add_New_Fld(Long fileId, Long fieldId, cFld* field, const cStr* name, bool flag1, bool flag2);
    void DB_Disp_Fld(Long fileId, Long fieldId, bool notify, ULong flags);
    void DB_Replace_Fld(cFld* newField, UInt fileId, UInt fieldId,
                        void (*callback)(cFld* newField, cFld* oldField));
    cFld* DB_Create_Buffer_Fld(cFld* source, UInt fileId, UInt fieldId, Int fieldType);
    bool DB_Find_Field_From_Name(const cStr* name, UInt* fileId, UInt* fieldId) const;
    cChoicLst* DB_Build_ChoicLst(UInt unused, Long fileId, Long fieldId, cTE* editor);
    void DB_Build_Linked_FileOrdTbl(UInt fileId, cVLT* out);
    void DB_Build_Linked_FldOrdTbl(UInt fileId, UInt firstPosition, cVLT* out, Int lineOffset,
                                   bool (*filter)(cDB*, cFld*));
    cFldOrdTbl* DB_Build_FldOrdTbl(cFldOrdTbl* table, Int lineOffset, UInt file, UInt firstPosition,
                                   Long insertLine, Int depth);

    // Values.
    void DB_Get_Value(UInt masterFile, UInt file, UInt field, UInt record, bool emptyAsNone,
                      rValue& out) const;
    Int DB_Get_Int(UInt masterFile, UInt file, UInt field, UInt record) const;
    UInt DB_Get_UInt(UInt masterFile, UInt file, UInt field, UInt record) const;
    Long DB_Get_Long(UInt masterFile, UInt file, UInt field, UInt record) const;
    Double DB_Get_Double(UInt masterFile, UInt file, UInt field, UInt record) const;
    Double DB_Get_Val_As_Dbl(UInt masterFile, UInt file, UInt field, UInt record) const;
    bool DB_Value_Empty(UInt masterFile, UInt file, UInt field, UInt record) const;
    cStr* DB_Cpy_ValueStr(UInt masterFile, UInt file, UInt field, UInt record, const rFldDisp* format,
                          cStr* out) const;
    Int DB_Set_Int(UInt file, UInt field, UInt record, Int value);
    Int DB_Set_Long(UInt file, UInt field, UInt record, Long value);
    Int DB_Set_Double(UInt file, UInt field, UInt record, Double value);
    // -1 (nothing stored) when the field is unknown or the double has no value form in it.
    Int DB_Set_Dbl_As_Val(UInt file, UInt field, UInt record, Double value);
    UInt DB_Get_RecID(UInt file, UInt field, const rValue& value) const;
    bool DB_Record_Empty(UInt file, UInt record, UInt exceptField) const;
    void DB_Clear_Record(UInt file, UInt record);

    // Searches of 16-bit id tables.
    static bool DB_MASS_SEARCH_RecID(const cVLT* ids, Long firstLine, UInt id, UInt* line);
    static bool DB_MSearch_RecID(const cFld* linkField, Long firstLine, UInt id, UInt* line);

    // Link paths: lines of 4 bytes, the file id in the low and the field id in the high 16 bits.
    cVLT* DB_Build_New_Linked_Path(UInt file, UInt field, UInt masterFile) const;
    bool DB_Build_Linked_Path(cVLT* path, cVLT* counters, UInt masterFile) const;
    // Advances the search one step; false once nothing is left to try.
    bool DB_Add_Next_LPath(cVLT* path, cVLT* counters, cVLT* visited) const;
    bool DB_Get_Link_Val_Coord(UInt masterRecord, const cVLT* path, UInt* file, UInt* field,
                               UInt* record) const;
    void DB_Get_Link_Value(rValue& out, UInt masterRecord, const cVLT* path, bool emptyAsNone) const;

    // Record table sets: one sorted 16-bit record-id table per file id.
    static cIOT* DB_Build_LkRecTbl();
    static cVLT* DB_Get_LkRecTbl_RecTbl(UInt file, cIOT* set);
    static bool DB_Add_Linked_Record(UInt file, UInt record, cIOT* set);
    void DB_Build_Linked_Record_Tables(UInt file, UInt record, cIOT* set);

    // Reports.
    cRpt* DB_Add_New_Rpt(cRpt* report, const cStr* name, UInt fileId, Long position);
    UInt DB_Add_Rpt(cRpt* report, Long position);
    cRpt* DB_Rpt(Long id) const;

    // Document file and windows.
    cStr* DB_Get_Name(cStr* out) const;
    cStr* DB_Get_Display_FileName(cStr* out, bool withMarker) const;
    Int DB_Save(bool flag, bool unused);

    UInt DB_ID() const { return mDBID; }
    void DB_Set_ID(UInt id) { mDBID = id; }
    cObjPosSrv* DB_Files() const { return mFiles.get(); }
    // Change the reports only through DB_Add_Rpt and DB_Add_New_Rpt, so that DB_Rpts_Changed is
    // heard.
    cObjPosSrv* DB_Rpts() const { return mRpts.get(); }
    IFilePkg* DB_FilePkg() const { return mFilePkg.get(); }
    // Takes over the caller's reference.
    void DB_Set_FilePkg(IFilePkg* package);
    cDBCalcMgr* DB_CalcMgr() const { return mCalcMgr.get(); }
    cAppDynCalcMgr* DB_AppDynCalcMgr() const { return mAppDynCalcMgr.get(); }
    cObj* DB_MacroMgr() const { return mMacroMgr.get(); }
    const cStr& DB_CurrencySymbol(Int n) const { return mCurrency[n == 1 ? 1 : 0]; }
    void DB_Set_CurrencySymbol(Int n, const cStr* symbol);
    // Grows with every value written, record deleted and modification flagged, so that a view
    // that keeps a drawing of the document can tell that it is out of date.
    ULong DB_Change_Count() const { return mChangeCount; }

protected:
    // Counts a value written by a subclass that puts it into its field itself.
    void DB_Count_Change() { ++mChangeCount; }
    // Heard after every change of the report list: a report added, the list made anew or read.
    virtual void DB_Rpts_Changed() {}

private:
    // Files forget the database, so that link fields released with them unlink nothing.
    void DB_Detach_Files();

    UInt mDBID = 0;
    ULong mChangeCount = 0;
    ZOV::RetainPointer<cObjPosSrv> mFiles;
    ZOV::RetainPointer<cObjPosSrv> mRpts;
    ZOV::RetainPointer<IFilePkg> mFilePkg;
    ZOV::RetainPointer<cDBCalcMgr> mCalcMgr;
    ZOV::RetainPointer<cAppDynCalcMgr> mAppDynCalcMgr;
    ZOV::RetainPointer<cObj> mMacroMgr;
    cStr mCurrency[2];
};

// The record ids of ids (16-bit lines) that hold id, ascending, into out; their count.
Long BUILD_REVERSE_LINK_RecTbl(const cVLT* ids, UInt id, cVLT* out);
// Re-titles every window of the kind that shows db.
void SET_DBUWnd_NAMES(Int windowKind, cDB* db);
