/*
 * Holds a database's files, reports, file package and managers, and passes field and value
 * requests on to them. initializeDBAfterConstruction makes the two lists, so it has to run before
 * a file or report can be added. Reads through DB_Get_Value go straight to the field when it
 * belongs to the master file and over a link path otherwise. The typed setters all end in
 * DB_Put_Value, which counts the change and leaves the storing to the file. Field changes are
 * announced to the reports and the calculation manager through DB_VDate_For_Mod_Field.
 */
#include "database/db/cDB.h"

#include <cstring>

#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"
#include "core/obj/RetainPointer.h"
#include "core/server/cObjPosSrv.h"
#include "core/table/CompareData.h"
#include "core/table/cVLT.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/db/cDBMgr.h"
#include "database/field/cCalcFld.h"
#include "database/field/cDateFld.h"
#include "database/field/cDblFld.h"
#include "database/field/cFldOrdTbl.h"
#include "database/field/cIntFld.h"
#include "database/field/cLinkFld.h"
#include "database/field/cTableFld.h"
#include "database/field/cTxtFld.h"
#include "database/file/cFileObj.h"
#include "database/formula/cCalculationFld.h"
#include "database/host/IDBShellHost.h"
#include "database/host/IFilePkg.h"
#include "database/objfield/ObjRef.h"
#include "database/objfield/cURLFld.h"
#include "database/report/cRpt.h"

namespace {
constexpr Long kDBStrings = 508;
constexpr Long kUntitledIndex = 8;
// Text 8 of collection 677 marks a read-only document in window titles.
constexpr Long kWindowStrings = 677;
constexpr Long kReadOnlyIndex = 8;

// Both hosts are shared by all databases and only borrowed. While one is null, its part is left
// out: no macro manager is made, or no window title or recent-file entry is set.
IMacroMgrHost* sMacroMgrHost = nullptr;
IDBShellHost* sShell = nullptr;

// Goes from position to id to object, positions starting at 1. The cast is unchecked, so T has to
// be the class that the list holds; positions without an object are passed over.
template <class T, class F>
void For_Positions(const cObjPosSrv* list, F f) {
    if (!list) return;
    for (Long p = 1; p <= list->ObjPosSrv_Num_Pos(); ++p)
        if (auto* obj = static_cast<T*>(list->ObjPosSrv_Get_Obj(list->ObjPosSrv_Get_ID(p)))) f(obj);
}
}  // namespace

void MacroMgrHost_Set(IMacroMgrHost* host) { sMacroMgrHost = host; }
IMacroMgrHost* MacroMgrHost_Get() { return sMacroMgrHost; }
void DBShellHost_Set(IDBShellHost* shell) { sShell = shell; }
IDBShellHost* DBShellHost_Get() { return sShell; }

cDB::cDB() = default;

// Clears the files' pointers back to the database, going by id up to the highest one given. A file
// that someone else still retains would otherwise point at a destroyed database.
void cDB::DB_Detach_Files() {
    if (!mFiles) return;
    for (Long id = 1; id <= mFiles->mHighID; ++id)
        if (auto* f = dynamic_cast<cFileObj*>(mFiles->ObjPosSrv_Get_Obj(id))) f->File_Set_DB(nullptr);
}

cDB::~cDB() {
    DB_Detach_Files();
    // In this order, and before the database manager forgets the database.
    mFiles.reset();
    mRpts.reset();
    mFilePkg.reset();
    mCalcMgr.reset();
    mAppDynCalcMgr.reset();
    mMacroMgr.reset();
    if (wDBMgr) wDBMgr->DBMgr_Forget_DB(this);
}

Int cDB::ObjectType() const { return kObjectType; }

cWrkCal* cDB::getWorkCalendar(Long) { return nullptr; }
cWrkCal* cDB::getProjectWorkCalendar(std::wstring) { return nullptr; }
rMoment cDB::DB_Moment() { return cDateTime::DateTime_Cur_Moment(); }
Int cDB::DB_WeekStart() { return 1; }

UInt cDB::DB_Row_Parent_File(UInt) const { return 0; }
// While this answers false, DB_Save hands the package no database to save from.
bool cDB::isScheduleDocument() const { return false; }
void cDB::DB_Pre_Delete_Record(UInt, UInt) {}
bool cDB::isSummaryBar(UInt) const { return false; }

