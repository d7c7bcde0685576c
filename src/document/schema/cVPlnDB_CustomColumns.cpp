// The stock of empty custom fields of a new schedule document: fixed id ranges of numbers,
// texts, hyperlinks, formulas, durations, flags, dates, times and images in the bars,
// activities and resources files, which layouts, filters and the conversion of older documents
// name by id.
#include <memory>
#include <utility>
#include <vector>

#include "core/except/cZOVException.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "database/default/cDBDflVal.h"
#include "database/default/cFldChoicLMgr.h"
#include "database/field/cDateFld.h"
#include "database/field/cDblFld.h"
#include "database/field/cFld.h"
#include "database/field/cTxtFld.h"
#include "database/file/cFileObj.h"
#include "database/formula/cCalculationFld.h"
#include "database/objfield/ModularField.h"
#include "database/objfield/cURLFld.h"
#include "document/cVPlnDB.h"
#include "document/field/cFlagFld.h"
#include "document/schema/detail/SchemaFields.h"

namespace {

// Names by field id: the custom fields of bars and activities, and those of resources.
constexpr Long kScheduleCustomFieldNames = 661;
constexpr Long kResourceCustomFieldNames = 668;

// Fields of a range from the sixth on are left out of the information forms' field lists.
constexpr Long kListedPerRange = 5;
constexpr Long kHiddenFromForms = 16;

enum class Attach : Char { None, DefaultNo, Currency, Dates, Times };

struct rCustomRange {
    UInt file;
    UInt first, last;
    Int tag;
    Long names;
    Attach attach;
};

constexpr Int kDbl = cDblFld::kObjectType;
constexpr Int kNote = cNoteFld::kObjectType;
constexpr Int kURL = cURLFld::kObjectType;
constexpr Int kFormula = cCalculationFld::kObjectType;
constexpr Int kDur = cDurFld::kObjectType;
constexpr Int kFlag = cFlagFld::kObjectType;
constexpr Int kDate = cDateFld::kObjectType;
constexpr Int kTime = cTimeFld::kObjectType;
constexpr Int kImage = ZOV::ImageField::kObjectType;
constexpr Long kSched = kScheduleCustomFieldNames;
constexpr Long kRsrc = kResourceCustomFieldNames;

// In the order they are added.
const rCustomRange kCustomRanges[] = {
    {kBarsFile, 250, 299, kDbl, kSched, Attach::None},
    {kActivitiesFile, 450, 549, kNote, kSched, Attach::None},
    {kActivitiesFile, 700, 709, kURL, kSched, Attach::None},
    {kBarsFile, 1730, 1829, kFormula, kSched, Attach::None},
    {kBarsFile, 890, 899, kDur, kSched, Attach::None},
    {kBarsFile, 1550, 1559, kDur, kSched, Attach::None},
    {kBarsFile, 1670, 1679, kDbl, kSched, Attach::None},
    {kResourcesFile, 780, 879, kFormula, kRsrc, Attach::None},
    {kResourcesFile, 650, 659, kURL, kRsrc, Attach::None},
    {kResourcesFile, 250, 299, kDbl, kRsrc, Attach::None},
    {kResourcesFile, 450, 499, kNote, kRsrc, Attach::None},
    {kActivitiesFile, 760, 779, kFlag, kSched, Attach::DefaultNo},
    {kResourcesFile, 710, 729, kFlag, kRsrc, Attach::DefaultNo},
    {kBarsFile, 830, 839, kDbl, kSched, Attach::Currency},
    {kBarsFile, 1610, 1619, kDbl, kSched, Attach::Currency},
    {kBarsFile, 1310, 1319, kDate, kSched, Attach::Dates},
    {kBarsFile, 1430, 1439, kDate, kSched, Attach::Dates},
    {kBarsFile, 1190, 1199, kDate, kSched, Attach::Dates},
    {kBarsFile, 1070, 1079, kDate, kSched, Attach::Dates},
    {kBarsFile, 950, 959, kDate, kSched, Attach::Dates},
    {kBarsFile, 1370, 1379, kTime, kSched, Attach::Times},
    {kBarsFile, 1490, 1499, kTime, kSched, Attach::Times},
    {kBarsFile, 1130, 1139, kTime, kSched, Attach::Times},
    {kBarsFile, 1250, 1259, kTime, kSched, Attach::Times},
    {kBarsFile, 1010, 1019, kTime, kSched, Attach::Times},
    {kActivitiesFile, 1880, 1889, kImage, kSched, Attach::None},
    {kResourcesFile, 930, 939, kImage, kRsrc, Attach::None},
};

using Names = std::unique_ptr<VADIZ::cDialogStrings>;

[[noreturn]] void CustomColumnsFail(const char* message, Long line) {
    throw VADIZ::cZOVException(message, "VRL/Source/Vplndbbl", line);
}

// What the ranges share: one default value, one display format and one choice list.
struct rAttachments {
    ZOV::RetainPointer<cDBDflVal> no;
    rFldDisp currency;
    ZOV::RetainPointer<cFldChoicLMgr> dates, times;
};

rAttachments Make_Attachments() {
    rAttachments a;
    a.no.adopt(new cDBDflVal);
    a.no->DflVal_Set_Type(cDBDflVal::kStatic, cFlagFld::kFieldType);
    cStr word;
    cFlagFld::getValueTypeString(cFlagFld::kNo, word);
    a.no->DflVal_Set_Static_Str(&word);
    a.currency.bytes[cNumLib::kFlagThouSep] = 1;
    a.currency.bytes[cNumLib::kFlagCurrency] = 1;
    a.currency.Set_Word(4, 2);
    a.dates.adopt(new cFldChoicLMgr);
    a.dates->FldChoicLMgr_Set_Kind(cFldChoicLMgr::kDatePicker);
    a.times.adopt(new cFldChoicLMgr);
    a.times->FldChoicLMgr_Set_Kind(cFldChoicLMgr::kTimePicker);
    return a;
}

void Attach_To(cFld* field, Attach attach, const rAttachments& a) {
    switch (attach) {
    case Attach::None:
        break;
    case Attach::DefaultNo:
        field->Fld_Dup_DBDflVal(a.no.get(), false);
        break;
    case Attach::Currency:
        field->Fld_Set_Dflt_FldDisp(a.currency);
        break;
    case Attach::Dates:
        field->Fld_Dup_ChoicLMgr(a.dates.get(), false);
        break;
    case Attach::Times:
        field->Fld_Dup_ChoicLMgr(a.times.get(), false);
        break;
    }
}

}  // namespace

