/*
 * Carries the values, names, value lists and summary options of custom columns between Project XML
 * and the document's fields. A standard column stands on one field, a date column on two, one for
 * the day and one for the minute, which are renamed and moved together. GetValue builds the file's
 * text from a field, and SetValue parses such text and writes through the record buffers. The
 * methods look up what they need first and return early when a part is missing. The stored file
 * IDs steer every lookup and the choice between bar and activity record, so they must follow a
 * field that moves.
 */
#include "exchange/projectxml/CustomColumn.h"

#include <cstring>

#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "core/server/cIDSrv.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLObject.h"
#include "core/xml/XMLStringUtilities.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/db/rValue.h"
#include "database/field/cDblFld.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/buffer/cVPlnLRBf.h"
#include "document/cVPlnDB.h"
#include "document/field/cFlagFld.h"
#include "exchange/LRBfWrapper.h"
#include "exchange/projectxml/FieldUtils.h"
#include "exchange/projectxml/Utils.h"
#include "viewmodel/summary/cColumnSummary.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace ProjectXML::Utils {

namespace {

namespace SU = XML::StringUtilities;

// The suffixes of the date and the time field's names of a date column.
constexpr Long kExchangeTexts = 816;
constexpr Long kDateSuffix = 1;
constexpr Long kTimeSuffix = 2;

cVPlnDB* DocOf(cVPlnSRpt* viewModel) { return viewModel ? viewModel->VPlnDB() : nullptr; }

// Passes a null document on as a null field, so callers can chain DocOf and FieldOf and test the
// field alone.
cFld* FieldOf(cVPlnDB* doc, UInt file, UInt field) { return doc ? doc->DB_Fld(file, field) : nullptr; }

// Also null when the document's schedule view model is of another type.
cVPlnSRpt* ScheduleViewModelOf(cVPlnDB* doc) {
    return doc ? dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_SchedViewModel()) : nullptr;
}

// 0 stands for no column; the callers test for it before they touch headings or summaries.
UInt ColumnOf(cVPlnSRpt* viewModel, UInt file, UInt field) {
    UInt column = 0;
    if (!viewModel || !viewModel->SRpt_FileID_FldID_ColID(file, field, &column)) return 0;
    return column;
}

// A value that is empty or not exactly 8 bytes long reads as NilD instead of as stray bytes. The
// copy through memcpy makes no demand on the alignment of the bytes.
Double DoubleOf(const rValue& v) {
    if (v.empty() || v.size != 8) return NilD;
    Double d;
    std::memcpy(&d, v.bytes(), 8);
    return d;
}

// The same for 4 bytes; date columns read their day number with it.
Long LongOf(const rValue& v) {
    if (v.empty() || v.size != 4) return NilL;
    Long l;
    std::memcpy(&l, v.bytes(), 4);
    return l;
}

// The same for 2 bytes, used for flags and for the minute of a date column.
Int IntOf(const rValue& v) {
    if (v.empty() || v.size != 2) return NilI;
    Int i;
    std::memcpy(&i, v.bytes(), 2);
    return i;
}

