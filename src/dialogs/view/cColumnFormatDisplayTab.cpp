/*
 * Merges the display formats of all selected columns into one editable state, shows it in the
 * pane's controls, and on Apply lays the settled parts over each column's own format.
 * Set_Parameters does the merging and marks whatever differs as mixed; Set_FldDisp does the
 * reverse and skips what is still mixed, so untouched differences survive. The merged kind in
 * mDisplayType decides through Shown which controls are visible, and NilI there means that the
 * kinds differ or that nothing is loaded. Formats are loaded during pane setup rather than in the
 * constructor, and handlers change only this tab's members until Apply runs.
 */
#include "dialogs/view/cColumnFormatDisplayTab.h"

#include <string>

#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "dialogs/view/cColumnFormat.h"
#include "document/cVPlnDB.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/draw/TextLayoutManager.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/text/TInfoUtils.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/editor/cVPlnSRE.h"

using namespace VADIZ;

namespace {

// The mixed value also serves the radio groups, where it matches none of the radios.
constexpr Long kDisplay_Checked = 2, kDisplay_Unchecked = 8, kDisplay_Mixed = 4;
constexpr Int kDisplay_DefaultWidth = 10;
// Unit code of each menu item, used in both directions: item 3 stores 6, and a stored 8 selects
// item 4.
constexpr Int kDisplay_UnitsOfItem[6] = {2, 4, 6, 8, 10, 12};
constexpr Long kDisplay_PercentCaption = 10481, kDisplay_DurationCaption = 10482,
               kDisplay_UnitsCaption = 10530, kDisplay_ParentName = 1916, kDisplay_ChildName = 1917;

void Display_ShowIf(cPane* pane, bool shown) {
    if (!pane) return;
    if (shown)
        pane->Show();
    else
        pane->Hide();
}

}  // namespace

// Reads only the width and the indent. The kind stays NilI until HandlePreSetup loads the formats.
cColumnFormatDisplayTab::cColumnFormatDisplayTab(cColumnFormat* owner) : mOwner(owner) {
    mDisplayType = NilI;
    mColumnWidth = RslvColWdthAmbiguity();
    if (cVPlnSRpt* report = owner ? owner->ViewModel() : nullptr)
        mNameIndent = report->VPlnSRpt_OutlineIndent();
}

// The three groups below share no kind, and none holds 8 (date) or 9 (time), so a kind takes at
// most one branch in the chains that test them.
bool cColumnFormatDisplayTab::IsNumberKind(Int k) { return k == 10 || k == 1007 || k == 1009 || k == 1014; }
bool cColumnFormatDisplayTab::IsPercentKind(Int k) { return k == 1006 || k == 1022; }
bool cColumnFormatDisplayTab::IsDurationKind(Int k) { return k == 11 || k == 1011; }

// Turns the data type of a formula's result into a display kind: 2 gives 10, 7 gives 8 and 8 gives
// 9. Anything else stays 16, which belongs to no group, so no format controls appear for it.
Int cColumnFormatDisplayTab::FormulaDisplayKind(Int dataType) {
    switch (dataType) {
    case 2:
        return 10;
    case 7:
        return 8;
    case 8:
        return 9;
    default:
        return 16;
    }
}

// Returns the width shared by the selected columns, or NilI if two differ or none is selected.
// Widths 80, 80, 60 give NilI at the third. A column that can't be found counts as 10 wide.
Int cColumnFormatDisplayTab::RslvColWdthAmbiguity() const {
    cVPlnSRpt* report = mOwner ? mOwner->ViewModel() : nullptr;
    const Long n = mOwner ? mOwner->NumSelected() : 0;
    Int width = NilI;
    for (Long i = 1; i <= n; ++i) {
        const Long r = mOwner->ActCNum_From_SelTbl(i, nullptr);
        const rColTL* col = report && r > 0 ? report->SRpt_ColDisTbl_ColPtr(r) : nullptr;
        const Int w = col ? col->mWidth : kDisplay_DefaultWidth;
        if (i == 1)
            width = w;
        else if (w != width)
            return NilI;
    }
    return width;
}

// The field has units of its own when word 0 of its default format is not NilI. A file or field
// number of 0 gives false without a lookup.
bool cColumnFormatDisplayTab::FieldHasOwnUnits(UInt file, UInt field) const {
    cVPlnDB* db = mOwner->Document();
    cFld* fld = db && file && field ? db->DB_Fld(file, field) : nullptr;
    return fld && fld->Fld_Dflt_FldDisp().Word(0) != NilI;
}