// Running this again starts the database afresh: the old lists are released, and with them their
// references to files and reports.
void cDB::initializeDBAfterConstruction() {
    mFiles.reset();
    mRpts.reset();
    mFiles.adopt(INIT_NEW_ObjPosSrv(new cObjPosSrv, kSrvKind_UInt, 65535, false));
    mRpts.adopt(INIT_NEW_ObjPosSrv(new cObjPosSrv, kSrvKind_UInt, 65535, false));
    DB_Rpts_Changed();
    DB_Build_DBCalcMgr();
    mAppDynCalcMgr.reset();
    // The initializer is declared to return the base class. The cast down relies on it handing
    // back the manager it was given.
    mAppDynCalcMgr.adopt(static_cast<cAppDynCalcMgr*>(
        cDBCalcMgr::initializeNewCalculationManager(DB_New_AppDynCalcMgr(), this)));
    DB_Build_MacroMgr();
    DB_Init_Currency();
}

// The package's reference passes to the database, so the caller must not release it afterwards.
// The package is told its database before it gets its file name.
void cDB::initializeNewDB(cDB& db, const cStr* name, IFilePkg* package) {
    db.initializeDBAfterConstruction();
    db.DB_Set_FilePkg(package);
    if (package) {
        package->mDB = &db;
        package->FilePkg_Set_FileName(name);
    }
}

void cDB::DB_Set_FilePkg(IFilePkg* package) {
    // Adopting takes over a reference without adding one. Adopting the package already held would
    // count its single reference twice.
    if (package == mFilePkg.get()) return;
    mFilePkg.adopt(package);
}

// Copies the library's symbols, so that a later DB_Set_CurrencySymbol changes this database alone.
void cDB::DB_Init_Currency() {
    mCurrency[0].Str_Cpy(&cNumLib::mCurSep[0]);
    mCurrency[1].Str_Cpy(&cNumLib::mCurSep[1]);
}

void cDB::DB_Set_CurrencySymbol(Int n, const cStr* symbol) {
    // Only n == 1 selects the second symbol; any other n, such as 0 or 2, sets the first. A null
    // symbol empties the slot.
    cStr& s = mCurrency[n == 1 ? 1 : 0];
    if (symbol)
        s.Str_Cpy(symbol);
    else
        s.Str_Cpy("");
}

cDBCalcMgr* cDB::DB_New_DBCalcMgr() { return new cDBCalcMgr; }

void cDB::DB_Build_DBCalcMgr() {
    mCalcMgr.reset();
    mCalcMgr.adopt(cDBCalcMgr::initializeNewCalculationManager(DB_New_DBCalcMgr(), this));
}

cAppDynCalcMgr* cDB::DB_New_AppDynCalcMgr() { return new cAppDynCalcMgr; }

void cDB::DB_Build_MacroMgr() {
    mMacroMgr.reset();
    mMacroMgr.adopt(DB_New_MacroMgr());
}

cObj* cDB::DB_New_MacroMgr() { return sMacroMgrHost ? sMacroMgrHost->DB_New_MacroMgr(this) : nullptr; }

// Gives a bare field that the caller still has to initialise, as DB_Create_Buffer_Fld does. Types
// that stand for a general class are logged and answered with null, while an unknown type gives
// null without a log entry, so the result needs a check in either case.
cFld* cDB::DB_Alloc_Fld(Int type) {
    switch (type) {
    case FldTyp_Var:
        return new cVarFld;
    case FldTyp_Txt:
        return new cTxtFld;
    case FldTyp_Note:
        return new cNoteFld;
    case FldTyp_Table:
        return new cTableFld;
    case FldTyp_Fixed:
        W_Bug("cDB::DB_Alloc_Fld: Asked for a pure cFixedFld");
        return nullptr;
    case FldTyp_Int:
        return new cIntFld;
    case FldTyp_LInt:
        return new cLIntFld;
    case FldTyp_Date:
        return new cDateFld;
    case FldTyp_Time:
        return new cTimeFld;
    case FldTyp_Dbl:
        return new cDblFld;
    case FldTyp_Dur:
        return new cDurFld;
    case FldTyp_Unit:
        W_Bug("cDB::DB_Alloc_Fld: Asked for a unit field");
        return nullptr;
    case FldTyp_Link:
        return new cLinkFld;
    case FldTyp_Calc:
        W_Bug("cDB::DB_Alloc_Fld: Asked for pure cCalcFld object");
        return nullptr;
    case FldTyp_RevLink:
        return new cRevLinkFld_deprecatedV9;
    case FldTyp_Calculation:
        return new cCalculationFld;
    case FldTyp_Obj:
        W_Bug("cDB::DB_Alloc_Fld: Why do we want a raw cObjFld???");
        return nullptr;
    case FldTyp_URL:
        return new cURLFld;
    default:
        return nullptr;
    }
}

