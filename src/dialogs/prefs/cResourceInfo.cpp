/*
 * Runs the resource dialog over a text cache of one resource's fields: GetCache fills it from the
 * database, the tab pages edit it through the setters, and SetCache writes it back. The cache is
 * keyed by report column; mColumnOfField leads from a field ID to its column and mOrder keeps the
 * columns' order. Show builds the window, attaches the form and its three page controllers before
 * creating it, then hands back the last record and the rate answers. Stepping to another resource
 * goes through SetID, which must commit the current one first because loading the next discards
 * the cache.
 */
#include "dialogs/prefs/cResourceInfo.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "core/app/IPromptHost.h"
#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/obj/cObj.h"
#include "core/server/cObjPosSrv.h"
#include "core/text/cStr.h"
#include "database/buffer/cLRBf.h"
#include "database/db/rValue.h"
#include "database/default/cFldChoicLMgr.h"
#include "database/field/cFld.h"
#include "database/field/cFldOrdTbl.h"
#include "database/file/cFileObj.h"
#include "database/hyperlink/cURLObj.h"
#include "database/objfield/ObjRef.h"
#include "dialogs/prefs/cResourceInfoTabs.h"
#include "dialogs/prefs/cResourceRates.h"
#include "document/IDocumentViewModel.h"
#include "document/buffer/ResourceUtils.h"
#include "document/cVPlnDB.h"
#include "document/field/ResourceNameFieldParser.h"
#include "engine/assign/cAssignDB.h"
#include "engine/calendar/cWrkCal.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/exchange/cGraphicImportExport.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/legacy/cLegacyImage.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cTab.h"
#include "ui/pane/cRect.h"
#include "ui/pane/cView.h"
#include "ui/panel/cCommonWorkCalendar.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "ui/window/cWindowImp.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/resource/cRsrcSRE.h"
#include "views/schedule/editor/ISREDialogsHost.h"
#include "views/schedule/editor/cVPlnSRE.h"

using namespace VADIZ;

namespace {

constexpr const char* kResourceInfo_Source = "UI/Dialogs/uiResourceInfo";
constexpr UInt kResourceInfo_File = 7, kResourceInfo_BarsFile = 1;
// The first two fields belong to the resource file and the other two to the bars file. SetCache
// brings all four up to date after a commit.
constexpr UInt kResourceInfo_WorkFld = 7, kResourceInfo_CostFld = 8, kResourceInfo_BarWorkFld = 22,
               kResourceInfo_BarCostFld = 23;
constexpr Long kResourceInfo_Alerts = 801, kResourceInfo_NameRefused = 77;
// Dialog strings: the title, the OK button's title for an existing resource, the line's label.
constexpr Long kResourceInfo_TitleString = 1001, kResourceInfo_DoneString = 5000,
               kResourceInfo_LineString = 5091;
// A field's position here is also its position in mContentLists, so the array, that member and the
// loops up to 4 in GetCache and ContentList have to change together.
constexpr UInt kResourceInfo_ComboFields[4] = {3, 18, 90, 92};

// Set only around window->Show; the form's destructor clears it as well, so Shown() does not hand
// out a form that is gone.
cResourceInfo* sResourceInfo_Shown = nullptr;

std::wstring ResourceInfoWide(const cStr& text) {
    std::wstring out;
    text.Str_Get(out);
    return out;
}

// Line breaks as an edit field shows them, and back as the document keeps them.
std::wstring ResourceInfo_ToCRLF(const std::wstring& text) {
    std::wstring out;
    for (size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        // A CR gets an LF only when none follows, so text already in CRLF form passes unchanged
        // and a second run adds nothing. A lone LF is copied as it is.
        if (text[i] == L'\r' && (i + 1 >= text.size() || text[i + 1] != L'\n')) out += L'\n';
    }
    return out;
}
std::wstring ResourceInfo_ToCR(const std::wstring& text) {
    std::wstring out;
    for (size_t i = 0; i < text.size(); ++i) {
        // The pair collapses to one CR and the extra step skips its LF. Together with the lone LF
        // case below, "a\r\nb\nc" becomes "a\rb\rc".
        if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') {
            out += L'\r';
            ++i;
        } else if (text[i] == L'\n') {
            out += L'\r';
        } else {
            out += text[i];
        }
    }
    return out;
}

// Appends text after a single space, adding none after a part that ends in one.
void ResourceInfo_Join(std::wstring& out, const std::wstring& part) {
    // An empty part adds nothing, not even the space, so a missing name or address part leaves no
    // double gap.
    if (part.empty()) return;
    if (!out.empty() && out.back() != L' ') out += L' ';
    out += part;
}

// Takes the first character after each run of spaces, with its case kept: "de la Cruz" gives
// "dlC". Only the space separates words, so "Jean-Luc" gives "J".
std::wstring ResourceInfo_Initials(const std::wstring& text) {
    std::wstring out;
    bool atWord = true;
    for (wchar_t c : text) {
        if (c == L' ') {
            atWord = true;
            continue;
        }
        if (atWord) out += c;
        atWord = false;
    }
    return out;
}

template <class T>
T* ResourceInfoPane(cPane* root, ULong id) {
    // Null covers both a missing pane and one of another type.
    return root ? dynamic_cast<T*>(root->FindPaneByID(id)) : nullptr;
}

template <class T>
T* ResourceInfoAttachPage(cResourceInfo* form, cDialogWindow* window, ULong id, const char* message,
                          long line) {
    cView* page = ResourceInfoPane<cView>(window, id);
    if (!page) throw cZOVException(message, kResourceInfo_Source, line);
    // The unique_ptr holds the controller until the page has taken it, so a throw from
    // AttachPaneHelper still frees it. The pointer returned is for use only, and the form must not
    // delete it.
    auto controller = std::make_unique<T>(form);
    page->AttachPaneHelper(controller.get());
    return controller.release();
}

// A new resource on the line after the last one, entered through the view model's row buffer as
// the resource view enters a row; a resource is entered only with a name, so it gets the proposed
// one made unique (the default name without one).
UInt ResourceInfo_NewResource(cRsrcSRpt& report, const cStr* proposed) {
    cVPlnDB* db = report.VPlnDB();
    if (!db) return 0;
    std::wstring name = proposed ? ResourceInfoWide(*proposed) : std::wstring();
    // A proposed name that is free is used unchanged. A nonzero ID from getResourceID means the
    // name is taken.
    if (name.empty() || report.getResourceID(name) != 0) name = ResourceUtils::MakeUnigueName(db, name);
    return report.addResource(name);
}

}  // namespace