// Clears the earlier state first, since Set_Parameters treats its first call after that as the
// base for merging. Without a report or document mParamsLoaded stays false, so a later setup pass
// tries again.
void cColumnFormatDisplayTab::SetupFieldDisplay() {
    mParamsLoaded = false;
    mDisplayType = NilI;
    mMixedBits = 0;
    mUnitsMixed = false;
    cVPlnSRpt* report = mOwner->ViewModel();
    cVPlnDB* db = mOwner->Document();
    if (!report || !db) return;
    const bool durationField = mOwner->mFieldType == 1011 || mOwner->mFieldType == 11;
    // All columns show one field here, so the owner's field type gives the kind for the whole
    // selection.
    if (!mOwner->mAmbiguousFieldSel) {
        const Long r = mOwner->ActCNum_From_SelTbl(1, nullptr);
        const rColTL* col = r > 0 ? report->SRpt_ColDisTbl_ColPtr(r) : nullptr;
        rFldDisp format = col ? col->mFldDisp : rFldDisp{};
        Int kind = Int(mOwner->mFieldType);
        // A formula takes its format from the calculated field, when there is one, and its kind
        // from the type of its result.
        if (kind == 16) {
            if (mOwner->mCalcFld) format = mOwner->mCalcFld->Fld_Dflt_FldDisp();
            kind = FormulaDisplayKind(mOwner->GetCalcFldDataType());
        }
        // Columns of one field may still hold formats of their own: merge each.
        const Long n = mOwner->NumSelected();
        // The first column supplies the base; the loop from 2 merges the others into it.
        Set_Parameters(kind, format);
        for (Long i = 2; i <= n; ++i) {
            const Long ri = mOwner->ActCNum_From_SelTbl(i, nullptr);
            const rColTL* ci = ri > 0 ? report->SRpt_ColDisTbl_ColPtr(ri) : nullptr;
            // With a calculated field the format came from the field, so the columns' own formats
            // are left out.
            if (ci && !mOwner->mCalcFld) Set_Parameters(kind, ci->mFldDisp);
        }
        if (mDisplayType != NilI && durationField)
            mUnitsSpecific = FieldHasOwnUnits(mOwner->mFileID, mOwner->mFieldID);
        return;
    }
    const Long n = mOwner->NumSelected();
    for (Long i = 1; i <= n; ++i) {
        Long combined = 0;
        const Long r = mOwner->ActCNum_From_SelTbl(i, &combined);
        const rColTL* col = r > 0 ? report->SRpt_ColDisTbl_ColPtr(r) : nullptr;
        UInt file = 0, field = 0;
        // Without an editor both numbers stay 0 and no field is looked up.
        if (mOwner->Editor()) mOwner->Editor()->SRE_Get_Column_FileID_FldID(combined, &file, &field);
        cFld* fld = file && field ? db->DB_Fld(file, field) : nullptr;
        // The column's own format comes first, then the field's default, then an empty one.
        rFldDisp format = col ? col->mFldDisp : (fld ? fld->Fld_Dflt_FldDisp() : rFldDisp{});
        Int kind = fld ? fld->FieldType() : 3;
        if (kind == 16 && fld) kind = FormulaDisplayKind(fld->FieldDataType());
        Set_Parameters(kind, format);
        // Once the kinds differ, no later column can restore a common one, as mParamsLoaded stays
        // set and only the first call takes a kind over.
        if (mDisplayType == NilI) break;
        if (durationField) mUnitsSpecific = FieldHasOwnUnits(file, field);
    }
}

