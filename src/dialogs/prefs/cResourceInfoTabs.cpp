/*
 * Connects the controls of the resource form's pages to the cache of the form that owns them. On
 * setup a control takes its value from the cache, found through a pane-to-field table on the
 * Information page and through a column sorter on the Other fields page; a change by the user goes
 * back into the same cache. The calendar page instead passes a calendar pointer between the form
 * and the calendar panel. Pre-setup has to run before the other handlers of the calendar and Other
 * fields pages, because it finds the panel helper, the list and the group menu they work on.
 */
#include "dialogs/prefs/cResourceInfoTabs.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "core/xml/XMLStringUtilities.h"
#include "database/field/cFld.h"
#include "dialogs/prefs/cResourceInfo.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/cWrkCal.h"
#include "exchange/people/cResourceFullName.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/exchange/cGraphicImportExport.h"
#include "graphics/geometry/Geometry.h"
#include "graphics/legacy/cLegacyImage.h"
#include "platform/core/Window.h"
#include "platform/layer/cMacWindowImp.h"
#include "ui/check/DBFieldValidator.h"
#include "ui/control/cComboBox.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cStaticText.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/pane/cRect.h"
#include "ui/panel/cCommonWorkCalendar.h"
#include "ui/window/cWindow.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/line/cRsrcDataView.h"
#include "views/resource/row/cRsrcData.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/menus/ScheduleContextMenus.h"
#include "views/schedule/menus/cVPlnCMen.h"

using namespace VADIZ;

namespace {

// The file number given to DB_Fld, the validators and the column sorter. Init passes the same 7 as
// a literal to VPlnDB_RecData, so the two have to stay equal.
constexpr Long kResourceInfoTabs_File = 7;

// The Information page's text controls: pane, resources field, combo box, validated by the
// field, shown only (a composed value or a web page's display name).
struct ResourceInfoText {
    ULong pane;
    UInt field;
    // Opens the combo box handlers to the control; they turn away a pane whose entry has false
    // here.
    bool combo;
    // Consulted for edit texts alone: the combo box handler gives out a validator for every combo
    // entry without looking at this flag.
    bool validated;
};
// An entry here makes a control writable: pane 1010, for example, reads and writes field 5, the
// standard rate. The search stops at the first match, so a pane number may stand here once.
constexpr ResourceInfoText kResourceInfoTexts[] = {
    {1006, 2, false, true},    {1010, 5, false, true},    {1011, 4, false, true},
    {1014, 6, false, true},    {1020, 3, true, true},     {1023, 88, false, false},
    {1025, 19, false, false},  {1028, 18, true, true},    {1030, 90, true, true},
    {1034, 91, false, false},  {1036, 92, true, true},    {1038, 93, false, false},
    {1047, 100, false, false}, {1049, 101, false, false}, {1051, 103, false, false},
    {1053, 104, false, false}, {1055, 106, false, false}, {1057, 107, false, false},
    {1059, 108, false, false}, {1061, 170, false, false}, {1063, 20, false, false},
    {1065, 120, false, false}, {1067, 121, false, false}, {1073, 140, false, false},
    {1075, 141, false, false},
};
// Displays of the web addresses: fields 160 to 162, changed only through their buttons.
constexpr ResourceInfoText kResourceInfoWebDisplays[] = {
    {1069, 160, false, false}, {1071, 161, false, false}, {1077, 162, false, false}};

// The labels 1201 to 1226 in order: the control each names (0: the picture, field 70).
constexpr ULong kResourceInfoLabels[] = {1006, 1010, 1020, 1011, 1028, 1014, 1030, 1023, 1036,
                                         1025, 1034, 1038, 1061, 1047, 1049, 1051, 1053, 1055,
                                         1057, 1059, 1063, 1065, 1067, 1073, 1075, 0};
// The position in the label table is the key. Label 1203 is entry 2, which names pane 1020, and
// that pane shows field 3. Inserting an entry in the middle would shift the names of the labels
// after it.
constexpr ULong kResourceInfoFirstLabel = 1201;
constexpr UInt kResourceInfoPictureFld = 70;

// Searches the writable controls alone. The web address displays give null here, and that is what
// keeps Modified from storing their text.
const ResourceInfoText* ResourceInfoTextOf(ULong pane) {
    for (const ResourceInfoText& t : kResourceInfoTexts)
        if (t.pane == pane) return &t;
    return nullptr;
}

}  // namespace