// ---- Field ----

cResourceInfo::Field::Field(Field&& other) noexcept { *this = std::move(other); }

// The reference in object moves over without being counted again, so the source has to be nulled
// or both destructors would release it. The move constructor runs this on a fresh Field, which
// therefore needs object to start as null. The self test keeps a field from releasing its own
// object.
cResourceInfo::Field& cResourceInfo::Field::operator=(Field&& other) noexcept {
    if (this == &other) return *this;
    if (object) object->release();
    name = std::move(other.name);
    value = std::move(other.value);
    loaded = std::move(other.loaded);
    fieldID = other.fieldID;
    object = other.object;
    other.object = nullptr;
    kind = other.kind;
    choiceKind = other.choiceKind;
    choices = std::move(other.choices);
    listed = other.listed;
    objectChanged = other.objectChanged;
    return *this;
}

// A field owns one reference to its object, so clearing mFields or replacing an entry also lets
// the object go.
cResourceInfo::Field::~Field() {
    if (object) object->release();
}

// ---- Show ----

cResourceInfo* cResourceInfo::Shown() { return sResourceInfo_Shown; }

// On entry recordId is the resource to open, 0 to create one, or MaxUI for the first in the list.
// On return from a dialog that ran it is the resource last shown. The answers are {1, 1, 1} when
// the dialog did not run or failed.
std::array<Long, 3> cResourceInfo::Show(cRsrcSRE* editor, cRsrcSRpt* report, UInt& recordId,
                                        bool deleteOnCancel, const cStr* name, DialogMode mode,
                                        const std::vector<Long>& records) {
    const std::array<Long, 3> none{1, 1, 1};
    if (!report || !report->VPlnDB()) return none;
    if (recordId == MaxUI && report->SRpt_RecDisTbl_NumLines() < 1) return none;
    if (editor) {
        // A refusal from Util_Ent_Sel ends the call before a resource or a window has been made.
        if (!editor->Util_Ent_Sel()) return none;
        editor->Util_Undo_Sel();
    }
    std::vector<Long> list = records;
    bool made = false;
    if (recordId == 0) {
        // The resource is in the document from here on, before the dialog appears;
        // HandleCancelButtonClick takes it out again when deleteOnCancel is set.
        recordId = ResourceInfo_NewResource(*report, name);
        if (recordId == 0) return none;
        // When the caller passed no list this makes a list of one, so the constructor does not
        // fill it with the report's other resources.
        list.push_back(Long(recordId));
        made = true;
    }
    std::unique_ptr<cDialogWindow> window;
    std::array<Long, 3> answers = none;
    try {
        window.reset(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kResourceInfo_Source, 93);
        auto form = std::make_unique<cResourceInfo>(editor, report, recordId, deleteOnCancel, mode, list);
        // Set before Create, because the setup of the navigation buttons reads it to hide them.
        form->mIsNew = made;
        window->AttachPaneHelper(form.get());
        // The window holds the form after AttachPaneHelper, so the unique_ptr gives it up and f
        // stays a plain pointer that is valid as long as the window.
        cResourceInfo* f = form.release();
        f->mInformationTab = ResourceInfoAttachPage<cResourceInfoInformationTab>(
            f, window.get(), kInformationPage, "aInformationView is NULL", 100);
        f->mWorkCalendarTab = ResourceInfoAttachPage<cResourceInfoWorkCalendarTab>(
            f, window.get(), kWorkCalendarPage, "aWorkCalendarView is NULL", 104);
        f->mOtherFieldsTab = ResourceInfoAttachPage<cResourceInfoOtherFields>(
            f, window.get(), kOtherFieldsPage, "aOtherFieldsView is NULL", 108);
        // Into the cache before the window exists: its setup shows it.
        if (Field* entry = name ? f->FieldOf(kNameFld, "SetStringForField") : nullptr)
            entry->value = ResourceInfoWide(*name);
        std::wstring done;
        // An existing resource is confirmed with OK alone: what was applied while stepping stays.
        if (!made) {
            window->DisplayButton(cDialogWindow::kCancelButton, false);
        }
        window->Create();
        if (!made && window->GetDialogString(done, kResourceInfo_DoneString))
            window->SetButtonText(cDialogWindow::kOkButton, done);
        sResourceInfo_Shown = f;
        window->Show();
        sResourceInfo_Shown = nullptr;
        // Read while the window still holds the form. Stepping may have changed the ID, and
        // cancelling a new resource with deletion leaves it 0.
        recordId = f->mRecordId;
        answers = f->Answers();
    } catch (const std::exception& e) {
        W_Bug((std::string("cResourceInfo::Show - ") + e.what()).c_str());
        answers = none;
    }
    sResourceInfo_Shown = nullptr;
    return answers;
}

// Settles the list and the record before SelectInEditor and GetCache, which both depend on them.
// An empty list is filled from the report's lines in their order, leaving out lines whose ID is 0
// or MaxUI.
cResourceInfo::cResourceInfo(cRsrcSRE* editor, cRsrcSRpt* report, UInt recordId, bool deleteOnCancel,
                             DialogMode mode, const std::vector<Long>& records)
    : mReport(report), mEditor(editor), mRecordId(recordId), mMode(mode), mDeleteOnCancel(deleteOnCancel),
      mRecords(records) {
    mDB = report ? report->VPlnDB() : nullptr;
    if (mRecords.empty() && report)
        for (Long line = 1; line <= report->SRpt_RecDisTbl_NumLines(); ++line)
            if (const UInt id = report->SRpt_RecDisTbl_RecID(line); id != 0 && id != MaxUI)
                mRecords.push_back(Long(id));
    // MaxUI stands for the first record of the list. With no records it becomes 0, which the other
    // methods treat as no resource.
    if (mRecordId == MaxUI) mRecordId = mRecords.empty() ? 0 : UInt(mRecords.front());
    SelectInEditor();
    GetCache();
}

cResourceInfo::~cResourceInfo() {
    if (sResourceInfo_Shown == this) sResourceInfo_Shown = nullptr;
    // The cached fields release their objects themselves, but the calendar copy is a bare
    // reference and has to be released by hand.
    if (mCalendarCopy) mCalendarCopy->release();
}