// The first call takes kind and format as they are; each later call compares its column with them
// and marks the differences. Each kind has its own mark: 0 in a date or time word, a bit in
// mMixedBits for an on/off byte, NilI for decimals, mUnitsMixed for units.
void cColumnFormatDisplayTab::Set_Parameters(Int kind, const rFldDisp& format) {
    if (!mParamsLoaded) {
        mDisplayType = kind;
        mFormat = format;
        // Word 4, the decimals, is kept in mDecimals, where NilI can stand for mixed.
        // Get_Example_Str puts it back into a copy of the format.
        mFormat.Set_Word(4, 0);
        mDecimals = format.Word(4);
        mParamsLoaded = true;
        return;
    }
    if (kind != mDisplayType) {
        mDisplayType = NilI;
        return;
    }
    // Dates (1, 2) and (1, 4) in words 0 and 1 merge to (1, 0): the style is common, the variant
    // mixed. A further column can't undo the 0, because a non-zero word differs from it again.
    if (kind == 8) {
        if (format.Word(1) != mFormat.Word(1)) mFormat.Set_Word(1, 0);
        if (format.Word(0) != mFormat.Word(0)) mFormat.Set_Word(0, 0);
    } else if (kind == 9) {
        if (format.Word(0) != mFormat.Word(0)) mFormat.Set_Word(0, 0);
    } else if (IsNumberKind(kind) || IsPercentKind(kind)) {
        // A byte's 0 already means off, so mixed needs a separate bit. The byte itself keeps the
        // first column's value, which is why readers must test the bit first.
        const UInt bits[4] = {kMixedByte0, kMixedByte1, kMixedByte2, kMixedByte3};
        for (int b = 0; b < 4; ++b)
            if (format.bytes[b] != mFormat.bytes[b]) mMixedBits |= bits[b];
        if (format.Word(4) != mDecimals) mDecimals = NilI;
    } else if (IsDurationKind(kind)) {
        if (format.Word(2) != mFormat.Word(2)) mMixedBits |= kMixedWord2;
        // Units that differ stay each column's own until the user sets them.
        if (format.Word(0) != mFormat.Word(0)) mUnitsMixed = true;
        if (format.Word(1) != mFormat.Word(1)) mFormat.Set_Word(1, NilI);
    }
}

// Writes only the parts that are settled and leaves the rest of format alone. Two date columns (1,
// 2) and (1, 4) that the user didn't touch keep their variants 2 and 4. The kind is a parameter
// because Apply may pass a formula column's own kind instead of mDisplayType; NilI writes nothing.
void cColumnFormatDisplayTab::Set_FldDisp(Int kind, rFldDisp& format) const {
    if (kind == NilI) return;
    if (kind == 8) {
        if (mFormat.Word(1) != 0) format.Set_Word(1, mFormat.Word(1));
        if (mFormat.Word(0) != 0) format.Set_Word(0, mFormat.Word(0));
    } else if (kind == 9) {
        if (mFormat.Word(0) != 0) format.Set_Word(0, mFormat.Word(0));
    } else if (IsNumberKind(kind)) {
        const std::pair<int, UInt> parts[4] = {
            {0, kMixedByte0}, {3, kMixedByte3}, {1, kMixedByte1}, {2, kMixedByte2}};
        for (const auto& [b, bit] : parts)
            if (!(mMixedBits & bit)) format.bytes[b] = mFormat.bytes[b];
        if (mDecimals != NilI) format.Set_Word(4, mDecimals);
    } else if (IsPercentKind(kind)) {
        // A percent takes just byte 2, its percent sign, and the decimals; the other three bytes
        // stay as the column has them.
        if (!(mMixedBits & kMixedByte2)) format.bytes[2] = mFormat.bytes[2];
        if (mDecimals != NilI) format.Set_Word(4, mDecimals);
    } else if (IsDurationKind(kind)) {
        if (mFormat.Word(1) != NilI) format.Set_Word(1, mFormat.Word(1));
        if (!mUnitsMixed) format.Set_Word(0, mFormat.Word(0));
    }
}

// Builds the sample from the current state. It stays empty when the kind has no sample or a part
// it needs is mixed.
void cColumnFormatDisplayTab::Get_Example_Str(cStr& out) const {
    out.Str_Cpy("");
    const Int kind = mDisplayType;
    cStr lead, trail;
    if (cFld* fld = mOwner->Field()) {
        fld->Fld_Get_CurrencySymbol(0, &lead);
        fld->Fld_Get_CurrencySymbol(1, &trail);
    }
    rFldDisp whole = mFormat;
    whole.Set_Word(4, mDecimals);
    if (IsNumberKind(kind) || IsPercentKind(kind)) {
        if (mMixedBits & (kMixedByte0 | kMixedByte1 | kMixedByte2 | kMixedByte3) || mDecimals == NilI) return;
        // The number is negative so that the sample also shows the format for negatives, and long
        // enough for thousands separators.
        cNumLib::NumLib_NumStr_From_Double(IsNumberKind(kind) ? -123456789.1234 : 75.123456789, &out, true,
                                           FldDisp_To_NumFormat(whole), &lead, &trail, false);
    } else if (kind == 8) {
        // Both words must be settled: 0 stands for mixed and is not passed on as a style or
        // variant.
        if (mFormat.Word(0) != 0 && mFormat.Word(1) != 0)
            cDateTime::DateTime_DateStr_From_DayNum(cDateTime::DateTime_Cur_Moment().day, &out,
                                                    mFormat.Word(0), mFormat.Word(1));
    } else if (kind == 9) {
        if (mFormat.Word(0) != 0) cDateTime::DateTime_Current_TimeStr(&out, mFormat.Word(0));
    } else if (IsDurationKind(kind)) {
        if (mFormat.Word(1) != NilI) out.Str_Cpy_Double(12345.6789, mFormat.Word(1), false, false);
    }
}

