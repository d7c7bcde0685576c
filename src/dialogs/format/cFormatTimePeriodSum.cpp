/*
 * Edits one row of a time period summary: its labels, unit, fiscal month and list of sums. Show
 * creates the window, checks that the controls were bound by HandlePreSetup and then displays it.
 * The constructor duplicates the row, and the handlers change that duplicate until
 * HandleApplyButtonClick hands a further copy to the summary. Two shared values steer the lower
 * part of the dialog: the current sum, which the data, function, number and graph controls edit,
 * and the edited column, which decides the visible group boxes. Edits that affect other controls
 * go through Changed(true), the rest just mark the dialog dirty.
 */
#include "dialogs/format/cFormatTimePeriodSum.h"

#include <algorithm>
#include <cwctype>
#include <memory>
#include <stdexcept>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"
#include "ui/control/cBarPopUp.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cColorPopUp.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cEditText.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cLineSizePopUp.h"
#include "ui/control/cPatternPopUp.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cRadioButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/grid/cSRE.h"
#include "viewmodel/summary/ISummaryEditor.h"
#include "viewmodel/summary/cTimePerSumRow.h"
#include "viewmodel/summary/cTimePerSumSum.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "viewmodel/vplan/cVRLTimePerSum.h"
#include "views/schedule/editor/SelTable.h"

using namespace VADIZ;

namespace {

const char* const kTimePeriodSumSource = "UI/Dialogs/uiFormatTimePeriodSum";
// The controller on screen. Show saves the previous value and puts it back at the end, so a nested
// call does not lose the outer one.
cFormatTimePeriodSum* gFormatTimePeriodSumShown = nullptr;
// Check box states. The mixed state is used in the list's fourth column for a sum that has no
// graph and so cannot carry a label.
constexpr Long kOn = 2, kMixed = 4, kOff = 8;
// The data type for which the list offers all six functions; columns of another type get the first
// one only.
constexpr Int kNumberType = 2;
constexpr Int kFunctionCount = 6;
constexpr Int kDisplayCount = 3;

// A null pane is ignored, so callers need not test it.
void EnableIf(cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Enable();
    else
        pane->Disable();
}

void ShowIf(cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Show();
    else
        pane->Hide();
}

// Stores the pane in its typed member. A null pane and a pane of the wrong class both give null
// from the cast and throw, with the control's name in the message, instead of failing later on
// first use.
template <class T>
void Bind(T*& member, cPane* pane, const char* name) {
    member = dynamic_cast<T*>(pane);
    if (!member)
        throw cZOVException(
            (std::string("cFormatTimePeriodSum::HandlePreSetup: ") + name + " control is NULL").c_str(),
            kTimePeriodSumSource, __LINE__);
}

// The name split at its last blank: the stem and, when what follows is a number, that number.
void SplitName(const std::wstring& name, std::wstring* stem, Long* number) {
    *stem = name;
    *number = 0;
    // "Text 10" gives the stem "Text" and the number 10. With no blank, or with nothing after the
    // last one, the whole name stays the stem and the number is 0.
    const size_t blank = name.rfind(L' ');
    if (blank == std::wstring::npos || blank + 1 >= name.size()) return;
    const std::wstring tail = name.substr(blank + 1);
    // One character that is not a digit keeps the whole name as the stem, so "Start Date" is not
    // split.
    if (!std::all_of(tail.begin(), tail.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; })) return;
    // Nine digits at most, because 999999999 still fits a 32-bit long; a longer tail stays part of
    // the text and stol cannot overflow.
    if (tail.size() > 9) return;
    *stem = name.substr(0, blank);
    *number = Long(std::stol(tail));
}

// Function kinds 7 to 10 are the cumulative forms: 7 and 8 belong to function 2, 9 and 10 to
// function 1. Within each pair the odd kind matches the "use" radio and the even kind the "ignore"
// radio.
bool Cumulative(Int function) { return function >= 7 && function <= 10; }

// Selection types of the summary: its values, a label, whole lines.
bool IsSummarySelection(Int type) { return type == 11 || type == 12 || type == 16 || type == 17; }

// The view of the summary's report that the dialog follows: the one whose selection is in the
// summary, else the active one, else the first.
const cSRE* SummaryView(const cVRLTimePerSum* summary) {
    // A null summary or report skips the loop and the result is null.
    const cSRpt* report = summary ? summary->TimePerSum_SRpt() : nullptr;
    const cSRE* active = nullptr;
    const cSRE* first = nullptr;
    for (Long n = 1; report && n <= report->SRpt_Num_SREs(); ++n) {
        const auto* view = dynamic_cast<const cSRE*>(report->SRpt_SRE(n));
        if (!view) continue;
        // A view with its selection in the summary wins at once, even over an active view met
        // earlier; the other two candidates are just remembered.
        if (IsSummarySelection(view->SRE_Sel_Type())) return view;
        if (!first) first = view;
        if (!active && view->SRE_Active()) active = view;
    }
    return active ? active : first;
}

}  // namespace

// Orders names by stem and then by number, so "Text 2" comes before "Text 10", where plain text
// order would reverse them. A name without a number counts as 0 and precedes its numbered ones.
bool cFormatTimePeriodSum::rDataColumnString::operator<(const rDataColumnString& other) const {
    std::wstring a, b;
    Long m = 0, n = 0;
    SplitName(text, &a, &m);
    SplitName(other.text, &b, &n);
    if (a != b) return a < b;
    return m < n;
}

// Menu items follow the unit numbers except that 6 and 7 trade places: unit 6 is item 7 and unit 7
// is item 6. An unknown unit gives 0, no item.
Long cFormatTimePeriodSum::UnitItem(Int unit) {
    static constexpr Long kItems[] = {0, 1, 2, 3, 4, 5, 7, 6, 8};
    return unit >= 1 && unit <= 8 ? kItems[unit] : 0;
}

// The inverse of UnitItem. The table is the same because swapping 6 and 7 undoes itself; a change
// to one table needs the matching change in the other.
Int cFormatTimePeriodSum::ItemUnit(Long item) {
    static constexpr Int kUnits[] = {0, 1, 2, 3, 4, 5, 7, 6, 8};
    return item >= 1 && item <= 8 ? kUnits[item] : 0;
}

// The function list has no cumulative entries, so those kinds fold onto their base: 9 and 10 show
// as item 1, 7 and 8 as item 2. Whether a sum is cumulative is shown by the check box and its
// radios.
Long cFormatTimePeriodSum::FunctionItem(Int function) {
    if (function == 1 || function == 9 || function == 10) return 1;
    if (function == 2 || function == 7 || function == 8) return 2;
    return function >= 3 && function <= 6 ? function : 0;
}

