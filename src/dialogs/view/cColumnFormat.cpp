/*
 * Opens the dialog, decides which tabs it offers and carries the tabs' edits back on OK. Show
 * builds the window, attaches the frame helper and then the six page helpers, and the constructor
 * resolves the first selected column to the file, field and type that later queries read.
 * HandleTabOkToAdd runs the tab rules and notes refusals in mTabOffered, which GetHelpIndex uses
 * to turn a front tab back into a table position. HandleApplyButtonClick writes the tabs in a
 * fixed order and refreshes the view model afterwards. Selected columns are numbered from 1.
 */
#include "dialogs/view/cColumnFormat.h"

#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/formula/cCalculationFld.h"
#include "dialogs/view/cColumnFormatChoiceListTab.h"
#include "dialogs/view/cColumnFormatDefaultValuesTab.h"
#include "dialogs/view/cColumnFormatDisplayTab.h"
#include "dialogs/view/cColumnFormatSetupTab.h"
#include "dialogs/view/cColumnFormatSummariesTab.h"
#include "dialogs/view/cColumnFormatTextAttributesTab.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "ui/control/cTab.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

using namespace VADIZ;

namespace {

constexpr const char* kColumnFormat_Source = "UI/Dialogs/uiColumnFormat";
constexpr UInt kColumnFormat_Bars = 1, kColumnFormat_Activities = 4, kColumnFormat_Resources = 7;

// A borrowed pointer, set just before the window is shown and cleared both at the end of Show and
// in the destructor, so Shown() does not outlive the dialog.
cColumnFormat* sColumnFormat_Shown = nullptr;

// Finds the page by pane id and gives it a new helper of type T. A null window, a missing pane and
// a pane that is no cView end in the same exception, whose message names the page. The unique_ptr
// owns the helper until the attach call has returned, so an exception thrown there still frees it.
template <class T>
T* ColumnFormatAttachPage(cColumnFormat* dialog, cDialogWindow* window, ULong id, const char* message,
                          long line) {
    cView* page = window ? dynamic_cast<cView*>(window->FindPaneByID(id)) : nullptr;
    if (!page) throw cZOVException(message, kColumnFormat_Source, line);
    auto controller = std::make_unique<T>(dialog);
    page->AttachPaneHelper(controller.get());
    return controller.release();
}

bool ColumnFormat_In(UInt id, std::initializer_list<UInt> ids) {
    for (UInt i : ids)
        if (i == id) return true;
    return false;
}

}  // namespace

cColumnFormat* cColumnFormat::Shown() { return sColumnFormat_Shown; }