std::string Utf8Of(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// The text of the element's direct "Value" child; false without one.
bool ValueTextOf(XML::CXMLObject* element, std::string& text) {
    XML::CXMLObject* value = element ? element->FindEmbeddedChild(std::string("Value"), false) : nullptr;
    if (!value) return false;
    text = value->GetText();
    return true;
}

// Renames the field, makes its column's heading follow the name, and rewrites the formulas that
// named it.
void RenameFieldWithColumn(cVPlnSRpt* viewModel, cFld* field, UInt file, UInt column,
                           const std::string& name) {
    // Taken as a copy before the renaming, because the formulas still hold the old name and are
    // searched for it afterwards.
    const cStr oldName = field->Fld_Name();
    FieldUtils::SetVRLFieldName(field, name);
    viewModel->SRpt_Set_Column_UseFldName(column, true);
    if (cVPlnDB* doc = DocOf(viewModel))
        if (cDBCalcMgr* calc = doc->DB_CalcMgr())
            calc->DBCalcMgr_Change_Field_Name(file, field->Fld_ID(), &oldName);
}

// Project roll-up codes 0 to 7 to the column-summary option of a double field (A) and of any
// other (B), and to the summary-bar option of a double field (C) and of any other (D).
constexpr Int kColumnOptionOfDouble[8] = {5, 4, 1, 2, 3, 3, 1, 1};
// Codes 3 to 5 have no column option for a field that is not a double; the 0 makes
// SetColumnSummaryOption leave the column as it is.
constexpr Int kColumnOptionOfOther[8] = {5, 4, 1, 0, 0, 0, 1, 1};
// Differs from the column table where that has 1: codes 2, 6 and 7 give 6 here.
constexpr Int kBarOptionOfDouble[8] = {5, 4, 6, 2, 3, 3, 6, 6};
// Codes 3 to 5 give the value of kNoBarSummary, as such a field has no bar summary for them.
constexpr Int kBarOptionOfOther[8] = {5, 4, 6, 1, 1, 1, 6, 6};
// Also the fallback for a code outside 0 to 7, and the value HasBarSummaryOptions compares with.
constexpr Int kNoBarSummary = 1;

bool IsDoubleField(const cFld* field) { return field->FieldType() == FldTyp_Dbl; }

// Sets an option for fields of the bars or the activities file only. Code 3 gives a double field
// option 2; for a text field it gives 0, and the column keeps its setting. The caller makes sure
// that sums is not null.
void SetColumnSummaryOption(cColumnSummary* sums, UInt column, UInt file, const cFld* field, Long type) {
    Int option = 0;
    if ((file == kBarsFile || file == kActivitiesFile) && type >= 0 && type <= 7)
        option = IsDoubleField(field) ? kColumnOptionOfDouble[type] : kColumnOptionOfOther[type];
    if (option != 0) sums->ColSum_Set_Val_Opt(column, option, true);
}

// Unlike the column option, this one is written in every case: code 9 stores kNoBarSummary rather
// than leaving an earlier option in place.
void SetBarSummaryOption(cVPlnDB* doc, const cFld* field, Long type) {
    Int option = kNoBarSummary;
    if (type >= 0 && type <= 7)
        option = IsDoubleField(field) ? kBarOptionOfDouble[type] : kBarOptionOfOther[type];
    doc->VPlnDB_Add_SumBar_Fld(field->Fld_ID(), option);
}

Int BarSummaryOptionOf(cVPlnDB* doc, UInt field) {
    Long line = NilL;
    return doc->VPlnDB_Get_SumOpt_From_FldID(field, line);
}

}  // namespace

// ---- Standard columns ----

StandardCustomColumn::StandardCustomColumn(UInt file, UInt field, Long kind, Long projectFieldID,
                                           const std::string& name)
    : mFile(file), mField(field), mKind(kind), mProjectFieldID(projectFieldID), mProjectFieldName(name) {}

// A missing field counts as empty. For kinds other than flags Fld_Empty decides alone; a flag
// column needs the look at its records below.
bool StandardCustomColumn::IsColumnEmpty(cVPlnSRpt* viewModel) {
    cVPlnDB* doc = DocOf(viewModel);
    cFld* field = FieldOf(doc, mFile, mField);
    if (!field || field->Fld_Empty()) return true;
    if (mKind != kFlagColumn) return false;
    // A flag holds something only where it is Yes: No is what a task without it reads as.
    cFileObj* file = doc->DB_File(mFile);
    const cIDSrv* ids = file ? file->File_RecIDs() : nullptr;
    // Record IDs start at 1, and free ones within the range are skipped. Without an ID server the
    // loop does not run and the column counts as empty. The first Yes ends the search.
    for (Long id = 1; ids && id <= ids->mHighID; ++id)
        if (!doc->DB_File_Record_Free(mFile, UInt(id), nullptr) &&
            IntOf(field->Fld_Get_Value(UInt(id), true)) == cFlagFld::kYes)
            return false;
    return true;
}

// Compares with the very word GetValue builds for a flag, so the two have to change together.
bool StandardCustomColumn::IsValueLeftOut(const std::string& value) const {
    return mKind == kFlagColumn && value == "No";
}