// Displays 3 and 4 are displays 1 and 2 with a label, so each pair shares an item. Display 0 is
// the plain number.
Long cFormatTimePeriodSum::DisplayItem(Int display) {
    if (display == 0) return 1;
    if (display == 1 || display == 3) return 2;
    if (display == 2 || display == 4) return 3;
    return 0;
}

cFormatTimePeriodSum* cFormatTimePeriodSum::Shown() { return gFormatTimePeriodSumShown; }

// Returns 1 after a successful apply and 0 otherwise. Exceptions end here: they are logged and
// turned into 0, so callers see no difference between a cancelled dialog and one that failed to
// open.
Long cFormatTimePeriodSum::Show(cVRLTimePerSum* summary) {
    cFormatTimePeriodSum* previous = gFormatTimePeriodSumShown;
    Long result = 0;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window)
            throw cZOVException("cFormatTimePeriodSum::Show: Failed to Read dialog resource",
                                kTimePeriodSumSource, __LINE__);
        auto* controller = new cFormatTimePeriodSum(window.get(), summary);
        window->AttachPaneHelper(controller);
        window->Create();
        // Has to follow Create and precede Show: a control that was not bound stops the dialog
        // before the user sees it.
        controller->ThrowIfNullControl();
        // Published only after the check, so Shown does not return a controller that is still
        // being built.
        gFormatTimePeriodSumShown = controller;
        window->Show();
        // Read while the window still exists; it is destroyed at the end of the try block.
        result = controller->mResult;
    } catch (const std::exception& e) {
        W_Bug((std::string("cFormatTimePeriodSum::Show - ") + e.what()).c_str());
        result = 0;
    } catch (...) {
        W_Bug("cFormatTimePeriodSum::Show - failed");
        result = 0;
    }
    // Reached after success and after both catch blocks, so the saved value is restored on every
    // path.
    gFormatTimePeriodSumShown = previous;
    return result;
}

cFormatTimePeriodSum::cFormatTimePeriodSum(cDialogWindow* window, cVRLTimePerSum* summary)
    : mWindow(window), mSummary(summary) {
    if (!window)
        throw std::invalid_argument(
            "cFormatTimePeriodSum::cFormatTimePeriodSum: cDialogWindow *aDialogWindow param is NULL");
    if (!summary)
        throw std::invalid_argument(
            "cFormatTimePeriodSum::cFormatTimePeriodSum: cVRLTimePerSum *aTimePeriodSummary param is NULL");
    // Either the summary's own editor or a view of its report is enough; SummaryLine takes the
    // selection from one of these.
    if (!summary->TimePerSum_SRE() && !SummaryView(summary))
        throw cZOVException("cFormatTimePeriodSum::cFormatTimePeriodSum: cSRE *sre is NULL",
                            kTimePeriodSumSource, __LINE__);
    mSReport = dynamic_cast<cVPlnSRpt*>(summary->TimePerSum_SRpt());
    if (!mSReport)
        throw cZOVException("cFormatTimePeriodSum::cFormatTimePeriodSum: cSchedSRpt *sreport is NULL",
                            kTimePeriodSumSource, __LINE__);
    mVPlnDB = mSReport->VPlnDB();
    if (!mVPlnDB)
        throw cZOVException("cFormatTimePeriodSum::cFormatTimePeriodSum: cVPlnDB *mVPlnDB is NULL",
                            kTimePeriodSumSource, __LINE__);
    // Needs the document set just above, and is built once; the list's column choices are
    // positions in this table.
    BuildDataColumnStringsTable();
    const Long line = SummaryLine();
    const cTimePerSumRow* row = summary->TimePerSum_Dis_Row(line);
    if (!row)
        throw cZOVException(
            "cFormatTimePeriodSum::cFormatTimePeriodSum: cTimePerSumRow *timeperiodsummaryrow = NULL",
            kTimePeriodSumSource, __LINE__);
    // Apply addresses the row by this id and not by its line number.
    mRowID = summary->TimePerSum_Dis_RowID(line);
    // Adopt takes over the duplicate, and the dialog edits that instead of the live row. Closing
    // without applying therefore leaves the summary as it was.
    mTimePeriodSummaryRow = ZOV::RetainPointer<cTimePerSumRow>::Adopt(row->TimePerSumRow_Duplicate());
    if (!mTimePeriodSummaryRow)
        throw cZOVException(
            "cFormatTimePeriodSum::cFormatTimePeriodSum: cVRLTimePerSumRow *mTimePeriodSummaryRow is NULL",
            kTimePeriodSumSource, __LINE__);
    // The row must have a first sum. Handlers use the current sum without a null test, and the
    // later assignments accept only a sum that was found, so it must be set here.
    mCurrentTimePeriodSummarySum = mTimePeriodSummaryRow->TimePerSumRow_Sum(1);
    if (!mCurrentTimePeriodSummarySum)
        throw cZOVException("cFormatTimePeriodSum::cFormatTimePeriodSum: cVRLTimePerSumSup "
                            "*mCurrentTimePeriodSummarySum is NULL",
                            kTimePeriodSumSource, __LINE__);
}

Long cFormatTimePeriodSum::SummaryLine() const {
    if (const Long inserted = mSummary->VRLTimePerSum_Format_Line(); inserted > 0) return inserted;
    if (ISummaryEditor* sre = mSummary->TimePerSum_SRE()) {
        Long item = 0, sub = 0;
        if (sre->isAnySummaryGraphSelected() &&
            sre->SRE_Get_Sel_Cell(sre->SRE_SelItemKind(), 1, &item, &sub) && item >= 1)
            return item;
        return 1;
    }
    const cSRE* view = SummaryView(mSummary);
    // The followed view may have its selection elsewhere; then its line means nothing for the
    // summary and 0 leads to the default below.
    const Long line =
        view && IsSummarySelection(view->SRE_Sel_Type()) ? SelTable_Line(view->SRE_SelTbl(), 1).line : 0;
    return line >= 1 ? line : 1;
}

std::wstring cFormatTimePeriodSum::Text(Long index) const {
    std::wstring text;
    if (mWindow) mWindow->GetDialogString(text, index);
    return text;
}