// Null until the form is attached to a pane, so callers have to test the result.
cDialogWindow* cResourceInfo::Window() const {
    return mHelperParent ? dynamic_cast<cDialogWindow*>(mHelperParent->GetContainingWindow()) : nullptr;
}

void cResourceInfo::SelectInEditor() {
    if (!mEditor || !mReport) return;
    const Long line = mReport->SRpt_RecDisTbl_RecLNum(mRecordId);
    // A resource without a line in the report leaves the editor's selection as it was.
    if (line < 1) return;
    mEditor->Util_Undo_Sel();
    mEditor->SRE_Flag_Item_Sel(5, true, true, Cell_SelTL(line, 0));
}

// ---- Cache ----

Long cResourceInfo::FieldKind(Int type) {
    // Types and kinds are different numbers: type 3 is kind 1, while type 19 is kind 3. Kinds 1
    // and 7 get their line breaks converted, 1 and 5 open the notes editor, 3 and 6 carry an
    // object (a URL, a picture), and SetCache does not write kind 4 back. A type without a case
    // becomes kind 7.
    switch (type) {
    case 2:
    case 3:
        return 1;
    case 10:
        return 2;
    case 19:
        return 3;
    case 16:
        return 4;
    case 1015:
        return 5;
    case 20:
        return 6;
    default:
        return 7;
    }
}

void cResourceInfo::ReadDBStringFromField(UInt field, std::wstring& out) const {
    // Emptied first, so a missing database, record or field gives an empty string and not the
    // caller's previous text.
    out.clear();
    if (!mDB || mRecordId == 0 || !mDB->DB_Fld(kResourceInfo_File, field)) return;
    cStr text;
    mDB->DB_Cpy_ValueStr(kResourceInfo_File, kResourceInfo_File, field, mRecordId, nullptr, &text);
    out = ResourceInfoWide(text);
}

// Rebuilds the cache from the database and drops edits that were not committed. Pointers from
// FieldOf are invalid afterwards. With record 0 the fields are still listed, with empty values.
void cResourceInfo::GetCache() {
    mFields.clear();
    mOrder.clear();
    mColumnOfField.clear();
    if (mRecordId != 0) {
        // The three rates as stored. SetCache compares the cached text with them to decide whether
        // to ask how a new rate reaches the assignments.
        ReadDBStringFromField(kFixedCostFld, mOldFixedCost);
        ReadDBStringFromField(kStandardRateFld, mOldStandardRate);
        ReadDBStringFromField(kOvertimeRateFld, mOldOvertimeRate);
        mLine = mReport ? mReport->SRpt_RecDisTbl_RecLNum(mRecordId) : 0;
    } else {
        mOldFixedCost.clear();
        mOldStandardRate.clear();
        mOldOvertimeRate.clear();
    }
    if (mCalendarCopy) mCalendarCopy->release();
    mCalendarCopy = nullptr;
    // Without a column table there is nothing to key the fields by, so the cache stays empty and
    // FieldOf answers null.
    if (!mDB || !mReport || !mReport->SRpt_ColTbl()) return;
    std::unique_ptr<cFldOrdTbl, void (*)(cFldOrdTbl*)> order(
        mDB->VPlnDB_Build_Expanded_FldOrdTbl(nullptr, 0, kResourceInfo_File, 1, 1),
        [](cFldOrdTbl* t) { DISP_Obj(t); });
    for (Long n = 1; order && n <= order->mNumLines; ++n) {
        UInt pair[2] = {0, 0};
        // A table line holds the file ID and then the field ID, two bytes each. Copying 4 bytes
        // into the pair is right only while UInt is two bytes wide.
        std::memcpy(pair, order->L_Ptr(n), 4);
        if (pair[0] != kResourceInfo_File) continue;
        cFld* field = mDB->DB_Fld(pair[0], pair[1]);
        UInt column = 0;
        // A field with no column in the report is not cached, which is why other methods test
        // mColumnOfField before they ask for a field that may be absent.
        if (!field || !mReport->SRpt_FileID_FldID_ColID(pair[0], pair[1], &column) || column == 0) continue;
        Field entry;
        cStr name;
        field->Fld_Cpy_Name(&name);
        entry.name = ResourceInfoWide(name);
        entry.fieldID = pair[1];
        // Option bit 0x10 clears listed, but the field is cached and committed like the others.
        entry.listed = (field->Fld_Options() & 0x10) == 0;
        entry.kind = FieldKind(field->FieldType());
        if (cFldChoicLMgr* choices = field->Fld_ChoicLMgr()) {
            // 1 stands for a choice manager of a kind not handled below; a drop-down makes it 2, a
            // date picker 3 and a time picker 4.
            entry.choiceKind = 1;
            switch (choices->FldChoicLMgr_Kind()) {
            case cFldChoicLMgr::kDropDown: {
                entry.choiceKind = 2;
                const Long count = choices->FldChoicLMgr_NumChoices(true);
                // Choices are numbered from 1, and the cached map keeps the manager's own numbers
                // as its keys.
                for (Long i = 1; i <= count; ++i) {
                    cStr text;
                    choices->FldChoicLMgr_Get_Str(&text, Int(i));
                    entry.choices[i] = ResourceInfoWide(text);
                }
                break;
            }
            case cFldChoicLMgr::kDatePicker:
                entry.choiceKind = 3;
                break;
            case cFldChoicLMgr::kTimePicker:
                entry.choiceKind = 4;
                break;
            default:
                break;
            }
        }
        if (mRecordId != 0) ReadDBStringFromField(entry.fieldID, entry.value);
        if (mRecordId != 0 && (entry.kind == 3 || entry.kind == 6)) {
            // The dialog works on a clone, so editing it or cancelling leaves the stored object as
            // it was.
            entry.object = CloneObject(ObjRef_Obj(field->Fld_Get_Value(mRecordId, true)));
            // A URL shows its display name, nothing without a URL.
            if (entry.kind == 3) {
                cStr shown;
                if (auto* url = dynamic_cast<cURLObj*>(entry.object)) url->URLObj_Get_DisplayNameStr(&shown);
                entry.value = ResourceInfoWide(shown);
            }
        }
        // Has to come before loaded is copied from value. Otherwise the added LFs would make a
        // text with line breaks look edited, and SetCache would write it back.
        if (entry.kind == 1 || entry.kind == 7) entry.value = ResourceInfo_ToCRLF(entry.value);
        entry.loaded = entry.value;
        mColumnOfField[entry.fieldID] = column;
        // Tested before mFields[column] creates the entry. A column met twice keeps a single place
        // in mOrder and the data of the later field.
        if (!mFields.count(column)) mOrder.push_back(column);
        mFields[column] = std::move(entry);
    }
    // The cells start in column order, not in the order of the field table. MoveActionCell changes
    // it until the next GetCache.
    std::sort(mOrder.begin(), mOrder.end());
    // A resource without its own calendar leaves mCalendarCopy null, and SetCache then skips the
    // calendar and the base calendar field.
    if (mRecordId != 0)
        if (cWrkCal* own = mDB->getResourceWorkCalendar(Long(mRecordId)))
            mCalendarCopy = own->WrkCal_Duplicate(nullptr);
    for (size_t i = 0; i < 4; ++i) UpdateChoiceList(kResourceInfo_ComboFields[i], mContentLists[i]);
}