// Types without a case keep the format as constructed. A duration, for instance, gets 4 in word 0
// and 2 in word 1, whereas a text field gets neither. Only doubles depend on the number library's
// current formats.
rFldDisp cDB::DB_Dflt_FldDisp(Int fieldType) {
    rFldDisp d;
    switch (fieldType) {
    case FldTyp_Date:
        d.Set_Word(0, 3);
        d.Set_Word(1, 2);
        break;
    case FldTyp_Time:
        d.Set_Word(0, 1);
        break;
    case FldTyp_Dbl:
        d = FldDisp_From_NumFormat(cNumLib::NumLib_NumDispFormat(2));
        break;
    case FldTyp_Dur:
        d.Set_Word(0, 4);
        d.Set_Word(1, 2);
        break;
    default:
        break;
    }
    return d;
}

// Files and fields.

cFileObj* cDB::DB_Add_New_File(Long position, const cStr* name, bool flag1, bool flag2) {
    if (!mFiles) return nullptr;
    cStr untitled;
    if (!name || name->Str_Empty()) {
        // name is made to point at untitled, which is why that string is declared outside this
        // block: it has to last until the file's constructor has run.
        untitled.Str_Get_From_XML_StringCollection(kDBStrings, kUntitledIndex, cStr::kXMLStrings);
        name = &untitled;
    }
    auto file = ZOV::RetainPointer<cFileObj>::Adopt(new cFileObj(name, this, flag1, flag2));
    // The list gives out the id, so the file can learn it only after being entered. An answer of 0
    // means that it was not entered, and the holder then releases the new file.
    Long id = mFiles->ObjPosSrv_Add_Obj(file.get(), position, 0);
    if (id == 0) return nullptr;
    file->File_Set_ID(UInt(id));
    // The list holds the new file's reference now.
    return file.release();
}

// The file stays the list's; callers get a borrowed pointer. Id 0 and a database without lists
// both give null.
cFileObj* cDB::DB_File(Long fileId) const {
    if (fileId == 0 || !mFiles) return nullptr;
    return static_cast<cFileObj*>(mFiles->ObjPosSrv_Get_Obj(fileId));
}

cFld* cDB::DB_Fld(Long fileId, Long fieldId) const {
    if (fieldId == 0) return nullptr;
    cFileObj* file = DB_File(fileId);
    return file ? file->File_Fld(fieldId) : nullptr;
}

bool cDB::DB_File_Record_Free(Long fileId, UInt record, Long* position) const {
    cFileObj* file = DB_File(fileId);
    return file && file->File_Record_Free(record, position);
}

cFld* cDB::DB_Add_New_Fld(Long fileId, Long fieldId, cFld* field, const cStr* name, bool flag1, bool flag2) {
    cFileObj* file = DB_File(fileId);
    if (!file) {
        // The field is given up by the caller even when the file does not exist: it is disposed
        // here and must not be touched after the null answer.
        DISP_Obj(field);
        return nullptr;
    }
    return file->File_Add_New_Fld(0, fieldId, field, name, flag1, flag2);
}

void cDB::DB_Disp_Fld(Long fileId, Long fieldId, bool notify, ULong flags) {
    cFileObj* file = DB_File(fileId);
    cFld* field = DB_Fld(fileId, fieldId);
    // A field can be found only through its file, so file needs no check of its own below.
    if (!field) return;
    // Read now, because the field may be destroyed by the next call while the notification still
    // needs its type.
    const Int type = field->FieldType();
    file->File_Disp_Fld(fieldId);
    // Sent after the file has let go of the field, with changed false and removed true.
    if (notify) DB_VDate_For_Mod_Field(UInt(fileId), UInt(fieldId), type, false, true, flags);
}