// ---- Information ----

UInt cResourceInfoInformationTab::FieldOfPane(ULong id) {
    // Both tables are searched, so a display such as pane 1069 also finds its field, 160. The
    // result 0 means that the pane shows no field of its own.
    if (const ResourceInfoText* t = ResourceInfoTextOf(id)) return t->field;
    for (const ResourceInfoText& t : kResourceInfoWebDisplays)
        if (t.pane == id) return t.field;
    return 0;
}

Long cResourceInfoInformationTab::GetHelpIndex() { return mOwner ? mOwner->GetHelpIndex() : 0; }

bool cResourceInfoInformationTab::HandlePreSetup(cPane*, ULong id) {
    if (id == cResourceInfo::kNameEdit) mBound = true;
    return false;
}

bool cResourceInfoInformationTab::HandleEditTextSetup(cEditText* edit, ULong id) {
    if (!mOwner || !edit) return false;
    // The three composed values are built from several cached fields and cannot be split again
    // from typed text. They are therefore disabled here, and their parts are changed through the
    // buttons and EditParts.
    switch (id) {
    case kFullName:
        edit->SetDescriptor(mOwner->GetAddressBookFullName());
        edit->Disable();
        return true;
    case kBusinessAddress:
        edit->SetDescriptor(mOwner->GetAddressBookBusinessAddress());
        edit->Disable();
        return true;
    case kHomeAddress:
        edit->SetDescriptor(mOwner->GetAddressBookHomeAddress());
        edit->Disable();
        return true;
    default:
        break;
    }
    // Panes in neither table are left to others. For the rest, an empty cache is shown as empty
    // text without looking the field up.
    const UInt field = FieldOfPane(id);
    if (field == 0) return false;
    // A shown value is put again only when it differs, so that typing is not disturbed.
    const std::wstring value = mOwner->Cache().empty() ? std::wstring() : mOwner->GetStringForField(field);
    std::wstring shown;
    edit->GetDescriptor(shown);
    if (shown != value) edit->SetDescriptor(value);
    return true;
}

bool cResourceInfoInformationTab::HandleEditTextSetupCustomValidator(cEditText*, ULong id,
                                                                     ICustomValidator** out) {
    // Fields such as the initials (88) are marked as not validated and get no validator. For the
    // others a new one is made at each call and passed out; no pointer to it is kept here.
    const ResourceInfoText* t = ResourceInfoTextOf(id);
    if (!t || !t->validated || !out || !mOwner || !mOwner->Document()) return false;
    *out = new DBFieldValidator(mOwner->Document(), kResourceInfoTabs_File, t->field);
    return true;
}

// Common path of edit texts and combo boxes into the cache. The pane must not be null; both
// callers check that first.
void cResourceInfoInformationTab::Modified(cPane* pane, ULong id) {
    const ResourceInfoText* t = ResourceInfoTextOf(id);
    if (!t || !mOwner) return;
    std::wstring text;
    pane->GetDescriptor(text);
    // A notification that brings no new text ends here, so it neither writes to the cache nor
    // makes the initials again.
    if (text == mOwner->GetStringForField(t->field)) return;
    mOwner->SetStringForField(t->field, text);
    // The name has to be in the cache before this call, because the initials are generated from
    // the form's own data and no text is passed. Here the call is made whatever the initials field
    // holds, unlike after the full name button.
    if (t->field == cResourceInfo::kNameFld) mOwner->GenerateAddressBookInitials();
}

bool cResourceInfoInformationTab::HandleEditTextModified(cEditText* edit, ULong id) {
    // A web address display is reported as handled although its text is not stored; a pane without
    // a field is reported as not handled.
    if (!edit || !ResourceInfoTextOf(id)) return FieldOfPane(id) != 0;
    Modified(edit, id);
    return true;
}

