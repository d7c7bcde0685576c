/*
 * Merges the summary settings of all selected columns into one set of states, lets the controls
 * change them, and writes them back to every selected column. RslvAmbiguity fills the states in
 * the constructor and marks those on which the columns differ as mixed. Click handlers store the
 * new state and call Refresh, because the label controls and the example depend on the value
 * boxes. The example cell reads the same pending states, together with the Display and Text
 * Attributes tabs, so it shows unsaved choices. Apply skips mixed and not-applicable states, which
 * leaves those settings of each column as they were.
 */
#include "dialogs/view/cColumnFormatSummariesTab.h"

#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "dialogs/view/cColumnFormat.h"
#include "dialogs/view/cColumnFormatDisplayTab.h"
#include "dialogs/view/cColumnFormatTextAttributesTab.h"
#include "document/cVPlnDB.h"
#include "graphics/draw/DrawingContext.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cRadioButton.h"
#include "ui/control/cStaticText.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/summary/cColumnSummary.h"
#include "viewmodel/text/TInfoUtils.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

using namespace VADIZ;

namespace {

constexpr UInt kSummaries_Bars = 1, kSummaries_Activities = 4, kSummaries_PercentComplete = 16;
// The value options of the print orders 1 to 6.
constexpr Int kSummaries_OptionOfOrder[6] = {2, 3, 6, 4, 5, 1};

void Summaries_Enable(cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Enable();
    else
        pane->Disable();
}

void Summaries_ShowIf(cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Show();
    else
        pane->Hide();
}

// True for 1 to 44 except 23, and for the first ten ids of seven blocks that start 60 apart: 1310
// to 1319 match, 1320 does not, 1370 matches again. BarOptionEnabled refuses summary-bar options
// for these fields.
bool Summaries_BaselineOrBuiltIn(UInt field) {
    if ((field >= 1 && field <= 22) || (field >= 24 && field <= 44)) return true;
    for (UInt first : {1310u, 1370u, 1430u, 1490u, 1550u, 1610u, 1670u})
        if (field >= first && field <= first + 9) return true;
    return false;
}

}  // namespace

// The states are merged before the example is made, since the example reads them through its tab
// pointer. An example column is set only for a single selection, because several columns have no
// one cell to show.
cColumnFormatSummariesTab::cColumnFormatSummariesTab(cColumnFormat* owner) : mOwner(owner) {
    RslvAmbiguity();
    if (cVPlnDB* db = mOwner ? mOwner->Document() : nullptr)
        mSummarization = db->getPercentCompleteRollUp() != 0 ? 1 : 0;
    mExample = new cColumnSummaryExample(this);
    cVPlnSRpt* report = mOwner ? mOwner->ViewModel() : nullptr;
    mExample->ColSum_Set_SRpt(report);
    if (report && mOwner->NumSelected() == 1) {
        const Long r = mOwner->ActCNum_From_SelTbl(1, nullptr);
        // Positions start at 1; a lower result means no displayed column, so the id is left alone
        // and Draw skips an id of 0.
        if (r >= 1) mExample->mColumnID = report->SRpt_ColDisTbl_ColID(r);
    }
}

cColumnFormatSummariesTab::~cColumnFormatSummariesTab() {
    // Dropped by release, not delete, as the example is reference counted.
    if (mExample) mExample->release();
}

// ---- The example cell ----

Int cColumnSummaryExample::ColSum_Label_Disp(UInt) {
    // Reads the tab's pending choice, not the stored one. Columns that differ give 0, so the
    // example then draws no label.
    const UInt label = mTab->mLabelDisp;
    return label == cColumnFormatSummariesTab::kMixedOption ? 0 : Int(label);
}

bool cColumnSummaryExample::ColSum_Has_Val_Opt(UInt, Int option) {
    // The tab keeps its states by print order while callers ask by option, so the option is
    // translated first. An option outside orders 1 to 6 has no box and counts as present; a mixed
    // state counts as absent.
    const Int order = ColSum_Print_Order_From_Opt(option);
    if (order < 1 || order > 6) return true;
    return mTab->mValueState[size_t(order - 1)] == cColumnFormatSummariesTab::kShown;
}