// Leaves text untouched when the field is missing, but empties it for a kind the switch does not
// know.
void StandardCustomColumn::GetValue(cVPlnSRpt* viewModel, UInt activity, UInt bar, std::string& text) {
    cVPlnDB* doc = DocOf(viewModel);
    cFld* field = FieldOf(doc, mFile, mField);
    if (!field) return;
    text.clear();
    // A field of the bars file is read at the bar's record, any other at the activity's.
    const UInt record = mFile == kBarsFile ? bar : activity;
    const rValue v = field->Fld_Get_Value(record, true);
    switch (mKind) {
    case kNumberColumn: {
        Double d = DoubleOf(v);
        // An empty number is written as 0, as are an empty cost and an empty duration below.
        if (IS_NilD(d)) d = 0.0;
        text = SU::StringFromDouble(d, 0, 2);
        break;
    }
    case kTextColumn:
        // An empty value skips the conversion and leaves the text empty.
        if (!v.empty()) {
            cStr s;
            field->Fld_Cpy_Value_To_Str(v, nullptr, &s);
            text = Utf8Of(s);
        }
        break;
    case kFlagColumn:
        // An empty flag reads as NilI, which is not kYes, and so becomes "No".
        text = IntOf(v) == cFlagFld::kYes ? "Yes" : "No";
        break;
    case kCostColumn: {
        Double d = DoubleOf(v);
        if (IS_NilD(d)) d = 0.0;
        BuildCurrency(d, text);
        break;
    }
    case kDurationColumn: {
        Double d = DoubleOf(v);
        if (IS_NilD(d)) d = 0.0;
        // A duration field of a new document names no unit of its own: its values are in the
        // document's duration unit, as for any other field.
        Long unit = doc->getDurationUnits();
        if (auto* duration = dynamic_cast<cDurFld*>(field)) {
            // The field's own unit replaces the document's only if it lies between kElapsedHours
            // and kWorkMinutes and is not kNotAUnit, which is excluded by name because the range
            // check alone does not rule it out.
            const Long own = duration->Fld_Dflt_FldDisp().Word(0);
            if (own >= UnitsManager::kElapsedHours && own <= UnitsManager::kWorkMinutes &&
                own != UnitsManager::kNotAUnit)
                unit = own;
        }
        BuildDuration(doc, d, UnitsManager::UnitType(unit), text);
        break;
    }
    default:
        break;
    }
}

// Brings the file's text into the form the field's text input takes, then stores it. An element
// without a Value child changes nothing, whereas an empty Value goes on to the conversion.
void StandardCustomColumn::SetValue(XML::CXMLObject* element, LRBfWrapper& buffers) {
    std::string text;
    if (!ValueTextOf(element, text)) return;
    cVPlnLRBf* buffer = buffers.GetLRBf(mFile);
    if (!buffer || !FieldOf(buffer->getDB(), mFile, mField)) return;
    switch (mKind) {
    case kDurationColumn:
        // Dividing by 3600 turns seconds into hours: a parsed 28800 is stored as 8.
        text = SU::StringFromDouble(ParseDuration(text) / 3600, 0, 6);
        break;
    case kCostColumn: {
        cStr amount;
        // The file counts in hundredths: 12550 is the amount 125.50.
        amount.Str_Cpy_Double(SU::DoubleFromString(text) * 0.01, 2, false, false);
        text = Utf8Of(amount);
        break;
    }
    case kFlagColumn: {
        cStr word;
        // The text "1" alone means Yes; anything else, an empty text included, gives No. The flag
        // field supplies the word, so that the text matches what it reads.
        cFlagFld::getValueTypeString(text == "1" ? cFlagFld::kYes : cFlagFld::kNo, word);
        text = Utf8Of(word);
        break;
    }
    default:
        break;
    }
    // Every kind ends here as text; numbers and plain texts arrive as the file had them.
    FieldUtils::SetVRLFieldValue(mFile, mField, buffers, text, nullptr);
}

void StandardCustomColumn::GetName(cVPlnSRpt* viewModel, std::string& name) {
    if (cFld* field = FieldOf(DocOf(viewModel), mFile, mField)) name = Utf8Of(field->Fld_Name());
}

// Needs the column as well as the field: without a column in the view model the field keeps its
// name, so heading and name cannot drift apart.
void StandardCustomColumn::SetName(cVPlnSRpt* viewModel, std::string name) {
    cFld* field = FieldOf(DocOf(viewModel), mFile, mField);
    const UInt column = ColumnOf(viewModel, mFile, mField);
    if (!field || column == 0) return;
    RenameFieldWithColumn(viewModel, field, mFile, column, name);
}