// The list comes from one of two sources: a drop-down field gives its own choices in their order,
// while a field of data type 1 gives the distinct values found on the report's lines, sorted.
// Other fields get an empty list.
void cResourceInfo::UpdateChoiceList(UInt fieldID, std::vector<std::wstring>& list) {
    list.clear();
    cFld* field = mDB ? mDB->DB_Fld(kResourceInfo_File, fieldID) : nullptr;
    if (!field) {
        W_Bug("cResourceInfo::UpdateChoiceList: Coudln't get a proper field");
        return;
    }
    if (cFldChoicLMgr* choices = field->Fld_ChoicLMgr();
        choices && choices->FldChoicLMgr_Kind() == cFldChoicLMgr::kDropDown) {
        const Long count = choices->FldChoicLMgr_NumChoices(true);
        for (Long i = 1; i <= count; ++i) {
            cStr text;
            choices->FldChoicLMgr_Get_Str(&text, Int(i));
            list.push_back(ResourceInfoWide(text));
        }
        return;
    }
    if (field->FieldDataType() != 1 || !mReport) return;
    std::set<std::wstring> values;
    for (Long line = 1; line <= mReport->SRpt_RecDisTbl_NumLines(); ++line) {
        const UInt id = mReport->SRpt_RecDisTbl_RecID(line);
        if (id == 0 || id == MaxUI) continue;
        cStr text;
        mDB->DB_Cpy_ValueStr(kResourceInfo_File, kResourceInfo_File, fieldID, id, nullptr, &text);
        std::wstring value = ResourceInfoWide(text);
        // Breaks become spaces so that a value fits on one line of the list. Each character is
        // replaced on its own, so "A\r\nB" shows two spaces between A and B.
        std::replace(value.begin(), value.end(), L'\r', L' ');
        std::replace(value.begin(), value.end(), L'\n', L' ');
        // The set drops repeats and sorts by character code, so "Zoo" comes before "art".
        if (!value.empty()) values.insert(value);
    }
    list.assign(values.begin(), values.end());
}

const std::vector<std::wstring>& cResourceInfo::ContentList(UInt field) const {
    // Static because the method returns a reference, which has to outlive the call even for a
    // field without a list.
    static const std::vector<std::wstring> none;
    for (size_t i = 0; i < 4; ++i)
        if (kResourceInfo_ComboFields[i] == field) return mContentLists[i];
    return none;
}

// Looks up in two steps, field ID to column and column to entry, and logs a failure under the
// operation's name. The pointer belongs to the cache and lasts until GetCache clears it.
cResourceInfo::Field* cResourceInfo::FieldOf(UInt field, const char* operation) const {
    const auto column = mColumnOfField.find(field);
    if (column == mColumnOfField.end()) {
        W_Bug((std::string("cResourceInfo::") + operation + ": Couldn't map field ID to column ID.").c_str());
        return nullptr;
    }
    const auto entry = mFields.find(column->second);
    if (entry == mFields.end()) {
        W_Bug((std::string("cResourceInfo::") + operation + ": Didn't find field data from column ID.")
                  .c_str());
        return nullptr;
    }
    // One lookup serves the const getters and the setters, so the constness is removed here; the
    // getters must only read through the pointer.
    return const_cast<Field*>(&entry->second);
}

void cResourceInfo::Changed() {
    SetDirty();
    ValidateHelperParent();
}

std::wstring cResourceInfo::GetStringForField(UInt field) const {
    const Field* entry = FieldOf(field, "GetStringForField");
    return entry ? entry->value : std::wstring();
}

void cResourceInfo::SetStringForField(UInt field, const std::wstring& text) {
    Field* entry = FieldOf(field, "SetStringForField");
    if (!entry) return;
    // Changes the text alone. For a URL or picture SetCache goes by objectChanged, so edits to
    // those go through SetFieldValue or SetObjectForField.
    entry->value = text;
    Changed();
}

cObj* cResourceInfo::GetObjectForField(UInt field) const {
    const Field* entry = FieldOf(field, "GetObjectForField");
    // The object is lent: the cache keeps its reference and the caller must not release it.
    return entry ? entry->object : nullptr;
}

void cResourceInfo::SetObjectForField(UInt field, const cObj* object) {
    Field* entry = FieldOf(field, "SetObjectForField");
    // Handing back the cached object itself does nothing, which also prevents releasing it just
    // before it would be cloned. To store an edit, pass a different object.
    if (!entry || entry->object == object) return;
    if (entry->object) entry->object->release();
    // The cache keeps its own clone, so the caller still owns the object passed in and has to
    // release it.
    entry->object = CloneObject(object);
    entry->objectChanged = true;
    Changed();
}