Double cColumnSummaryExample::ColSum_Get_Val_Dbl(UInt, Int option) {
    // Sample numbers, not document data: 5 for the count, today's day for type 8, the current
    // minute for type 9, and 10 for the rest.
    if (option == kOptCount) return 5.0;
    const UInt type = mTab->mOwner ? mTab->mOwner->mFieldType : 0;
    if (type == 8) return Double(cDateTime::DateTime_Cur_Moment().day);
    if (type == 9) return Double(cDateTime::DateTime_Cur_Moment().minute);
    return 10.0;
}

void cColumnSummaryExample::ColSum_Get_Val_Str(UInt colID, Int option, cStr* out) {
    if (!out) return;
    // Formats the sample the way the column would show it. The count skips both format branches,
    // since it is a plain number whatever the column's type.
    const Double value = ColSum_Get_Val_Dbl(colID, option);
    cColumnFormat* owner = mTab->mOwner;
    const UInt type = owner ? owner->mFieldType : 0;
    cColumnFormatDisplayTab* display = owner ? owner->mDisplayTab : nullptr;
    cStr lead, trail;
    if (cFld* fld = owner ? owner->Field() : nullptr) {
        fld->Fld_Get_CurrencySymbol(0, &lead);
        fld->Fld_Get_CurrencySymbol(1, &trail);
    }
    if (display && option != kOptCount && (type == 11 || type == 1011)) {
        // Word 1 holds the decimals for these types; NilI, no single value, is shown without
        // decimals.
        const Int decimals = display->mFormat.Word(1) == NilI ? 0 : display->mFormat.Word(1);
        cNumLib::NumLib_NumStr_From_Double(value, out, true, cNumLib::NumLib_NumDispFormat(decimals), &lead,
                                           &trail, false);
    } else if (display && option != kOptCount && type == 10 && display->mDecimals != NilI) {
        // The Display tab keeps the decimals apart from words 0 to 3 of the format, so they are
        // put back into word 4 of a copy before the conversion. With decimals of NilI the plain
        // form below is used.
        rFldDisp whole = display->mFormat;
        whole.Set_Word(4, display->mDecimals);
        cNumLib::NumLib_NumStr_From_Double(value, out, true, FldDisp_To_NumFormat(whole), &lead, &trail,
                                           false);
    } else {
        out->Str_Cpy_Double(value, 0, false, false);
    }
}

// Draws the cell as wide as the Display tab's pending column width, cut to the control.
void cColumnSummaryExample::Draw(ZOV::DrawingContext& dc, const Rect& control, bool anyShown) {
    if (mColumnID == 0 || !anyShown) return;
    cColumnFormat* owner = mTab->mOwner;
    Int width = owner && owner->mDisplayTab ? owner->mDisplayTab->mColumnWidth : 0;
    const Int room = Int(control.right - control.left) - 4;
    // In a control 100 wide the room is 96: a width of 150 or an undecided one becomes 96, and the
    // cell is 98 wide; a width of 40 gives a cell of 42.
    if (width == NilI || width > room) width = room;
    if (width < 0) width = 0;
    Rect cell = control;
    cell.right = cell.left + width + 2;
    rTInfo attrs;
    if (owner && owner->mTextAttributesTab) {
        // Works on a copy, so the font translation below does not reach the tab's own attributes.
        attrs = owner->mTextAttributesTab->mTInfo;
        // The tab keeps fonts as font numbers; drawing wants the view model's font ids.
        if (cFontMap* map = owner->mTextAttributesTab->FontMap(); map && attrs.font != NilI) {
            const Int id = map->FontMap_FontID(attrs.font);
            attrs.font = id == NilI ? 0 : id;
        }
    }
    ColSum_Draw_Contents(dc, cell, cell, mColumnID, attrs);
}

