// The calculation manager of a database: for every field, the formula fields to recompute
// after it changes, in recomputation order (the modification-update table, stored with the
// document), and the dependency table from which that order is built during a rebuild.
// Pseudo fields of file 0 stand for settings that formulas read without naming a field.
#pragma once

#include <functional>
#include <vector>

#include "core/cTypes.h"
#include "core/obj/RetainPointer.h"
#include "core/obj/cObj.h"

class cDB;
class cVLT;
class cRWBf;
class cStr;

// Pseudo fields of file 0.
enum : UInt {
    kPseudoFld_Moment = 65002,
    kPseudoFld_Duration = 65003,
    kPseudoFld_WeekStart = 65004,
    kPseudoFld_WorkHours = 65005,
};

// One line of the dependency and modification-update tables (in memory): the field and its
// list of (file, field) lines of 4 bytes, owned by the table.
struct rModUpdtTL {
    UInt file = 0;
    UInt field = 0;
    cVLT* list = nullptr;
};

// One (file, field) line of a list; its bytes are the list's stored 4-byte line.
struct rFldOrdTL {
    UInt file = 0;
    UInt field = 0;
};
static_assert(sizeof(rFldOrdTL) == 4);

class cDBCalcMgr : public cObj {
public:
    cDBCalcMgr();
    ~cDBCalcMgr() override;

    static constexpr Int kObjectType = 127;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // The (file, field) lines of the fields reachable from the file through link fields.
    virtual cVLT* DBCalcMgr_Build_FldOrdTbl(UInt file, UInt firstPosition);
    // Rebuilds the update lines of the file (of every file for 0) from the dependency table.
    virtual void DBCalcMgr_Build_ModUpadteTbl(UInt file);
    // A field's definition changed or the field was removed.
    virtual void DBCalcMgr_For_Mod_Field(UInt file, UInt field, Int fieldType, bool changed, bool removed);
    // Recomputes the field (with includeField) and every field in its update list; false when
    // it has no update list.
    virtual bool DBCalcMgr_Recalc_All_For_Fld(UInt file, UInt field, bool includeField);
    virtual void initializeCalculationManagerAfterConstruction();

    static cDBCalcMgr* initializeNewCalculationManager(cDBCalcMgr* mgr, cDB* db);

    cDB* DBCalcMgr_DB() const { return mDB; }
    void DBCalcMgr_Set_DB(cDB* db) { mDB = db; }

    // Modification-update table.
    cVLT* DBCalcMgr_FileFld_UpdateTbl(UInt file, UInt field) const;
    bool DBCalcMgr_UpdateTbl(UInt file, UInt field, rModUpdtTL* out) const;
    // As DBCalcMgr_UpdateTbl, entering a new empty list when there is none.
    bool DBCalcMgr_Get_UpdateTbl(UInt file, UInt field, rModUpdtTL* out);
    // Enters (calcFile, calcField) in the update list of the source, before every formula
    // field that depends on it.
    void DBCalcMgr_Add_ModUpdate(UInt sourceFile, UInt sourceField, UInt calcFile, UInt calcField);
    void DBCalcMgr_Clear_ModUpadteTbl(UInt file);
    void DBCalcMgr_Disp_ModUpadteTbl();
    // Lines of the update table, each an rModUpdtTL; null when empty.
    cVLT* DBCalcMgr_ModUpdateTbl() const { return mModUpdateTbl.get(); }
    // Changes whenever the update table or one of its lists may have changed, and differs
    // between any two managers: whoever keeps what the lists said knows when it is out of date.
    uint64_t DBCalcMgr_Update_Serial() const { return mUpdateSerial; }
    // Gives every (file, field) of the update table, its lines' and their lists', the field id
    // that renumber answers (0 keeps the id); the lines are then put back in order.
    void DBCalcMgr_Renumber_ModUpdateTbl(const std::function<UInt(UInt file, UInt field)>& renumber);

    // Dependency table (lives only during a rebuild).
    bool DBCalcMgr_Get_Depency_Tbl(UInt file, UInt field, cVLT** list) const;
    cVLT* DBCalcMgr_Add_DependencyTbl(UInt file, UInt field);
    void DBCalcMgr_Add_Dependency(UInt file, UInt field, rFldOrdTL source);
    // -1 when the source is not a formula field, 1 when the target is met in the source's
    // list (a cycle), else 0.
    Int DBCalcMgr_Or_DependencyTbls(UInt targetFile, UInt targetField, UInt sourceFile, UInt sourceField);
    Int DBCalcMgr_Build_FileFld_DependencyTbl(UInt file, UInt field);
    Int DBCalcMgr_Build_DependencyTbl(cVLT* fields);
    void DBCalcMgr_Disp_DepTbl();
    cVLT* DBCalcMgr_DependencyTbl() const { return mDepTbl.get(); }

    void DBCalcMgr_VDate_ModUpadteTbl(UInt file);
    bool DBCalcMgr_Recalc_For_Mod_DBMoment();
    // After a rename: the bracketed references to the field's old name in the formulas that
    // use it become its new name.
    void DBCalcMgr_Change_Field_Name(UInt file, UInt field, const cStr* oldName);

protected:
    Int mVersion = 0;
    cDB* mDB = nullptr;
    ZOV::RetainPointer<cVLT> mDepTbl;
    ZOV::RetainPointer<cVLT> mModUpdateTbl;
    // Set while the update table's lines are in strictly rising (file, field) order, as the
    // inserts keep them; a table read from a file is checked once.
    bool mModUpdateTblSorted = true;
    // Every value written asks for its field's update list: the line of each (file, field) of
    // the table, made from its lines when first asked after a change. Each change of the table
    // forgets it; a line it names is checked before it is taken.
    void DBCalcMgr_Forget_Line_Index() {
        mIndexedLines = -1;
        DBCalcMgr_New_Update_Serial();
    }
    void DBCalcMgr_New_Update_Serial();

private:
    void Index_Lines() const;
    mutable std::vector<std::vector<Long>> mLineOfField;
    mutable const cVLT* mIndexedTable = nullptr;
    mutable Long mIndexedLines = -1;
    uint64_t mUpdateSerial = 0;
};

// The same tables for the application's own computed values.
class cAppDynCalcMgr : public cDBCalcMgr {
public:
    static constexpr Int kObjectType = 128;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    Int AppDynCalcMgr_Version() const { return mAppVersion; }

private:
    Int mAppVersion = 0;
};