bool cResourceInfoInformationTab::HandleComboBoxSetup(cComboBox* box, ULong id) {
    const ResourceInfoText* t = ResourceInfoTextOf(id);
    if (!t || !t->combo || !box || !mOwner) return false;
    // The suggestions are filled in while the control value is 0 and again when ReloadSuggestions
    // asks for it. Otherwise the existing list stays and only the text below is brought up to
    // date.
    if (box->GetControlValue() == 0 || mReloadPending) {
        box->ClearStrings();
        // Counts the strings already added since the list was cleared: 0 for the first suggestion,
        // 1 for the second, and so on in the order of ContentList.
        Long after = 0;
        for (const std::wstring& s : mOwner->ContentList(t->field)) box->AddString(s, after++);
    }
    std::wstring shown;
    box->GetDescriptor(shown);
    const std::wstring value = mOwner->GetStringForField(t->field);
    if (shown != value) box->SetDescriptor(value);
    return true;
}

bool cResourceInfoInformationTab::HandleComboBoxSetupCustomValidator(cComboBox*, ULong id,
                                                                     ICustomValidator** out) {
    const ResourceInfoText* t = ResourceInfoTextOf(id);
    if (!t || !t->combo || !out || !mOwner || !mOwner->Document()) return false;
    *out = new DBFieldValidator(mOwner->Document(), kResourceInfoTabs_File, t->field);
    return true;
}

bool cResourceInfoInformationTab::HandleComboBoxModified(cComboBox* box, ULong id) {
    const ResourceInfoText* t = ResourceInfoTextOf(id);
    if (!t || !t->combo || !box) return false;
    Modified(box, id);
    return true;
}

bool cResourceInfoInformationTab::HandleComboBoxClick(cComboBox* box, ULong id) {
    // A suggestion picked from the list is stored in the same way as typed text, including the
    // comparison with the cached value.
    return HandleComboBoxModified(box, id);
}

void cResourceInfoInformationTab::ReloadSuggestions() {
    // The flag counts only for setups that run within ValidateHelperParent. Once it is cleared, a
    // box with a control value other than 0 keeps its list again.
    mReloadPending = true;
    ValidateHelperParent();
    mReloadPending = false;
}

// The resources fields a button of the page edits.
std::vector<UInt> cResourceInfoInformationTab::FieldsOfButton(ULong id) {
    // The number of fields returned carries meaning for the callers: one is a web address, five an
    // address and six the full name. Their order is the order of the dialogs' arguments, so a
    // changed list also needs a change in EditParts.
    switch (id) {
    case kFullNameButton:
        // Title, first, middle, last name, suffix and nickname.
        return {86, 80, 84, 82, 87, 89};
    case kBusinessAddressButton:
        return {50, 51, 52, 53, 54};
    case kHomeAddressButton:
        return {55, 56, 57, 58, 59};
    case kBusinessWebPageButton:
        return {160};
    case kHomeWebPageButton:
        return {161};
    case kFreeBusyButton:
        return {162};
    default:
        return {};
    }
}

// A button is offered while the form holds one of its fields (a field the resource view has no
// column for is not in the form's cache, and there would be nothing to edit) and its dialog is
// there.
bool cResourceInfoInformationTab::HandlePushButtonSetup(cPushButton* button, ULong id) {
    const std::vector<UInt> fields = FieldsOfButton(id);
    if (fields.empty() || !button) return false;
    // The cache is keyed by column id, so the field number has to be compared entry by entry. One
    // cached part is enough to offer the button of a composed value.
    bool cached = false;
    if (mOwner)
        for (const auto& [column, field] : mOwner->Cache())
            if (std::find(fields.begin(), fields.end(), field.fieldID) != fields.end()) cached = true;
    // A web address needs the hyperlink properties, which may not be there yet.
    if (fields.size() == 1) cached = cached && ScheduleDialog_Built(eViewDialog::kURLProperties);
    if (cached)
        button->Enable();
    else
        button->Disable();
    return true;
}