// Builds the choices for the list's first column: nine fields named by the dialog's strings, two
// fixed fields, and then the fields from the position table that start at number 29. Names are
// sorted last.
void cFormatTimePeriodSum::BuildDataColumnStringsTable() {
    mDataColumns.clear();
    ZOV::RetainPointer<cVLT> positions =
        ZOV::RetainPointer<cVLT>::Adopt(mVPlnDB->VPlnDB_Build_User_FldPosTbl(true, false));
    if (!positions)
        throw cZOVException("cFormatTimePeriodSum::BuildDataColumnStringsTable:: cVLT mFieldPosTable is "
                            "NULL, i need this shit",
                            kTimePeriodSumSource, __LINE__);
    // Every entry belongs to the bars file; the field number is what tells them apart.
    auto add = [this](UInt field, std::wstring text) {
        rDataColumnString entry;
        entry.text = std::move(text);
        entry.file = kBarsFile;
        entry.field = field;
        mDataColumns.push_back(std::move(entry));
    };
    // Returns false when the document has no such field, and the callers then leave it out of the
    // table.
    auto fieldName = [this](UInt field, std::wstring* text) {
        const cFld* f = mVPlnDB->DB_Fld(kBarsFile, field);
        if (!f) return false;
        cStr name;
        f->Fld_Cpy_Name(&name);
        name.Str_Get(*text);
        return true;
    };
    // The strings are consecutive in the dialog: field 1 uses the first, field 9 the one eight
    // further on.
    for (UInt field = 1; field <= 9; ++field) add(field, Text(kBuiltInColumnStrings + Long(field) - 1));
    for (UInt field : {UInt(22), UInt(23)}) {
        std::wstring name;
        if (fieldName(field, &name)) add(field, name);
    }
    // Must match how the position table lays out a line, file number first and then field number,
    // because Get_LData fills it through a plain pointer.
    struct rPosition {
        UInt file = 0, field = 0;
    };
    for (Long i = 1; i <= positions->mNumLines; ++i) {
        rPosition p;
        // Fields below 29 are skipped here, so the ones added above do not appear twice.
        if (!positions->Get_LData(i, &p) || p.file != kBarsFile || p.field < 29) continue;
        std::wstring name;
        if (fieldName(p.field, &name)) add(p.field, name);
    }
    // Stable, so names that compare equal keep the order in which they were added. A choice is
    // stored as a position in this table, so sorting must be finished before the list uses it.
    std::stable_sort(mDataColumns.begin(), mDataColumns.end());
}

// Decides how many functions the list offers for a column. Fields above 9 take their type from the
// document, and a field that no longer exists gives 0, which is treated as not a number.
Int cFormatTimePeriodSum::GetDataColumnStringType(UInt file, UInt field) const {
    if (field > 9) {
        const cFld* f = mVPlnDB->DB_Fld(file, field);
        return f ? f->FieldDataType() : Int(0);
    }
    // The bars' own dates count; their durations and the percent sum as numbers.
    return field == 3 || field == 6 || field == 9 ? kNumberType : Int(0);
}

// Returns the 1-based position that the list uses as its choice key, or 0 for a null sum or a
// column that is not in the table.
Long cFormatTimePeriodSum::DataColumnIndex(const cTimePerSumSum* sum) const {
    if (!sum) return 0;
    for (size_t k = 0; k < mDataColumns.size(); ++k)
        if (mDataColumns[k].file == sum->mFileID && mDataColumns[k].field == sum->mFldID) return Long(k + 1);
    return 0;
}

// Collects the bound controls as plain pointers, since their types differ. The message does not
// say which one is missing; a failed Bind does.
void cFormatTimePeriodSum::ThrowIfNullControl() const {
    const void* controls[] = {
        mLeftLabelEdit,        mRightLabelEdit,        mMirrorLabelsCheck,      mUnitsPopUp,
        mFiscalPopUp,          mFiscalStartStatic,     mTimePeriodListView,     mInsertButton,
        mDuplicateButton,      mDeleteButton,          mDataGroupBox,           mBarStylePopUp,
        mAllBarStylesCheck,    mCustomFieldGroup,      mScheduledDurationRadio, mRevisedDurationRadio,
        mActualDurationRadio,  mSummaryGroupBox,       mCumulativeCheck,        mCumulativeGroup,
        mCumulativeUseRadio,   mCumulativeIgnoreRadio, mLabelGroupBox,          mLabelThousandCheck,
        mLabelNegativeCheck,   mLabelMoneyCheck,       mLabelPercentCheck,      mLabelDecimalSpin,
        mLineGraphGroupBox,    mGraphLinePopUp,        mGraphColorPopUp,        mNumericGroupBox,
        mNumericThousandCheck, mNumericNegativeCheck,  mNumericMoneyCheck,      mNumericPercentCheck,
        mNumericDecimalSpin,   mHistogramGroupBox,     mFillPatternPopUp,       mFillColorPopUp,
        mOutlineLinePopUp,     mOutlineColorPopUp};
    for (const void* c : controls)
        if (!c)
            throw cZOVException("cFormatTimePeriodSum::ThrowIfNullControl: a control is NULL",
                                kTimePeriodSumSource, __LINE__);
}