// Tests the file and field numbers, and also that the selected columns agree on a kind. The indent
// controls and the write of the indent in Apply both depend on it.
bool cColumnFormatDisplayTab::IsNameColumn() const {
    return mOwner->mTargetFileID == 4 && mOwner->mFieldID == 2 && mDisplayType != NilI;
}
bool cColumnFormatDisplayTab::IsOutlineCodeColumn() const {
    return mOwner->mTargetFileID == 4 && mOwner->mFieldID == 16;
}
// Two blocks of ten field numbers, ends included: 890 and 899 match, 900 does not.
bool cColumnFormatDisplayTab::IsCustomDuration() const {
    const UInt id = mOwner->mFieldID;
    return (id >= 890 && id <= 899) || (id >= 1550 && id <= 1559);
}

Int cColumnFormatDisplayTab::DocumentDurationUnits() const {
    cVPlnDB* db = mOwner->Document();
    return db ? Int(db->getDurationUnits()) : NilI;
}
Int cColumnFormatDisplayTab::DocumentWorkUnits() const {
    cVPlnDB* db = mOwner->Document();
    return db ? Int(db->getWorkUnits()) : NilI;
}

// The one place that ties visibility to the merged kind; the setup handlers pass their control's
// id here. An id not listed is hidden, so a new control needs a case of its own.
bool cColumnFormatDisplayTab::Shown(ULong id) const {
    const Int k = mDisplayType;
    const bool ex = IsNumberKind(k) || IsPercentKind(k) || IsDurationKind(k) || k == 8 || k == 9;
    switch (id) {
    case kWidthSpin:
    case kWidthLabel:
        return true;
    case kKindsDifferText:
        return k == NilI && !IsCustomDuration();
    case kPercentDurationGroup:
    // Percents and durations share this group and its decimals spin box. The spin handlers
    // therefore pick between mDecimals and word 1 of the format.
    case kDecimalsLabel:
    case kDurationDecimalsSpin:
        return IsDurationKind(k) || IsPercentKind(k);
    case kUnitsText:
        // Kind 11 shows this text only for field numbers below 66; kind 1011 shows it for any
        // field.
        return k == 1011 || (k == 11 && mOwner->mFieldID < 66);
    case kUnitsCheck:
        return IsDurationKind(k);
    case kPercentSignCheck:
        return IsPercentKind(k);
    case kNumberGroup:
    case kNumberDecimalsLabel:
    case kNumberDecimalsSpin:
    case kThousandsCheck:
    case kCurrencyCheck:
    case kNumberPercentCheck:
    case kParensCheck:
        return IsNumberKind(k);
    case kDateGroup:
    case kDateLabel:
    case kDateGroupRadios:
    case kDateVariantPopUp:
        return k == 8;
    case kTimeGroup:
    case kTimeGroupRadios:
        return k == 9;
    case kUnitsPopUp:
        return IsCustomDuration();
    case kExampleLabel:
    case kExampleText:
        return ex;
    case kIndentGroup:
    case kIndentLabel:
    case kIndentLabel2:
    case kIndentSpin:
    case kIndentPreview:
        return IsNameColumn();
    case kOutlineCodeGroup:
    case kWBSButton:
        return IsOutlineCodeColumn();
    default:
        return false;
    }
}

void cColumnFormatDisplayTab::Refresh() {
    if (mHelperParent) ValidateHelperParent();
}

// Loads the formats when the width spin box is about to be set up. The mParamsLoaded test keeps
// later setup passes from reading the columns again, which would discard the user's changes.
bool cColumnFormatDisplayTab::HandlePreSetup(cPane*, ULong id) {
    if (!mParamsLoaded && id == kWidthSpin) SetupFieldDisplay();
    return false;
}

bool cColumnFormatDisplayTab::HandleGroupBoxSetup(cGroupBox* box, ULong id) {
    // Hidden for this column even if its kind is a number, so this must come before the general
    // test below.
    if (id == kNumberGroup && IsOutlineCodeColumn()) {
        Display_ShowIf(box, false);
        return true;
    }
    // One box serves two kinds, so its caption is chosen at each setup. There is no return here:
    // the code below still has to show or hide it.
    if (id == kPercentDurationGroup && mOwner->Window()) {
        std::wstring caption;
        if (mOwner->Window()->GetDialogString(
                caption, IsPercentKind(mDisplayType) ? kDisplay_PercentCaption : kDisplay_DurationCaption))
            box->SetDescriptor(caption);
    }
    if (id < 1046 || id > 1071) return false;
    Display_ShowIf(box, Shown(id));
    return true;
}