// Tells whether a value option makes sense for a display kind. Number-like kinds take every
// option, kinds 8 and 9 take all but 2 and 6, and the others take only option 1. Kind 8 thus keeps
// print orders 2, 4, 5 and 6, as orders 1 and 3 stand for options 2 and 6.
bool cColumnFormatSummariesTab::CheckFldType(Int option, Int kind) {
    Int valueKind = 1;
    switch (kind) {
    case 10:
    case 11:
    case 1006:
    case 1007:
    case 1009:
    case 1011:
    case 1014:
    case 1022:
        valueKind = 2;
        break;
    case 8:
        valueKind = 7;
        break;
    case 9:
        valueKind = 8;
        break;
    default:
        break;
    }
    if (valueKind == 2) return true;
    if (valueKind == 1) return option == 1;
    return option != 2 && option != 6;
}

// A calculated field, type 16, is judged by what its formula yields: data type 2 counts as kind
// 10. With no document, id or field the result is 0, which CheckFldType treats as a kind that
// takes option 1 only.
Int cColumnFormatSummariesTab::DisplayKindOf(UInt file, UInt field) const {
    cVPlnDB* db = mOwner->Document();
    cFld* fld = db && file && field ? db->DB_Fld(file, field) : nullptr;
    if (!fld) return 0;
    const Int type = fld->FieldType();
    return type == 16 ? cColumnFormatDisplayTab::FormulaDisplayKind(fld->FieldDataType()) : type;
}

void cColumnFormatSummariesTab::SummOptnFromColID(cColumnSummary* summary, UInt columnID, UInt field,
                                                  std::array<Long, 6>& states, UInt& label,
                                                  UInt& option) const {
    // Reads one column's stored settings in print order, the order of mValueState. Without a
    // summary nothing is shown and the label is 0.
    for (size_t i = 0; i < 6; ++i)
        states[i] = summary && summary->ColSum_Has_Val_Opt(columnID, kSummaries_OptionOfOrder[i]) ? kShown
                                                                                                  : kNotShown;
    label = summary ? UInt(summary->ColSum_Label_Disp(columnID)) : 0;
    Long line = 0;
    cVPlnDB* db = mOwner->Document();
    // The summary-bar option belongs to the field, not the column. The call also fills line, which
    // is not needed here.
    option = db ? UInt(db->VPlnDB_Get_SumOpt_From_FldID(field, line)) : 1;
    // Keeps the option within the seven radio buttons; anything outside counts as 1.
    if (option < 1 || option > 7) option = 1;
}

// The first column supplies the starting states and each later one is compared with them. With
// nothing selected the members keep their initial values.
void cColumnFormatSummariesTab::RslvAmbiguity() {
    cVPlnSRpt* report = mOwner ? mOwner->ViewModel() : nullptr;
    cColumnSummary* summary = report ? report->SRpt_ColSum() : nullptr;
    const Long n = mOwner ? mOwner->NumSelected() : 0;
    for (Long i = 1; i <= n; ++i) {
        Long combined = 0;
        const Long r = mOwner->ActCNum_From_SelTbl(i, &combined);
        UInt file = 0, field = 0;
        mOwner->Editor()->SRE_Get_Column_FileID_FldID(combined, &file, &field);
        // A column without a display position gets id 0 and is still merged.
        const UInt columnID = r > 0 ? report->SRpt_ColDisTbl_ColID(r) : 0;
        std::array<Long, 6> states{};
        UInt label = 0, option = 1;
        SummOptnFromColID(summary, columnID, field, states, label, option);
        if (i == 1) {
            mValueState = states;
            mLabelDisp = label;
            mSumBarOption = option;
        }
        const Int kind = DisplayKindOf(file, field);
        for (size_t o = 0; o < 6; ++o) {
            // Not applicable wins over any other state and stays, because the comparison below
            // acts only on shown or not shown. A number column followed by a text column leaves
            // only order 6 usable, even if another number column comes third.
            if (!CheckFldType(kSummaries_OptionOfOrder[o], kind))
                mValueState[o] = kNotApplicable;
            else if ((mValueState[o] == kShown || mValueState[o] == kNotShown) && mValueState[o] != states[o])
                mValueState[o] = kMixed;
        }
        if (mLabelDisp != label) mLabelDisp = kMixedOption;
        if (mSumBarOption != option) mSumBarOption = kMixedOption;
    }
}