// Binds each control to its member by id. A new control needs a case here and an entry in
// ThrowIfNullControl; without the entry, a control missing from the layout would go unnoticed
// until a handler uses it.
bool cFormatTimePeriodSum::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kRightLabelEdit:
        Bind(mRightLabelEdit, pane, "mRightLabelEdit");
        return true;
    case kLeftLabelEdit:
        Bind(mLeftLabelEdit, pane, "mLeftLabelEdit");
        return true;
    case kUnitsPopUp:
        Bind(mUnitsPopUp, pane, "mUnitsPopUp");
        return true;
    case kInsertButton:
        Bind(mInsertButton, pane, "mInsertButton");
        return true;
    case kDuplicateButton:
        Bind(mDuplicateButton, pane, "mDuplicateButton");
        return true;
    case kDeleteButton:
        Bind(mDeleteButton, pane, "mDeleteButton");
        return true;
    case kSumsList:
        Bind(mTimePeriodListView, pane, "mTimePeriodListView");
        return true;
    case kDataGroupBox:
        Bind(mDataGroupBox, pane, "mDataGroupBox");
        return true;
    case kBarStylePopUp:
        Bind(mBarStylePopUp, pane, "mBarStylePopUp");
        return true;
    case kCustomFieldGroup:
        Bind(mCustomFieldGroup, pane, "mCustomFieldGroup");
        return true;
    case kRevisedDurationRadio:
        Bind(mRevisedDurationRadio, pane, "mRevisedDurationRadio");
        return true;
    case kScheduledDurationRadio:
        Bind(mScheduledDurationRadio, pane, "mScheduledDurationRadio");
        return true;
    case kActualDurationRadio:
        Bind(mActualDurationRadio, pane, "mActualDurationRadio");
        return true;
    case kSummaryGroupBox:
        Bind(mSummaryGroupBox, pane, "mSummaryGroupBox");
        return true;
    case kCumulativeCheck:
        Bind(mCumulativeCheck, pane, "mCumulativeCheck");
        return true;
    case kCumulativeGroup:
        Bind(mCumulativeGroup, pane, "mCumulativeGroup");
        return true;
    case kCumulativeUseRadio:
        Bind(mCumulativeUseRadio, pane, "mCumulativeUseRadio");
        return true;
    case kCumulativeIgnoreRadio:
        Bind(mCumulativeIgnoreRadio, pane, "mCumulativeIgnoreRadio");
        return true;
    case kLabelGroupBox:
        Bind(mLabelGroupBox, pane, "mLabelGroupBox");
        return true;
    case kLabelThousandCheck:
        Bind(mLabelThousandCheck, pane, "mLabelThousandCheck");
        return true;
    case kLabelNegativeCheck:
        Bind(mLabelNegativeCheck, pane, "mLabelNegativeCheck");
        return true;
    case kLabelMoneyCheck:
        Bind(mLabelMoneyCheck, pane, "mLabelMoneyCheck");
        return true;
    case kLabelPercentCheck:
        Bind(mLabelPercentCheck, pane, "mLabelPercentCheck");
        return true;
    case kLabelDecimalSpin:
        Bind(mLabelDecimalSpin, pane, "mLabelDecimalSpin");
        return true;
    case kLineGraphGroupBox:
        Bind(mLineGraphGroupBox, pane, "mLineGraphGroupBox");
        return true;
    case kGraphLinePopUp:
        Bind(mGraphLinePopUp, pane, "mGraphLinePopUp");
        return true;
    case kGraphColorPopUp:
        Bind(mGraphColorPopUp, pane, "mGraphColorPopUp");
        return true;
    case kMirrorLabelsCheck:
        Bind(mMirrorLabelsCheck, pane, "mMirrorLabelsCheck");
        return true;
    case kNumericGroupBox:
        Bind(mNumericGroupBox, pane, "mNumericGroupBox");
        return true;
    case kNumericThousandCheck:
        Bind(mNumericThousandCheck, pane, "mNumericThousandCheck");
        return true;
    case kNumericNegativeCheck:
        Bind(mNumericNegativeCheck, pane, "mNumericNegativeCheck");
        return true;
    case kNumericMoneyCheck:
        Bind(mNumericMoneyCheck, pane, "mNumericMoneyCheck");
        return true;
    case kNumericPercentCheck:
        Bind(mNumericPercentCheck, pane, "mNumericPercentCheck");
        return true;
    case kNumericDecimalSpin:
        Bind(mNumericDecimalSpin, pane, "mNumericDecimalSpin");
        return true;
    case kHistogramGroupBox:
        Bind(mHistogramGroupBox, pane, "mHistogramGroupBox");
        return true;
    case kFillPatternPopUp:
        Bind(mFillPatternPopUp, pane, "mFillPatternPopUp");
        return true;
    case kFillColorPopUp:
        Bind(mFillColorPopUp, pane, "mFillColorPopUp");
        return true;
    case kOutlineLinePopUp:
        Bind(mOutlineLinePopUp, pane, "mOutlineLinePopUp");
        return true;
    case kOutlineColorPopUp:
        Bind(mOutlineColorPopUp, pane, "mOutlineColorPopUp");
        return true;
    case kAllBarStylesCheck:
        Bind(mAllBarStylesCheck, pane, "mAllBarStylesCheck");
        return true;
    case kFiscalPopUp:
        Bind(mFiscalPopUp, pane, "mFiscalPopUp");
        return true;
    case kFiscalStartStatic:
        Bind(mFiscalStartStatic, pane, "mFiscalStartStatic");
        return true;
    default:
        return false;
    }
}

// Pass true when the edit affects what other controls show or whether they are enabled, since that
// is worked out in the setup handlers.
void cFormatTimePeriodSum::Changed(bool setup) {
    SetDirty();
    if (setup) ValidateHelperParent();
}

// ---- Labels ----

bool cFormatTimePeriodSum::HandleEditTextSetup(cEditText* edit, ULong id) {
    if (!edit || (id != kLeftLabelEdit && id != kRightLabelEdit)) return false;
    cStr text;
    // Label position 0 is the left one and 2 the right one.
    mTimePeriodSummaryRow->TimePerSumRow_LabelStr(id == kLeftLabelEdit ? 0 : 2, &text);
    std::wstring shown, now;
    text.Str_Get(shown);
    edit->GetDescriptor(now);
    // The text is replaced only when it differs, so a repeated setup leaves a field alone that
    // already holds the row's text.
    if (shown != now) edit->SetDescriptor(shown);
    // While mirroring is on, the right label follows the left one and cannot be edited.
    if (id == kRightLabelEdit) EnableIf(edit, !mirrorLabels);
    return true;
}

bool cFormatTimePeriodSum::HandleEditTextModified(cEditText* edit, ULong id) {
    if (!edit || (id != kLeftLabelEdit && id != kRightLabelEdit)) return false;
    cStr text;
    edit->GetDescriptor(text);
    mTimePeriodSummaryRow->TimePerSumRow_Enter_Label_Str(id == kLeftLabelEdit ? 0 : 2, text);
    // With mirroring on, typing "Total" on the left stores it at positions 0 and 2. The right
    // field is updated directly because this handler does not ask for a new setup pass.
    if (id == kLeftLabelEdit && mirrorLabels) {
        mTimePeriodSummaryRow->TimePerSumRow_Enter_Label_Str(2, text);
        if (mRightLabelEdit) mRightLabelEdit->SetDescriptor(text);
    }
    SetDirty();
    return true;
}

// ---- Check boxes ----