// Takes a column, unlike the other setters, which take a field ID. An unknown column is ignored
// without a log entry.
void cResourceInfo::SetFieldValue(UInt column, const std::wstring& text) {
    const auto entry = mFields.find(column);
    if (entry == mFields.end()) return;
    Field& f = entry->second;
    f.value = text;
    // A URL's text is its display name; an emptied one lets the URL go.
    if (f.kind == 3) {
        if (text.empty()) {
            if (f.object) f.object->release();
            f.object = nullptr;
        } else {
            auto* url = dynamic_cast<cURLObj*>(f.object);
            // Covers a field with no object yet as well as one holding something other than a URL;
            // either way a new URL takes its place.
            if (!url) {
                if (f.object) f.object->release();
                f.object = url = new cURLObj();
            }
            cStr name;
            name.Str_Cpy(text);
            url->URLObj_Set_DisplayNameStr(&name);
        }
        // SetCache looks at this flag and not at the text for URLs, so without it the new display
        // name would not be stored.
        f.objectChanged = true;
    }
    Changed();
}

// ---- Composed values ----

std::wstring cResourceInfo::GetAddressBookFullName() const {
    // The count test gives an empty part for a field that is not cached, where GetStringForField
    // would add a log entry.
    auto get = [this](UInt f) { return mColumnOfField.count(f) ? GetStringForField(f) : std::wstring(); };
    std::wstring out;
    for (UInt f : {86, 80, 84, 82}) ResourceInfo_Join(out, get(UInt(f)));
    // The last two parts are added only to a name that already has text. With "Dr." in 86, "Ann"
    // in 80, nothing in 84, "Lee" in 82, "PhD" in 87 and "Al" in 89 the result is: Dr. Ann Lee,
    // PhD "Al".
    if (!out.empty() && !get(87).empty()) out += L", " + get(87);
    if (!out.empty() && !get(89).empty()) out += L" \"" + get(89) + L"\"";
    return out;
}

namespace {
// Reads five fields in a row: the first on its own line, the next three joined on a second line,
// the fifth on a third. "Main St 1", "Town", "", "123", "Land" become "Main St 1", "Town 123" and
// "Land". A field that is empty must come back from get as an empty string.
std::wstring ResourceInfo_Address(const std::function<std::wstring(UInt)>& get, UInt first) {
    std::wstring out = get(first);
    if (!out.empty()) out += L"\r\n";
    std::wstring line;
    for (UInt f = first + 1; f <= first + 3; ++f) ResourceInfo_Join(line, get(f));
    out += line;
    if (!out.empty() && !get(first + 4).empty()) out += L"\r\n" + get(first + 4);
    return out;
}
}  // namespace

std::wstring cResourceInfo::GetAddressBookBusinessAddress() const {
    // Covers fields 50 to 54; the home address below uses the same layout for 55 to 59.
    return ResourceInfo_Address(
        [this](UInt f) { return mColumnOfField.count(f) ? GetStringForField(f) : std::wstring(); }, 50);
}

std::wstring cResourceInfo::GetAddressBookHomeAddress() const {
    return ResourceInfo_Address(
        [this](UInt f) { return mColumnOfField.count(f) ? GetStringForField(f) : std::wstring(); }, 55);
}

void cResourceInfo::GenerateAddressBookInitials() {
    auto get = [this](UInt f) { return mColumnOfField.count(f) ? GetStringForField(f) : std::wstring(); };
    std::wstring initials;
    for (UInt f : {80, 84, 82}) initials += ResourceInfo_Initials(get(UInt(f)));
    // The resource name is used only when the three name parts give nothing. If it gives nothing
    // either, the initials already entered stay.
    if (initials.empty()) initials = ResourceInfo_Initials(get(kNameFld));
    if (!initials.empty() && mColumnOfField.count(kInitialsFld)) SetStringForField(kInitialsFld, initials);
}

// ---- Apply ----

bool cResourceInfo::NameRefused() {
    const std::wstring name = GetStringForField(kNameFld);
    bool refused = !ResourceNameFieldParser::IsValidResourceName(name);
    // The search for a duplicate runs only on a name the parser accepts, and only when the text
    // converts to a field value. It is given this record's ID along with the value.
    if (!refused && mDB) {
        if (cFld* field = mDB->DB_Fld(kResourceInfo_File, kNameFld)) {
            cStr text;
            text.Str_Cpy(name);
            rValue value{};
            if (field->Fld_Conv_Str_To_Value(&text, nullptr, &value))
                refused = field->Fld_Find_Value(mRecordId, value);
        }
    }
    if (!refused) return false;
    PromptHost().SHOW_OK_ALERT(0, kResourceInfo_Alerts, kResourceInfo_NameRefused);
    // Leads the user back to the name before the commit is given up.
    ShowPage(kInformation, kNameEdit);
    return true;
}

