/*
 * Adds to a document being converted the fields, columns and resource calendars it lacks. Tables
 * of id ranges drive the work: a builder walks a table, makes a field for each id its file does
 * not hold yet, picks a free name and hands the field to the file. The ids added come back in a
 * list, and view model columns are made or redirected from that list, so fields exist before
 * columns refer to them. Ids already present are skipped and not listed, so a repeated run adds
 * neither a second field nor a second column for them. Calendars are converted separately, record
 * by record.
 */
#include "package/conversion/Version9FieldSets.h"

#include <memory>
#include <string>
#include <unordered_set>

#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "database/default/cDBDflVal.h"
#include "database/default/cFldChoicLMgr.h"
#include "database/field/cDateFld.h"
#include "database/field/cDblFld.h"
#include "database/field/cFld.h"
#include "database/field/cIntFld.h"
#include "database/field/cTxtFld.h"
#include "database/file/cFileObj.h"
#include "database/formula/cCalculationFld.h"
#include "database/objfield/ModularField.h"
#include "database/objfield/cURLFld.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "document/field/ConstraintTypeFld.h"
#include "document/field/TaskCalendarField.h"
#include "document/field/cCalcNumberFlds.h"
#include "document/field/cFlagFld.h"
#include "document/field/cMultFld.h"
#include "document/field/cRecDataFld.h"
#include "document/links/cPredTblFld.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/calendar/rWrkDay.h"
#include "package/conversion/CustomFieldIDCounter.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/report/rColTL.h"