// Only a definite shown counts, so if every box is mixed or off the label controls and the example
// are disabled.
bool cColumnFormatSummariesTab::columnSummariesSelected() const {
    for (Long s : mValueState)
        if (s == kShown) return true;
    return false;
}

// Decides only whether a value box can be clicked; the merged state is left alone. Order 6 is open
// to every field. Orders 4 and 5 also accept data types 7 and 8, which orders 1 to 3 refuse: for
// type 7 the boxes 4, 5 and 6 are enabled.
bool cColumnFormatSummariesTab::ColumnValueEnabled(Int order, UInt target, UInt field, Int d) {
    if (order == 6) return true;
    if (target == kSummaries_Bars && (field == 17 || field == 21 || field == 49 || field == 50)) return false;
    if (target == kSummaries_Activities && (field == 10 || field == 11)) return false;
    if (order <= 3) return !(d == 1 || d == 6 || d == 7 || d == 8 || d == 10);
    return !(d == 1 || d == 6 || d == 10);
}

// Only fields targeted at file 1 and outside the ranges above have a choice. The data type then
// splits the options: type 7 enables 3, 4 and 5 only, type 1 enables 1 and 6, and type 3 enables
// all seven unless the field type is 19, which shuts out 1 and 6.
bool cColumnFormatSummariesTab::BarOptionEnabled(Int option, UInt target, UInt field, Int d, Int fieldType) {
    if (target != kSummaries_Bars || Summaries_BaselineOrBuiltIn(field)) return false;
    switch (option) {
    case 1:
    case 6:
        return fieldType != 19 && d != 6 && d != 7 && d != 8;
    case 2:
    case 7:
        return (d >= 2 && d <= 5) || d == 0 || d > 8;
    default:
        return (d >= 2 && d <= 5) || d == 7 || d == 8 || d == 0 || d > 8;
    }
}

void cColumnFormatSummariesTab::Refresh() {
    // Without a helper parent there are no controls to set up again, so the call is skipped.
    if (mHelperParent) ValidateHelperParent();
}

bool cColumnFormatSummariesTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (id < kTotalCheck || id > kCountCheck) return false;
    // The six box ids run in print order, so the distance from the first one gives the index into
    // mValueState.
    const Int order = Int(id - kTotalCheck) + 1;
    const Long state = mValueState[size_t(order - 1)];
    // The states are control values themselves and pass straight through. Not applicable has no
    // matching box state, so the control is left untouched.
    if (state != kNotApplicable) box->SetControlValue(state);
    Summaries_Enable(box, ColumnValueEnabled(order, mOwner->mTargetFileID, mOwner->mFieldID,
                                             mOwner->DataType_From_FldType()));
    return true;
}

bool cColumnFormatSummariesTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (id < kTotalCheck || id > kCountCheck) return false;
    // A click replaces a mixed state by a definite one, and Apply then writes it to every selected
    // column.
    mValueState[id - kTotalCheck] = box->GetControlValue();
    Refresh();
    return true;
}

bool cColumnFormatSummariesTab::HandleGroupBoxSetup(cGroupBox* box, ULong id) {
    if (id == kSummaryBarGroupBox) {
        Summaries_Enable(box, mOwner->mTargetFileID != kSummaries_Activities);
        return true;
    }
    if (id == kSummarizationGroupBox) {
        Summaries_ShowIf(box, IsPercentCompleteColumn());
        return true;
    }
    return id == 1105;
}