void StandardCustomColumn::SetValueList(cVPlnDB* doc, const std::vector<std::string>& choices,
                                        bool restrict) {
    cFld* field = FieldOf(doc, mFile, mField);
    // Duration columns take no value list.
    if (!field || mKind == kDurationColumn) return;
    FieldUtils::SetVRLFieldValueList(field, choices, restrict);
}

// One code feeds both the column's summary and the summary bars. Nothing is set unless field,
// column and summary object are all there, so the two are not set halfway.
void StandardCustomColumn::SetSummaryOptions(cVPlnSRpt* viewModel, Long summaryType) {
    cVPlnDB* doc = DocOf(viewModel);
    cFld* field = FieldOf(doc, mFile, mField);
    const UInt column = ColumnOf(viewModel, mFile, mField);
    cColumnSummary* sums = viewModel ? viewModel->SRpt_ColSum() : nullptr;
    if (!field || column == 0 || !sums) return;
    SetColumnSummaryOption(sums, column, mFile, field, summaryType);
    SetBarSummaryOption(doc, field, summaryType);
}

// False for a missing field too, not just for one whose option is kNoBarSummary.
bool StandardCustomColumn::HasBarSummaryOptions(cVPlnDB* doc) {
    if (!FieldOf(doc, mFile, mField)) return false;
    return BarSummaryOptionOf(doc, mField) != kNoBarSummary;
}

void StandardCustomColumn::SetFileID(cVPlnDB* doc, UInt file) {
    if (!FieldOf(doc, mFile, mField)) return;
    // The call needs the old file ID to find the field, so mFile changes after it. Left at the old
    // value, later lookups would search the wrong file.
    FieldUtils::ChangeVRLFieldFileID(ScheduleViewModelOf(doc), mFile, file, mField);
    mFile = file;
}

// ---- Date columns ----

DateCustomColumn::DateCustomColumn(UInt dateFile, UInt dateField, UInt timeFile, UInt timeField,
                                   Long projectFieldID, const std::string& name)
    : mDateFile(dateFile), mDateField(dateField), mTimeFile(timeFile), mTimeField(timeField),
      mProjectFieldID(projectFieldID), mProjectFieldName(name) {}

// One missing field makes the whole column count as empty. With both there, a value in either of
// them is enough to make it not empty.
bool DateCustomColumn::IsColumnEmpty(cVPlnSRpt* viewModel) {
    cVPlnDB* doc = DocOf(viewModel);
    cFld* date = FieldOf(doc, mDateFile, mDateField);
    cFld* time = FieldOf(doc, mTimeFile, mTimeField);
    if (!date || !time) return true;
    if (!date->Fld_Empty()) return false;
    return time->Fld_Empty();
}

void DateCustomColumn::GetValue(cVPlnSRpt* viewModel, UInt activity, UInt bar, std::string& text) {
    cVPlnDB* doc = DocOf(viewModel);
    cFld* date = FieldOf(doc, mDateFile, mDateField);
    cFld* time = FieldOf(doc, mTimeFile, mTimeField);
    if (!date || !time) return;
    rMoment m;
    // Each half picks its record by its own file ID. An empty field enters the moment as NilL or
    // NilI, and BuildDateTime gets it that way.
    m.day = LongOf(date->Fld_Get_Value(mDateFile == kBarsFile ? bar : activity, false));
    m.minute = IntOf(time->Fld_Get_Value(mTimeFile == kBarsFile ? bar : activity, false));
    BuildDateTime(m, text);
}

void DateCustomColumn::SetValue(XML::CXMLObject* element, LRBfWrapper& buffers) {
    std::string text;
    if (!ValueTextOf(element, text)) return;
    cVPlnLRBf* dateBuffer = buffers.GetLRBf(mDateFile);
    cVPlnLRBf* timeBuffer = buffers.GetLRBf(mTimeFile);
    // Both fields are checked before either is written, so a date is not stored without its time
    // because a field is missing.
    if (!dateBuffer || !timeBuffer || !FieldOf(dateBuffer->getDB(), mDateFile, mDateField) ||
        !FieldOf(timeBuffer->getDB(), mTimeFile, mTimeField))
        return;
    cStr dateText, timeText;
    ParseDateTime(text, dateText, timeText);
    // A text that is not a date or a time leaves the field empty, not at 31 December 1979, 0:00.
    Long day = NilL;
    Int minute = NilI;
    cDateTime::DateTime_DayNum_From_Str(&dateText, &day, 2);
    cDateTime::DateTime_MinNum_From_Str(&timeText, &minute, 2);
    // The values go in as raw bytes, 4 for the day and 2 for the minute, the sizes LongOf and
    // IntOf insist on when GetValue reads them back.
    dateBuffer->setValue(mDateFile, mDateField, rValue(&day, 0, 4), nullptr);
    timeBuffer->setValue(mTimeFile, mTimeField, rValue(&minute, 0, 2), nullptr);
}

