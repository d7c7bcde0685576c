// What lists, column pickers, formula editors and cell editors ask the document about a field:
// its default name, its category, whether a cell may be edited (and why not), a description,
// and the values of the built-in date functions.
#include <cstring>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"

namespace {

// String collections of field names, kinds and description patterns.
constexpr Long kFieldsBarFieldNames = 651;
constexpr Long kActivityFieldNames = 652;
constexpr Long kBarStyleFieldNames = 653;
constexpr Long kPictureFieldNames = 655;
constexpr Long kTextBlockFieldNames = 656;
constexpr Long kCustomFieldNames = 661;
constexpr Long kResourceFieldNames = 662;
constexpr Long kFieldKinds = 663;
constexpr Long kToolTipLines = 664;
constexpr Long kCustomResourceFieldNames = 668;

// Field types of the schedule's own field classes.
constexpr Int kType_RowID = 1007;
constexpr Int kType_LinkDuration = 1010;
constexpr Int kType_ResourceTotal = 1011;
constexpr Int kType_CalcNumber = 1014;
constexpr Int kType_Flag = 1015;
constexpr Int kType_CalcText = 1023;

// Reasons a cell may not be edited.
constexpr Int kNoEdit_Summary = 121;
constexpr Int kNoEdit_Calculated = 122;
constexpr Int kNoEdit_Default = 123;
constexpr Int kNoEdit_Hyperlink = 124;
constexpr Int kNoEdit_Derived = 125;
constexpr Int kNoEdit_LinkDuration = 126;
constexpr Int kNoEdit_SubProject = 172;
constexpr Int kNoEdit_Image = 201;

bool In(UInt v, std::initializer_list<UInt> set) {
    for (UInt s : set)
        if (s == v) return true;
    return false;
}

bool InRange(UInt v, UInt first, UInt last) { return v >= first && v <= last; }

cStr KindItem(Long index) {
    cStr s;
    s.Str_Get_From_XML_StringCollection(kFieldKinds, index, cStr::kXMLStrings);
    return s;
}

cStr TipItem(Long index) {
    cStr s;
    s.Str_Get_From_XML_StringCollection(kToolTipLines, index, cStr::kXMLStrings);
    return s;
}

// Empty lines are dropped and the line break goes in front of each line after the first, so the
// result has no blank, leading or trailing line. Callers can therefore pass strings that may be
// empty without testing them first.
void AppendLine(cStr* out, const cStr& line) {
    if (line.Str_Empty()) return;
    if (!out->Str_Empty()) out->Str_Cat("\n");
    out->Str_Cat(&line);
}

// A pattern line of collection 664 with the value put in place of its '^'.
cStr PatternLine(Long item, const cStr& value) {
    cStr line = TipItem(item);
    // A pattern that comes back empty stays empty, so AppendLine drops the line instead of showing
    // the bare value without its wording.
    if (!line.Str_Empty()) line.Str_Insert_At_Mark(&value, UInt('^'), false, true, false);
    return line;
}

}  // namespace

namespace {

// The collection that names field id of a record file.
Long DefaultNameCollection(UInt file, Long id) {
    switch (file) {
    case kBarsFile:
        return id <= 65 ? kFieldsBarFieldNames : kCustomFieldNames;
    case kActivitiesFile:
        return id <= 19 ? kActivityFieldNames : kCustomFieldNames;
    case kResourcesFile:
        return id <= 174 ? kResourceFieldNames : kCustomResourceFieldNames;
    case kTextBlocksFile:
        return kTextBlockFieldNames;
    case kPicturesFile:
        return kPictureFieldNames;
    case kBarStylesFile:
        return kBarStyleFieldNames;
    }
    return 0;
}

// The default name of each field id of each record file as Str_XML_String hands it out (null:
// none), the same for every document: looked up once for the run, not once a field a document
// read. Asked again when the string collections are forgotten.
struct rDefaultNames {
    // asked tells a name not yet looked up from one looked up and found missing; both have a null
    // text. Without it a missing name would be looked up again for each document.
    struct rName {
        bool asked = false;
        // Borrowed, not owned: it points at the string Str_XML_String returned, so it must not be
        // used once the string collections have moved to another generation.
        const cStr* text = nullptr;
    };
    ULong generation = 0;
    // Indexed directly by file number and then by field id, so file must not exceed kResourcesFile
    // and id must not be negative.
    std::vector<rName> byId[kResourcesFile + 1];

