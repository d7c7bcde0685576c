// The row edit buffer: edits a row of a view as a unit. A row spans the master file and the
// files reached through its link fields, with one record buffer per file; every edit of every
// view reaches the database through it. Values are set in the buffers; entering recomputes the
// row's formula and calculated columns, writes every modified record (linked records first,
// creating new ones and setting the links to them) and tells the report that shows the row.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/cTypes.h"
#include "core/date/rMoment.h"
#include "core/obj/RetainPointer.h"
#include "core/obj/cObj.h"
#include "database/db/rValue.h"
#include "database/formula/IFormulaRow.h"

class cDB;
class cDBCalcMgr;
class cFld;
class cIOT;
class cRBf;
class cRpt;
class cRWBf;
class cStr;
class cVLT;
struct rFldDisp;

class cLRBf : public cObj, public IFormulaRow {
public:
    cLRBf(cDB* db, UInt masterFile);
    // The registry's maker, without a database: whoever reads one sets it.
    static cObj* NewUnreadObject() { return new cLRBf(nullptr, 0); }
    ~cLRBf() override;
    cLRBf(const cLRBf&) = delete;
    cLRBf& operator=(const cLRBf&) = delete;

    static constexpr Int kObjectType = 120;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // Makes the row a new, unsaved copy of its records.
    virtual void detach();
    // Writes the row back; false when a record could not be written, or when a new record
    // would need an id that its file no longer has (then nothing is written).
    virtual bool enter();
    virtual bool isModified() const;
    // Called for every modified field of every entered record; nothing here.
    virtual void handleNonFileCalculations(UInt file, UInt field, UInt record);
    // When true, entering recomputes no calculations.
    virtual bool isSuspendCalculations();
    // Called at the start of enter; nothing here.
    virtual void validateRecord();
    // Whether typed text may go into the field at all, before it is converted. A buffer that
    // tells the user why it refused notes it (noteRefusalTold), so that the caller adds no alert
    // of its own.
    virtual bool acceptText(UInt /*file*/, UInt /*field*/, const cStr* /*text*/) { return true; }
    // Whether the last setValue was refused with the reason told to the user already.
    bool refusalTold() const { return mRefusalTold; }
    // Called by load after the records are loaded; nothing here.
    virtual void handleLoad(UInt record);

    // The row as the formulas read it.
    bool formulaRowRecord(UInt file, UInt* record) const override;

    cRBf* LRBf_Build_RBf(UInt file);
    // Null when the file is not in the row.
    cRBf* LRBf_RBf(UInt file) const;
    void setDB(cDB* db);
    cDB* getDB() const { return mDB; }
    // The affected-record table of a file while an entry runs; null otherwise.
    cVLT* LRBf_AffRec_RecTbl(UInt file);

    // Loading.
    void load(UInt record);
    void LRBf_Clear();
    // Loads the record into the file's buffer and its linked records, and points the linking
    // record at it; false when the file is not in the row.
    bool LRBf_Put_RecID(UInt file, UInt record);
    void LRBf_Load_Linked_RBfs(UInt file);
    // Puts back the recorded old values of the row's records (all files or the master's only).
    void LRBf_Put_OldValues(UInt record, bool allFiles);

    // Values; a file that is not in the row reads as empty or Nil and ignores writes.
    void getValue(UInt file, UInt field, bool emptyAsNone, rValue& out) override;
    void getValue(UInt file, UInt field, const rFldDisp* format, cStr* out);
    void getString(UInt file, UInt field, std::wstring& out);
    Int getInt(UInt file, UInt field);
    Long getLong(UInt file, UInt field);
    Double getDouble(UInt file, UInt field);
    void getMoment(UInt file, UInt dayField, UInt minuteField, rMoment& out);
    void getObj(UInt file, UInt field, cObj*& out);
    // A clone owned by the caller; null without one.
    cObj* cloneObj(UInt file, UInt field);
    // Puts the value and marks it modified unless the field finds it equal to the current one
    // (object values are always put); false when the file is not in the row or the field is
    // unknown.
    bool setValue(UInt file, UInt field, const rValue& value, bool* changed);
    // The same from text; false when the text is refused (not in a restricted choice list, not
    // a value of the field, held by another record of a unique field, a link to no record).
    bool setValue(UInt file, UInt field, const rFldDisp* format, const cStr* text, bool* changed);
    // The same for a text its caller knows no other record of the file holds: a unique field's
    // search of every record is left out (an importer keeps its own index of the names it made).
    bool setUniqueValue(UInt file, UInt field, const rFldDisp* format, const cStr* text, bool* changed);
    bool setString(UInt file, UInt field, const std::wstring& text);
    void setInt(UInt file, UInt field, Int value);
    void setLong(UInt file, UInt field, Long value);
    void setDouble(UInt file, UInt field, Double value);
    void setMoment(UInt file, UInt dayField, UInt minuteField, const rMoment& m);
    // The buffer takes over the reference.
    void setObj(UInt file, UInt field, const cObj* object);
    // Replaces the picture (a stored picture object, or null), asking first with tip 154 when
    // one is there; the caller keeps its reference.
    void setImage(UInt file, UInt field, const cObj* image);
    bool isValueModified(UInt file, UInt field) const;