bool cColumnFormatDisplayTab::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if (id != kWBSButton) return false;
    Display_ShowIf(button, Shown(id));
    return true;
}

bool cColumnFormatDisplayTab::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id != kWBSButton) return false;
    // The WBS format dialog writes on its own OK.
    if (cVPlnSRE* editor = mOwner->Editor()) ScheduleDialogs().ShowWBSFormat(*editor);
    return true;
}

// The mixed bit is tested first because the byte still holds the first column's value.
Long cColumnFormatDisplayTab::CheckValue(int byte, UInt mixedBit) const {
    if (mMixedBits & mixedBit) return kDisplay_Mixed;
    return mFormat.bytes[byte] ? kDisplay_Checked : kDisplay_Unchecked;
}

// A definite value clears the bit, so Set_FldDisp will write the byte to every column. Going back
// to mixed sets the bit and leaves each column its own value again.
void cColumnFormatDisplayTab::SetByte(int byte, UInt mixedBit, Long value) {
    if (value == kDisplay_Mixed) {
        mMixedBits |= mixedBit;
        return;
    }
    mMixedBits &= ~mixedBit;
    mFormat.bytes[byte] = value == kDisplay_Checked ? 1 : 0;
}

bool cColumnFormatDisplayTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    switch (id) {
    case kUnitsCheck:
        box->SetControlValue(mUnitsMixed ? kDisplay_Mixed
                                         : (mUnitsSpecific ? kDisplay_Checked : kDisplay_Unchecked));
        break;
    case kPercentSignCheck:
    case kNumberPercentCheck:
        box->SetControlValue(CheckValue(2, kMixedByte2));
        break;
    case kThousandsCheck:
        box->SetControlValue(CheckValue(0, kMixedByte0));
        break;
    case kCurrencyCheck: {
        box->SetControlValue(CheckValue(1, kMixedByte1));
        cStr symbols[2];
        if (cFld* fld = mOwner->Field()) {
            fld->Fld_Get_CurrencySymbol(0, &symbols[0]);
            fld->Fld_Get_CurrencySymbol(1, &symbols[1]);
        }
        // Returns whichever symbol is set when exactly one is, and null when both or neither are:
        // "$" and "" give "$". The result points at the argument, so it must be used while symbols
        // is still in scope.
        auto one = [](const cStr& a, const cStr& b) -> const cStr* {
            if ((a.Str_Length() > 0) == (b.Str_Length() > 0)) return nullptr;
            return a.Str_Length() > 0 ? &a : &b;
        };
        const cStr* caption = one(symbols[0], symbols[1]);
        // The general currency symbols are tried only if the field's own pair gives no single
        // symbol; failing both, the caption is empty.
        if (!caption) caption = one(cNumLib::mCurSep[0], cNumLib::mCurSep[1]);
        box->SetDescriptor(caption ? *caption : cStr(""));
        break;
    }
    case kParensCheck:
        box->SetControlValue(CheckValue(3, kMixedByte3));
        break;
    default:
        return false;
    }
    Display_ShowIf(box, Shown(id));
    return true;
}

bool cColumnFormatDisplayTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    const Long value = box->GetControlValue();
    switch (id) {
    case kUnitsCheck:
        mUnitsSpecific = value == kDisplay_Checked;
        // Any click settles the units, so Apply will write word 0 to all the columns.
        mUnitsMixed = false;
        // Types other than 1011 keep the units they have and take the document's only if none are
        // set. For 1011 the box itself decides: checked stores the document's work units,
        // unchecked stores NilI.
        if (mOwner->mFieldType != 1011) {
            if (mFormat.Word(0) == NilI) mFormat.Set_Word(0, DocumentDurationUnits());
        } else {
            mFormat.Set_Word(0, mUnitsSpecific ? DocumentWorkUnits() : NilI);
        }
        break;
    case kPercentSignCheck:
    case kNumberPercentCheck:
        SetByte(2, kMixedByte2, value);
        break;
    case kThousandsCheck:
        SetByte(0, kMixedByte0, value);
        break;
    case kCurrencyCheck:
        SetByte(1, kMixedByte1, value);
        break;
    case kParensCheck:
        SetByte(3, kMixedByte3, value);
        break;
    default:
        return false;
    }
    Refresh();
    return true;
}