namespace {

// What a new field gets besides its class and name; V9_Apply_Extra turns the value into a choice
// list, a display format or a default value.
enum class Extra : Char { None, DefaultNo, DefaultYes, DefaultNow, Dates, Times, Currency };

using tV9Maker = cFld* (*)();

// The fields of ids first..last, all of one class, made alike.
struct rV9Fld {
    // Both ends belong to the range: {40, 43} stands for four fields, and a single field repeats
    // its id.
    UInt first, last;
    tV9Maker make;
    // Both flags are handed to cFld::initializeNewField. In V9_Build_Fields, reportable also
    // decides whether the id enters the list of added ids, and so whether the field can get a
    // column.
    bool reportable, second;
    Extra extra;
};

// The tables store the address of an instance of this template, so an object is created only once
// an id is known to be absent. The caller owns the new object until a file accepts it.
template <class T>
cFld* V9_Make() {
    return new T;
}

constexpr tV9Maker kV9Txt = V9_Make<cTxtFld>;
constexpr tV9Maker kV9Note = V9_Make<cNoteFld>;
constexpr tV9Maker kV9Long = V9_Make<cLIntFld>;
constexpr tV9Maker kV9Date = V9_Make<cDateFld>;
constexpr tV9Maker kV9Time = V9_Make<cTimeFld>;
constexpr tV9Maker kV9Dur = V9_Make<cDurFld>;
constexpr tV9Maker kV9Flag = V9_Make<cFlagFld>;
constexpr Extra kV9None = Extra::None;

// Bars (file 1), ids 29 to 58: the fields that follow the old built-in ones.
const rV9Fld kV9BarFlds[] = {
    {29, 29, kV9Date, true, false, Extra::Dates},
    {30, 30, kV9Time, true, false, Extra::Times},
    {31, 31, kV9Date, true, false, Extra::Dates},
    {32, 32, kV9Time, true, false, Extra::Times},
    {33, 33, kV9Date, true, false, Extra::Dates},
    {34, 34, kV9Time, true, false, Extra::Times},
    {35, 35, kV9Date, true, false, Extra::Dates},
    {36, 36, kV9Time, true, false, Extra::Times},
    {37, 37, V9_Make<ConstraintTypeFld>, true, false, kV9None},
    {38, 38, kV9Date, true, false, Extra::Dates},
    {39, 39, kV9Time, true, false, Extra::Times},
    {40, 43, kV9Dur, true, false, kV9None},
    {44, 44, kV9Flag, true, false, Extra::DefaultNo},
    {45, 45, V9_Make<cTotalCostCalcFld>, true, false, kV9None},
    {46, 46, V9_Make<cDblFld>, true, false, kV9None},
    {47, 47, kV9Dur, true, false, kV9None},
    {48, 48, kV9Txt, false, false, Extra::DefaultNow},
    {49, 49, V9_Make<PredecessorsListFld>, true, false, kV9None},
    {50, 50, V9_Make<SuccessorsListFld>, true, false, kV9None},
    {51, 52, kV9Txt, false, false, kV9None},
    {53, 54, kV9Long, false, false, kV9None},
    {55, 56, kV9Txt, true, false, kV9None},
    {57, 57, V9_Make<cPredTblFld>, false, false, kV9None},
    {58, 58, V9_Make<cSuccTblFld>, false, false, kV9None},
};

// Ids 16 and 17 are tested by number in Version9_Build_Field_Sets, which gives them the columns of
// 7 and 8 (id - 9). Renumbering these rows means changing that test too.
const rV9Fld kV9ActivityFlds[] = {
    {9, 9, kV9Note, true, true, kV9None},    {10, 11, kV9Long, true, false, kV9None},
    {12, 13, kV9Txt, false, false, kV9None}, {14, 15, kV9Long, false, false, kV9None},
    {16, 17, kV9Txt, true, false, kV9None},  {18, 18, kV9Long, true, false, kV9None},
    {19, 19, kV9Txt, true, false, kV9None},
};

// These rows are not reportable, so their ids stay out of the added list and the fields get no
// column.
const rV9Fld kV9ResourceFlds[] = {{12, 13, kV9Txt, false, false, kV9None},
                                  {14, 15, kV9Long, false, false, kV9None}};
const rV9Fld kV9TextBlockFlds[] = {{7, 8, kV9Txt, false, false, kV9None},
                                   {9, 10, kV9Long, false, false, kV9None}};
const rV9Fld kV9PictureFlds[] = {{7, 8, kV9Txt, false, false, kV9None}};
const rV9Fld kV9BarStyleFlds[] = {{18, 19, kV9Txt, false, false, kV9None}};
const rV9Fld kV9BarPointFlds[] = {{4, 5, kV9Txt, false, false, kV9None}};

// Bars fields 59 to 64 of the current scheduling model.
const rV9Fld kV10BarFlds[] = {
    {59, 59, V9_Make<TaskCalendarField>, true, false, kV9None},
    {60, 60, kV9Flag, true, false, Extra::DefaultNo},   // effort driven
    {61, 61, kV9Flag, true, false, Extra::DefaultYes},  // fixed duration
    {62, 62, V9_Make<cPercentUsedCalcFld>, true, false, kV9None},
    {63, 63, V9_Make<cStatusCalcFld>, true, false, kV9None},
    {64, 64, kV9Flag, true, false, Extra::DefaultYes},  // ignore resource calendars
};

// Resources (file 7), ids 16 to 174: own and base work calendars and the newer resource fields.
const rV9Fld kV10ResourceFlds[] = {
    {16, 16, kV9Long, false, false, kV9None},
    {17, 17, V9_Make<ResourceBaseCalendarField>, true, false, kV9None},
    {18, 20, kV9Note, true, true, kV9None},
    {50, 59, kV9Note, true, true, kV9None},
    {70, 70, V9_Make<ZOV::ImageField>, true, true, kV9None},
    {80, 97, kV9Note, true, true, kV9None},
    {100, 110, kV9Note, true, true, kV9None},
    {120, 125, kV9Note, true, true, kV9None},
    {140, 145, kV9Note, true, true, kV9None},
    {160, 162, V9_Make<cURLFld>, true, true, kV9None},
    {170, 174, kV9Note, true, true, kV9None},
};

// Gives the string collection in which a file's field names are looked up by field id. The numbers
// do not follow the file order (file 2 has 656, file 4 has 652). File 7 gets 662 through the
// default, as would any unlisted number, so a further file needs a case of its own.
Long V9_NameCollection(UInt file) {
    switch (file) {
    case 1:
        return 651;
    case 2:
        return 656;
    case 3:
        return 655;
    case 4:
        return 652;
    case 5:
        return 653;
    case 6:
        return 654;
    default:
        return 662;
    }
}

// A column record for the field at position nil (in the table, in no display order) that the
// view model refuses to delete; a custom one is 60 pixels wide and headed by its own text.
void V9_Add_Column(cVPlnDB& doc, Long report, UInt file, UInt id, bool custom) {
    // Callers pass report 1 for bars and activities and report 2 for resources. If that report is
    // absent or is not a cSRpt, the field simply stays without a column.
    auto* vm = dynamic_cast<cSRpt*>(doc.DB_Rpt(report));
    if (!vm) return;
    const UInt col = vm->SRpt_Add_Dflt_Col(file, id, NilI);
    // Column id 0 means that none was added, so there is nothing to set up.
    if (col == 0) return;
    if (custom) vm->SRpt_Set_Column_UseFldName(col, false);
    rColTL* c = vm->SRpt_ColID_ColPtr(col);
    if (!c) return;
    if (custom) c->mWidth = 60;
    c->mColFlag2 = true;
}

// Static defaults of flag fields (the flag's yes or no word) and the current moment as text.
void V9_Apply_Extra(cFld* field, Extra extra) {
    if (extra == Extra::None) return;
    if (extra == Extra::Dates || extra == Extra::Times) {
        // Adopt takes over the reference that new created, so the local list is let go when this
        // block ends; the field is given it through Fld_Dup_ChoicLMgr.
        auto list = ZOV::RetainPointer<cFldChoicLMgr>::Adopt(new cFldChoicLMgr);
        list->FldChoicLMgr_Set_Kind(extra == Extra::Dates ? cFldChoicLMgr::kDatePicker
                                                          : cFldChoicLMgr::kTimePicker);
        field->Fld_Dup_ChoicLMgr(list.get(), false);
        return;
    }
    if (extra == Extra::Currency) {
        // Thousands separated, currency symbols shown, 2 decimals.
        rFldDisp currency;
        currency.bytes[cNumLib::kFlagThouSep] = 1;
        currency.bytes[cNumLib::kFlagCurrency] = 1;
        currency.Set_Word(4, 2);
        field->Fld_Set_Dflt_FldDisp(currency);
        return;
    }
    // From here on only the three Default values remain. The last branch below treats whatever is
    // not DefaultNow as a flag, and whatever is not DefaultYes as "no", so a new Extra value must
    // be handled above this point.
    auto dflt = ZOV::RetainPointer<cDBDflVal>::Adopt(new cDBDflVal);
    if (extra == Extra::DefaultNow) {
        dflt->DflVal_Set_Type(cDBDflVal::kCurrent, FldTyp_Txt);
    } else {
        dflt->DflVal_Set_Type(cDBDflVal::kStatic, cFlagFld::kFieldType);
        cStr word;
        // The default is stored as the word that cFlagFld itself supplies for yes or no, not as a
        // number.
        cFlagFld::getValueTypeString(extra == Extra::DefaultYes ? cFlagFld::kYes : cFlagFld::kNo, word);
        dflt->DflVal_Set_Static_Str(&word);
    }
    field->Fld_Dup_DBDflVal(dflt.get(), false);
}

// The slow check: goes through the field positions, which count from 1, turns each into an id and
// then a field, and compares names with Str_Cmp. Positions without a field are skipped.
bool V9_NameTaken(cFileObj* file, const cStr& name) {
    for (Long p = 1; p <= file->File_NumFldPositions(); ++p) {
        cFld* f = file->File_Fld(file->File_Fld_ID(p));
        if (f && f->Fld_Name().Str_Cmp(&name) == 0) return true;
    }
    return false;
}

// The names of a file's fields, as the name comparison sees them: a conversion adds hundreds of
// fields and looks each new name up, which compared against every name would cost a quadratic
// number of collations.
class V9_FieldNames {
public:
    explicit V9_FieldNames(cFileObj* file) : mFile(file) {
        for (Long p = 1; p <= file->File_NumFldPositions(); ++p)
            if (cFld* f = file->File_Fld(file->File_Fld_ID(p))) add(f->Fld_Name());
    }
    bool taken(const cStr& name) const {
        std::string key;
        // A name that yields no key cannot be looked up in the set, so the file's fields are
        // compared one by one instead.
        return name.Str_Equality_Key(key) ? mKeys.count(key) != 0 : V9_NameTaken(mFile, name);
    }
    // The set does not follow the file by itself: whoever adds a field must call this as well, or
    // the next lookup could hand out the same name again.
    void add(const cStr& name) {
        std::string key;
        if (name.Str_Equality_Key(key)) mKeys.insert(std::move(key));
    }

private:
    cFileObj* mFile;
    std::unordered_set<std::string> mKeys;
};

// Adds the table's fields that the file lacks; the bars, activities and resources files get
// names no other field of theirs bears ("Name 1", "Name 2", ...). The ids added are appended.
template <size_t N>
void V9_Build_Fields(cVPlnDB& doc, UInt fileId, const rV9Fld (&table)[N],
                     std::vector<UInt>* added = nullptr) {
    cFileObj* file = doc.DB_File(fileId);
    if (!file) return;
    // In the other files a field takes its base name even if another field already bears it.
    const bool unique = fileId == 1 || fileId == 4 || fileId == 7;
    std::unique_ptr<V9_FieldNames> names;
    // For the other files names stays null; the loop below tests unique first and therefore never
    // reaches through the null pointer.
    if (unique) names = std::make_unique<V9_FieldNames>(file);
    for (const rV9Fld& line : table) {
        for (UInt id = line.first; id <= line.last; ++id) {
            // A field the document already has keeps its name, defaults and column, and its id is
            // not reported as added.
            if (file->File_Fld(id)) continue;
            const cStr base(V9_NameCollection(fileId), id, cStr::kXMLStrings);
            cStr name(base);
            // Each try starts again from the base, so suffixes do not pile up. With "Name" and
            // "Name 1" taken, n = 1 gives "Name 1", n = 2 gives "Name 2", which is free and ends
            // the loop.
            for (Long n = 1; unique && names->taken(name); ++n) {
                name = base;
                name.Str_Cat(std::wstring(L" ") + std::to_wstring(n));
            }
            cFld* field = cFld::initializeNewField(line.make(), &name, line.reportable, line.second);
            V9_Apply_Extra(field, line.extra);
            // The default name is the base without a number, even when the field itself had to be
            // called "Name 2".
            field->Fld_Set_Default_Name(&base);
            // The file takes our reference.
            if (file->File_Add_Fld(field, 0, id) == 0) {
                // A refused field still belongs to us and must be released here; its id is not
                // reported, so no column will refer to it.
                field->release();
                continue;
            }
            // Later ids of the same table must see this name as taken.
            if (names) names->add(field->Fld_Name());
            if (added && line.reportable) added->push_back(id);
        }
    }
}

// The first column showing (file, oldId) shows the new field instead, which takes the old
// field's name and options.
void Version_9_Replace_ColTbl_Field(cVPlnDB& doc, cSRpt* report, UInt fileId, UInt newId, UInt oldId) {
    // Without a column table or without the new field nothing is changed, so a column never ends
    // up pointing at a field that could not be added.
    cDynVLT* cols = report ? report->SRpt_ColTbl() : nullptr;
    cFld* field = doc.DB_Fld(fileId, newId);
    if (!cols || !field) return;
    for (Long n = 1; n <= cols->mNumLines; ++n) {
        auto* col = reinterpret_cast<rColTL*>(cols->Line_Ptr(n));
        // Both numbers must match, because field ids repeat from file to file: id 16, for
        // instance, is used in activities and in resources.
        if (!col || col->mFileID != fileId || col->mFldID != oldId) continue;
        col->mFldID = newId;
        // The column keeps its own copy of the field type, which has to change together with the
        // id.
        col->mFldType = field->FieldType();
        if (cFld* old = doc.DB_Fld(fileId, oldId)) {
            field->Fld_Set_Name(&old->Fld_Name());
            field->Fld_Set_Options(old->Fld_Options());
        }
        // Further columns showing the old field are left alone. If the loop finds no match at all,
        // the new field keeps the name it was built with and gets no column.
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
    // May be null if report 1 is missing or of another class; the replacing function accepts that
    // and does nothing.
    auto* sched = dynamic_cast<cSRpt*>(doc.DB_Rpt(1));
    for (UInt id : bars) {
        // Bars 49 and 50 take over existing columns instead of getting new ones: 49 - 30 = 19 and
        // 50 - 30 = 20 are the fields shown there before.
        if (id == 49 || id == 50)
            Version_9_Replace_ColTbl_Field(doc, sched, 1, id, id - 30);
        else
            V9_Add_Column(doc, 1, 1, id, false);
    }
    for (UInt id : acts) {
        if (id == 16 || id == 17)
            Version_9_Replace_ColTbl_Field(doc, sched, 4, id, id - 9);
        else
            V9_Add_Column(doc, 1, 4, id, false);
    }
    for (UInt id : rsrcs) V9_Add_Column(doc, 2, 7, id, false);
}

void Version10_Build_Bar_Fields(cVPlnDB& doc) {
    // Both the bars file and its report are required up front, so that fields are not added where
    // their columns would have no place.
    if (!doc.DB_File(1) || !doc.DB_Rpt(1)) return;
    std::vector<UInt> added;
    V9_Build_Fields(doc, 1, kV10BarFlds, &added);
    for (UInt id : added) V9_Add_Column(doc, 1, 1, id, true);
}

void Version10_Build_Resource_Fields(cVPlnDB& doc) {
    if (!doc.DB_File(kResourcesFile)) return;
    // Looked up before any field is built: without the view model the resources file stays as it
    // was.
    IDocumentViewModel* vm = doc.VPlnDB_RsrcViewModel();
    if (!vm) {
        W_Bug("Version_10_Build_Resource_Fields: Couldn't get the resource srpt");
        return;
    }
    std::vector<UInt> added;
    V9_Build_Fields(doc, kResourcesFile, kV10ResourceFlds, &added);
    for (UInt id : added)
        if (id != 16) V9_Add_Column(doc, 2, kResourcesFile, id, true);
}

void Version10_Convert_Resource_Calendars(cVPlnDB& doc) {
    cFileObj* rsrcs = doc.DB_File(kResourcesFile);
    if (!rsrcs) return;
    WorkCalendarDB* calendars = doc.getWorkCalendarDB();
    const Long baseId = calendars->getDefaultResourceBaseCalendarId();
    // Null when field 10 is absent or of another class; each resource then starts from the
    // document's default calendar.
    auto* oldField = dynamic_cast<cRsrcWrkCalFld*>(rsrcs->File_Fld(10));
    // The test r != 0 ends the loop if the highest record id is the largest UInt, where ++r wraps
    // to 0 and the second condition alone would hold forever.
    for (UInt r = 1; r != 0 && r <= rsrcs->File_Highest_RecID(); ++r) {
        if (rsrcs->File_Record_Free(r, nullptr)) continue;
        auto* old = oldField ? dynamic_cast<cWrkCal*>(oldField->ObjFld_Obj(r)) : nullptr;
        // Set before duplicating, since the copy is taken from this object.
        if (old) old->setBaseCalendarId(baseId);
        // A null source, with neither an old nor a default calendar, leaves the resource without a
        // new one.
        const cWrkCal* source = old ? old : doc.getDefaultResourceWorkCalendar();
        if (!source) continue;
        cWrkCal* copy = source->WrkCal_Duplicate(nullptr);
        if (!copy) continue;
        std::wstring name;
        doc.getResourceName(r, name);
        cStr calName;
        calName.Str_Cat(name);
        copy->setCalendarName(calName);
        copy->setCalendarType(cWrkCal::kResourceCalendarType);
        // The id returned here ties the resource to its calendar. The loop below still edits the
        // calendar through copy, so it relies on that pointer staying valid after the table has
        // received it.
        const Long id = calendars->addWorkCalendar(copy);
        doc.setResourceWorkCalendarId(r, id, baseId);
        // Days of an old calendar that equal the base calendar's follow it from now on.
        const cWrkCal* base =
            old && calendars->hasWorkCalendar(baseId) ? calendars->getWorkCalendar(baseId) : nullptr;
        // Runs only for resources that had an old calendar, and only if the base calendar exists;
        // otherwise base is null and the seven days stay as copied.
        for (Int d = 1; base && d <= 7; ++d) {
            rWrkDay day = copy->getStandardDay(d, false);
            // Days already marked as default need no change, and days that differ from the base
            // calendar are the resource's own and must be kept.
            if (day.isDefault() || !(day == base->getStandardDay(d, true))) continue;
            day.setDefault();
            copy->setStandardDay(d, day);
        }
    }
    // Must come after the loop, which reads the old calendars through this field.
    if (oldField) rsrcs->File_Disp_Fld(10);
}

namespace {

// Names of the custom fields by id: schedule (bars and activities) and resources.
constexpr Long kScheduleCustomNames = 661;
constexpr Long kResourceCustomNames = 668;

// A custom range: new fields of one class for first..last; hidden from the activity window
// when five or more numbered names had to be tried. The ids added are appended.
// taken holds the names of the file's fields and gets the names added.
void V9_Build_Custom_Range(cVPlnDB& doc, UInt fileId, UInt first, UInt last, tV9Maker make, Extra extra,
                           const VADIZ::cDialogStrings& names, V9_FieldNames& taken,
                           std::vector<UInt>& added) {
    cFileObj* file = doc.DB_File(fileId);
    if (!file) return;
    // If first lies beyond last the loop does not run: a counter that has reached 300 in a range
    // ending at 299 adds nothing.
    for (Int id = Int(first); id <= Int(last); ++id) {
        if (file->File_Fld(id)) continue;
        cStr base;
        base.Str_Cat(names.GetString(id));
        cStr name(base);
        Long tried = 0;
        for (Long n = 1; taken.taken(name); ++n) {
            name = base;
            name.Str_Cat(std::wstring(L" ") + std::to_wstring(n));
            // Ends up as the number in the final name. If the base and its numbers 1 to 4 are
            // taken, the field becomes number 5, tried is 5 and the option below is set; with
            // number 4 free, tried stops at 4 and it is not.
            tried = n;
        }
        cFld* field = cFld::initializeNewField(make(), &name, true, true);
        if (tried >= 5) field->Fld_Set_Options(16);
        V9_Apply_Extra(field, extra);
        if (file->File_Add_Fld(field, 0, id) == 0) {
            field->release();
            continue;
        }
        // Records the name the field bears after being added, so that the following ids and the
        // file's later ranges avoid it.
        taken.add(field->Fld_Name());
        field->Fld_Set_Default_Name(&base);
        added.push_back(UInt(id));
    }
}

}  // namespace

Int Version9_Build_Custom_Ranges(cVPlnDB& doc, const CustomFieldIDCounter& counter) {
    std::unique_ptr<VADIZ::cDialogStrings> sched(
        VADIZ::cDialogStrings::ReadDialogStrings(kScheduleCustomNames));
    std::unique_ptr<VADIZ::cDialogStrings> rsrc(
        VADIZ::cDialogStrings::ReadDialogStrings(kResourceCustomNames));
    // Both collections are checked before the first range is built, because a failure found later
    // would leave the document partly extended.
    if (!sched || !rsrc) {
        W_Bug("The names of the custom fields are missing: the document cannot be converted");
        return kErr_V9_MissingNames;
    }
    const tV9Maker kDbl = V9_Make<cDblFld>;
    const tV9Maker kCalc = V9_Make<cCalculationFld>;
    const tV9Maker kURL = V9_Make<cURLFld>;
    // Rows starting at counter.nextID fill what is left of a range: a next id of 210 with last 299
    // adds up to 90 fields. Rows with a fixed start fill the gaps in the whole range. Order
    // matters within a file: if two base names are equal, the earlier row gets the plain name and
    // the later one a number.
    const struct {
        UInt file, first, last;
        tV9Maker make;
        Extra extra;
    } ranges[] = {
        {1, counter.nextID(FldTyp_Dbl, 1), 299, kDbl, kV9None},
        {4, counter.nextID(FldTyp_Txt, 4), 549, kV9Note, kV9None},
        {4, counter.nextID(FldTyp_URL, 4), 709, kURL, kV9None},
        {1, counter.nextID(FldTyp_Calculation, 1), 1829, kCalc, kV9None},
        {1, 890, 899, kV9Dur, kV9None},
        {1, 1550, 1559, kV9Dur, kV9None},
        {1, 1670, 1679, kDbl, kV9None},
        {7, counter.nextID(FldTyp_Calculation, 7), 879, kCalc, kV9None},
        {7, counter.nextID(FldTyp_URL, 7), 659, kURL, kV9None},
        {7, counter.nextID(FldTyp_Txt, 7), 499, kV9Note, kV9None},
        {7, counter.nextID(FldTyp_Dbl, 7), 299, kDbl, kV9None},
        {4, 760, 779, kV9Flag, Extra::DefaultNo},
        {7, 710, 729, kV9Flag, Extra::DefaultNo},
        {1, 830, 839, kDbl, Extra::Currency},
        {1, 1610, 1619, kDbl, Extra::Currency},
        {1, 1310, 1319, kV9Date, Extra::Dates},
        {1, 1430, 1439, kV9Date, Extra::Dates},
        {1, 1190, 1199, kV9Date, Extra::Dates},
        {1, 1070, 1079, kV9Date, Extra::Dates},
        {1, 950, 959, kV9Date, Extra::Dates},
        {1, 1370, 1379, kV9Time, Extra::Times},
        {1, 1490, 1499, kV9Time, Extra::Times},
        {1, 1130, 1139, kV9Time, Extra::Times},
        {1, 1250, 1259, kV9Time, Extra::Times},
        {1, 1010, 1019, kV9Time, Extra::Times},
    };
    // Indexed directly by file number, so index 0 is unused and 7 is the highest allowed. A row
    // for a higher file number needs larger arrays here and for taken.
    std::vector<UInt> added[8];
    // The names of each file's fields, gathered once: only the ranges add fields meanwhile.
    std::unique_ptr<V9_FieldNames> taken[8];
    for (const auto& r : ranges) {
        cFileObj* file = doc.DB_File(r.file);
        if (!file) continue;
        // One set serves all rows of a file, which keeps names distinct across its ranges as well
        // as within one.
        if (!taken[r.file]) taken[r.file] = std::make_unique<V9_FieldNames>(file);
        V9_Build_Custom_Range(doc, r.file, r.first, r.last, r.make, r.extra, r.file == 7 ? *rsrc : *sched,
                              *taken[r.file], added[r.file]);
    }
    // Columns follow once all ranges are built, in the order in which the ids were added.
    for (UInt file : {1, 4})
        for (UInt id : added[file]) V9_Add_Column(doc, 1, file, id, true);
    for (UInt id : added[7]) V9_Add_Column(doc, 2, 7, id, true);
    return 0;
}

Int Version10_Build_Image_Fields(cVPlnDB& doc) {
    const struct {
        UInt file, first, last;
        Long names;
    } ranges[] = {{4, 1880, 1889, kScheduleCustomNames}, {7, 930, 939, kResourceCustomNames}};
    for (const auto& r : ranges) {
        if (!doc.DB_File(r.file)) continue;
        IDocumentViewModel* vm = r.file == 7 ? doc.VPlnDB_RsrcViewModel() : doc.VPlnDB_SchedViewModel();
        // No view model means no image fields for this file either; the other file is still
        // handled.
        if (!vm) continue;
        std::unique_ptr<VADIZ::cDialogStrings> names(VADIZ::cDialogStrings::ReadDialogStrings(r.names));
        if (!names) {
            W_Bug("The names of the custom fields are missing: the document cannot be converted");
            return kErr_V9_MissingNames;
        }
        std::vector<UInt> added;
        cFileObj* file = doc.DB_File(r.file);
        // A set for this pass is enough, since each row concerns a different file.
        V9_FieldNames taken(file);
        V9_Build_Custom_Range(doc, r.file, r.first, r.last, V9_Make<ZOV::ImageField>, kV9None, *names, taken,
                              added);
        for (UInt id : added) V9_Add_Column(doc, r.file == 7 ? 2 : 1, r.file, id, true);
    }
    return 0;
}