// Puts newField under the old field's id and carries over its name, choice list and default value.
// On the early returns newField is not disposed and remains the caller's.
void cDB::DB_Replace_Fld(cFld* newField, UInt fileId, UInt fieldId, void (*callback)(cFld*, cFld*)) {
    if (!newField || fileId == 0 || fieldId == 0) return;
    cFileObj* file = DB_File(fileId);
    cFld* old = DB_Fld(fileId, fieldId);
    if (!file || !old || old == newField) return;
    // Keeps the old field alive once the file drops it, since the copies below and the callback
    // still read from it.
    ZOV::RetainPointer<cFld> keep(old);
    // The link is undone while the old field still has its place in the file.
    if (old->FieldType() == FldTyp_Link) static_cast<cLinkFld*>(old)->LinkFld_Unlink();
    newField->Fld_Set_Name(&old->Fld_Name());
    file->File_Replace_Fld(fieldId, newField);
    if (old->Fld_ChoicLMgr()) newField->Fld_Dup_ChoicLMgr(old->Fld_ChoicLMgr(), false);
    if (old->Fld_DBDflVal()) newField->Fld_Dup_DBDflVal(old->Fld_DBDflVal(), false);
    // Comes after both copies, so that it works on the choice list and default value just taken
    // over.
    newField->Fld_VDate_Default_Values();
    if (callback) callback(newField, old);
}

// Makes a field that is entered in no file's list. With a source it is a duplicate, and the ids
// and the type are ignored; without one it is a new field of the given type.
cFld* cDB::DB_Create_Buffer_Fld(cFld* source, UInt fileId, UInt fieldId, Int fieldType) {
    if (source) {
        auto* target = static_cast<cFld*>(source->NewSameClassObject());
        return target ? source->Fld_Duplicate(target, true) : nullptr;
    }
    cFld* field = DB_Alloc_Fld(fieldType);
    if (!field) return nullptr;
    cStr name("BfFld");
    cFld::initializeNewField(field, &name, true, true);
    cFileObj* file = DB_File(fileId);
    UInt id = fieldId;
    if (id == 0 && file) {
        // The id that the file's field list would give next, without taking it.
        const cIDSrv* ids = file->File_Flds();
        // A freed id goes before a new one: if the highest id is 12 and 5 is the first free one,
        // the field gets 5, and with nothing free it gets 13. When the list is full the id stays
        // 0.
        if (ids->mFreeTbl && ids->mFreeTbl->mNumLines > 0)
            id = VLT_UInt(ids->mFreeTbl.get(), 1);
        else if (ids->mHighID < ids->mMax)
            id = UInt(ids->mHighID + 1);
    }
    field->Fld_Set_File_FldID(file, id);
    return field;
}

// Files and their fields are searched in position order, so of several fields with the same name
// the first one wins. Either result pointer may be null, and both targets keep their contents when
// nothing is found.
bool cDB::DB_Find_Field_From_Name(const cStr* name, UInt* fileId, UInt* fieldId) const {
    if (!name || !mFiles) return false;
    for (Long p = 1; p <= mFiles->ObjPosSrv_Num_Pos(); ++p) {
        cFileObj* file = DB_File(mFiles->ObjPosSrv_Get_ID(p));
        if (!file) continue;
        for (Long q = 1; q <= file->File_NumFldPositions(); ++q) {
            cFld* f = file->File_Fld(file->File_Fld_ID(q));
            if (f && f->Fld_Name().Str_Cmp(name) == 0) {
                if (fileId) *fileId = file->File_ID();
                if (fieldId) *fieldId = f->Fld_ID();
                return true;
            }
        }
    }
    return false;
}

cChoicLst* cDB::DB_Build_ChoicLst(UInt unused, Long fileId, Long fieldId, cTE* editor) {
    cFld* f = DB_Fld(fileId, fieldId);
    return f ? f->Fld_Build_ChoicLst(unused, editor) : nullptr;
}

void cDB::DB_Build_Linked_FileOrdTbl(UInt fileId, cVLT* out) {
    if (!out) return;
    // Emptied before the file is looked up, so a reused table shows no lines of an earlier scan
    // when the file does not exist.
    out->Set_NumLines(0);
    if (cFileObj* file = DB_File(fileId)) file->File_Scan_Linked_Files(out);
}

void cDB::DB_Build_Linked_FldOrdTbl(UInt fileId, UInt firstPosition, cVLT* out, Int lineOffset,
                                    bool (*filter)(cDB*, cFld*)) {
    if (!out) return;
    out->Set_NumLines(0);
    if (cFileObj* file = DB_File(fileId)) file->File_Scan_Linked_Flds(firstPosition, out, lineOffset, filter);
}