// The order of the steps matters. Each return of false lies in steps 1 to 4, before this method
// touches assignment costs or the row's values; from step 5 on there is no way back. The calendar
// from step 2 has been written by the time a rate question can be cancelled.
bool cResourceInfo::SetCache() {
    if (!mDB || !mReport || mRecordId == 0) return false;
    // 1. The name: unique, and readable back as one resource of an assignment text.
    if (NameRefused()) return false;
    // 2. The resource's own calendar, saved without asking.
    if (mCalendarCopy) {
        cStr name;
        name.Str_Cpy(GetStringForField(kNameFld));
        // The calendar carries the resource's name, so a rename has to reach it before it is
        // saved.
        mCalendarCopy->setCalendarName(name);
        cCommonWorkCalendarHelper* helper = mWorkCalendarTab ? mWorkCalendarTab->Helper() : nullptr;
        bool reverted = false;
        if (helper && !helper->SaveWorkCalendar(false, mDB, mCalendarCopy, reverted)) {
            ShowPage(kWorkCalendar, 0);
            return false;
        }
        // Without the calendar page the copy is stored directly. The calendar database gets a
        // duplicate because the form goes on using and finally releases its own.
        if (!helper)
            mDB->getWorkCalendarDB()->setWorkCalendar(mCalendarCopy->getCalendarId(),
                                                      mCalendarCopy->WrkCal_Duplicate(nullptr));
        // Written straight from the calendar, which may have been given another base. Step 7
        // leaves this field out so that the cached text does not overwrite it.
        mDB->DB_Set_Long(kResourceInfo_File, kBaseCalendarFld, mRecordId, mCalendarCopy->getBaseCalendarId());
    }
    // 3. Changed rates: how they reach the assignments.
    struct Rate {
        UInt field;
        const std::wstring* old;
        // Points to the form's member, so the answer found in step 3 is still there for step 5.
        Long* answer;
        ULong pane;
    } const rates[] = {{kFixedCostFld, &mOldFixedCost, &mFixedCostAnswer, kFixedCostEdit},
                       {kStandardRateFld, &mOldStandardRate, &mStandardRateAnswer, kStandardRateEdit},
                       {kOvertimeRateFld, &mOldOvertimeRate, &mOvertimeRateAnswer, kOvertimeRateEdit}};
    // Each answer is first reset to 0, so one from an earlier commit does not apply again. A rate
    // that is unchanged or not cached stays at 0 and is not asked about.
    for (const Rate& r : rates) {
        *r.answer = 0;
        if (!mColumnOfField.count(r.field)) continue;
        const std::wstring text = GetStringForField(r.field);
        // Compares text, not amounts: "10" against a stored "10.00" counts as a change and brings
        // up the question.
        if (text == *r.old) continue;
        *r.answer = cResourceRates::Show(mDB, Long(r.field), mRecordId, text);
        // Cancelling one question stops the whole commit and puts the focus on the rate it was
        // about.
        if (*r.answer == cResourceRates::kCancelled) {
            ShowPage(kInformation, r.pane);
            return false;
        }
    }
    // 4. The row buffer over the resource's line.
    const Long line = mReport->SRpt_RecDisTbl_RecLNum(mRecordId);
    if (line < 1) return false;
    std::unique_ptr<cSRptLRBf, void (*)(cSRptLRBf*)> buffer(mReport->SRpt_Build_LRBf(kResourceInfo_File),
                                                            [](cSRptLRBf* b) { DISP_Obj(b); });
    if (!buffer) return false;
    // The buffer takes the stored row first, and step 7 then sets only the fields that were
    // edited.
    mReport->SRpt_Load_LRBf(buffer.get(), line, mRecordId);
    // 5. The answers go to the assignments before any value changes.
    if (cAssignDB* assignments = mDB->getAssignDB())
        for (const Rate& r : rates) {
            // The last argument of setCost is what tells "not completed" from "keep old". An
            // answer outside these three cases leaves the assignments alone.
            if (*r.answer == cResourceRates::kNotCompleted)
                assignments->setCost(Long(mRecordId), Int(r.field), true);
            else if (*r.answer == cResourceRates::kClearAll)
                assignments->clearCost(Long(mRecordId), Int(r.field));
            else if (*r.answer == cResourceRates::kKeepOld)
                assignments->setCost(Long(mRecordId), Int(r.field), false);
        }
    // 6. The cached fields take the file's first positions, in cache order; the others follow in
    // the order they had.
    if (cFileObj* file = mDB->DB_File(kResourceInfo_File))
        if (cObjPosSrv* positions = file->File_Flds()) {
            // Positions count from 1. Filling them from the front keeps the fields already placed:
            // with the file at B, A, C and the cache at C, A, moving C to 1 gives C, B, A, and
            // moving A to 2 gives C, A, B.
            Long at = 1;
            for (UInt column : mOrder) positions->ObjPosSrv_Move_ToPos(Long(mFields[column].fieldID), at++);
        }
    // 7. The values the user changed (URLs and pictures: their objects). A value left as loaded
    // is not parsed back, so that a stored value never changes by its own display.
    for (UInt column : mOrder) {
        const Field& entry = mFields[column];
        if (entry.kind == 3 || entry.kind == 6) {
            if (!entry.objectChanged) continue;
            // A picture is kept whenever there is an object, a URL only when it has a display
            // name. Otherwise null is handed over and the field is emptied.
            const auto* url = dynamic_cast<const cURLObj*>(entry.object);
            const bool keep =
                entry.kind == 6 ? entry.object != nullptr : url && !url->URLObj_DisplayName().Str_Empty();
            // The buffer takes over the reference it is handed.
            buffer->setObj(kResourceInfo_File, entry.fieldID, keep ? CloneObject(entry.object) : nullptr);
            continue;
        }
        // Step 2 has already written the base calendar from the calendar itself.
        if (entry.fieldID == kBaseCalendarFld || entry.kind == 4) continue;
        if (entry.value == entry.loaded) continue;
        cStr text;
        // Must name the same kinds as the conversion in GetCache, or the LFs added for the edit
        // fields would end up in the document.
        text.Str_Cpy(entry.kind == 1 || entry.kind == 7 ? ResourceInfo_ToCR(entry.value) : entry.value);
        bool changed = false;
        buffer->setValue(kResourceInfo_File, entry.fieldID, nullptr, &text, &changed);
    }
    // 8. Commit and bring what depends on the resource up to date.
    buffer->enter();
    mReport->RsrcSRpt_Recalc_RsrcRates(mRecordId);
    mDB->VPlnDB_Manually_Update_Aff_RsrcFld(mRecordId, kResourceInfo_File, kResourceInfo_WorkFld);
    mDB->VPlnDB_Manually_Update_Aff_RsrcFld(mRecordId, kResourceInfo_File, kResourceInfo_CostFld);
    if (cAssignDB* assignments = mDB->getAssignDB()) {
        for (UInt field : {kResourceInfo_BarWorkFld, kResourceInfo_BarCostFld})
            assignments->updateCalculationValue(Int(kResourceInfo_File), Long(mRecordId),
                                                Int(kResourceInfo_BarsFile), Int(field));
        for (UInt field : {kResourceInfo_BarWorkFld, kResourceInfo_BarCostFld})
            assignments->updateCalculationsForModifiedValue(Int(kResourceInfo_File), Long(mRecordId),
                                                            Int(kResourceInfo_BarsFile), Int(field));
    }
    mDB->VPlnDB_Manually_Update_For_Aff_RsrcFld(mRecordId, kResourceInfo_File, kResourceInfo_WorkFld);
    mDB->VPlnDB_Manually_Update_For_Aff_RsrcFld(mRecordId, kResourceInfo_File, kResourceInfo_CostFld);
    // Let go here and not at the end of the method, so the row buffer is gone before the schedule
    // is recalculated.
    buffer.reset();
    // 9. Recalculate and redraw.
    mReport->calculateSchedule();
    mReport->calculateSummaryBars(false);
    mReport->calculateCriticalPath();
    mReport->calculateColumnSummaries();
    if (IDocumentViewModel* schedule = mDB->VPlnDB_SchedViewModel()) {
        schedule->calculateGraphSummaries();
        schedule->calculateColumnSummaries();
    }
    mReport->SRpt_VDate_All_SREs(1, 1);
    // The calendar view is redrawn only when there is no schedule view in front.
    if (cVPlnSRE* front = cVPlnSRE::frontSRE(true))
        front->invalidate();
    else if (cCalendarView* calendar = cCalendarView::frontCalendarView(true))
        calendar->invalidate();
    // The cache now describes the stored resource.
    for (auto& [column, entry] : mFields) {
        // Without this reset, another commit of the same cache would write these values again.
        entry.loaded = entry.value;
        entry.objectChanged = false;
    }
    ReadDBStringFromField(kFixedCostFld, mOldFixedCost);
    ReadDBStringFromField(kStandardRateFld, mOldStandardRate);
    ReadDBStringFromField(kOvertimeRateFld, mOldOvertimeRate);
    return true;
}