    const cStr* Name(UInt file, Long id) {
        std::vector<rName>& names = byId[file];
        // Grows just far enough for the id: asking for id 70 in an empty list gives 71 entries, 0
        // to 70. Growing may move the entries, but callers receive the string's address and not an
        // entry's, so names handed out earlier stay valid.
        if (Long(names.size()) <= id) names.resize(size_t(id) + 1);
        rName& name = names[size_t(id)];
        if (!name.asked) {
            const cStr& text = cStr::Str_XML_String(DefaultNameCollection(file, id), id);
            name = {true, text.Str_Empty() ? nullptr : &text};
        }
        return name.text;
    }
};

rDefaultNames& DefaultNames() {
    static rDefaultNames names;
    const ULong generation = cStr::Str_XML_Strings_Generation();
    // A changed generation means the remembered pointers may refer to strings that are gone, so
    // every file's list is emptied before anything is looked up again.
    if (names.generation != generation) {
        for (auto& ids : names.byId) ids.clear();
        names.generation = generation;
    }
    return names;
}

}  // namespace

void cVPlnDB::VPlnDB_Init_DefaultFieldNames() {
    // The generation is compared once here, before the loop; the lookups below go straight to the
    // remembered names.
    rDefaultNames& names = DefaultNames();
    for (UInt file = kBarsFile; file <= kResourcesFile; ++file) {
        // DefaultNameCollection has no collection for this file, so there is nothing to look up.
        if (file == kBarPointsFile) continue;
        cFileObj* f = DB_File(file);
        if (!f) continue;
        // A name the resources do not have keeps the one the field already carries.
        f->File_For_Each_Fld([&names, file](Long id, cFld* field) {
            if (const cStr* name = names.Name(file, id)) field->Fld_Refer_Default_Name(*name);
        });
    }
}

// Works in two stages: listed ids of the resource, activity and bar files get a fixed category,
// and the rest are sorted by field type. The id lists win, so bar field 22 gives 8 whatever its
// type, while resource field 9 matches no list and falls through to the type. A missing field and
// an unlisted type both give 0.
Int cVPlnDB::getFieldCategory(UInt file, UInt field) const {
    cFld* f = DB_Fld(file, field);
    if (!f) return 0;
    if (file == kResourcesFile) {
        if (In(field, {1, 3})) return 5;
        if (field == 2) return 1;
        if (In(field, {4, 5, 6, 8})) return 6;
        if (field == 7) return 7;
    } else if (file == kActivitiesFile) {
        if (In(field, {10, 11, 16, 17, 18, 19})) return 5;
        if (InRange(field, 830, 839)) return 6;
    } else if (file == kBarsFile) {
        if (In(field, {16, 62})) return 2;
        if (In(field, {17, 18, 21, 28, 37, 49, 50, 63, 65})) return 5;
        if (field == 22) return 8;
        if (In(field, {23, 46}) || InRange(field, 830, 839) || InRange(field, 1610, 1619)) return 6;
        if (field == 47 || InRange(field, 1670, 1679)) return 7;
        if (In(field, {44, 60, 61, 64})) return 12;
    }
    switch (f->FieldType()) {
    case FldTyp_Txt:
    case FldTyp_Note:
        return 1;
    case FldTyp_Date:
        return 4;
    case FldTyp_Time:
        return 3;
    case FldTyp_Dbl:
        return 2;
    case FldTyp_Dur:
        return 8;
    case FldTyp_Calculation:
        return 10;
    case FldTyp_URL:
        return 9;
    case FldTyp_Image:
        return 11;
    case kType_CalcNumber:
        return 6;
    case kType_Flag:
        return 12;
    case kType_CalcText:
        return 5;
    default:
        return 0;
    }
}

// Must agree with VPlnDB_Get_Function_Val: functions 1 and 3 give the day of a moment, 2 and 4 its
// minute. Other numbers are reported as text, and that method leaves their value empty.
Int cVPlnDB::VPlnDB_Function_DataType(Int n) {
    switch (n) {
    case 1:
    case 3:
        return DTyp_Date;
    case 2:
    case 4:
        return DTyp_Time;
    default:
        return DTyp_Text;
    }
}