cFldOrdTbl* cDB::DB_Build_FldOrdTbl(cFldOrdTbl* table, Int lineOffset, UInt file, UInt firstPosition,
                                    Long insertLine, Int depth) {
    // Adds one line for each field, and for a link field with depth 2 or more the fields of the
    // linked file instead. At depth 1 a link field is listed like any other. The falling depth
    // also ends the recursion when files link to each other in a circle. A table made here belongs
    // to the caller.
    cFileObj* f = DB_File(file);
    if (depth < 1 || !f) return table;
    if (!table) {
        table = new cFldOrdTbl(file);
        // A new table has its entry at the start of the line, so the offset passed in no longer
        // applies.
        lineOffset = 0;
    }
    for (Long p = firstPosition < 1 ? 1 : firstPosition; p <= f->File_NumFldPositions(); ++p) {
        cFld* field = f->File_Fld(f->File_Fld_ID(p));
        if (!field) continue;
        if (field->FieldType() == FldTyp_Link && depth >= 2) {
            DB_Build_FldOrdTbl(table, lineOffset, static_cast<cLinkFld*>(field)->LinkFld_LinkedFileID(), 1,
                               insertLine, Int(depth - 1));
            continue;
        }
        // An entry takes 6 bytes. In a table with lines of 8 bytes, offset 2 just fits, while
        // offset 4 would need 10 and the field is left out.
        if (lineOffset < 0 || lineOffset + 6 > table->mSizeLine) continue;
        // An insertLine below 1 or past the end appends. With 4 lines in the table, 2 makes the
        // new line the second, and 0 or 9 makes it the fifth.
        const Long at = insertLine < 1 || insertLine > table->mNumLines ? table->mNumLines + 1 : insertLine;
        table->Ins_LDataPtr(at, nullptr);
        char* line = table->L_Ptr(at);
        // The line may be wider than the entry, so the bytes around it are set to zero.
        std::memset(line, 0, size_t(table->mSizeLine));
        const UInt words[3] = {file, field->Fld_ID(), UInt(field->FieldType())};
        std::memcpy(line + lineOffset, words, 6);
        // Moves on so that this file's next field lands after this one. 0 has to stay 0, as it
        // means appending throughout.
        if (insertLine != 0) ++insertLine;
    }
    return table;
}

// Values.

void cDB::DB_Get_Value(UInt masterFile, UInt file, UInt field, UInt record, bool emptyAsNone,
                       rValue& out) const {
    // Cleared first, so that a missing field or path gives an empty value and not what an earlier
    // call left in out.
    out.clear();
    if (masterFile == file) {
        if (cFld* f = DB_Fld(file, field)) out = f->Fld_Get_Value(record, emptyAsNone);
        return;
    }
    // The field lies in another file, so the value is reached over links from the master file's
    // record. The path is built anew for each such read and released on return, which counts in
    // loops over many records.
    auto path = ZOV::RetainPointer<cVLT>::Adopt(DB_Build_New_Linked_Path(file, field, masterFile));
    if (!path) return;
    DB_Get_Link_Value(out, record, path.get(), emptyAsNone);
}

Int cDB::DB_Get_Int(UInt masterFile, UInt file, UInt field, UInt record) const {
    rValue v;
    DB_Get_Value(masterFile, file, field, record, false, v);
    return Fld_Value_Int(v);
}

UInt cDB::DB_Get_UInt(UInt masterFile, UInt file, UInt field, UInt record) const {
    rValue v;
    DB_Get_Value(masterFile, file, field, record, false, v);
    UInt u = NilUI;
    // Only a value of exactly 2 bytes is taken; an empty value or one of 4 bytes gives NilUI.
    if (!v.empty() && v.size == 2) std::memcpy(&u, v.bytes(), 2);
    return u;
}

Long cDB::DB_Get_Long(UInt masterFile, UInt file, UInt field, UInt record) const {
    rValue v;
    DB_Get_Value(masterFile, file, field, record, false, v);
    return Fld_Value_Long(v);
}

Double cDB::DB_Get_Double(UInt masterFile, UInt file, UInt field, UInt record) const {
    rValue v;
    DB_Get_Value(masterFile, file, field, record, false, v);
    return Fld_Value_Double(v);
}