void cVPlnDB::VPlnDB_Build_Custom_Columns() {
    // Both sets of names first: a document gets all its custom fields or none.
    Names schedule(VADIZ::cDialogStrings::ReadDialogStrings(kScheduleCustomFieldNames));
    if (!schedule)
        CustomColumnsFail(
            "cVPlnDB::VPlnDB_Build_Custom_Columns: null ScheduleCustomFieldNames field name strings",
            __LINE__);
    Names resource(VADIZ::cDialogStrings::ReadDialogStrings(kResourceCustomFieldNames));
    if (!resource)
        CustomColumnsFail(
            "cVPlnDB::VPlnDB_Build_Custom_Columns: null ResourceCustomFldNames field name strings", __LINE__);

    const rAttachments attachments = Make_Attachments();
    std::vector<std::pair<UInt, UInt>> added;
    try {
        for (const rCustomRange& range : kCustomRanges) {
            cFileObj* file = DB_File(range.file);
            if (!file) continue;
            const VADIZ::cDialogStrings& names =
                range.names == kScheduleCustomFieldNames ? *schedule : *resource;
            // The running number of the fields made in this range, from 1.
            Long count = 0;
            for (UInt id = range.first; id <= range.last; ++id) {
                cStr name;
                name.Str_Cpy(names.GetString(id));
                cFld* field = schema::Make_Field(range.tag, id, name, true, true);
                // A field that could not be made is skipped and not counted.
                if (!field) continue;
                ++count;
                if (count > kListedPerRange) field->Fld_Set_Options(kHiddenFromForms);
                Attach_To(field, range.attach, attachments);
                if (schema::Add_Field(file, field, id)) added.emplace_back(range.file, id);
            }
        }
    } catch (...) {
        for (const auto& [file, id] : added)
            if (cFileObj* f = DB_File(file)) f->File_Disp_Fld(id);
        throw;
    }
}
