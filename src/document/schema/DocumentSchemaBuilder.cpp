#include "document/schema/DocumentSchemaBuilder.h"

#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/cDB.h"
#include "database/default/cDBDflVal.h"
#include "database/field/cFld.h"
#include "database/field/cLinkFld.h"
#include "database/field/cTableFld.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/field/ConstraintTypeFld.h"
#include "document/field/TaskCalendarField.h"
#include "document/field/cFlagFld.h"
#include "document/field/cPerComplFld.h"
#include "document/field/cRecDataFld.h"
#include "document/field/cRsrcRateFld.h"
#include "document/field/cSchedTblFld.h"
#include "document/field/cUniqueIDFld.h"

namespace {

// File names: collection 650, item = file id. Field names: one collection per file, item =
// field id.
constexpr Long kFileNames = 650;
constexpr Long kBarFieldNames = 651;
constexpr Long kActivityFieldNames = 652;
constexpr Long kBarStyleFieldNames = 653;
constexpr Long kBarPointFieldNames = 654;
constexpr Long kPictureFieldNames = 655;
constexpr Long kTextBlockFieldNames = 656;
constexpr Long kResourceFieldNames = 662;

// The built-in fields of one file: ids first..last of one class. Table fields, the schedule's own
// field classes and a class that shares its field type with another give the tag of their class;
// link fields point to the activities file. The other fields of classes not built yet are laid out
// with the base class of the same storage.
struct rFldDef {
    UInt first, last;
    Int type;
    Int tableClass;
};

const rFldDef kBarFlds[] = {
    {1, 1, FldTyp_Date, 0},
    {2, 2, FldTyp_Time, 0},
    {3, 3, FldTyp_Date, 0},
    {4, 4, FldTyp_Time, 0},
    {5, 5, FldTyp_Dur, 0},
    {6, 6, FldTyp_Date, 0},
    {7, 7, FldTyp_Time, 0},
    {8, 8, FldTyp_Date, 0},
    {9, 9, FldTyp_Time, 0},
    {10, 10, FldTyp_Dur, 0},
    {11, 11, FldTyp_Date, 0},
    {12, 12, FldTyp_Time, 0},
    {13, 13, FldTyp_Date, 0},
    {14, 14, FldTyp_Time, 0},
    {15, 15, FldTyp_Dur, 0},
    {16, 16, cPerComplFld::kFieldType, 0},
    {17, 17, cUniqueIDFld::kFieldType, 0},
    {18, 18, FldTyp_Dbl, 0},
    {21, 21, FldTyp_Txt, 0},
    {22, 23, FldTyp_Dbl, 0},
    {24, 26, FldTyp_Int, 0},
    {27, 27, FldTyp_Link, 0},
    {28, 28, FldTyp_LInt, 0},
    {29, 29, FldTyp_Date, 0},
    {30, 30, FldTyp_Time, 0},
    {31, 31, FldTyp_Date, 0},
    {32, 32, FldTyp_Time, 0},
    {33, 33, FldTyp_Date, 0},
    {34, 34, FldTyp_Time, 0},
    {35, 35, FldTyp_Date, 0},
    {36, 36, FldTyp_Time, 0},
    {37, 37, ConstraintTypeFld::kFieldType, 0},
    {38, 38, FldTyp_Date, 0},
    {39, 39, FldTyp_Time, 0},
    {40, 43, FldTyp_Dur, 0},
    {44, 44, cFlagFld::kFieldType, 0},
    {45, 46, FldTyp_Dbl, 0},
    {47, 47, FldTyp_Dur, 0},
    {48, 52, FldTyp_Txt, 0},
    {53, 54, FldTyp_LInt, 0},
    {55, 56, FldTyp_Txt, 0},
    {57, 57, FldTyp_Table, 341},
    {58, 58, FldTyp_Table, 342},
    {59, 59, TaskCalendarField::kFieldType, 0},
    {60, 61, cFlagFld::kFieldType, 0},
    {62, 62, FldTyp_Dbl, 0},
    {63, 63, FldTyp_Int, 0},
    {64, 64, cFlagFld::kFieldType, 0},
};

const rFldDef kTextBlockFlds[] = {
    {1, 1, FldTyp_Date, 0}, {2, 2, FldTyp_Time, 0}, {3, 3, FldTyp_Int, 0}, {4, 4, FldTyp_Var, 0},
    {5, 5, FldTyp_Txt, 0},  {6, 6, FldTyp_Link, 0}, {7, 8, FldTyp_Txt, 0}, {9, 10, FldTyp_LInt, 0},
};

const rFldDef kPictureFlds[] = {
    {1, 1, FldTyp_Date, 0}, {2, 2, FldTyp_Time, 0}, {3, 3, FldTyp_Int, 0}, {4, 4, FldTyp_Var, 0},
    {5, 5, FldTyp_Var, 0},  {6, 6, FldTyp_Link, 0}, {7, 8, FldTyp_Txt, 0}, {9, 10, FldTyp_LInt, 0},
};

const rFldDef kActivityFlds[] = {
    {1, 1, FldTyp_Obj, 320},   {2, 2, FldTyp_Note, 0},    {3, 3, FldTyp_Table, 322},
    {4, 4, FldTyp_Table, 323}, {5, 5, FldTyp_Table, 324}, {6, 6, FldTyp_Table, 325},
    {9, 9, FldTyp_Note, 0},    {10, 11, FldTyp_LInt, 0},  {12, 13, FldTyp_Txt, 0},
    {14, 15, FldTyp_LInt, 0},  {16, 17, FldTyp_Txt, 0},   {18, 18, FldTyp_LInt, 0},
    {19, 19, FldTyp_Txt, 0},
};

// Per component part (scheduled 1-5, revised 6-10, actual 11-15): start point id, three
// appearances, end point id.
const rFldDef kBarStyleFlds[] = {
    {1, 1, FldTyp_Int, 0},   {2, 4, FldTyp_Var, 0},    {5, 6, FldTyp_Int, 0},   {7, 9, FldTyp_Var, 0},
    {10, 11, FldTyp_Int, 0}, {12, 14, FldTyp_Var, 0},  {15, 15, FldTyp_Int, 0}, {16, 17, FldTyp_Var, 0},
    {18, 19, FldTyp_Txt, 0}, {20, 21, FldTyp_LInt, 0},
};

const rFldDef kBarPointFlds[] = {
    {1, 1, FldTyp_Int, 0},
    {2, 3, FldTyp_Var, 0},
    {4, 5, FldTyp_Txt, 0},
    {6, 7, FldTyp_LInt, 0},
};

const rFldDef kResourceFlds[] = {
    {1, 1, FldTyp_LInt, 0},
    {2, 3, FldTyp_Note, 0},
    {4, 4, FldTyp_Dbl, 0},
    {5, 6, FldTyp_Fixed, 334},
    {7, 8, FldTyp_Dbl, 0},
    {9, 9, FldTyp_Var, 0},
    {11, 11, FldTyp_Table, 322},
    {12, 13, FldTyp_Txt, 0},
    {14, 16, FldTyp_LInt, 0},
    {17, 17, TaskCalendarField::kFieldType, ResourceBaseCalendarField::kObjectType},
    {18, 20, FldTyp_Txt, 0},
    {50, 59, FldTyp_Note, 0},
    {70, 70, FldTyp_Var, 0},
    {80, 97, FldTyp_Note, 0},
    {100, 110, FldTyp_Note, 0},
    {120, 125, FldTyp_Note, 0},
    {140, 145, FldTyp_Note, 0},
    {160, 162, FldTyp_Var, 0},
    {170, 174, FldTyp_Note, 0},
};

struct rFileDef {
    const rFldDef* fields;
    size_t count;
    bool flags;
};

template <size_t N>
constexpr rFileDef FileDef(const rFldDef (&fields)[N], bool flags) {
    return {fields, N, flags};
}

// Files 1 to 7 in the order they are created, which gives them their ids.
const rFileDef kFiles[] = {
    FileDef(kBarFlds, true),      FileDef(kTextBlockFlds, true), FileDef(kPictureFlds, true),
    FileDef(kActivityFlds, true), FileDef(kBarStyleFlds, false), FileDef(kBarPointFlds, false),
    FileDef(kResourceFlds, true),
};

cStr FieldName(UInt file, UInt id) {
    switch (file) {
    case kBarsFile:
        return cStr(kBarFieldNames, id, cStr::kXMLStrings);
    case kTextBlocksFile:
        return cStr(kTextBlockFieldNames, id, cStr::kXMLStrings);
    case kPicturesFile:
        return cStr(kPictureFieldNames, id, cStr::kXMLStrings);
    case kActivitiesFile:
        return cStr(kActivityFieldNames, id, cStr::kXMLStrings);
    case kBarStylesFile:
        return cStr(kBarStyleFieldNames, id, cStr::kXMLStrings);
    case kBarPointsFile:
        return cStr(kBarPointFieldNames, id, cStr::kXMLStrings);
    default:
        return cStr(kResourceFieldNames, id, cStr::kXMLStrings);
    }
}

// New records of the critical flag read "no" (2).
void Set_Critical_Default(cFld* field) {
    auto* value = new cDBDflVal;
    value->DflVal_Set_Type(cDBDflVal::kStatic, field->FieldType());
    cStr no("2");
    value->DflVal_Set_Static_Str(&no);
    field->Fld_Dup_DBDflVal(value, true);
}

// The schedule's own field classes by tag; the database's class of the type otherwise.
cFld* New_Field(cDB* db, const rFldDef& def) {
    if (def.type == FldTyp_Table) return New_SchedTblFld(def.tableClass);
    switch (def.tableClass) {
    case cActDataFld::kObjectType:
        return new cActDataFld;
    case cRsrcRateFld::kObjectType:
        return new cRsrcRateFld;
    case ResourceBaseCalendarField::kObjectType:
        return new ResourceBaseCalendarField;
    default:
        return db->DB_Alloc_Fld(def.type);
    }
}

Int Add_Field(cDB* db, UInt file, UInt id, const rFldDef& def) {
    const cStr name = FieldName(file, id);
    cFld* made = New_Field(db, def);
    cFld* field = db->DB_Add_New_Fld(file, id, made, &name, false, false);
    if (!field) return -1;
    if (def.type == FldTyp_Link) {
        cFileObj* activities = db->DB_File(kActivitiesFile);
        if (!activities) return -1;
        static_cast<cLinkFld*>(field)->LinkFld_Set_LinkedFileID(kActivitiesFile);
        activities->File_Link(file, id);
    }
    if (file == kBarsFile && id == 44) Set_Critical_Default(field);
    return 0;
}

}  // namespace

Int DocumentSchema_Build(cDB* db) {
    if (!db) return -1;
    UInt file = 0;
    for (const rFileDef& f : kFiles) {
        ++file;
        const cStr name(kFileNames, file, cStr::kXMLStrings);
        cFileObj* obj = db->DB_Add_New_File(0, &name, f.flags, f.flags);
        if (!obj || obj->File_ID() != file) return -1;
    }
    file = 0;
    for (const rFileDef& f : kFiles) {
        ++file;
        for (size_t i = 0; i < f.count; ++i)
            for (UInt id = f.fields[i].first; id <= f.fields[i].last; ++id)
                if (Add_Field(db, file, id, f.fields[i]) != 0) return -1;
    }
    return 0;
}