// The parts of a composed value go to their dialog as they stand in the cache and come back
// into it; only a part the dialog changed is written, so that an unchanged form stays clean.
void cResourceInfoInformationTab::EditParts(const std::vector<UInt>& fields) {
    std::vector<std::wstring> parts;
    for (UInt field : fields) parts.push_back(mOwner->GetStringForField(field));
    // The dialogs get the strings of parts themselves to work on, so the earlier values need a
    // copy of their own for the comparison afterwards.
    const std::vector<std::wstring> before = parts;
    // The count alone selects the dialog; the business and home addresses share one and differ
    // just in the fields passed in. With any other count no dialog opens and nothing is written.
    if (parts.size() == 6)
        cResourceFullName::Show(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
    else if (parts.size() == 5)
        cResourceAddress::Show(parts[0], parts[1], parts[2], parts[3], parts[4]);
    // Positions in parts and fields correspond. If only the middle name of the full name changed,
    // i = 2 is the one difference and field 84 is the one written.
    for (size_t i = 0; i < fields.size(); ++i)
        if (parts[i] != before[i]) mOwner->SetStringForField(fields[i], parts[i]);
}

bool cResourceInfoInformationTab::HandlePushButtonClick(cPushButton*, ULong id) {
    const std::vector<UInt> fields = FieldsOfButton(id);
    if (fields.empty() || !mOwner) return false;
    // A single field means a web address, which the form edits itself; the composed values go on
    // to EditParts.
    if (fields.size() == 1) {
        mOwner->EditURL(fields.front());
        return true;
    }
    EditParts(fields);
    // Checked after EditParts, when the new name parts are already in the cache. Initials that are
    // already there are kept.
    if (id == kFullNameButton && mOwner->GetStringForField(cResourceInfo::kInitialsFld).empty())
        mOwner->GenerateAddressBookInitials();
    return true;
}

bool cResourceInfoInformationTab::HandleGroupBoxSetup(cGroupBox*, ULong id) {
    return id == 1005 || id == 1040 || id == 1045;
}

bool cResourceInfoInformationTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    constexpr ULong count = sizeof(kResourceInfoLabels) / sizeof(kResourceInfoLabels[0]);
    // The table has 26 entries, so the ids 1201 to 1226 pass. The lower bound is tested before the
    // subtraction below, which is unsigned and would otherwise wrap round to a huge index.
    if (!text || id < kResourceInfoFirstLabel || id >= kResourceInfoFirstLabel + count) return false;
    const ULong control = kResourceInfoLabels[id - kResourceInfoFirstLabel];
    // The picture has no text control to find its field through, so its entry is 0: label 1226 is
    // entry 25 and leads straight to field 70.
    const UInt field = control == 0 ? kResourceInfoPictureFld : FieldOfPane(control);
    cFld* fld =
        mOwner && mOwner->Document() ? mOwner->Document()->DB_Fld(kResourceInfoTabs_File, field) : nullptr;
    // Without a form, a document or the field, the label keeps the text it has but still counts as
    // handled.
    if (!fld) return true;
    // The document's own name of the field, so that a renamed field is labelled as it is called.
    cStr name;
    fld->Fld_Cpy_Name(&name);
    std::wstring label;
    name.Str_Get(label);
    text->SetDescriptor(label + L":");
    return true;
}

// Looked up quietly: a document without the field has no picture.
cObj* cResourceInfoInformationTab::CachedPicture() const {
    // The object returned still belongs to the cache entry, so callers must not release it. Null
    // stands for no form, no such entry or an entry without a picture.
    if (!mOwner) return nullptr;
    for (const auto& [column, field] : mOwner->Cache())
        if (field.fieldID == kResourceInfoPictureFld) return field.object;
    return nullptr;
}

bool cResourceInfoInformationTab::HandleCustomControlSetup(cCustomControl* control, ULong id) {
    if (id != kPicture || !control) return false;
    // The drawing handler takes the picture from the cache each time, so a redraw is all that is
    // needed to show a changed one.
    control->Invalidate();
    return true;
}

// The resource's picture (field 70), drawn into the control.
bool cResourceInfoInformationTab::HandleCustomControlDraw(cDrawInfo& info, cCustomControl*, ULong id) {
    if (id != kPicture || !mOwner || !info.mContext) return false;
    // The cast gives null both for no object and for an object of another class; then nothing is
    // drawn, and the control still counts as handled.
    if (auto* image = dynamic_cast<ZOV::cLegacyImage*>(CachedPicture())) {
        const cRect& r = info.mRect;
        info.mContext->drawImage(
            *image, ZOV::Rectangle(float(r.left), float(r.top), float(r.right), float(r.bottom)), 5);
    }
    return true;
}