void cColumnFormat::Show(cVPlnSRE* editor, Int tab, bool) {
    if (!editor || !editor->VPlnSRpt()) {
        W_Bug("cColumnFormat::Show(): Failed to create cDialogWindow");
        return;
    }
    const Int type = editor->SRE_Sel_Type();
    // Other selection types are left without a message; only a missing editor or view model is
    // logged.
    if (type != kSel_Columns && type != 13) return;
    editor->SRE_Disp_LRBf();
    editor->SRE_Rebuild_LRBf(4);
    std::unique_ptr<cDialogWindow> window;
    try {
        window.reset(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kColumnFormat_Source, 60);
        // The constructor throws when the first selected column has no field. Nothing has been
        // attached by then, so the two unique_ptrs clean up and the handler below logs the reason.
        auto dialog = std::make_unique<cColumnFormat>(window.get(), editor, tab);
        window->AttachPaneHelper(dialog.get());
        // Given up only after the attachment; d is a plain pointer from here on, and the later
        // steps must not delete it.
        cColumnFormat* d = dialog.release();
        // The six pages are all required: if one is absent the exception skips Create and Show,
        // and no half-filled dialog appears. The page helpers get d, so the frame helper has to
        // exist before them.
        d->mSetupTab = ColumnFormatAttachPage<cColumnFormatSetupTab>(d, window.get(), kSetupPage,
                                                                     "aSetupView is NULL", 66);
        d->mDisplayTab = ColumnFormatAttachPage<cColumnFormatDisplayTab>(d, window.get(), kDisplayPage,
                                                                         "aDisplayView is NULL", 68);
        d->mTextAttributesTab = ColumnFormatAttachPage<cColumnFormatTextAttributesTab>(
            d, window.get(), kTextAttributesPage, "aTextAttributesView is NULL", 69);
        d->mSummariesTab = ColumnFormatAttachPage<cColumnFormatSummariesTab>(d, window.get(), kSummariesPage,
                                                                             "aSummariesView is NULL", 70);
        d->mDefaultValuesTab = ColumnFormatAttachPage<cColumnFormatDefaultValuesTab>(
            d, window.get(), kDefaultValuesPage, "aDefaultValuesView is NULL", 74);
        d->mChoiceListTab = ColumnFormatAttachPage<cColumnFormatChoiceListTab>(
            d, window.get(), kChoiceListPage, "aChoiceListView is NULL", 76);
        std::wstring title, part;
        window->GetDialogString(title, kTitleString);
        title += L" (";
        // The title gets a suffix in brackets: the name of a single column, or a general text for
        // two or more. The name comes from the Setup helper, so this must follow its attachment.
        if (d->NumSelected() >= 2) {
            window->GetDialogString(part, kSeveralString);
        } else {
            d->mSetupTab->mColumnName.Str_Get(part);
        }
        title += part + L")";
        window->SetDescriptor(title);
        window->Create();
        // Set only once Create has succeeded; during creation Shown() still returns null.
        sColumnFormat_Shown = d;
        window->Show();
    } catch (const std::exception& e) {
        W_Bug((std::string("cColumnFormat::Show - ") + e.what()).c_str());
    }
    // Also reached after an exception. The window is declared outside the try block, so it is
    // destroyed after this line.
    sColumnFormat_Shown = nullptr;
}

cColumnFormat::cColumnFormat(cDialogWindow* window, cVPlnSRE* editor, Int tab)
    : mWindow(window), mInitialTab(tab), mEditor(editor) {
    mViewModel = editor ? editor->VPlnSRpt() : nullptr;
    // Reads the selection through mEditor and mViewModel, so both must be set first.
    Set_AmbiguousFieldSel();
    // Columns of different fields have no common setup, so the requested tab is overridden with
    // Display, which TabAccepted offers for any selection.
    if (mAmbiguousFieldSel) mInitialTab = kDisplay;
    UInt file = 0, field = 0;
    Long combined = 0;
    // If the first column yields no column number, file and field stay 0, Field() returns null and
    // the constructor throws below.
    if (ActCNum_From_SelTbl(1, &combined) > 0 && mEditor)
        mEditor->SRE_Get_Column_FileID_FldID(combined, &file, &field);
    mFileID = file;
    mFieldID = field;
    cFld* fld = Field();
    if (!fld) throw cZOVException("aFld is NULL", kColumnFormat_Source, 110);
    mTargetFileID = fld->Fld_File() ? fld->Fld_File()->File_ID() : file;
    mFieldType = UInt(fld->FieldType());
}

cColumnFormat::~cColumnFormat() {
    if (sColumnFormat_Shown == this) sColumnFormat_Shown = nullptr;
    // Still set when a formula edit was confirmed but its ownership was not passed on.
    if (mCalcFld) mCalcFld->release();
}

cVPlnDB* cColumnFormat::Document() const { return mViewModel ? mViewModel->VPlnDB() : nullptr; }

cFld* cColumnFormat::Field() const {
    cVPlnDB* db = Document();
    return db && mFileID != 0 && mFieldID != 0 ? db->DB_Fld(mFileID, mFieldID) : nullptr;
}