    // While one lives, a new record's defaults follow a plan of its file made once: the fields
    // that have a default or a place in a manager's update table, in position order, each fixed
    // default (neither a serial number nor the current moment, nor an object) converted once. The
    // plan is checked against the file and the managers' tables at each use and made again when
    // they differ. Importers make one for each pass that adds many records; one that moves fields
    // between files calls Forget after.
    class DefaultsMemo {
    public:
        DefaultsMemo();
        ~DefaultsMemo();
        DefaultsMemo(const DefaultsMemo&) = delete;
        DefaultsMemo& operator=(const DefaultsMemo&) = delete;
        static void Forget();

    private:
        DefaultsMemo* mOuter;
    };

    // The fields of a file that have lines in a manager's update table.
    class DefaultsFields;

    // Whether a walk of calculation updates (a new record's defaults, the updates before an
    // entry) takes an update list that it has just run, when it comes to the same list again with
    // nothing changed since, as run again: see walkUpdates. On unless a test compares both.
    static void SetTakesRepeatedUpdatesAsRun(bool on);

    // Defaults and calculations.
    void initDefaultValues(UInt file);
    void initDefaultValuesAndCalculations(UInt file);
    void updateCalculations();
    void updateCalculationsForModifiedValue(cDBCalcMgr* manager, UInt file, UInt field);
    void updateAppCalculationsForModifiedValue(cDBCalcMgr* manager, UInt file, UInt field);
    void updateCalculationValue(UInt file, UInt field);
    void updateNonFileCalculations(cRBf* buffer);

    // Writing back and deleting. The entering steps give 0 or the first error of a write.
    Int LRBf_Enter_Records();
    Int LRBf_Enter_Rec(cRBf* buffer);
    void LRBf_Delete_Rec(cRBf* buffer);
    void LRBf_Update_Entered_RBfs();
    // Empties the row's values and links; enter then deletes its records.
    void deleteRecord();

    UInt LRBf_MasterFile() const { return mMasterFile; }
    UInt LRBf_MasterRecID() const { return mMasterRecord; }
    bool LRBf_DeleteRow() const { return mDeleteRow; }
    // The row's file ids, the master file first.
    const cVLT* LRBf_Files() const { return mFiles.get(); }
    cRpt* LRBf_Rpt() const { return mRpt; }
    void LRBf_Set_Rpt(cRpt* report) { mRpt = report; }
    bool LRBf_RptFlag1() const { return mRptFlag1; }
    bool LRBf_RptFlag2() const { return mRptFlag2; }
    void LRBf_Set_RptFlags(bool first, bool second) {
        mRptFlag1 = first;
        mRptFlag2 = second;
    }