bool cResourceInfoInformationTab::HandleCustomControlClick(cCustomControl*, ULong id, cPoint&) {
    return id == kPicture;
}

// The picture's own menu: cut, copy, paste, clear and import from a file.
bool cResourceInfoInformationTab::HandleContextClick(cPane* pane, ULong id, const cPoint& where) {
    if (id != kPicture || !mOwner) return false;
    // May be null when the resource has no picture. Cut, copy and clear then do nothing, while
    // paste and import still work.
    auto* image = dynamic_cast<ZOV::cLegacyImage*>(CachedPicture());
    c_ImageCell_ContextMenu menu(cVPlnCMen::kList_ImageCell, image);
    // The click is in the window's content; the menu opens at the same place on the screen.
    cWindow* window = pane ? pane->GetContainingWindow() : nullptr;
    // If the window cannot be found, the origin stays at 0, 0 and the click position is used
    // unshifted.
    const plat::Window* platWindow = window ? ToPlatWindow(window->GetWindowRef()) : nullptr;
    const plat::HIPoint origin = platWindow ? platWindow->ContentBounds().origin : plat::HIPoint{};
    // Point takes the vertical coordinate first. With a content origin of x 100, y 50 and a click
    // at x 20, y 10, it becomes 60 down and 120 across.
    Point at{Int(Long(origin.y) + where.y), Int(Long(origin.x) + where.x)};
    const Int item = menu.ContextMenu_Track(&at, nullptr, nullptr);
    switch (item) {
    case 1:
        if (!image) break;
        // Cutting copies before it empties the field. The image belongs to the cache entry, so it
        // must not be used after the next call.
        image->sendToPasteboard(nullptr);
        mOwner->SetObjectForField(kResourceInfoPictureFld, nullptr);
        break;
    case 2:
        if (image) image->sendToPasteboard(nullptr);
        break;
    case 3:
        // A null result leaves the present picture in place.
        if (ZOV::cLegacyImage* pasted = ZOV::cGraphicImportExport::ImportScrapIntoImageObject(nullptr)) {
            mOwner->SetObjectForField(kResourceInfoPictureFld, pasted);
            // Gives up this method's own hold on the imported image once the cache has been given
            // it; the pointer is not to be used afterwards. Importing from a file and the double
            // click follow the same order.
            pasted->release();
        }
        break;
    case 5:
        if (image) mOwner->SetObjectForField(kResourceInfoPictureFld, nullptr);
        break;
    case 7:
        if (ZOV::cLegacyImage* imported =
                ZOV::cGraphicImportExport::ImportFileIntoImageObject(nullptr, true)) {
            mOwner->SetObjectForField(kResourceInfoPictureFld, imported);
            imported->release();
        }
        break;
    default:
        // Nothing chosen.
        if (item < 1) break;
        W_Bug("cResourceInfoInformationTab::HandleContextClick - LOGIC PROBLEM: default case Hit (case "
              "CntxtM_ImageCell); aItemNum = ",
              Long(item));
        break;
    }
    if (pane) pane->Invalidate();
    return true;
}

// A double click asks for a picture file; the picture becomes the resource's.
bool cResourceInfoInformationTab::HandleCustomControlDoubleClick(cCustomControl* control, ULong id, cPoint&) {
    if (id != kPicture || !mOwner) return false;
    // Null, as when no image comes back from the import, keeps the old picture and skips the
    // redraw.
    if (ZOV::cLegacyImage* image = ZOV::cGraphicImportExport::ImportFileIntoImageObject(nullptr, true)) {
        mOwner->SetObjectForField(kResourceInfoPictureFld, image);
        image->release();
        if (control) control->Invalidate();
    }
    return true;
}

// ---- Work calendar ----

Long cResourceInfoWorkCalendarTab::GetHelpIndex() { return mOwner ? mOwner->GetHelpIndex() : 0; }