Long cColumnFormat::NumSelected() const {
    const cVLT* selection = mEditor ? mEditor->SRE_SelTbl() : nullptr;
    return selection ? selection->mNumLines : 0;
}

// The two results can differ in success: for an entry whose column type is not 1 the return value
// is 0, yet combined still receives the number. Callers that only need the file and field
// therefore ignore the return value.
Long cColumnFormat::ActCNum_From_SelTbl(Long i, Long* combined) const {
    if (combined) *combined = 0;
    const cVLT* selection = mEditor ? mEditor->SRE_SelTbl() : nullptr;
    if (!selection || !mViewModel || i < 1 || i > selection->mNumLines) return 0;
    rSelTL entry;
    // Copies the entry out of the table's raw line instead of reading the line through a cast
    // pointer.
    std::memcpy(&entry, selection->L_Ptr(i), sizeof entry);
    // A heading's entry holds its combined column where a row's holds its line.
    Long index = 0;
    if (mViewModel->SRpt_ColType(entry.line, &index) != 1) index = 0;
    if (combined) *combined = entry.line;
    return index;
}

// Sets the flag as soon as two selected columns differ in file or field, and stops there. With
// (1,5), (1,5), (4,5) the first comparison, column 1 against column 3, already settles it. Several
// columns showing the same field are not ambiguous, although TabAccepted still treats them as a
// multiple selection.
void cColumnFormat::Set_AmbiguousFieldSel() {
    mAmbiguousFieldSel = false;
    const Long n = NumSelected();
    for (Long i = 1; i <= n && !mAmbiguousFieldSel; ++i) {
        UInt fi = 0, di = 0;
        Long ci = 0;
        ActCNum_From_SelTbl(i, &ci);
        // mEditor needs no test here: without an editor NumSelected is 0 and the loop body is not
        // entered.
        mEditor->SRE_Get_Column_FileID_FldID(ci, &fi, &di);
        for (Long j = n; j >= i && !mAmbiguousFieldSel; --j) {
            UInt fj = 0, dj = 0;
            Long cj = 0;
            ActCNum_From_SelTbl(j, &cj);
            mEditor->SRE_Get_Column_FileID_FldID(cj, &fj, &dj);
            mAmbiguousFieldSel = fi != fj || di != dj;
        }
    }
}

// Type 16 is a formula field, whose data type depends on the formula. A pending edit in mCalcFld
// takes precedence over the stored field, so the answer follows what the user has confirmed but
// not yet applied. A formula field that is gone counts as 1.
Int cColumnFormat::Get_FldDataType() const {
    switch (mFieldType) {
    case 2:
    case 3:
    case 19:
        return 1;
    case 16: {
        if (mCalcFld) return mCalcFld->FieldDataType();
        cFld* fld = Field();
        return fld ? fld->FieldDataType() : 1;
    }
    default:
        return 2;
    }
}

// The pending formula is asked before the type test, so it answers even if the column's field is
// not yet a formula. Otherwise the field is looked up in mTargetFileID, the file that the field
// itself reports, and not in mFileID.
Int cColumnFormat::GetCalcFldDataType() const {
    if (mCalcFld) return mCalcFld->FieldDataType();
    if (mFieldType != 16) return 0;
    cVPlnDB* db = Document();
    cFld* fld = db ? db->DB_Fld(mTargetFileID, mFieldID) : nullptr;
    return fld ? fld->FieldDataType() : -1;
}

// Several field types share a kind: 2 and 1016 both give 1, 6 and 1022 both give 2. Type 16 has no
// kind of its own and passes formulaDataType through; a type not listed gives 0. The Choice list
// tab compares the result with 1.
Int cColumnFormat::DataKind_Of_FldType(Int type, Int formulaDataType) {
    switch (type) {
    case 2:
    case 3:
    case 19:
    case 1016:
    case 1017:
    case 1018:
    case 1019:
    case 1020:
    case 1021:
    case 1023:
        return 1;
    case 6:
    case 7:
    case 10:
    case 11:
    case 1006:
    case 1007:
    case 1008:
    case 1009:
    case 1011:
    case 1014:
    case 1022:
        return 2;
    case 1015:
        return 6;
    case 8:
        return 7;
    case 9:
        return 8;
    case 20:
        return 10;
    case 16:
        return formulaDataType;
    default:
        return 0;
    }
}