bool cColumnFormatSummariesTab::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    switch (id) {
    case kLabelDisplayGroup:
        Summaries_Enable(group, columnSummariesSelected());
        // A mixed label is nonzero and so selects the show radio, while the style group below
        // selects none; mLabelDisp stays mixed until the user clicks.
        group->SetControlValue(mLabelDisp != 0 ? kShowLabelRadio : kDontShowLabelRadio);
        return true;
    case kLabelStyleGroup:
        Summaries_Enable(group, mLabelDisp != 0 && columnSummariesSelected());
        group->SetControlValue(mLabelDisp == 3   ? Long(kShortLabelRadio)
                               : mLabelDisp == 2 ? Long(kMediumLabelRadio)
                               : mLabelDisp == 1 ? Long(kLongLabelRadio)
                                                 : 0);
        return true;
    case kSummaryBarGroup:
        // Option 3 selects the radio two ids after kNoneRadio. A mixed option displays as none,
        // but the member keeps the mixed mark, so Apply does not write none to the columns.
        group->SetControlValue(mSumBarOption >= 1 && mSumBarOption <= 7 ? Long(kNoneRadio + mSumBarOption - 1)
                                                                        : Long(kNoneRadio));
        Summaries_Enable(group, mOwner->mTargetFileID == kSummaries_Bars);
        return true;
    case kSummarizeGroup:
        Summaries_ShowIf(group, IsPercentCompleteColumn());
        group->SetControlValue(mSummarization != 0 ? Long(kWeightedAverageRadio) : Long(kAverageRadio));
        return true;
    default:
        return false;
    }
}

bool cColumnFormatSummariesTab::IsPercentCompleteColumn() const {
    return mOwner && mOwner->mTargetFileID == kSummaries_Bars &&
           mOwner->mFieldID == kSummaries_PercentComplete;
}

// Turns the selected radio's id back into the state. Refresh follows each change, since the style
// group and the example depend on the label choice.
bool cColumnFormatSummariesTab::HandleControlGroupClick(cControlGroup* group, ULong id) {
    const Long value = group->GetControlValue();
    switch (id) {
    case kLabelDisplayGroup:
        // Turning the label on starts with the long style, 1; an earlier medium or short choice is
        // not restored.
        mLabelDisp = value == kShowLabelRadio ? 1 : 0;
        break;
    case kLabelStyleGroup:
        mLabelDisp = value == kLongLabelRadio ? 1 : value == kMediumLabelRadio ? 2 : 3;
        break;
    case kSummaryBarGroup:
        // Reverses the mapping in HandleControlGroupSetup, which holds only while kNoneRadio is
        // the id right after the group box: that radio then gives 1.
        mSumBarOption = UInt(value - (kSummaryBarGroupBox));
        break;
    case kSummarizeGroup:
        mSummarization = value == kAverageRadio ? 0 : 1;
        break;
    default:
        return false;
    }
    Refresh();
    return true;
}

bool cColumnFormatSummariesTab::HandleRadioButtonSetup(cRadioButton* radio, ULong id) {
    if (id >= kShortLabelRadio && id <= kLongLabelRadio) {
        if (cUApp::getCountryCode() == 40) radio->Hide();
        return true;
    }
    if (id >= kNoneRadio && id <= kStdDevBarRadio) {
        cFld* fld = mOwner->Field();
        // Uses the same id distance as the click handler, so a radio is enabled by the rule for
        // the option it would store.
        Summaries_Enable(radio, BarOptionEnabled(Int(id - kSummaryBarGroupBox), mOwner->mTargetFileID,
                                                 mOwner->mFieldID, mOwner->DataType_From_FldType(),
                                                 fld ? fld->FieldType() : 0));
        return true;
    }
    return id == kDontShowLabelRadio || id == kShowLabelRadio || id == kAverageRadio ||
           id == kWeightedAverageRadio;
}