Double cDB::DB_Get_Val_As_Dbl(UInt masterFile, UInt file, UInt field, UInt record) const {
    // Unlike DB_Get_Double, this follows no links: a field outside the master file gives NilD. The
    // field itself turns its value into a number.
    if (masterFile != file) return NilD;
    cFld* f = DB_Fld(file, field);
    return f ? f->Fld_Get_Val_Dbl(record) : NilD;
}

bool cDB::DB_Value_Empty(UInt masterFile, UInt file, UInt field, UInt record) const {
    // Links are not followed here either, so a field of another file counts as empty, as does one
    // that does not exist.
    if (masterFile != file) return true;
    cFld* f = DB_Fld(file, field);
    return !f || f->Fld_Value_Empty(f->Fld_Get_Value(record, false));
}

cStr* cDB::DB_Cpy_ValueStr(UInt masterFile, UInt file, UInt field, UInt record, const rFldDisp* format,
                           cStr* out) const {
    if (!out) return out;
    cFld* f = DB_Fld(file, field);
    rValue v;
    // The value may come over links, but the field that stores it also formats it, so f is looked
    // up in file and not in masterFile.
    if (f) DB_Get_Value(masterFile, file, field, record, true, v);
    if (!f || f->Fld_Value_Empty(v))
        out->Str_Cpy("");
    else
        f->Fld_Cpy_Value_To_Str(v, format, out);
    return out;
}

Int cDB::DB_Put_Value(UInt file, UInt field, UInt record, const rValue& value) {
    // Counted before the outcome is known, so a refused write or a missing file raises the count
    // too. A changed count means that a write was tried, not that a value differs.
    ++mChangeCount;
    cFileObj* f = DB_File(file);
    return f ? f->File_Put_Value(field, record, value) : Int(-1);
}

Int cDB::DB_Put_ValueStr(UInt file, UInt field, UInt record, const rFldDisp* format, const cStr* text) {
    cFld* f = DB_Fld(file, field);
    rValue v;
    if (!f || !f->Fld_Conv_Str_To_Value(text, format, &v)) return -1;
    // An object made by the conversion is this call's until the field holds it: a write that
    // is refused, or that stores nothing (no such record), leaves it here to release.
    auto made = ZOV::RetainPointer<cObj>::Adopt(f->Fld_Stores_Objects() ? ObjRef_Obj(v) : nullptr);
    const Int err = DB_Put_Value(file, field, record, v);
    // Reads the value back and compares addresses, because a zero error alone does not show that
    // the field holds the object. Only when it is this very object does the call give up its
    // reference.
    if (made && !err && ObjRef_Obj(f->Fld_Get_Value(record, true)) == made.get()) made.release();
    return err;
}

// The nil number is written as an empty value. The value otherwise points at the argument itself,
// so its bytes last only until this call returns; the Long and Double setters work alike with 4
// and 8 bytes.
Int cDB::DB_Set_Int(UInt file, UInt field, UInt record, Int value) {
    return DB_Put_Value(file, field, record, value == NilI ? rValue() : rValue(&value, 0, 2));
}

Int cDB::DB_Set_Long(UInt file, UInt field, UInt record, Long value) {
    return DB_Put_Value(file, field, record, value == NilL ? rValue() : rValue(&value, 0, 4));
}

Int cDB::DB_Set_Double(UInt file, UInt field, UInt record, Double value) {
    return DB_Put_Value(file, field, record, IS_NilD(value) ? rValue() : rValue(&value, 0, 8));
}

// Where DB_Set_Double passes on the 8 bytes as they are, this has the field convert the number to
// its own kind of value first. NilD is dealt with before that, since an empty conversion result
// means refusal.
Int cDB::DB_Set_Dbl_As_Val(UInt file, UInt field, UInt record, Double value) {
    cFld* f = DB_Fld(file, field);
    if (!f) return -1;
    if (IS_NilD(value)) return DB_Put_Value(file, field, record, rValue());
    rValue v = f->Fld_Conv_Dbl_To_Val(value);
    // A number that the field cannot hold (out of its range) is refused, not stored as empty.
    if (v.empty()) return -1;
    return DB_Put_Value(file, field, record, v);
}