bool cColumnFormatDisplayTab::HandleCustomControlSetup(cCustomControl* control, ULong id) {
    if (id != kIndentPreview) return false;
    mIndentPreview = control;
    Display_ShowIf(control, Shown(id));
    return true;
}

// A parent and a child activity's names, the child's moved right by the indent.
bool cColumnFormatDisplayTab::HandleCustomControlDraw(cDrawInfo& info, cCustomControl*, ULong id) {
    if (id != kIndentPreview || !info.mContext) return false;
    // Nothing is drawn until HandleCustomControlSetup has stored the control, but the event still
    // counts as handled.
    if (!mIndentPreview) return true;
    ZOV::DrawingContext& dc = *info.mContext;
    ZOV::TextLayoutManager::StateSaver saver(dc);
    const cRect& r = info.mRect;
    const float left = float(r.left), top = float(r.top), right = float(r.right), bottom = float(r.bottom);
    dc.setColor(*ZOV::cColor::controlShadow());
    dc.strokeLine(ZOV::Point2D(left, top), ZOV::Point2D(right, top));
    dc.strokeLine(ZOV::Point2D(left, top), ZOV::Point2D(left, bottom));
    dc.setColor(*ZOV::cColor::controlBackground());
    dc.fillRectangle(ZOV::Rectangle(left + 1, top + 1, right - 1, bottom - 1));
    // Halves the box: the parent's name goes above this line, the child's below.
    const float middle = (top + bottom) / 2;
    dc.setColor(*ZOV::cColor::controlShadow());
    dc.strokeLine(ZOV::Point2D(left + 2, middle), ZOV::Point2D(right - 2, middle));
    dc.setRawFontInfo(Default_TInfo());
    dc.setColor(ZOV::cColor::black);
    cStr parent, child;
    if (mOwner && mOwner->Window()) {
        mOwner->Window()->GetDialogString(parent, kDisplay_ParentName);
        mOwner->Window()->GetDialogString(child, kDisplay_ChildName);
    }
    dc.drawStringLine(parent, ZOV::Rectangle(left + 2, top + 2, right - 2, middle));
    // Only the left edge moves: with the box at 0 and an indent of 20, the child's text starts at
    // 22 and the parent's at 2.
    dc.drawStringLine(child, ZOV::Rectangle(left + 2 + float(mNameIndent), middle, right - 2, bottom - 2));
    return true;
}

// A value of NilI is shown as ambiguous rather than as a number, and such cases return early so
// that SetControlValue doesn't receive it.
bool cColumnFormatDisplayTab::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    Long value = 0;
    switch (id) {
    case kWidthSpin:
        if (mColumnWidth == NilI) {
            spin->SetAmbiguous();
            Display_ShowIf(spin, true);
            return true;
        }
        value = mColumnWidth;
        break;
    case kDurationDecimalsSpin:
        // For durations the decimals are word 1 of the format; for percents they are mDecimals.
        value = IsPercentKind(mDisplayType) ? mDecimals : mFormat.Word(1);
        if (value == NilI) {
            spin->SetAmbiguous();
            Display_ShowIf(spin, Shown(id));
            return true;
        }
        break;
    case kNumberDecimalsSpin:
        if (mDecimals == NilI) {
            spin->SetAmbiguous();
            Display_ShowIf(spin, Shown(id));
            return true;
        }
        value = mDecimals;
        break;
    case kIndentSpin:
        value = mNameIndent;
        break;
    default:
        return false;
    }
    spin->SetControlValue(value);
    Display_ShowIf(spin, Shown(id));
    return true;
}

bool cColumnFormatDisplayTab::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    const Long value = spin->GetControlValue();
    switch (id) {
    case kWidthSpin:
        // Narrower than 10 pixels is no usable column: the width stays.
        if (value >= 10) mColumnWidth = Int(value);
        // Returns before the sample is rebuilt, since the sample doesn't depend on the width.
        return true;
    case kDurationDecimalsSpin:
        if (IsPercentKind(mDisplayType))
            mDecimals = Int(value);
        else
            mFormat.Set_Word(1, Int(value));
        break;
    case kNumberDecimalsSpin:
        mDecimals = Int(value);
        break;
    case kIndentSpin:
        // An empty entry counts as 0, because the indent is unsigned and can't hold NilI as such.
        mNameIndent = value == NilI ? 0 : UInt(value);
        if (mIndentPreview) mIndentPreview->Invalidate();
        return true;
    default:
        return false;
    }
    // Only the sample's text is replaced. There is no Refresh, so the spin box in use is not
    // filled again during the edit.
    if (cPane* example = mHelperParent ? mHelperParent->FindPaneByID(kExampleText) : nullptr) {
        cStr text;
        Get_Example_Str(text);
        example->SetDescriptor(text);
    }
    return true;
}