bool cResourceInfoWorkCalendarTab::HandlePreSetup(cPane* pane, ULong id) {
    if (id != kCalendarView) return false;
    // If the pane has no helper of the expected class, mHelper is null, and Init and both view
    // handlers return early.
    mHelper = pane ? dynamic_cast<cCommonWorkCalendarHelper*>(pane->GetPaneHelper()) : nullptr;
    Init();
    return false;
}

void cResourceInfoWorkCalendarTab::Init() {
    if (!mHelper || !mOwner || !mOwner->Document()) return;
    cVPlnDB* db = mOwner->Document();
    // Black and pattern 0 are the fallback when no row data is found for the resource; otherwise
    // the panel shades non-working time as the resource's own row does.
    cZOVColor shading = cZOVColor::black;
    Long pattern = 0;
    if (auto* row =
            dynamic_cast<cRsrcData*>(db->VPlnDB_RecData(7, cResourceInfo::kRowDataFld, mOwner->RecordID()))) {
        const rRsrcDataViewAttr attr = row->RsrcData_View_Attr(mOwner->Report(), 2, 0);
        shading = attr.mNonWork.mColor;
        pattern = attr.mNonWork.mPattern;
    }
    // The panel works on the form's calendar copy, whose pointer is compared and taken back in the
    // two handlers below.
    mHelper->InitValues(mOwner->CalendarCopy(), shading, pattern, db);
}

bool cResourceInfoWorkCalendarTab::HandleCommonViewSetup(cCommonView*, ULong id) {
    if (id != kCalendarView || !mHelper) return false;
    // Only a new resource's calendar is handed over again: the panel keeps its place otherwise.
    cWrkCal* shown = nullptr;
    bool changed = false;
    mHelper->RetrieveValues(shown, changed);
    // Addresses are compared, not contents, so a calendar edited in place does not cause the panel
    // to be initialised again.
    if (shown != mOwner->CalendarCopy()) Init();
    return true;
}

bool cResourceInfoWorkCalendarTab::HandleCommonViewModified(cCommonView*, ULong id) {
    if (id != kCalendarView || !mHelper || !mOwner) return false;
    cWrkCal* edited = nullptr;
    bool changed = false;
    mHelper->RetrieveValues(edited, changed);
    // CalendarCopy returns a reference to the form's pointer, so this replaces the pointer itself.
    // Both sides then agree, and the setup that follows the validation below finds no difference
    // and leaves the panel alone.
    mOwner->CalendarCopy() = edited;
    mOwner->SetDirty();
    mOwner->ValidateHelperParent();
    return true;
}

// ---- Other fields ----

cResourceInfoOtherFields::cResourceInfoOtherFields(cResourceInfo* owner) : mOwner(owner) {
    // The sorter is prepared, filled and then sorted, in that order. It is filled from the cache
    // as it stands now, so the cache has to be loaded before this object is made; without a report
    // the sorter gets no fields.
    mColumnSorter.init();
    cRsrcSRpt* model = owner ? owner->Report() : nullptr;
    if (!model) return;
    for (const auto& [column, field] : owner->Cache())
        if (field.listed) mColumnSorter.addField(model, UInt(kResourceInfoTabs_File), field.fieldID);
    mColumnSorter.sort(model);
}

bool cResourceInfoOtherFields::OkToClick(Long kind, Long column) {
    // Column 2 is the value and column 3 the action cell. Text, URL, flag and picture fields take
    // clicks in both, a calculation (4) in neither, and numbers and other kinds in the value
    // alone.
    switch (kind) {
    case 1:
    case 3:
    case 5:
    case 6:
        return column == 2 || column == 3;
    case 4:
        return false;
    default:
        return column == 2;
    }
}

Long cResourceInfoOtherFields::GetHelpIndex() { return mOwner ? mOwner->GetHelpIndex() : 0; }

Long cResourceInfoOtherFields::Group() const {
    // Gives 0 until pre-setup has found the menu.
    return mColumnType_1081PopUpMenu ? mColumnType_1081PopUpMenu->GetControlValue() : 0;
}