bool cFormatTimePeriodSum::HandleCheckBoxSetup(cCheckBox* check, ULong id) {
    if (!check) return false;
    cTimePerSumSum* sum = mCurrentTimePeriodSummarySum;
    // Label and numeric check boxes read the same flags of the current sum, so the two groups are
    // two views of one number format.
    auto flag = [&](Int index) { check->SetControlValue(sum->mNumFormat.flags[index] ? kOn : kOff); };
    switch (id) {
    case kMirrorLabelsCheck:
        check->SetControlValue(mirrorLabels ? kOn : kOff);
        return true;
    case kAllBarStylesCheck:
        // Bar style 0 stands for all styles.
        check->SetControlValue(sum->mBarStyle == 0 ? kOn : kOff);
        return true;
    case kCumulativeCheck:
        check->SetControlValue(Cumulative(sum->mKind) ? kOn : kOff);
        // Functions 3 to 6 have no cumulative form, so the box is disabled for them.
        EnableIf(check, sum->mKind == 1 || sum->mKind == 2 || Cumulative(sum->mKind));
        return true;
    case kLabelThousandCheck:
    case kNumericThousandCheck:
        flag(cNumLib::kFlagThouSep);
        return true;
    case kLabelNegativeCheck:
    case kNumericNegativeCheck:
        flag(cNumLib::kFlagParens);
        return true;
    case kLabelMoneyCheck:
    case kNumericMoneyCheck: {
        flag(cNumLib::kFlagCurrency);
        cStr lead, trail;
        // The box is captioned with the currency symbol: the leading one if there is one, else the
        // trailing one. If both are empty, the caption from the layout stays.
        cNumLib::NumLib_CurrencySymbols(true, &lead, &trail);
        std::wstring symbol;
        (lead.Str_Length() > 0 ? lead : trail).Str_Get(symbol);
        std::wstring now;
        check->GetDescriptor(now);
        if (!symbol.empty() && now != symbol) check->SetDescriptor(symbol);
        return true;
    }
    case kLabelPercentCheck:
    case kNumericPercentCheck:
        flag(cNumLib::kFlagPercent);
        return true;
    default:
        return false;
    }
}

bool cFormatTimePeriodSum::HandleCheckBoxClick(cCheckBox* check, ULong id) {
    if (!check) return false;
    cTimePerSumSum* sum = mCurrentTimePeriodSummarySum;
    // The mixed state counts as off.
    const bool on = check->GetControlValue() == kOn;
    auto flag = [&](Int index) { sum->mNumFormat.flags[index] = on; };
    switch (id) {
    case kMirrorLabelsCheck:
        mirrorLabels = on;
        // Switching mirroring on overwrites the right label in the row with the left one; the
        // field itself picks it up in the setup pass requested at the end. Switching it off leaves
        // the copied text in place.
        if (on) {
            cStr left;
            mTimePeriodSummaryRow->TimePerSumRow_LabelStr(0, &left);
            mTimePeriodSummaryRow->TimePerSumRow_Enter_Label_Str(2, left);
        }
        break;
    case kAllBarStylesCheck:
        // The document's first style: style 1 may have been deleted.
        if (on)
            sum->mBarStyle = 0;
        else if (sum->mBarStyle == 0)
            sum->mBarStyle = mVPlnDB->VPlnDB_Get_First_BarStyleID();
        break;
    case kCumulativeCheck:
        if (on) {
            // Turning the box on selects the "use" form: function 2 becomes 7 and function 1
            // becomes 9. Other kinds stay as they are.
            if (sum->mKind == 2) sum->mKind = 7;
            if (sum->mKind == 1) sum->mKind = 9;
        } else {
            // Turning it off folds both forms back, so 7 or 8 returns to 2 and 9 or 10 to 1; the
            // choice between use and ignore is not remembered.
            if (sum->mKind == 7 || sum->mKind == 8) sum->mKind = 2;
            if (sum->mKind == 9 || sum->mKind == 10) sum->mKind = 1;
        }
        break;
    case kLabelThousandCheck:
    case kNumericThousandCheck:
        flag(cNumLib::kFlagThouSep);
        break;
    case kLabelNegativeCheck:
    case kNumericNegativeCheck:
        flag(cNumLib::kFlagParens);
        break;
    case kLabelMoneyCheck:
    case kNumericMoneyCheck:
        flag(cNumLib::kFlagCurrency);
        break;
    case kLabelPercentCheck:
    case kNumericPercentCheck:
        flag(cNumLib::kFlagPercent);
        break;
    default:
        return false;
    }
    if (id == kCumulativeCheck && mTimePeriodListView)
        mTimePeriodListView->InvalidateRows(1, mTimePeriodListView->GetRowCount());
    Changed(true);
    return true;
}

// ---- Unit and fiscal year ----

bool cFormatTimePeriodSum::HandlePopUpMenuSetup(cPopUpMenu* popUp, ULong id) {
    if (!popUp) return false;
    const Int unit = mTimePeriodSummaryRow->mUnit;
    if (id == kUnitsPopUp) {
        popUp->SetControlValue(UnitItem(unit));
        return true;
    }
    if (id == kFiscalPopUp) {
        popUp->SetControlValue(mTimePeriodSummaryRow->mFiscalMonth);
        // The fiscal start month matters for units 7 and 8 alone. The month is kept while another
        // unit is chosen.
        EnableIf(popUp, unit == 7 || unit == 8);
        return true;
    }
    return false;
}

bool cFormatTimePeriodSum::HandlePopUpMenuClick(cPopUpMenu* popUp, ULong id) {
    if (!popUp) return false;
    if (id == kUnitsPopUp) {
        // An unknown item maps to 0, which fails the test and leaves the unit unchanged.
        if (const Int unit = ItemUnit(popUp->GetControlValue())) mTimePeriodSummaryRow->mUnit = unit;
    } else if (id == kFiscalPopUp) {
        const Long month = popUp->GetControlValue();
        // Anything other than a month from 1 to 12 is ignored, and the old month stays.
        if (month >= 1 && month <= 12) mTimePeriodSummaryRow->mFiscalMonth = Int(month);
    } else {
        return false;
    }
    Changed(true);
    return true;
}

bool cFormatTimePeriodSum::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id != kFiscalStartStatic) return false;
    const Int unit = mTimePeriodSummaryRow->mUnit;
    EnableIf(text, unit == 7 || unit == 8);
    return true;
}

bool cFormatTimePeriodSum::HandleGroupBoxSetup(cGroupBox* group, ULong id) {
    // Column 1 shows the data group and column 2 the summary group. Column 3 depends on the
    // display: 0 shows the number format, 1 and 3 the histogram, 2 and 4 the line graph, and 3 and
    // 4 add the label group. Display 4 in column 3 thus shows two boxes.
    const Int kind = mCurrentTimePeriodSummarySum->mDisplay;
    bool shown = false;
    switch (id) {
    case kDataGroupBox:
        shown = mEditedColumn == 1;
        break;
    case kSummaryGroupBox:
        shown = mEditedColumn == 2;
        break;
    case kNumericGroupBox:
        shown = mEditedColumn == 3 && kind == 0;
        break;
    case kHistogramGroupBox:
        shown = mEditedColumn == 3 && (kind == 1 || kind == 3);
        break;
    case kLineGraphGroupBox:
        shown = mEditedColumn == 3 && (kind == 2 || kind == 4);
        break;
    case kLabelGroupBox:
        shown = mEditedColumn == 3 && (kind == 3 || kind == 4);
        break;
    default:
        return false;
    }
    ShowIf(group, shown);
    return true;
}