// ---- Navigation ----

Long cResourceInfo::RecordIndex() const {
    const auto at = std::find(mRecords.begin(), mRecords.end(), Long(mRecordId));
    // -1 means the record is not in the list; the callers rely on it for their edge cases.
    return at == mRecords.end() ? -1 : Long(at - mRecords.begin());
}

UInt cResourceInfo::LineRecord(Long line) const {
    if (!mReport || line < 1 || line > mReport->SRpt_RecDisTbl_NumLines()) return 0;
    const UInt id = mReport->SRpt_RecDisTbl_RecID(line);
    return id == MaxUI ? 0 : id;
}

// The list decides where stepping goes; the report's lines are used only when it is empty.
// LastRecord, PrevRecord and NextRecord follow the same rule.
void cResourceInfo::FirstRecord() { SetID(mRecords.empty() ? LineRecord(1) : UInt(mRecords.front())); }

void cResourceInfo::LastRecord() {
    SetID(mRecords.empty() ? LineRecord(mReport ? mReport->SRpt_RecDisTbl_NumLines() : 0)
                           : UInt(mRecords.back()));
}

void cResourceInfo::PrevRecord() {
    if (mRecords.empty()) return SetID(LineRecord(mLine - 1));
    const Long at = RecordIndex();
    // The index is held at 0, so the first record stays where it is, and a record missing from the
    // list (-1) goes to the first one.
    SetID(UInt(mRecords[size_t(std::max<Long>(at - 1, 0))]));
}

void cResourceInfo::NextRecord() {
    if (mRecords.empty()) return SetID(LineRecord(mLine + 1));
    const Long at = RecordIndex();
    // Wraps round: in a list of three, index 2 leads to 3 % 3 = 0. A record missing from the list
    // has index -1 and also leads to 0.
    SetID(UInt(mRecords[size_t(at + 1) % mRecords.size()]));
}

bool cResourceInfo::CanGoForward() const {
    if (mRecords.empty()) return mReport && mLine < mReport->SRpt_RecDisTbl_NumLines();
    const Long at = RecordIndex();
    // A record missing from the list counts as having no neighbour, so stepping is off in both
    // directions.
    return at >= 0 && at + 1 < Long(mRecords.size());
}

bool cResourceInfo::CanGoBackward() const {
    if (mRecords.empty()) return mLine > 1;
    return RecordIndex() > 0;
}

void cResourceInfo::SetID(UInt id) {
    if (id == 0) return;
    // Committing comes first because GetCache throws the edits away. When it is refused, the
    // dialog stays on the current record with its edits intact.
    if (!SetCache()) {
        ValidateHelperParent();
        return;
    }
    mRecordId = id;
    SelectInEditor();
    GetCache();
    ValidateHelperParent();
    // Follows GetCache, which has just rebuilt the content lists for the new record.
    if (mInformationTab) mInformationTab->ReloadSuggestions();
    // Tab 0 keeps the page the user is on; only the focus moves to the name.
    ShowPage(0, kNameEdit);
}

void cResourceInfo::ShowPage(Long tab, ULong focus) {
    // A tab of 0 leaves the page as it is and a focus of 0 leaves the focus. The page is switched
    // first, so the control to focus is on the one shown.
    if (tab > 0 && mTabs) mTabs->SetControlValue(tab);
    cDialogWindow* window = Window();
    if (focus == 0 || !window) return;
    auto* control = dynamic_cast<cStandardControl*>(window->FindPaneByID(focus));
    if (control && window->GetWindowImp()) window->GetWindowImp()->SetFocus(control->GetControlRef());
}

// ---- Handlers ----

Long cResourceInfo::GetHelpIndex() {
    if (mTabs && mTabs->GetControlValue() == 1) return 5091;
    if (mTabs && mTabs->GetControlValue() == 2) return 5092;
    return kLayout;
}

bool cResourceInfo::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kLastButton:
        mLastButton = dynamic_cast<cPushButton*>(pane);
        break;
    case kNextButton:
        mNextButton = dynamic_cast<cPushButton*>(pane);
        break;
    case kPreviousButton:
        mPreviousButton = dynamic_cast<cPushButton*>(pane);
        break;
    case kFirstButton:
        mFirstButton = dynamic_cast<cPushButton*>(pane);
        break;
    case kTabControl:
        mTabs = dynamic_cast<cTab*>(pane);
        // The dialog mode doubles as the number of the tab shown first.
        if (mTabs) mTabs->SetControlValue(mMode);
        break;
    case kMainView:
        mMainView = dynamic_cast<cView*>(pane);
        break;
    default:
        break;
    }
    return false;
}

bool cResourceInfo::HandleViewSetup(cView*, ULong id) {
    if (id == kInformationPage || id == kWorkCalendarPage || id == kOtherFieldsPage) return true;
    // The main view has to be known from HandlePreSetup before the title can be set here.
    if (id != kMainView || !mMainView) return false;
    cDialogWindow* window = Window();
    if (!window || mRecordId == 0) return true;
    std::wstring title, line;
    window->GetDialogString(title, kResourceInfo_TitleString);
    window->GetDialogString(line, kResourceInfo_LineString);
    const std::wstring name = GetStringForField(kNameFld);
    title += L" (";
    if (!name.empty()) title += name + L" : ";
    title += line + L" " + std::to_wstring(mLine) + L")";
    window->SetDescriptor(title);
    return true;
}

bool cResourceInfo::HandleTabSetup(cTab*, ULong id) { return id == kTabControl && mTabs; }