    // Error of an entry that found no record id for a new record of a file.
    static constexpr Int kErr_NoRecID = 600;

protected:
    void noteRefusalTold() { mRefusalTold = true; }
    void LRBf_Build_RBfs();

private:
    bool LRBf_Has_File(UInt file) const;
    // Makes mRBfByFile again from the row's files and their buffers.
    void LRBf_Index_RBfs();
    // The record the row holds of the file; 0 for a new one or a file not in the row.
    UInt LRBf_RecID(UInt file) const;
    void LRBf_Init_Defaults(UInt file, bool withCalculations);
    // The general walk of the fields from position first on.
    void LRBf_Init_Defaults_From(UInt file, bool withCalculations, Long first, const DefaultsFields& custom,
                                 const DefaultsFields& app);
    // The walk that a defaults memo's plan of the file allows; false (nothing done) without one.
    bool LRBf_Init_Defaults_Planned(UInt file, bool withCalculations);
    bool SetTextValue(UInt file, UInt field, const rFldDisp* format, const cStr* text, bool* changed,
                      bool checkUnique);
    // setValue's put into the file's buffer b of field f, whose current value (emptyAsNone) is
    // given; whether the value was put. With buffersField, f is also the field b looks up.
    static bool PutOver(cRBf* b, cFld* f, UInt field, const rValue& current, const rValue& value,
                        bool buffersField);
    // Whether the file's buffer b looks its fields up where the row does (the file's fields of the
    // row's database): a field the row looked up then serves the buffer too.
    bool LRBf_Same_Fields(const cRBf* b, UInt file) const;
    // Whether every new record of the row can get its id.
    bool LRBf_RecIDs_Left() const;

    bool mDeleteRow = false;
    cDB* mDB = nullptr;
    UInt mMasterFile = 0;
    UInt mMasterRecord = 0;
    ZOV::RetainPointer<cVLT> mFiles;
    ZOV::RetainPointer<cIOT> mRBfs;
    ZOV::RetainPointer<cIOT> mAffRecs;
    // The affected-record tables of the last entry, kept for the next to empty and use: a file's
    // table is found or made wherever it is asked for, and an empty one reads as one made.
    ZOV::RetainPointer<cIOT> mAffRecsKept;
    void LRBf_Take_AffRecs();
    void LRBf_Keep_AffRecs();
    // The buffer of each file of the row by file id (null for a file not in the row), while every
    // id is below kIndexedFiles; empty otherwise. Every value a row reads or writes asks for its
    // file's buffer, and the search of the row's files was a good part of a new record's entry.
    static constexpr UInt kIndexedFiles = 256;
    std::vector<cRBf*> mRBfByFile;
    cRpt* mRpt = nullptr;
    bool mRptFlag1 = true;
    bool mRptFlag2 = true;
    // Depth of the running chain of calculation updates.
    Int mCalcDepth = 0;
    // A walk's update of the file's calculations after (file, field) changed: the manager's
    // update list run as updateCalculationsForModifiedValue (or, with app, as
    // updateAppCalculationsForModifiedValue) runs it.
    void walkUpdates(cDBCalcMgr* manager, bool app, UInt file, UInt field);
    // While one lives (nested ones are one), walkUpdates remembers the list it ran last.
    class CalcWalk;
    struct CalcRound;
    Int mCalcWalks = 0;
    std::unique_ptr<CalcRound> mLastRound;
    // The round whose calculations updateCalculationValue notes, while one is run.
    CalcRound* mTracing = nullptr;
    bool mRefusalTold = false;
};

// The row edit buffer of a report's rows, with the row's display line numbers.
class cSRptLRBf : public cLRBf {
public:
    cSRptLRBf(cDB* db, UInt masterFile);

    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    void detach() override;
    // Also modified when the display line moved.
    bool isModified() const override;

    Long getDisplayLineNum() const { return mDisplayLine; }
    void setDisplayLineNum(Long line) { mDisplayLine = line; }
    Long getOldDisplayLineNum() const { return mOldDisplayLine; }
    void setOldDisplayLineNum(Long line) { mOldDisplayLine = line; }
    void setVDateFlag(bool on) { mVDate = on; }
    bool isVDateFlag() const { return mVDate; }

private:
    bool mVDate = true;
    Long mDisplayLine = 0;
    Long mOldDisplayLine = 0;
};

// The advisory tips that rows show before some edits; the user-interface layer installs it.
class IShowTipHost {
public:
    virtual ~IShowTipHost() = default;
    // Shows tip id; true when the user goes on.
    virtual bool ShowTip(Int tipId) = 0;
};

// Installs the host (not owned); null removes it, after which every tip is answered yes.
void ShowTipHost_Set(IShowTipHost* host);
IShowTipHost* ShowTipHost_Get();