bool cColumnFormatDisplayTab::HandlePopUpMenuSetup(cPopUpMenu* menu, ULong id) {
    if (id == kDateVariantPopUp) {
        menu->ClearStrings();
        // Maps menu positions to variants, as the two drift apart when repeated texts are skipped.
        // If variants 1 and 2 read the same today, variant 3 becomes item 2 and slot 1 holds 3.
        mDateVariantOf.fill(0);
        size_t slots = 0;
        std::vector<std::wstring> seen;
        for (Long variant = 1; variant <= 5; ++variant) {
            cStr text;
            // With mixed styles, word 0 is 0 and the list is built for style 1.
            cDateTime::DateTime_Current_DateStr(&text, mFormat.Word(0) != 0 ? mFormat.Word(0) : 1,
                                                Int(variant));
            std::wstring w;
            text.Str_Get(w);
            bool repeated = false;
            for (const std::wstring& s : seen) repeated = repeated || s == w;
            if (repeated) continue;
            seen.push_back(w);
            menu->AddString(w, 0);
            mDateVariantOf[slots++] = variant;
        }
        // 6 lies past the five possible items, so nothing listed is selected when the variant is
        // mixed or was skipped as a repeat.
        Long value = 6;
        for (size_t i = 0; i < slots; ++i)
            if (mDateVariantOf[i] == mFormat.Word(1)) value = Long(i) + 1;
        menu->SetControlValue(value);
        Display_ShowIf(menu, Shown(id));
        return true;
    }
    if (id == kUnitsPopUp) {
        // Units that aren't set are shown as the document's duration units, without being stored.
        const Int units = mFormat.Word(0) == NilI ? DocumentDurationUnits() : mFormat.Word(0);
        Long value = 0;
        for (Long i = 0; i < 6; ++i)
            if (kDisplay_UnitsOfItem[i] == units) value = i + 1;
        // With mixed units no value is set, as any one item would be wrong for some column.
        if (!mUnitsMixed) menu->SetControlValue(value);
        Display_ShowIf(menu, Shown(id));
        return true;
    }
    return false;
}

bool cColumnFormatDisplayTab::HandlePopUpMenuClick(cPopUpMenu* menu, ULong id) {
    const Long item = menu->GetControlValue();
    if (id == kDateVariantPopUp) {
        // The menu may hold fewer than five items; the slots left over are 0 and must not be
        // stored as a variant.
        if (item >= 1 && item <= 5 && mDateVariantOf[size_t(item - 1)] != 0)
            mFormat.Set_Word(1, Int(mDateVariantOf[size_t(item - 1)]));
    } else if (id == kUnitsPopUp) {
        mFormat.Set_Word(0, item >= 1 && item <= 6 ? kDisplay_UnitsOfItem[item - 1] : 0);
        mUnitsMixed = false;
    } else {
        return false;
    }
    Refresh();
    return true;
}

bool cColumnFormatDisplayTab::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (id == kDateGroupRadios) {
        // Style 0, mixed or unset, matches no radio and sets the mixed value.
        const Int style = mFormat.Word(0);
        group->SetControlValue(style == 1   ? Long(kDateRadio1)
                               : style == 2 ? Long(kDateRadio2)
                               : style == 3 ? Long(kDateRadio3)
                                            : kDisplay_Mixed);
    } else if (id == kTimeGroupRadios) {
        const Int style = mFormat.Word(0);
        group->SetControlValue(style == 1   ? Long(kTimeRadio1)
                               : style == 2 ? Long(kTimeRadio2)
                                            : kDisplay_Mixed);
    } else {
        return false;
    }
    Display_ShowIf(group, Shown(id));
    return true;
}

bool cColumnFormatDisplayTab::HandleControlGroupClick(cControlGroup* group, ULong id) {
    const Long value = group->GetControlValue();
    if (id == kDateGroupRadios) {
        const Int style = value == kDateRadio1 ? 1 : value == kDateRadio2 ? 2 : value == kDateRadio3 ? 3 : 0;
        mFormat.Set_Word(0, style);
        // Variants belong to a style, so a new style starts at its first one. Both words are then
        // non-zero, which gives the sample a date and makes Set_FldDisp write them to all date
        // columns.
        if (style != 0) mFormat.Set_Word(1, 1);
    } else if (id == kTimeGroupRadios) {
        mFormat.Set_Word(0, value == kTimeRadio1 ? 1 : value == kTimeRadio2 ? 2 : 0);
    } else {
        return false;
    }
    Refresh();
    return true;
}

