#include "package/conversion/Version9FieldSets.h"

#include <string>

#include "core/text/cStr.h"
#include "database/field/cDateFld.h"
#include "database/field/cDblFld.h"
#include "database/field/cFld.h"
#include "database/field/cIntFld.h"
#include "database/field/cTxtFld.h"
#include "database/file/cFileObj.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "document/field/ConstraintTypeFld.h"
#include "document/field/TaskCalendarField.h"
#include "document/field/cCalcNumberFlds.h"
#include "document/field/cFlagFld.h"
#include "document/field/cMultFld.h"
#include "document/links/cPredTblFld.h"
#include "document/schema/detail/SchemaFields.h"
#include "package/conversion/CustomFieldIDCounter.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/report/rColTL.h"
#include "core/table/cVLT.h"

using schema::Extra;
using schema::rBuiltInFld;

namespace {

constexpr Int kV9Txt = cTxtFld::kObjectType;
constexpr Int kV9Note = cNoteFld::kObjectType;
constexpr Int kV9Long = cLIntFld::kObjectType;
constexpr Int kV9Date = cDateFld::kObjectType;
constexpr Int kV9Time = cTimeFld::kObjectType;
constexpr Int kV9Dur = cDurFld::kObjectType;
constexpr Int kV9Flag = cFlagFld::kObjectType;
constexpr Extra kV9None = Extra::None;

// Bars (file 1), ids 29 to 58: the fields that follow the old built-in ones.
const rBuiltInFld kV9BarFlds[] = {
    {29, 29, kV9Date, true, false, kV9None}, {30, 30, kV9Time, true, false, kV9None},
    {31, 31, kV9Date, true, false, kV9None}, {32, 32, kV9Time, true, false, kV9None},
    {33, 33, kV9Date, true, false, kV9None}, {34, 34, kV9Time, true, false, kV9None},
    {35, 35, kV9Date, true, false, kV9None}, {36, 36, kV9Time, true, false, kV9None},
    {37, 37, ConstraintTypeFld::kObjectType, true, false, kV9None},
    {38, 38, kV9Date, true, false, kV9None}, {39, 39, kV9Time, true, false, kV9None},
    {40, 43, kV9Dur, true, false, kV9None},  {44, 44, kV9Flag, true, false, Extra::DefaultNo},
    {45, 45, cTotalCostCalcFld::kObjectType, true, false, kV9None},
    {46, 46, cDblFld::kObjectType, true, false, kV9None},
    {47, 47, kV9Dur, true, false, kV9None},  {48, 48, kV9Txt, false, false, Extra::DefaultNow},
    {49, 49, PredecessorsListFld::kObjectType, true, false, kV9None},
    {50, 50, SuccessorsListFld::kObjectType, true, false, kV9None},
    {51, 52, kV9Txt, false, false, kV9None}, {53, 54, kV9Long, false, false, kV9None},
    {55, 56, kV9Txt, true, false, kV9None},
    {57, 57, cPredTblFld::kObjectType, false, false, kV9None},
    {58, 58, cSuccTblFld::kObjectType, false, false, kV9None},
};

const rBuiltInFld kV9ActivityFlds[] = {
    {9, 9, kV9Note, true, true, kV9None},    {10, 11, kV9Long, true, false, kV9None},
    {12, 13, kV9Txt, false, false, kV9None}, {14, 15, kV9Long, false, false, kV9None},
    {16, 17, kV9Txt, true, false, kV9None},  {18, 18, kV9Long, true, false, kV9None},
    {19, 19, kV9Txt, true, false, kV9None},
};

const rBuiltInFld kV9ResourceFlds[] = {{12, 13, kV9Txt, false, false, kV9None}, {14, 15, kV9Long, false, false, kV9None}};
const rBuiltInFld kV9TextBlockFlds[] = {{7, 8, kV9Txt, false, false, kV9None}, {9, 10, kV9Long, false, false, kV9None}};
const rBuiltInFld kV9PictureFlds[] = {{7, 8, kV9Txt, false, false, kV9None}};
const rBuiltInFld kV9BarStyleFlds[] = {{18, 19, kV9Txt, false, false, kV9None}};
const rBuiltInFld kV9BarPointFlds[] = {{4, 5, kV9Txt, false, false, kV9None}};

// Bars fields 59 to 64 of the current scheduling model.
const rBuiltInFld kV10BarFlds[] = {
    {59, 59, TaskCalendarField::kObjectType, true, false, kV9None},
    {60, 60, kV9Flag, true, false, Extra::DefaultNo},   // effort driven
    {61, 61, kV9Flag, true, false, Extra::DefaultYes},  // fixed duration
    {62, 62, cPercentUsedCalcFld::kObjectType, true, false, kV9None},
    {63, 63, cStatusCalcFld::kObjectType, true, false, kV9None},
    {64, 64, kV9Flag, true, false, Extra::DefaultYes},  // ignore resource calendars
};

Long V9_NameCollection(UInt file) {
    switch (file) {
        case 1: return 651;
        case 2: return 656;
        case 3: return 655;
        case 4: return 652;
        case 5: return 653;
        case 6: return 654;
        default: return 662;
    }
}

bool V9_NameTaken(cFileObj* file, const cStr& name) {
    for (Long p = 1; p <= file->File_NumFldPositions(); ++p) {
        cFld* f = file->File_Fld(file->File_Fld_ID(p));
        if (f && f->Fld_Name().Str_Cmp(&name) == 0) return true;
    }
    return false;
}

// Adds the table's fields that the file lacks; the bars, activities and resources files get
// names no other field of theirs bears ("Name 1", "Name 2", ...). The ids added are appended.
template <size_t N>
void V9_Build_Fields(cVPlnDB& doc, UInt fileId, const rBuiltInFld (&table)[N], std::vector<UInt>* added = nullptr) {
    cFileObj* file = doc.DB_File(fileId);
    if (!file) return;
    const bool unique = fileId == 1 || fileId == 4 || fileId == 7;
    for (const rBuiltInFld& line : table) {
        for (UInt id = line.first; id <= line.last; ++id) {
            if (file->File_Fld(id)) continue;
            const cStr base(V9_NameCollection(fileId), id, cStr::kXMLStrings);
            cStr name(base);
            for (Long n = 1; unique && V9_NameTaken(file, name); ++n) {
                name = base;
                name.Str_Cat(std::wstring(L" ") + std::to_wstring(n));
            }
            cFld* field = schema::Make_Field(line.tag, id, name, line.reportable, line.second);
            if (!field) continue;
            schema::Apply_Extra(field, line.extra);
            field->Fld_Set_Default_Name(&base);
            if (schema::Add_Field(file, field, id) && added && line.reportable) added->push_back(id);
        }
    }
}

// The first column showing (file, oldId) shows the new field instead, which takes the old
// field's name and options.
void Version_9_Replace_ColTbl_Field(cVPlnDB& doc, cSRpt* report, UInt fileId, UInt newId, UInt oldId) {
    cDynVLT* cols = report ? report->SRpt_ColTbl() : nullptr;
    cFld* field = doc.DB_Fld(fileId, newId);
    if (!cols || !field) return;
    for (Long n = 1; n <= cols->mNumLines; ++n) {
        auto* col = reinterpret_cast<rColTL*>(cols->Line_Ptr(n));
        if (!col || col->mFileID != fileId || col->mFldID != oldId) continue;
        col->mFldID = newId;
        col->mFldType = field->FieldType();
        if (cFld* old = doc.DB_Fld(fileId, oldId)) {
            field->Fld_Set_Name(&old->Fld_Name());
            field->Fld_Set_Options(old->Fld_Options());
        }
        return;
    }
}

}  // namespace