Int cColumnFormat::DataType_From_FldType() const {
    Int formula = 0;
    if (mFieldType == 16) {
        if (mCalcFld) {
            formula = mCalcFld->FieldDataType();
        } else if (cFld* fld = Field()) {
            formula = fld->FieldDataType();
        }
    }
    return DataKind_Of_FldType(Int(mFieldType), formula);
}

bool cColumnFormat::IsNonEditableFiled(bool lockedCustomEditable) const {
    return IsNonEditableFiled(Document(), Field(), mFileID, mFieldID, lockedCustomEditable);
}

// Works in two stages. A field the database reports as editable is still refused if it is a
// formula or one of the listed ids. Any other field passes only with lockedCustomEditable set, a
// modifiable default value, and an id above 66 in file 1 or above 20 in file 4. In file 4, id 21
// can thus pass and id 20 cannot; in file 7 none can. A null field counts as not editable.
bool cColumnFormat::IsNonEditableFiled(cVPlnDB* db, cFld* field, UInt file, UInt id,
                                       bool lockedCustomEditable) {
    if (!field) return true;
    const bool formula = field->FieldType() == 16;
    if (db && db->VPlnDB_Fld_IsEditable(field, false)) {
        if (formula) return true;
        if (file == kColumnFormat_Bars && ColumnFormat_In(id, {17, 22, 23, 49, 50})) return true;
        if (file == kColumnFormat_Resources && ColumnFormat_In(id, {1, 7, 8})) return true;
        if (file == kColumnFormat_Activities && ColumnFormat_In(id, {16, 17})) return true;
        return false;
    }
    if (!lockedCustomEditable || field->Fld_Default_Value_CanModify()) return true;
    if (file != kColumnFormat_Bars && file != kColumnFormat_Activities) return true;
    if (file == kColumnFormat_Activities && id <= 20) return true;
    if (file == kColumnFormat_Bars && id <= 66) return true;
    return formula;
}

// file, field, type and nonEditable describe the first selected column only. That suffices because
// the cases that read them have already refused n > 1.
bool cColumnFormat::TabAccepted(Int index, Long n, UInt file, UInt field, Int type, bool nonEditable,
                                bool allImages) {
    const bool bar = file == kColumnFormat_Bars;
    switch (index) {
    case kSetup:
    case kSummaries:
        return n < 2;
    case kDefaultValues:
        if (n > 1 || nonEditable || type == 1015) return false;
        if (bar && ((field >= 1 && field <= 16) || ColumnFormat_In(field, {21, 37, 38, 39, 47, 49, 50})))
            return false;
        return true;
    case kChoiceList:
        if (n > 1) return false;
        // Field 2 of file 1 keeps its choice list even when it is not editable, while Default
        // values is refused for it by the 1 to 16 range above.
        if (nonEditable && !(bar && field == 2)) return false;
        if (type == 1015 || type == 1020 || type == 1023 || type == 19) return false;
        if (bar && ColumnFormat_In(field, {21, 49, 50})) return false;
        return true;
    case kDisplay:
        return true;
    case kTextAttributes:
        return !allImages;
    default:
        return false;
    }
}

// v counts offered tabs from 1, so the refused tabs in front of it must be added back. With only
// Display and Text attributes offered, v = 1 skips three entries and gives 7000 + 1 + 3 = 7004,
// Display being fourth in the table.
Long cColumnFormat::HelpIndexFor(const std::array<bool, 6>& offered, Long v) {
    Long count = 0, skipped = 0;
    for (size_t i = 0; i < offered.size() && count < v; ++i) {
        if (offered[i])
            ++count;
        else
            ++skipped;
    }
    return kLayout + v + skipped;
}