bool cColumnFormatSummariesTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id == kLabelDisplayText || id == kUsesJustificationText || id == kIgnoresJustificationText ||
        id == kExampleText) {
        Summaries_Enable(text, columnSummariesSelected());
        return true;
    }
    if (id == kSummarizationText) {
        Summaries_ShowIf(text, IsPercentCompleteColumn());
        return true;
    }
    return false;
}

bool cColumnFormatSummariesTab::HandleCustomControlSetup(cCustomControl* control, ULong id) {
    if (id != kExample) return false;
    Summaries_Enable(control, columnSummariesSelected());
    // Asks for a redraw on each setup, which is how a changed state reaches the example after
    // Refresh.
    control->Invalidate();
    return true;
}

bool cColumnFormatSummariesTab::HandleCustomControlDraw(cDrawInfo& info, cCustomControl*, ULong id) {
    if (id != kExample) return false;
    // Reports the draw as handled even if there is nothing to draw with.
    if (!info.mContext || !mExample) return true;
    bool anyShown = false;
    for (Long s : mValueState) anyShown = anyShown || s == kShown;
    const Rect r{Int(info.mRect.top), Int(info.mRect.left), Int(info.mRect.bottom), Int(info.mRect.right)};
    mExample->Draw(*info.mContext, r, anyShown);
    return true;
}

// Writes the merged states to each selected column, then the document's roll-up, and rebuilds the
// summaries once at the end. Nothing is written without both a summary and a document.
void cColumnFormatSummariesTab::Apply() {
    cVPlnSRpt* report = mOwner->ViewModel();
    cVPlnDB* db = mOwner->Document();
    cColumnSummary* summary = report ? report->SRpt_ColSum() : nullptr;
    if (!summary || !db) return;
    // The states follow every click, so they hold what the controls show, also for a tab that
    // was not offered and never set up.
    const Long n = mOwner->NumSelected();
    for (Long i = 1; i <= n; ++i) {
        Long combined = 0;
        const Long r = mOwner->ActCNum_From_SelTbl(i, &combined);
        // A selected column with no display position has no column id to store settings under.
        if (r < 1) continue;
        const UInt columnID = report->SRpt_ColDisTbl_ColID(r);
        UInt file = 0, field = 0;
        mOwner->Editor()->SRE_Get_Column_FileID_FldID(combined, &file, &field);
        for (Int order = 1; order <= 6; ++order) {
            const Long state = mValueState[size_t(order - 1)];
            // Skipped so that each column keeps its own setting where they differed or where the
            // value does not apply.
            if (state == kMixed || state == kNotApplicable) continue;
            summary->ColSum_Set_Val_Opt(columnID, cColumnSummary::ColSum_Opt_From_Print_Order(order),
                                        state == kShown);
        }
        if (mLabelDisp != kMixedOption) summary->ColSum_Set_Label_Disp(columnID, Int(mLabelDisp));
        // Only bar fields have a summary-bar option; an activity column's reading is left as it was.
        if (mSumBarOption != kMixedOption && file == kSummaries_Bars) {
            Long line = 0;
            // Read before the write, so that the recalculation flag is raised only by a real
            // change and an unchanged option costs no recalculation.
            const Int old = db->VPlnDB_Get_SumOpt_From_FldID(field, line);
            db->VPlnDB_Add_SumBar_Fld(field, Int(mSumBarOption));
            if (old != Int(mSumBarOption)) mOwner->mRecalcSummaries = true;
        }
    }
    // The roll-up is the document's: it changes every summary bar's percent complete.
    const Int rollUp = mSummarization != 0 ? 1 : 0;
    if (db->getPercentCompleteRollUp() != rollUp) {
        db->setPercentCompleteRollUp(rollUp);
        mOwner->mRecalcSummaries = true;
    }
    // Comes after the loop so that the regenerated summaries and headings see the settings of all
    // columns.
    report->SRpt_Regenerate_ColSum();
    report->SRpt_VDate_HthBotHdgs();
    summary->ColSum_Inval(false);
}