UInt cResourceInfoOtherFields::ColumnOf(const cListViewItem& item) const {
    // The same row stands for different fields in different groups, so the lookup needs the group
    // chosen at the moment. The column starts at 0, which callers take to mean that the row has no
    // field.
    UInt column = 0;
    mColumnSorter.handleListViewItemGet(Group(), mFieldsList, item, column);
    return column;
}

bool cResourceInfoOtherFields::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kFieldGroupPopUp: {
        mColumnType_1081PopUpMenu = dynamic_cast<cPopUpMenu*>(pane);
        if (!mColumnType_1081PopUpMenu) return false;
        std::vector<std::wstring> groups;
        mColumnSorter.buildMenuStrings(groups);
        // Clearing first keeps a repeated pre-setup from adding the groups twice. The first group
        // is then selected, so that Group has a value before the list is set up.
        mColumnType_1081PopUpMenu->ClearStrings();
        mColumnType_1081PopUpMenu->AddStrings(groups);
        mColumnType_1081PopUpMenu->SetControlValue(1);
        return true;
    }
    case kFieldsCaption:
        mFieldsCaption = dynamic_cast<cStaticText*>(pane);
        return mFieldsCaption != nullptr;
    case kFieldsList:
        mFieldsList = dynamic_cast<cListView*>(pane);
        // This counts all cache entries, also those not listed; HandleListViewSetup later passes
        // the list to the sorter for the chosen group.
        if (mFieldsList && mOwner) mFieldsList->SetNumberRows(Long(mOwner->Cache().size()), false);
        return mFieldsList != nullptr;
    default:
        return false;
    }
}

bool cResourceInfoOtherFields::HandlePopUpMenuSetup(cPopUpMenu* popUp, ULong id) {
    if (id != kFieldGroupPopUp) return false;
    // Pre-setup must have found the menu by now; a setup without it is treated as a programming
    // error and not skipped.
    if (!mColumnType_1081PopUpMenu)
        throw cZOVException(
            "cResourceInfoOtherFields::HandlePopUpMenuSetup: mColumnType_1081PopUpMenu shouldn't be NULL",
            "UI/Dialogs/uiResourceInfo", 0);
    return popUp == mColumnType_1081PopUpMenu;
}

bool cResourceInfoOtherFields::HandlePopUpMenuClick(cPopUpMenu* popUp, ULong) {
    if (!popUp || popUp != mColumnType_1081PopUpMenu) return false;
    // The menu already has its new value here, so rows left from the old group would be looked up
    // in the new one. They are removed before the page is validated and the list set up again.
    if (mFieldsList) mFieldsList->SetNumberRows(0, true);
    ValidateHelperParent();
    return true;
}

bool cResourceInfoOtherFields::HandleListViewSetup(cListView* list, ULong) {
    if (!list || list != mFieldsList) return false;
    mColumnSorter.handleListViewItemSetup(Group(), list);
    return true;
}

bool cResourceInfoOtherFields::HandleListViewSetupCustomValidator(cListView* list, ULong,
                                                                  cListViewItem& item) {
    if (!list || list != mFieldsList || !mOwner || !mOwner->Document()) return false;
    const UInt column = ColumnOf(item);
    const auto entry = mOwner->Cache().find(column);
    // Only the value column is typed into, so names and action cells get no validator. The cache
    // is searched by column id, while the validator needs the entry's field number.
    if (item.mColumn != 2 || entry == mOwner->Cache().end()) return false;
    item.mCustomValidator =
        new DBFieldValidator(mOwner->Document(), kResourceInfoTabs_File, entry->second.fieldID);
    return true;
}