// The result is built over the caller's buffer, which needs 4 bytes for a date and 2 for a time.
// The value is emptied first, so a null buffer, an unknown function, a buffer that is too short or
// a nil day or minute all end as an empty value. Function 1 with a size of 3, for example, gives
// nothing.
void cVPlnDB::VPlnDB_Get_Function_Val(Int n, char* buffer, Long size, rValue* value) {
    if (!value) return;
    *value = rValue();
    if (!buffer) return;
    rMoment m;
    if (n == 1 || n == 2)
        m = cDateTime::DateTime_Cur_Moment();
    else if (n == 3 || n == 4)
        m = DB_Moment();
    else
        return;
    if ((n == 1 || n == 3) && size >= 4 && m.day != NilL) {
        // Copied bytewise because a char buffer need not be aligned for a Long.
        std::memcpy(buffer, &m.day, 4);
        *value = rValue(buffer, 0, 4);
    } else if ((n == 2 || n == 4) && size >= 2 && m.minute != NilI) {
        std::memcpy(buffer, &m.minute, 2);
        *value = rValue(buffer, 0, 2);
    }
}

// Judges the field alone, never the record it is shown for; VPlnDB_Fld_Modifiable adds the checks
// that depend on the activity and its bar.
bool cVPlnDB::VPlnDB_Fld_IsEditable(cFld* field, bool /*unused*/) {
    if (!field || !field->Fld_Default_Value_CanModify()) return false;
    const UInt id = field->Fld_ID();
    const UInt file = field->Fld_File() ? field->Fld_File()->File_ID() : 0;
    if (file == kActivitiesFile && In(id, {10, 11, 16, 17, 18, 19})) return false;
    // Bar fields 37 to 39 are left out of these ranges on purpose of the rule in
    // VPlnDB_Fld_Modifiable that lets them be edited on a master summary bar; closing the gap
    // would refuse them before that rule is reached.
    if (file == kBarsFile && (InRange(id, 28, 36) || InRange(id, 40, 44) || id == 62 || id == 63))
        return false;
    // Types not listed count as editable, so a new calculated type has to be added here or its
    // cells will open for editing.
    switch (field->FieldType()) {
    case FldTyp_Calc:
    case FldTyp_Calculation:
    case FldTyp_Obj:
    case FldTyp_URL:
    case FldTyp_Image:
    case kType_RowID:
    case kType_ResourceTotal:
    case kType_CalcNumber:
        return false;
    default:
        return true;
    }
}

// Returns 0 when the cell may be edited, -1 when the field does not exist, and otherwise one of
// the kNoEdit codes. The sub-project check comes before the field lookup, so it wins over -1. An
// activity of 0 asks about the field as such and skips the checks on records.
Int cVPlnDB::VPlnDB_Fld_Modifiable(UInt file, UInt field, UInt activity, Long n) {
    // The summary activity of a consolidated sub-project is the sub-project's: only its name
    // may be changed here.
    if (activity != 0 && !(file == kActivitiesFile && field == 2) && isSummaryActivity(Long(activity)))
        return kNoEdit_SubProject;
    cFld* f = DB_Fld(file, field);
    if (!f) return -1;
    if (!VPlnDB_Fld_IsEditable(f, false)) {
        // VPlnDB_Fld_IsEditable also refuses for this cause, so it is asked again first; otherwise
        // the switch would report a reason based on the type.
        if (!f->Fld_Default_Value_CanModify()) return kNoEdit_Default;
        switch (f->FieldType()) {
        case FldTyp_URL:
            return kNoEdit_Hyperlink;
        case FldTyp_Image:
            // During a context click an image field is let through here, but it still has to pass
            // the summary bar check below.
            if (!mHandlingContextClick) return kNoEdit_Image;
            break;
        case kType_RowID:
        case kType_ResourceTotal:
            return kNoEdit_Derived;
        case kType_LinkDuration:
            // This type gets here only when its id was refused, since VPlnDB_Fld_IsEditable does
            // not list the type. Field 28 reports a calculated value, field 29 the link duration
            // reason.
            return field == 28 ? kNoEdit_Calculated : kNoEdit_LinkDuration;
        default:
            return kNoEdit_Calculated;
        }
    }
    if (file == kBarsFile && activity != 0) {
        const UInt bar = VPlnDB_Activity_VisBar_RecID(activity, n);
        // No bar at this position means no summary bar to protect, so the edit is allowed.
        if (bar == 0) return 0;
        // On a master summary bar field 38 passes and field 45 is refused; on any other summary
        // bar both are refused.
        if (isSummaryBar(bar) && !(isMasterSummaryBar(bar) && InRange(field, 37, 39))) return kNoEdit_Summary;
    }
    return 0;
}