// ---- The sums list ----

Long cFormatTimePeriodSum::SelectedRow() const {
    // Rows count from 1, so 0 serves as "nothing selected" and also covers a list that is not
    // bound yet.
    cListViewItem item;
    return mTimePeriodListView && mTimePeriodListView->HasSelections() &&
                   mTimePeriodListView->GetSelectedItem(item)
               ? item.mRow
               : 0;
}

// Moves the list selection and the current sum together. A row outside the list clears the
// selection, while the current sum is replaced only when the row really has one, so it does not
// become null.
void cFormatTimePeriodSum::SelectRow(Long row, Long column) {
    if (!mTimePeriodListView) return;
    mTimePeriodListView->ClearSelection();
    if (row >= 1 && row <= mTimePeriodListView->GetRowCount())
        mTimePeriodListView->SetItemSelection(row, column, true, true);
    if (cTimePerSumSum* sum = mTimePeriodSummaryRow->TimePerSumRow_Sum(row))
        mCurrentTimePeriodSummarySum = sum;
}

bool cFormatTimePeriodSum::HandleListViewSetup(cListView* list, ULong id) {
    if (id != kSumsList || !list) return false;
    const Long rows = mTimePeriodSummaryRow->TimePerSumRow_Num_Sums();
    // Brings the list in line with the row when the counts differ, which is the case when it is
    // first filled.
    if (list->GetRowCount() != rows) list->SetNumberRows(rows, true);
    // Selects the first sum when nothing is selected, so that the list and the group boxes refer
    // to the same sum from the start.
    if (rows > 0 && !list->HasSelections()) SelectRow(1, 1);
    return true;
}

// Fills one cell: the strings are the choices keyed from 1, the value is the chosen key, and the
// text is the choice found under it. A row without a sum gives an empty cell.
bool cFormatTimePeriodSum::HandleListViewItemGet(cListView*, ULong id, cListViewItem& item) {
    if (id != kSumsList) return false;
    const cTimePerSumSum* sum = mTimePeriodSummaryRow->TimePerSumRow_Sum(item.mRow);
    item.mStrings.clear();
    item.mText.clear();
    item.mValue = 0;
    if (!sum) return true;
    switch (item.mColumn) {
    case 1:
        for (size_t k = 0; k < mDataColumns.size(); ++k) item.mStrings[Long(k + 1)] = mDataColumns[k].text;
        item.mValue = DataColumnIndex(sum);
        break;
    case 2: {
        // A column that is not a number offers only the first function; a number column offers all
        // six.
        const Int count =
            GetDataColumnStringType(sum->mFileID, sum->mFldID) == kNumberType ? kFunctionCount : 1;
        for (Int k = 0; k < count; ++k) item.mStrings[k + 1] = Text(kFunctionStrings + k);
        item.mValue = FunctionItem(sum->mKind);
        break;
    }
    case 3:
        for (Int k = 0; k < kDisplayCount; ++k) item.mStrings[k + 1] = Text(kDisplayStrings + k);
        item.mValue = DisplayItem(sum->mDisplay);
        break;
    case 4:
        // The label column is a check box: on for displays 3 and 4, off for 1 and 2, mixed for the
        // plain number. It returns early because it has no choices or text.
        item.mValue = sum->mDisplay == 3 || sum->mDisplay == 4   ? kOn
                      : sum->mDisplay == 1 || sum->mDisplay == 2 ? kOff
                                                                 : kMixed;
        return true;
    default:
        return true;
    }
    // A key that is not among the choices leaves the text empty, for example when the sum's column
    // is no longer in the table and the value is 0.
    if (auto it = item.mStrings.find(item.mValue); it != item.mStrings.end()) item.mText = it->second;
    return true;
}

// Writes one edited cell into the duplicate row. Values outside a column's range are ignored, but
// the row still becomes the current one.
bool cFormatTimePeriodSum::HandleListViewItemSet(cListView* list, ULong id, cListViewItem& item) {
    if (id != kSumsList) return false;
    cTimePerSumSum* sum = mTimePeriodSummaryRow->TimePerSumRow_Sum(item.mRow);
    if (!sum) return true;
    switch (item.mColumn) {
    case 1:
        if (item.mValue >= 1 && size_t(item.mValue) <= mDataColumns.size()) {
            const rDataColumnString& column = mDataColumns[size_t(item.mValue - 1)];
            sum->TimePerSumSum_Set_FileID_FldID(column.file, column.field);
            // A new column starts again with function 1, the one function offered for every column
            // type; the old kind might not be available for it.
            sum->mKind = 1;
        }
        break;
    case 2:
        // The chosen item is stored as the plain function, so picking item 2 for a cumulative sum
        // of kind 7 makes it 2 and drops the cumulative setting.
        if (item.mValue >= 1 && item.mValue <= kFunctionCount) sum->mKind = Int(item.mValue);
        break;
    case 3:
        // Items count from 1 and displays from 0, so item 2 stores display 1. Choosing a display
        // this way gives the form without a label.
        if (item.mValue >= 1 && item.mValue <= kDisplayCount) sum->mDisplay = Int(item.mValue - 1);
        break;
    case 4:
        if (item.mValue == kOn) {
            // Adding a label turns display 1 into 3 and 2 into 4. Display 0 matches neither line
            // and is left alone.
            if (sum->mDisplay == 1) sum->mDisplay = 3;
            if (sum->mDisplay == 2) sum->mDisplay = 4;
        } else if (item.mValue == kOff) {
            // The reverse step: 4 goes back to 2 and 3 to 1.
            if (sum->mDisplay == 4) sum->mDisplay = 2;
            if (sum->mDisplay == 3) sum->mDisplay = 1;
        }
        break;
    default:
        return true;
    }
    mCurrentTimePeriodSummarySum = sum;
    // The label column counts as column 3, since the label group belongs to the display settings.
    mEditedColumn = std::min<Long>(std::max<Long>(item.mColumn, 1), 3);
    if (list) list->InvalidateRows(item.mRow, item.mRow);
    Changed(true);
    return true;
}