bool cResourceInfoOtherFields::HandleListViewItemGet(cListView* list, ULong, cListViewItem& item) {
    if (!list || list != mFieldsList || !mOwner) return false;
    // A row without a cache entry thus shows as blank and does not keep text from an earlier use
    // of the item.
    item.mText.clear();
    const auto entry = mOwner->Cache().find(ColumnOf(item));
    if (entry == mOwner->Cache().end()) return true;
    const cResourceInfo::Field& field = entry->second;
    if (item.mColumn == 1) {
        item.mText = field.name;
    } else if (item.mColumn == 2) {
        // Kinds 0 and 1 both fall through to a plain edit cell; only strings, dates and times get
        // a cell type of their own. Column 3 gets no text here because
        // HandleListViewCustomDrawCell draws it.
        switch (field.choiceKind) {
        case 2:
            item.mType = cListViewItem::kComboBox;
            item.mStrings.clear();
            // The choices keep their own numbers as keys, so gaps in the numbering carry over into
            // the cell's list.
            for (const auto& [n, text] : field.choices) item.mStrings[n] = text;
            item.mValue = 0;
            break;
        case 3:
            item.mType = cListViewItem::kDate;
            break;
        case 4:
            item.mType = cListViewItem::kTime;
            break;
        default:
            item.mType = cListViewItem::kEdit;
            break;
        }
        // The cached value has CR LF line breaks and is converted for display only; the cache
        // entry itself is not altered.
        item.mText = XML::StringUtilities::CleanseNewline(field.value);
    }
    return true;
}

bool cResourceInfoOtherFields::HandleListViewItemSet(cListView* list, ULong, cListViewItem& item) {
    if (!list || list != mFieldsList || !mOwner) return false;
    const UInt column = ColumnOf(item);
    // An edit is stored by column id, not by field number as on the Information page. The check
    // keeps a row without a field, column 0, from reaching SetFieldValue.
    if (item.mColumn == 2 && mOwner->Cache().count(column)) mOwner->SetFieldValue(column, item.mText);
    return true;
}

bool cResourceInfoOtherFields::HandleListViewCustomDrawCell(cListView* list, ULong,
                                                            cCustomListViewItem& cell) {
    if (!list || list != mFieldsList || !mOwner) return false;
    const UInt column = ColumnOf(cell.mItem);
    if (cell.mItem.mColumn == 3 && column != 0 && cell.mContext)
        mOwner->DrawActionCell(*cell.mContext, column, cell.mRect);
    return true;
}

bool cResourceInfoOtherFields::HandleListViewItemClick(cListView* list, ULong, cListViewItem& item) {
    if (!list || list != mFieldsList || !mOwner) return false;
    const UInt column = ColumnOf(item);
    if (item.mColumn == 3 && column != 0) {
        mOwner->DoActionCell(column);
        // Rows count from 1. Redrawing the whole list also brings up to date any other row whose
        // value the action changed.
        list->InvalidateRows(1, list->GetRowCount());
    }
    return true;
}

bool cResourceInfoOtherFields::HandleListViewItemOkToClick(cListView* list, ULong, cOkToClick& ok) {
    if (!list || list != mFieldsList || !mOwner) return false;
    // ColumnOf needs a list item, so one is made with just the row and column of the click filled
    // in.
    cListViewItem item;
    item.mRow = ok.mRow;
    item.mColumn = ok.mColumn;
    const auto entry = mOwner->Cache().find(ColumnOf(item));
    // For a row without a field the answer in ok stays as it came in.
    if (entry == mOwner->Cache().end()) return true;
    ok.mOk = OkToClick(entry->second.kind, ok.mColumn);
    return true;
}

bool cResourceInfoOtherFields::HandleListViewItemOkToSelect(cListView* list, ULong, cOkToSelect& ok) {
    if (!list || list != mFieldsList || !mOwner) return false;
    // Action cells can be clicked but never selected. This is settled before the lookup, so it
    // holds for rows without a field too.
    if (ok.mColumn == 3) {
        ok.mOk = false;
        return true;
    }
    cListViewItem item;
    item.mRow = ok.mRow;
    item.mColumn = ok.mColumn;
    const auto entry = mOwner->Cache().find(ColumnOf(item));
    // A picture has no text to select, so its row is refused in the other columns as well. For
    // other kinds mOk is left as it was.
    if (entry != mOwner->Cache().end() && entry->second.kind == 6) ok.mOk = false;
    return true;
}

// The rows stand for cache entries in a grouped, sorted order: a row move has nothing to move.
bool cResourceInfoOtherFields::HandleListViewRowMove(cListView* list, ULong, cDragDropNotify&) {
    return list && list == mFieldsList;
}

bool cResourceInfoOtherFields::HandleStaticTextSetup(cStaticText* text, ULong) {
    return text && text == mFieldsCaption;
}