// The output is emptied first, so a missing field or an unlisted data type leaves it empty, and
// the tooltip then omits the line. The items do not follow the order of the cases: a date is item
// 4, a time item 3, and Double and Long share item 2.
void cVPlnDB::VPlnDB_Get_FieldTypeStr(UInt file, UInt field, cStr* out) {
    if (!out) return;
    out->Str_Cpy();
    cFld* f = DB_Fld(file, field);
    if (!f) return;
    Long item = 0;
    switch (f->FieldDataType()) {
    case DTyp_Text:
        item = 1;
        break;
    case DTyp_Double:
    case DTyp_Long:
        item = 2;
        break;
    case DTyp_Bool:
        item = 7;
        break;
    case DTyp_Date:
        item = 4;
        break;
    case DTyp_Time:
        item = 3;
        break;
    case DTyp_Image:
        item = 8;
        break;
    default:
        return;
    }
    *out = KindItem(item);
}

// Builds the text line by line through AppendLine: name, kind, an extra line for formulas and
// links, the record file, and a note when the field cannot be edited. The output has to be emptied
// first because AppendLine only adds to it.
void cVPlnDB::VPlnDB_Field_ToolTip_Str(UInt file, UInt field, cStr* out) {
    if (!out) return;
    out->Str_Cpy();
    cFld* f = DB_Fld(file, field);
    if (!f) return;

    // Name, and the default name when the user renamed the field: "Default (Name)".
    cStr name, dflt;
    f->Fld_Cpy_Name(&name);
    f->Fld_Cpy_Default_Name(&dflt);
    cStr head;
    // The default name is added only if there is one and it differs from the current name;
    // otherwise the name stands alone.
    if (!dflt.Str_Empty() && !cStr::Str_EqualStrings(&dflt, &name)) {
        head = name;
        head.Str_Cat(" (");
        head.Str_Cat(&dflt);
        head.Str_Cat(", ");
        head.Str_Cat(&name);
        head.Str_Cat(")");
    } else {
        head = name;
    }
    AppendLine(out, head);

    // Kind: the kind name of a field type that says more than its data type.
    const Int type = f->FieldType();
    // 0 means the type has no kind name of its own, and the name of the data type is used instead.
    Long kindItem = 0;
    switch (type) {
    case FldTyp_Calculation:
        kindItem = 9;
        break;
    case FldTyp_URL:
        kindItem = 10;
        break;
    case FldTyp_Dur:
        kindItem = 11;
        break;
    case FldTyp_Calc:
    case kType_RowID:
    case kType_ResourceTotal:
    case kType_CalcNumber:
    case kType_CalcText:
        kindItem = 12;
        break;
    case kType_Flag:
        kindItem = 13;
        break;
    default:
        break;
    }
    cStr kind;
    if (kindItem)
        kind = KindItem(kindItem);
    else
        VPlnDB_Get_FieldTypeStr(file, field, &kind);
    if (!kind.Str_Empty()) AppendLine(out, PatternLine(1, kind));
    // A formula field gets two lines: for one that yields a date, the kind line uses item 9 and
    // this line uses item 4, the data type's name.
    if (type == FldTyp_Calculation) {
        // What the formula gives.
        cStr gives;
        VPlnDB_Get_FieldTypeStr(file, field, &gives);
        if (!gives.Str_Empty()) AppendLine(out, PatternLine(2, gives));
    } else if (type == FldTyp_URL) {
        AppendLine(out, TipItem(8));
    }

    const Long fileItem = file == kBarsFile         ? 11
                          : file == kActivitiesFile ? 12
                          : file == kResourcesFile  ? 13
                                                    : 0;
    if (fileItem) AppendLine(out, PatternLine(3, TipItem(fileItem)));

    // Only the field is judged here, so a cell refused because of its summary bar or sub-project
    // gets no note.
    if (!VPlnDB_Fld_IsEditable(f, false)) {
        if (type == kType_CalcNumber) {
            AppendLine(out, TipItem(5));
            AppendLine(out, TipItem(14));
        } else {
            AppendLine(out, TipItem(4));
        }
    }
}