bool cFormatTimePeriodSum::HandleListViewItemSelectionChanged(cListView* list, ULong id) {
    if (id != kSumsList || !list) return false;
    cListViewItem item;
    // With nothing selected, the current sum and edited column stay, so the group boxes keep
    // showing the last sum.
    if (!list->HasSelections() || !list->GetSelectedItem(item)) return true;
    cTimePerSumSum* sum = mTimePeriodSummaryRow->TimePerSumRow_Sum(item.mRow);
    if (!sum) return true;
    mCurrentTimePeriodSummarySum = sum;
    if (item.mColumn >= 1 && item.mColumn <= 3)
        mEditedColumn = item.mColumn;
    else if (item.mColumn == 4 && (sum->mDisplay == 1 || sum->mDisplay == 2))
        mEditedColumn = 3;
    // A new selection changes what the other controls show but edits nothing, so the dialog is
    // validated and not marked dirty.
    ValidateHelperParent();
    return true;
}

// Moves a sum within the row. Source rows outside the list, a target below 1 and a drop on the
// same row change nothing.
bool cFormatTimePeriodSum::HandleListViewRowMove(cListView* list, ULong id, cDragDropNotify& move) {
    if (id != kSumsList) return false;
    auto& sums = mTimePeriodSummaryRow->mSums;
    const Long n = Long(sums.size());
    if (move.mFromRow < 1 || move.mFromRow > n || move.mToRow < 1 || move.mFromRow == move.mToRow)
        return true;
    // A drop past the end counts as the last row.
    const Long to = std::min(move.mToRow, n);
    // The element is held before the erase. With sums A, B, C, D, moving row 2 to row 4 leaves A,
    // C, D and then inserts at index 3, giving A, C, D, B; the target is the row number after the
    // move.
    auto moved = sums[size_t(move.mFromRow - 1)];
    sums.erase(sums.begin() + (move.mFromRow - 1));
    sums.insert(sums.begin() + (to - 1), moved);
    if (list) list->InvalidateRows(1, list->GetRowCount());
    SelectRow(to, 1);
    Changed(true);
    return true;
}

bool cFormatTimePeriodSum::HandlePushButtonSetup(cPushButton* button, ULong id) {
    switch (id) {
    case kInsertButton:
    case kDuplicateButton:
        // A new sum is placed relative to the selection, so both buttons need one.
        EnableIf(button, SelectedRow() > 0);
        return true;
    case kDeleteButton:
        // The last sum cannot be deleted, since the handlers rely on there being a current sum.
        EnableIf(button, mTimePeriodSummaryRow->TimePerSumRow_Num_Sums() > 1);
        return true;
    default:
        return false;
    }
}

bool cFormatTimePeriodSum::HandlePushButtonClick(cPushButton*, ULong id) {
    switch (id) {
    case kInsertButton:
        InsertSum(false);
        return true;
    case kDuplicateButton:
        InsertSum(true);
        return true;
    case kDeleteButton:
        DeleteSum();
        return true;
    default:
        return false;
    }
}

// Adds a sum below the selected row, either a copy of the current sum or a default one. With row 2
// selected, the new sum becomes row 3.
void cFormatTimePeriodSum::InsertSum(bool duplicate) {
    const Long selected = SelectedRow();
    if (selected < 1) return;
    const Long at = selected + 1;
    cTimePerSumSum* made =
        duplicate ? mTimePeriodSummaryRow->TimePerSumRow_Add_Dup_Sum(at, mCurrentTimePeriodSummarySum)
                  : mTimePeriodSummaryRow->TimePerSumRow_Add_Dflt_Sum(at, kBarsFile, 1, 1, 2);
    // If the row refuses the new sum, neither the list nor the selection has been touched.
    if (!made) return;
    // The list follows the row, so both have the same count before the new row is selected.
    // SelectRow then makes the new sum current, and column 1 opens its data group.
    if (mTimePeriodListView) mTimePeriodListView->InsertRow(at, true);
    SelectRow(at, 1);
    mEditedColumn = 1;
    Changed(true);
}

void cFormatTimePeriodSum::DeleteSum() {
    const Long selected = SelectedRow();
    // The sum is removed from the row first; if that fails, the list keeps its line.
    if (selected < 1 || !mTimePeriodSummaryRow->TimePerSumRow_Del_Sum(selected)) return;
    if (mTimePeriodListView) mTimePeriodListView->RemoveRow(selected, true);
    // The next sum moves up into the deleted place, so the same number is selected again; after
    // deleting row 3 of 3 it is row 2. This also takes the current sum off the removed one, which
    // must happen before Changed brings the other controls up to date.
    SelectRow(std::min(selected, mTimePeriodSummaryRow->TimePerSumRow_Num_Sums()), 1);
    Changed(true);
}

// ---- Data group ----

bool cFormatTimePeriodSum::HandleBarPopUpSetup(cBarPopUp* popUp, ULong id) {
    if (id != kBarStylePopUp || !popUp) return false;
    const UInt style = mCurrentTimePeriodSummarySum->mBarStyle;
    // For style 0 the menu keeps its last value and is disabled, as there is no single style to
    // show.
    if (style != 0) popUp->SetControlValue(Long(style));
    EnableIf(popUp, style != 0);
    return true;
}

bool cFormatTimePeriodSum::HandleBarPopUpClick(cBarPopUp* popUp, ULong id) {
    if (id != kBarStylePopUp || !popUp) return false;
    mCurrentTimePeriodSummarySum->mBarStyle = UInt(popUp->GetControlValue());
    SetDirty();
    return true;
}

bool cFormatTimePeriodSum::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (!group) return false;
    const cTimePerSumSum* sum = mCurrentTimePeriodSummarySum;
    if (id == kCustomFieldGroup) {
        // Date kinds 1, 2 and 3 select their radios; for another value the group gets 0, which
        // matches none of them.
        const Long value = sum->mDateKind == 1   ? Long(kScheduledDurationRadio)
                           : sum->mDateKind == 2 ? Long(kRevisedDurationRadio)
                           : sum->mDateKind == 3 ? Long(kActualDurationRadio)
                                                 : 0;
        group->SetControlValue(value);
        return true;
    }
    if (id == kCumulativeGroup) {
        const Int f = sum->mKind;
        // Kinds 7 and 9 select "use", 8 and 10 "ignore". Other kinds select neither, and the group
        // is disabled.
        group->SetControlValue(f == 7 || f == 9    ? Long(kCumulativeUseRadio)
                               : f == 8 || f == 10 ? Long(kCumulativeIgnoreRadio)
                                                   : 0);
        EnableIf(group, Cumulative(f));
        return true;
    }
    return false;
}