// Compares the value with every record in use, from the lowest id up, and answers the first match
// or NilUI. The time taken grows with the number of records.
UInt cDB::DB_Get_RecID(UInt file, UInt field, const rValue& value) const {
    cFileObj* f = DB_File(file);
    cFld* fld = DB_Fld(file, field);
    if (!f || !fld) return NilUI;
    const cIDSrv* ids = f->File_RecIDs();
    const Int type = fld->FieldDataType();
    Long freePos = 0, nextFree = 0;
    ids->IDSrv_Set_FreeTbl_Counters(1, &freePos, &nextFree);
    for (Long id = 1; id <= ids->mHighID; ++id) {
        // Jumps over ids that are free. With 6 as the highest id and 3 and 4 free, the loop
        // reaches 3, finds it equal to nextFree and goes on with 5.
        if (id == nextFree) id = ids->IDSrv_Next_Good_ID(id, &freePos, &nextFree);
        // The jump may lead past the highest id when the last ids are free, and the loop condition
        // is not tested again before the read.
        if (id < 1 || id > ids->mHighID) break;
        rValue v = fld->Fld_Get_Value(UInt(id), false);
        // A value without data is compared with length 0, whatever its size says, so searching for
        // an empty value finds the first record that has none.
        if (EQUAL_DATA(type, value.bytes(), value.data ? value.size : 0, v.bytes(), v.data ? v.size : 0,
                       false))
            return UInt(id);
    }
    return NilUI;
}

bool cDB::DB_Record_Empty(UInt file, UInt record, UInt exceptField) const {
    cFileObj* f = DB_File(file);
    // A file that does not exist counts as having an empty record.
    return !f || f->File_Record_Empty(record, exceptField);
}

void cDB::DB_Clear_Record(UInt file, UInt record) {
    cFileObj* f = DB_File(file);
    if (!f) return;
    for (Long id = 1; id <= f->File_Highest_FldID(); ++id) {
        cFld* fld = f->File_Fld(id);
        // Calculated values are not cleared here, only stored ones.
        if (!fld || fld->Fld_Val_Calced(record)) continue;
        // Empty fields are not written, so a record with 3 filled fields out of 10 causes 3 writes
        // and raises the change count by 3.
        if (!fld->Fld_Get_Value(record, true).empty()) DB_Put_Value(file, UInt(id), record, rValue());
    }
}

// Clears the files directly and not through DB_Put_Value, so this method does not raise
// mChangeCount itself. The argument has no effect.
void cDB::DB_Clear_All_Values(bool) {
    For_Positions<cFileObj>(mFiles.get(), [](cFileObj* f) { f->File_Clear_All_Records(); });
    For_Positions<cRpt>(mRpts.get(), [](cRpt* r) { r->Rpt_Clear(); });
}

// No earlier values are kept at this level, so the answers are empty. DB_Get_OldVal_Val also
// clears its target, so a caller that overlooks the false reads no stale value.
rValue cDB::DB_Get_Old_Val(UInt, UInt, UInt) { return rValue(); }
rValue cDB::DB_Get_Old_Value(UInt, UInt, UInt, UInt) { return rValue(); }

bool cDB::DB_Get_OldVal_Val(UInt, UInt, UInt, rValue* out) {
    if (out) out->clear();
    return false;
}

// The reports hear of the change before the calculation manager, and only they receive the flags.
void cDB::DB_VDate_For_Mod_Field(UInt file, UInt field, Int fieldType, bool changed, bool removed,
                                 ULong flags) {
    For_Positions<cRpt>(mRpts.get(), [&](cRpt* r) {
        r->Rpt_VDate_For_Mod_Field(file, field, fieldType, changed, removed, flags);
    });
    if (mCalcMgr) mCalcMgr->DBCalcMgr_For_Mod_Field(file, field, fieldType, changed, removed);
}

void cDB::DB_Notify_CalculationFld_Evaluate_All_Records(cFld*) {}

bool cDB::DB_RecordBuffer_Empty(cObj*, bool) { return false; }

// Reports.

cRpt* cDB::DB_Add_New_Rpt(cRpt* report, const cStr* name, UInt fileId, Long position) {
    if (!report || !mRpts) return nullptr;
    cRpt::initializeNewReport(report, name, this, fileId);
    Long id = mRpts->ObjPosSrv_Add_Obj(report, position, 0);
    // Here a report that the list does not take is disposed, so the caller loses it. DB_Add_Rpt
    // answers 0 in that case and leaves the report to its caller.
    if (id == 0) {
        DISP_Obj(report);
        return nullptr;
    }
    report->Rpt_Set_ID(UInt(id));
    DB_Rpts_Changed();
    return report;
}