bool cResourceInfo::HandlePushButtonSetup(cPushButton* button, ULong id) {
    bool enable = false;
    switch (id) {
    case kLastButton:
    case kNextButton:
        enable = CanGoForward();
        break;
    case kPreviousButton:
    case kFirstButton:
        enable = CanGoBackward();
        break;
    default:
        return false;
    }
    // A new resource is entered by itself, so the stepping buttons are hidden and their enabled
    // state does not matter.
    if (mIsNew) {
        button->Hide();
        return true;
    }
    button->Show();
    if (enable)
        button->Enable();
    else
        button->Disable();
    return true;
}

bool cResourceInfo::HandlePushButtonClick(cPushButton*, ULong id) {
    switch (id) {
    case kLastButton:
        LastRecord();
        return true;
    case kNextButton:
        NextRecord();
        return true;
    case kPreviousButton:
        PrevRecord();
        return true;
    case kFirstButton:
        FirstRecord();
        return true;
    default:
        return false;
    }
}

bool cResourceInfo::HandleApplyButtonClick() {
    if (SetCache()) return true;
    ValidateHelperParent();
    return false;
}

bool cResourceInfo::HandleCancelButtonClick() {
    // Only a resource made by this dialog is deleted, and only when the caller asked for it.
    // Changes stored while stepping through existing resources stay.
    if (mIsNew && mDeleteOnCancel && mReport && mRecordId != 0) {
        mReport->deleteResource(mRecordId, mReport->SRpt_RecDisTbl_RecLNum(mRecordId));
        // Show passes this 0 to the caller, who can tell from it that the resource no longer
        // exists.
        mRecordId = 0;
    }
    return true;
}

// ---- Action cells ----

void cResourceInfo::DrawActionCell(ZOV::DrawingContext& context, UInt column,
                                   const VADIZ::cRect& cell) const {
    const auto found = mFields.find(column);
    if (found == mFields.end()) return;
    const Field& entry = found->second;
    const ZOV::Rectangle r(float(cell.left), float(cell.top), float(cell.right), float(cell.bottom));
    switch (entry.kind) {
    case 1:
    case 5:
        context.drawImageFromBundleResources(cStr("Info_Notes.png"), r);
        return;
    case 3:
        context.drawImageFromBundleResources(cStr("Info_Link.png"), r);
        return;
    case 6:
        // Three cases: no picture draws the placeholder icon, a legacy image draws itself, and an
        // object of another type draws the broken picture mark.
        if (!entry.object) {
            context.drawImageFromBundleResources(cStr("Info_Picture.png"), r);
        } else if (auto* image = dynamic_cast<ZOV::cLegacyImage*>(entry.object)) {
            context.drawImage(*image, r, 5);
        } else {
            // Rect takes top, left, bottom, right, while the rectangle above takes left, top,
            // right, bottom.
            const Rect box{Int(cell.top), Int(cell.left), Int(cell.bottom), Int(cell.right)};
            DRAW_BROKEN_PICTURE(context, box);
        }
        return;
    default:
        return;
    }
}

// The hyperlink properties over a copy of the cached URL (a new one when there is none); a
// confirmed copy replaces it, and its display name becomes the field's text.
void cResourceInfo::EditURL(UInt field) {
    Field* entry = FieldOf(field, "EditURL");
    if (!entry) return;
    ISREDialogsHost* dialogs = SREDialogsHost_Get();
    // The dialog opens over the resource view, else over the front schedule-family view.
    cVPlnSRE* over = mEditor ? mEditor : cVPlnSRE::frontSRE(false);
    auto* url = dynamic_cast<cURLObj*>(entry->object);
    // Adopt takes over the reference that the clone or the new URL comes with, so the copy is
    // released on every way out, including a cancelled dialog.
    auto edited =
        ZOV::RetainPointer<cURLObj>::Adopt(url ? static_cast<cURLObj*>(CloneObject(url)) : new cURLObj());
    if (!dialogs || !over || !dialogs->ShowURLProperties(*over, edited.get())) return;
    cStr shown;
    edited->URLObj_Get_DisplayNameStr(&shown);
    // Set before SetObjectForField, which ends in Changed and so refreshes the dialog with the new
    // text in place.
    entry->value = ResourceInfoWide(shown);
    SetObjectForField(field, edited.get());
}

// Positions count from 0 in the cache's order; the entries between move up or down by one.
void cResourceInfo::MoveActionCell(Long from, Long to) {
    const Long count = Long(mOrder.size());
    if (from < 0 || to < 0 || from >= count || to >= count) return;
    const UInt moved = mOrder[size_t(from)];
    // The target counts positions after the removal: moving 0 to 2 in 3, 5, 8, 9 leaves 5, 8, 9
    // and then gives 5, 8, 3, 9. No field value counts as edited by this; SetCache uses the order
    // to place the fields in the file.
    mOrder.erase(mOrder.begin() + from);
    mOrder.insert(mOrder.begin() + to, moved);
    Changed();
}

void cResourceInfo::DoActionCell(UInt column) {
    const auto found = mFields.find(column);
    if (found == mFields.end()) return;
    Field& entry = found->second;
    ISREDialogsHost* dialogs = SREDialogsHost_Get();
    // The notes and hyperlink editors open over the resource view; without it they are not asked.
    switch (entry.kind) {
    case 1:
    case 5: {
        cStr text;
        text.Str_Cpy(entry.value);
        // The text is taken over only when the editor confirms. Going to CR first and then to CRLF
        // evens out mixed breaks: "a\nb\r\nc" becomes "a\r\nb\r\nc", where the second step alone
        // would leave the lone LF.
        if (dialogs && mEditor && dialogs->ShowNotes(*mEditor, mDB, kResourceInfo_File, entry.fieldID, &text))
            SetFieldValue(column, ResourceInfo_ToCRLF(ResourceInfo_ToCR(ResourceInfoWide(text))));
        return;
    }
    case 3:
        EditURL(entry.fieldID);
        return;
    case 6:
        // No image from the import leaves the field as it was. SetObjectForField keeps a clone, so
        // the imported image is released here.
        if (ZOV::cLegacyImage* image = ZOV::cGraphicImportExport::ImportFileIntoImageObject(nullptr, true)) {
            SetObjectForField(entry.fieldID, image);
            image->release();
        }
        return;
    default:
        return;
    }
}