void Version9_Build_Field_Sets(cVPlnDB& doc, CustomFieldIDCounter&) {
    std::vector<UInt> bars, acts, rsrcs;
    V9_Build_Fields(doc, 1, kV9BarFlds, &bars);
    V9_Build_Fields(doc, 4, kV9ActivityFlds, &acts);
    V9_Build_Fields(doc, 7, kV9ResourceFlds, &rsrcs);
    V9_Build_Fields(doc, 5, kV9BarStyleFlds);
    V9_Build_Fields(doc, 2, kV9TextBlockFlds);
    V9_Build_Fields(doc, 3, kV9PictureFlds);
    V9_Build_Fields(doc, 6, kV9BarPointFlds);
    auto* sched = dynamic_cast<cSRpt*>(doc.DB_Rpt(1));
    IDocumentViewModel* schedVM = doc.VPlnDB_SchedViewModel();
    IDocumentViewModel* rsrcVM = doc.VPlnDB_RsrcViewModel();
    for (UInt id : bars) {
        if (id == 49 || id == 50)
            Version_9_Replace_ColTbl_Field(doc, sched, 1, id, id - 30);
        else if (schedVM)
            schedVM->addDefaultColumn(1, id);
    }
    for (UInt id : acts) {
        if (id == 16 || id == 17)
            Version_9_Replace_ColTbl_Field(doc, sched, 4, id, id - 9);
        else if (schedVM)
            schedVM->addDefaultColumn(4, id);
    }
    for (UInt id : rsrcs)
        if (rsrcVM) rsrcVM->addDefaultColumn(7, id);
}

void Version10_Build_Bar_Fields(cVPlnDB& doc) {
    if (!doc.DB_File(1) || !doc.DB_Rpt(1)) return;
    std::vector<UInt> added;
    V9_Build_Fields(doc, 1, kV10BarFlds, &added);
    if (IDocumentViewModel* vm = doc.VPlnDB_SchedViewModel())
        for (UInt id : added) vm->addDefaultColumn(1, id);
}