Long cColumnFormat::GetHelpIndex() {
    if (!mTabControl) return kLayout;
    return HelpIndexFor(mTabOffered, mTabControl->GetControlValue());
}

bool cColumnFormat::HandleTabSetup(cTab* tab, ULong id) {
    if (id != kTabControl) return false;
    mTabControl = tab;
    return true;
}

bool cColumnFormat::HandlePreSetup(cPane* pane, ULong id) {
    if (id != kTabControl) return false;
    mTabControl = dynamic_cast<cTab*>(pane);
    if (!mTabControl) return true;
    // An index outside 0 to 5 leaves wanted at 0, which matches no page, so the first page comes
    // to the front.
    const ULong wanted = mInitialTab >= 0 && mInitialTab <= 5 ? kTabPanes[mInitialTab] : 0;
    Long position = 0;
    for (Long n = 1; n <= mTabControl->GetPageCount(); ++n)
        if (cView* page = mTabControl->GetPage(n); page && wanted != 0 && page->GetPaneID() == wanted)
            position = n - 1;
    // Changes meaning here: until now a tab table index, from now on the zero-based position among
    // the control's pages. The control value itself starts at 1.
    mInitialTab = Int(position);
    mTabControl->SetControlValue(position + 1);
    return true;
}

bool cColumnFormat::HandleTabOkToAdd(cTab*, ULong id, ULong page) {
    if (id != kTabControl) return true;
    Int index = -1;
    for (Int i = 0; i < 6; ++i)
        if (kTabPanes[i] == page) index = i;
    // A page that is not in the tab table is accepted without any rule.
    if (index < 0) return true;
    const Long n = NumSelected();
    // With nothing selected this stays true, so Text attributes is refused.
    bool allImages = n == 0;
    if (n > 0) {
        allImages = true;
        cVPlnDB* db = Document();
        for (Long i = 1; i <= n && allImages; ++i) {
            Long combined = 0;
            UInt file = 0, field = 0;
            ActCNum_From_SelTbl(i, &combined);
            mEditor->SRE_Get_Column_FileID_FldID(combined, &file, &field);
            // A column whose field cannot be found counts as no image, which ends the loop and
            // keeps Text attributes on offer.
            cFld* fld = db && file && field ? db->DB_Fld(file, field) : nullptr;
            allImages = fld && fld->FieldDataType() == 10;
        }
    }
    bool ok = TabAccepted(index, n, mFileID, mFieldID, Int(mFieldType), IsNonEditableFiled(true), allImages);
    if (!ok) mTabOffered[size_t(index)] = false;
    return ok;
}

// Setup is the only tab whose result is checked; its refusal returns before another tab has
// written anything.
bool cColumnFormat::HandleApplyButtonClick() {
    if (mSetupTab && !mSetupTab->Apply()) return false;
    if (mDefaultValuesTab) mDefaultValuesTab->Apply();
    if (mChoiceListTab) mChoiceListTab->Apply();
    if (mDisplayTab) mDisplayTab->Apply();
    if (mTextAttributesTab) mTextAttributesTab->Apply();
    if (mSummariesTab) mSummariesTab->Apply();
    if (mViewModel) {
        // The summaries are recalculated only on request, and after the tabs have written, so that
        // they are based on the new settings.
        if (mRecalcSummaries) {
            mViewModel->calculateSummaryBars(true);
            mViewModel->calculateColumnSummaries();
            mViewModel->calculateGraphSummaries();
        }
        mViewModel->SRpt_VDate_All_SREs(1, 1);
    }
    // Flags the document as modified on each accepted OK, whether or not a tab had something to
    // write.
    if (cVPlnDB* db = Document()) db->DB_Flag_Mod(true, nullptr);
    return true;
}