UInt cDB::DB_Add_Rpt(cRpt* report, Long position) {
    if (!report || !mRpts) return 0;
    Long id = mRpts->ObjPosSrv_Add_Obj(report, position, 0);
    if (id) {
        report->Rpt_Set_ID(UInt(id));
        DB_Rpts_Changed();
    }
    return UInt(id);
}

cRpt* cDB::DB_Rpt(Long id) const {
    if (id == 0 || !mRpts) return nullptr;
    return static_cast<cRpt*>(mRpts->ObjPosSrv_Get_Obj(id));
}

// Document file and windows.

cStr* cDB::DB_Get_Name(cStr* out) const {
    if (out && mFilePkg) mFilePkg->FilePkg_Get_FileName(out);
    return out;
}

cStr* cDB::DB_Get_Display_FileName(cStr* out, bool withMarker) const {
    if (!out || !mFilePkg) return out;
    mFilePkg->FilePkg_Get_FileName(out);
    if (withMarker && mFilePkg->mReadOnly) {
        cStr marker(kWindowStrings, kReadOnlyIndex, cStr::kXMLStrings);
        // Brings in the separating space only if the marker has none of its own: "Plan" with "[R]"
        // or with " [R]" becomes "Plan [R]" both times.
        if (marker.Str_Empty() || marker.Str_Chr_At_Pos(0) != ' ') out->Str_Cat(" ");
        out->Str_Cat(&marker);
    }
    return out;
}

void cDB::DB_Flag_Mod(bool modified, cDocumentWindow*) {
    // Clearing the flag, as after a save, leaves the count where it is. The count therefore shows
    // changes independently of saves.
    if (modified) ++mChangeCount;
    if (mFilePkg) mFilePkg->FilePkg_Flag_Mod(modified);
}

bool cDB::DB_Mod() { return mFilePkg && mFilePkg->mModified; }

Int cDB::DB_Save(bool flag, bool) {
    if (!mFilePkg) return -1;
    // The switch alters a local copy, and the package's own kind is not set here. The pairs do not
    // run in step: 11 becomes 21 but 12 becomes 20. Kinds without a case, 14 among them, are
    // passed on unchanged.
    Int kind = mFilePkg->mFileKind;
    switch (kind) {
    case 10:
        kind = 19;
        break;
    case 11:
        kind = 21;
        break;
    case 12:
        kind = 20;
        break;
    case 13:
        kind = 23;
        break;
    case 15:
        kind = 22;
        break;
    default:
        break;
    }
    return mFilePkg->FilePkg_Save(kind, isScheduleDocument() ? this : nullptr, flag);
}

// Meant for after a save that worked, since it clears the modified flag without asking. The titles
// are made again because saving may have given the document another name.
void cDB::DB_Post_Save_Actions(bool addToRecent, cDocumentWindow* window) {
    W_Bug_Hex("cDB::DB_Post_Save_Actions - DBFPkg = ", Long(reinterpret_cast<uintptr_t>(mFilePkg.get())));
    DB_Flag_Mod(false, window);
    SET_DBUWnd_NAMES(5, this);
    if (mFilePkg && addToRecent && sShell) sShell->RFileMgr_AddNewFile(mFilePkg->FilePkg_FileInfo());
}

namespace {
// The window loop carries the database through its char pointer. sShell is used unchecked because
// SET_DBUWnd_NAMES tests it before starting the loop. The answer is false for a matching window
// too, as one database may have several.
bool Hk_NameDBUWnd(cDocumentWindow* window, char* data) {
    auto* db = reinterpret_cast<cDB*>(data);
    if (sShell->documentDatabase(window) == db) {
        cStr title;
        db->DB_Get_Display_FileName(&title, true);
        sShell->setWindowTitle(window, title);
    }
    return false;
}
}  // namespace

void SET_DBUWnd_NAMES(Int windowKind, cDB* db) {
    // Without a package DB_Get_Display_FileName leaves its text as it was, here empty, and the
    // windows would lose their titles.
    if (!db || !db->DB_FilePkg() || !sShell) return;
    sShell->LOOP_Wnd(windowKind, Hk_NameDBUWnd, reinterpret_cast<char*>(db));
}