// The date field speaks for the pair, and its name comes back with any suffix SetName gave it.
void DateCustomColumn::GetName(cVPlnSRpt* viewModel, std::string& name) {
    if (cFld* date = FieldOf(DocOf(viewModel), mDateFile, mDateField)) name = Utf8Of(date->Fld_Name());
}

void DateCustomColumn::SetName(cVPlnSRpt* viewModel, std::string name) {
    cVPlnDB* doc = DocOf(viewModel);
    cFld* date = FieldOf(doc, mDateFile, mDateField);
    cFld* time = FieldOf(doc, mTimeFile, mTimeField);
    const UInt dateColumn = ColumnOf(viewModel, mDateFile, mDateField);
    const UInt timeColumn = ColumnOf(viewModel, mTimeFile, mTimeField);
    // Checked before the first renaming, so the pair is not left with one new and one old name.
    if (!date || !time || dateColumn == 0 || timeColumn == 0) return;
    // Both names begin with the column's name and a space; the suffixes from the string table tell
    // the two fields apart.
    const std::string dateName = name + " " + Utf8Of(cStr(kExchangeTexts, kDateSuffix, cStr::kXMLStrings));
    const std::string timeName = name + " " + Utf8Of(cStr(kExchangeTexts, kTimeSuffix, cStr::kXMLStrings));
    RenameFieldWithColumn(viewModel, date, mDateFile, dateColumn, dateName);
    RenameFieldWithColumn(viewModel, time, mTimeFile, timeColumn, timeName);
}

// Both halves get the same code, but each looks up its option by its own field type, so the
// resulting options can differ.
void DateCustomColumn::SetSummaryOptions(cVPlnSRpt* viewModel, Long summaryType) {
    cVPlnDB* doc = DocOf(viewModel);
    cFld* date = FieldOf(doc, mDateFile, mDateField);
    cFld* time = FieldOf(doc, mTimeFile, mTimeField);
    const UInt dateColumn = ColumnOf(viewModel, mDateFile, mDateField);
    const UInt timeColumn = ColumnOf(viewModel, mTimeFile, mTimeField);
    cColumnSummary* sums = viewModel ? viewModel->SRpt_ColSum() : nullptr;
    if (!date || !time || dateColumn == 0 || timeColumn == 0 || !sums) return;
    SetColumnSummaryOption(sums, dateColumn, mDateFile, date, summaryType);
    SetColumnSummaryOption(sums, timeColumn, mTimeFile, time, summaryType);
    SetBarSummaryOption(doc, date, summaryType);
    SetBarSummaryOption(doc, time, summaryType);
}

// Both halves must have a summary option; if one is at kNoBarSummary, the column counts as having
// none.
bool DateCustomColumn::HasBarSummaryOptions(cVPlnDB* doc) {
    if (!FieldOf(doc, mDateFile, mDateField) || !FieldOf(doc, mTimeFile, mTimeField)) return false;
    return BarSummaryOptionOf(doc, mDateField) != kNoBarSummary &&
           BarSummaryOptionOf(doc, mTimeField) != kNoBarSummary;
}

// Moves both fields or, when one is missing, neither, so the pair stays in one file.
void DateCustomColumn::SetFileID(cVPlnDB* doc, UInt file) {
    if (!FieldOf(doc, mDateFile, mDateField) || !FieldOf(doc, mTimeFile, mTimeField)) return;
    cVPlnSRpt* viewModel = ScheduleViewModelOf(doc);
    FieldUtils::ChangeVRLFieldFileID(viewModel, mDateFile, file, mDateField);
    FieldUtils::ChangeVRLFieldFileID(viewModel, mTimeFile, file, mTimeField);
    // Set after both calls, which still need the old IDs.
    mDateFile = file;
    mTimeFile = file;
}

}  // namespace ProjectXML::Utils