bool cFormatTimePeriodSum::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (!group) return false;
    cTimePerSumSum* sum = mCurrentTimePeriodSummarySum;
    const Long value = group->GetControlValue();
    if (id == kCustomFieldGroup) {
        if (value == Long(kScheduledDurationRadio)) sum->mDateKind = 1;
        if (value == Long(kRevisedDurationRadio)) sum->mDateKind = 2;
        if (value == Long(kActualDurationRadio)) sum->mDateKind = 3;
        SetDirty();
        return true;
    }
    if (id == kCumulativeGroup) {
        if (value == Long(kCumulativeUseRadio)) {
            // Switching between use and ignore stays within the pair: 8 and 7 belong to function
            // 2, 10 and 9 to function 1. A kind that is not cumulative is not changed.
            if (sum->mKind == 8) sum->mKind = 7;
            if (sum->mKind == 10) sum->mKind = 9;
        } else if (value == Long(kCumulativeIgnoreRadio)) {
            if (sum->mKind == 7) sum->mKind = 8;
            if (sum->mKind == 9) sum->mKind = 10;
        }
        SetDirty();
        return true;
    }
    return false;
}

bool cFormatTimePeriodSum::HandleRadioButtonSetup(cRadioButton*, ULong id) {
    // The ids are only claimed here; selection and enabling are handled by the two control groups.
    return id == kScheduledDurationRadio || id == kRevisedDurationRadio || id == kActualDurationRadio ||
           id == kCumulativeUseRadio || id == kCumulativeIgnoreRadio;
}

// ---- Number format and graphs ----

bool cFormatTimePeriodSum::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (!spin || (id != kLabelDecimalSpin && id != kNumericDecimalSpin)) return false;
    // Both spin boxes show the same number of decimals, that of the current sum.
    spin->SetControlValue(mCurrentTimePeriodSummarySum->mNumFormat.decimals);
    return true;
}

bool cFormatTimePeriodSum::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (!spin || (id != kLabelDecimalSpin && id != kNumericDecimalSpin)) return false;
    const Long value = spin->GetControlValue();
    // An empty field comes back as NilL and has to become 0 before the clamp, which would
    // otherwise treat it as an ordinary number. The result lies between 0 and
    // cNumLib::kMaxDecimals.
    mCurrentTimePeriodSummarySum->mNumFormat.decimals =
        Int(std::clamp<Long>(value == NilL ? 0 : value, 0, cNumLib::kMaxDecimals));
    SetDirty();
    return true;
}

bool cFormatTimePeriodSum::HandleLineSizePopUpSetup(cLineSizePopUp* popUp, ULong id) {
    if (!popUp || (id != kGraphLinePopUp && id != kOutlineLinePopUp)) return false;
    const cTimePerSumSum* sum = mCurrentTimePeriodSummarySum;
    // Graph line and histogram outline share one width but not one colour: the graph line is drawn
    // in the fill colour.
    popUp->SetColor(id == kGraphLinePopUp ? sum->mFillColor : sum->mOutlineColor);
    popUp->SetLineSize(sum->mLineWidth);
    return true;
}

bool cFormatTimePeriodSum::HandleLineSizePopUpClick(cLineSizePopUp* popUp, ULong id) {
    if (!popUp || (id != kGraphLinePopUp && id != kOutlineLinePopUp)) return false;
    mCurrentTimePeriodSummarySum->mLineWidth = popUp->GetLineSize();
    SetDirty();
    return true;
}

bool cFormatTimePeriodSum::HandleColorPopUpSetup(cColorPopUp* popUp, ULong id) {
    if (!popUp) return false;
    const cTimePerSumSum* sum = mCurrentTimePeriodSummarySum;
    // Graph and fill colour are the same field, so a sum keeps its colour when it changes between
    // histogram and line graph.
    if (id == kGraphColorPopUp || id == kFillColorPopUp) {
        popUp->SetColor(sum->mFillColor);
        return true;
    }
    if (id == kOutlineColorPopUp) {
        popUp->SetColor(sum->mOutlineColor);
        return true;
    }
    return false;
}

bool cFormatTimePeriodSum::HandleColorPopUpClick(cColorPopUp* popUp, ULong id) {
    if (!popUp) return false;
    cTimePerSumSum* sum = mCurrentTimePeriodSummarySum;
    if (id == kGraphColorPopUp || id == kFillColorPopUp)
        sum->mFillColor = popUp->GetColor();
    else if (id == kOutlineColorPopUp)
        sum->mOutlineColor = popUp->GetColor();
    else
        return false;
    // The line size and pattern menus also show these colours, so they need a new setup.
    Changed(true);
    return true;
}

bool cFormatTimePeriodSum::HandlePatternPopUpSetup(cPatternPopUp* popUp, ULong id) {
    if (!popUp || id != kFillPatternPopUp) return false;
    popUp->SetColor(mCurrentTimePeriodSummarySum->mFillColor);
    popUp->SetPatID(mCurrentTimePeriodSummarySum->mPattern);
    return true;
}

bool cFormatTimePeriodSum::HandlePatternPopUpClick(cPatternPopUp* popUp, ULong id) {
    if (!popUp || id != kFillPatternPopUp) return false;
    mCurrentTimePeriodSummarySum->mPattern = popUp->GetPatID();
    SetDirty();
    return true;
}

// ---- Apply and OK ----

bool cFormatTimePeriodSum::HandleApplyButtonClick() {
    // Applies a second copy, so the dialog's own row stays separate and later edits wait for the
    // next apply.
    cTimePerSumRow* copy = mTimePeriodSummaryRow->TimePerSumRow_Duplicate();
    // Without a copy or a row id nothing is applied: the summary stays unchanged, the copy is
    // disposed of and mResult keeps its value. The handler still returns true.
    if (!copy || mRowID == 0) {
        DISP_Obj(copy);
        return true;
    }
    // The new row goes in first, then the summary is regenerated from it and redrawn; regenerating
    // earlier would still use the old row.
    mSummary->TimePerSum_AddDel_Row(mRowID, copy);
    mSummary->TimePerSum_Regenerate(nullptr, nullptr);
    mSummary->TimePerSum_Inval();
    mVPlnDB->DB_Flag_Mod(true, nullptr);
    // Show returns this value, which tells the caller that the summary was changed.
    mResult = 1;
    return true;
}