bool cColumnFormatDisplayTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    switch (id) {
    case kExampleText: {
        cStr example;
        Get_Example_Str(example);
        text->SetDescriptor(example);
        break;
    }
    case kUnitsText:
        if (mOwner->Window()) {
            std::wstring caption;
            if (mOwner->Window()->GetDialogString(caption, kDisplay_UnitsCaption))
                text->SetDescriptor(caption);
        }
        break;
    case kKindsDifferText:
    case kDecimalsLabel:
    case kNumberDecimalsLabel:
    case kDateLabel:
    case kExampleLabel:
    case kIndentLabel:
    case kIndentLabel2:
        break;
    // Returns without a visibility check, as the width controls are shown for every kind.
    case kWidthLabel:
        return true;
    default:
        return false;
    }
    Display_ShowIf(text, Shown(id));
    return true;
}

// Writes width and format column by column. It stops at once only if both are unsettled; either
// one alone is still written.
void cColumnFormatDisplayTab::Apply() {
    if (mDisplayType == NilI && mColumnWidth == NilI) return;
    cVPlnSRpt* report = mOwner->ViewModel();
    cVPlnDB* db = mOwner->Document();
    if (!report || !db) return;
    const Long n = mOwner->NumSelected();
    for (Long i = 1; i <= n; ++i) {
        Long combined = 0;
        const Long r = mOwner->ActCNum_From_SelTbl(i, &combined);
        if (r < 1) continue;
        // Comes before the kind test, so that columns of different kinds can still be given a
        // common width.
        if (mColumnWidth != NilI) report->SRpt_Set_Rpt_ColWth(r, mColumnWidth, true, false);
        if (mDisplayType == NilI) continue;
        rColTL* col = report->SRpt_ColDisTbl_ColPtr(r);
        if (!col) continue;
        report->SRpt_Set_Column_UseFldName(report->SRpt_ColDisTbl_ColID(r), true);
        // The column is looked up again after the call that changes it, so that the pointer from
        // before is not relied on.
        col = report->SRpt_ColDisTbl_ColPtr(r);
        if (!col || mOwner->mFileID == 0 || mOwner->mTargetFileID == 0) continue;
        Int kind = mDisplayType;
        // A formula column takes the kind of its own result: 2 to 6 give 10, 7 gives 8 and 8 gives
        // 9. Type 1 gives 2, for which Set_FldDisp has no branch, so that format stays unchanged.
        // Other types, or a field that isn't found, count as 10.
        if (col->mFldType == 16) {
            cFld* fld = db->DB_Fld(col->mFileID, col->mFldID);
            const Int type = fld ? fld->FieldDataType() : 0;
            kind = type == 1 ? 2 : (type >= 2 && type <= 6) ? 10 : type == 7 ? 8 : type == 8 ? 9 : 10;
        }
        Set_FldDisp(kind, col->mFldDisp);
        // The column's new format also becomes the field's default.
        if (cFld* fld = db->DB_Fld(col->mFileID, col->mFldID)) fld->Fld_Set_Dflt_FldDisp(col->mFldDisp);
        if (IsNameColumn()) report->VPlnSRpt_Set_OutlineIndent(mNameIndent);
        if (mDisplayType == 11 && !mUnitsMixed) {
            cFld* fld = mOwner->Field();
            // With the units box unchecked, the field's default must hold no units, so word 0 goes
            // back to NilI. This has to follow the write above, which has just stored the column's
            // units there. FieldHasOwnUnits then finds none the next time, while the column keeps
            // its units.
            if (fld && fld->FieldType() == 11 && !mUnitsSpecific) {
                rFldDisp own = fld->Fld_Dflt_FldDisp();
                own.Set_Word(0, NilI);
                fld->Fld_Set_Dflt_FldDisp(own);
            }
        }
    }
    // Done once after the loop, when all the columns have their final formats.
    report->VPlnSRpt_VDate_ColumnHeadings_For_Mod_WorkUnits(Int(db->getWorkUnits()));
    report->VPlnSRpt_VDate_ColumnHeadings_For_Mod_DurUnits(Int(db->getDurationUnits()));
}
