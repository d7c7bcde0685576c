/*
 * Fills the controls of the six dialog pages from the working copy and stores the user's changes
 * back into it. Setup handlers read the copy, and click or modified handlers write it and set the
 * dirty flag; nothing here touches the view's own properties, which change only when the dialog is
 * applied. Handlers pick their control by id and return false for an id that is not theirs. Where
 * one setting enables or feeds other controls, the handler also calls ValidateHelperParent. Small
 * helpers in the unnamed namespaces map an id or selection to the property behind it, so that
 * setup and change handlers use the same one.
 */
#include <string>

#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/table/cVLT.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "dialogs/format/ViewFormatCommon.h"
#include "dialogs/format/cFormatCalendar.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/draw/TextLayoutManager.h"
#include "ui/control/cBarPopUp.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cColorPopUp.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cLineSizePopUp.h"
#include "ui/control/cPatternPopUp.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cRadioButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/panel/cCommonRange.h"
#include "ui/panel/cCommonTextAttributes.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "views/calendar/view/cCalendarView.h"

using namespace VADIZ;

namespace {

// The properties store flags as the library's Bool; this and the next two helpers convert between
// that, bool and the check box values.
bool FmtCal_Flag(Bool b) { return b != 0; }
Long FmtCal_Check(bool on) { return on ? cStandardControl::kValueOn : cStandardControl::kValueOff; }
bool FmtCal_On(const cControl* c) { return c->GetControlValue() == cStandardControl::kValueOn; }

}  // namespace

// ---- Display ----

Long cFormatCalendarDisplayTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

// Decides whether the colour and pattern controls are usable: an area that is not shown keeps its
// stored colours, but they cannot be edited.
bool cFormatCalendarDisplayTab::AreaEnabled() const {
    const cCalViewProp& p = *mOwner->Copy();
    switch (mCurrentArea) {
    case 2:
        return FmtCal_Flag(p.mShowDayNumberBand);
    case 3:
        return FmtCal_Flag(p.mShowToday);
    case 4:
        return FmtCal_Flag(p.mShowNonWorkDays);
    case 5:
        return FmtCal_Flag(p.mShowOutsideRange);
    default:
        return true;
    }
}

namespace {

// Returns pointers into the copy, so that setup reads and click writes the same property. Area 1
// and unknown values give the plain day colour, hence neither pointer is left null.
void FmtCal_Area(cCalViewProp& p, Long area, cZOVColor** colour, Int** pattern) {
    switch (area) {
    case 2:
        *colour = &p.mDayNumberBandColor;
        *pattern = &p.mDayNumberBandPattern;
        break;
    case 3:
        *colour = &p.mTodayColor;
        *pattern = &p.mTodayPattern;
        break;
    case 4:
        *colour = &p.mNonWorkColor;
        *pattern = &p.mNonWorkPattern;
        break;
    case 5:
        *colour = &p.mOutsideRangeColor;
        *pattern = &p.mOutsideRangePattern;
        break;
    default:
        *colour = &p.mDayColor;
        *pattern = &p.mDayPattern;
        break;
    }
}

// The title entry's text: the range start in its style, and the finish when it shows the range.
std::wstring FmtCal_TitleText(const cCalViewProp& p, Int entry, Long language) {
    Int type = 0, form = 0;
    bool range = false;
    if (!cFormatCalendar::TitleEntryStyle(entry, language, type, form, range)) return std::wstring();
    cDateTime::rDateStl stl;
    cDateTime::DateTime_DateStl_From_OutputType_OutputForm(type, form, &stl);
    cStr text;
    cDateTime::DateTime_DateStr_From_DayNum_DateStl(p.mRangeStart, stl, &text);
    std::wstring out;
    text.Str_Get(out);
    if (range) {
        cStr finish;
        cDateTime::DateTime_DateStr_From_DayNum_DateStl(p.mRangeFinish, stl, &finish);
        std::wstring f;
        finish.Str_Get(f);
        out += L" - " + f;
    }
    return out;
}

}  // namespace

// Sets up three pop-ups: 1007 the title style, 1010 the day cell layout and 1013 the area being
// coloured.
bool cFormatCalendarDisplayTab::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    cCalViewProp& p = *mOwner->Copy();
    const Long language = cUApp::getCountryCode();
    if (id == 1007) {
        // Rebuilt on every setup, since the texts contain the range, which the range page can
        // change.
        popup->ClearStrings();
        std::vector<std::wstring> texts;
        // Text 122 of collection 400 names the entry that turns the title off.
        std::wstring off;
        cStr(400, 122, cStr::kXMLStrings).Str_Get(off);
        texts.push_back(off);
        // Starts at 2 because the off text above is entry 1; the texts must go in by entry number,
        // as the click handler turns the pop-up value straight back into a style.
        for (Int entry = 2; entry <= cFormatCalendar::TitleEntryCount(language); ++entry)
            texts.push_back(FmtCal_TitleText(p, entry, language));
        popup->AddStrings(texts);
        // Comes after the strings, as the value is a position among them. A stored style that no
        // entry stands for gives 0.
        popup->SetControlValue(cFormatCalendar::TitleEntryOf(FmtCal_Flag(p.mShowTitle), p.mTitleDateType,
                                                             p.mTitleDateForm,
                                                             FmtCal_Flag(p.mTitleShowsFinish), language));
        return true;
    }
    if (id == 1010) {
        popup->SetControlValue(p.mDayCellLayout);
        return true;
    }
    if (id == 1013) {
        popup->SetControlValue(mCurrentArea);
        return true;
    }
    return false;
}

// The language is asked for again here and must be the one used in setup, or the chosen position
// would stand for another style.
bool cFormatCalendarDisplayTab::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    cCalViewProp& p = *mOwner->Copy();
    const Long v = popup->GetControlValue();
    if (id == 1007) {
        Int type = 0, form = 0;
        bool range = false;
        // Turning the title off leaves its type and form as they were; only the flag changes.
        if (v == 1) {
            // A value that is no entry returns false here and leaves the title settings unchanged.
            p.mShowTitle = 0;
        } else if (cFormatCalendar::TitleEntryStyle(Int(v), cUApp::getCountryCode(), type, form, range)) {
            p.mShowTitle = 1;
            p.mTitleDateType = type;
            p.mTitleDateForm = form;
            p.mTitleShowsFinish = range ? 1 : 0;
        }
    } else if (id == 1010) {
        p.mDayCellLayout = Int(v);
    } else if (id == 1013) {
        // Selects what the colour controls edit and is kept in this page, not in the copy. Values
        // outside 1 to 5 become the working days.
        mCurrentArea = v >= 1 && v <= 5 ? v : 1;
        // The controls 1014 to 1017 depend on the chosen area and have to be brought up to date.
        ValidateHelperParent();
    } else {
        return false;
    }
    SetDirty();
    return true;
}

bool cFormatCalendarDisplayTab::HandleColorPopUpSetup(cColorPopUp* popup, ULong id) {
    if (id != 1015) return false;
    cZOVColor* colour = nullptr;
    Int* pattern = nullptr;
    // The colour is set even when the area is hidden; only the enabling depends on AreaEnabled.
    FmtCal_Area(*mOwner->Copy(), mCurrentArea, &colour, &pattern);
    popup->SetColor(*colour);
    ViewFormat_ShowEnable(popup, AreaEnabled());
    return true;
}

bool cFormatCalendarDisplayTab::HandleColorPopUpClick(cColorPopUp* popup, ULong id) {
    if (id != 1015) return false;
    cZOVColor* colour = nullptr;
    Int* pattern = nullptr;
    FmtCal_Area(*mOwner->Copy(), mCurrentArea, &colour, &pattern);
    *colour = popup->GetColor();
    SetDirty();
    // The pattern pop-up is drawn in the same colour, so it needs refreshing after the colour
    // changes.
    ValidateHelperParent();
    return true;
}

bool cFormatCalendarDisplayTab::HandlePatternPopUpSetup(cPatternPopUp* popup, ULong id) {
    if (id != 1017) return false;
    cZOVColor* colour = nullptr;
    Int* pattern = nullptr;
    FmtCal_Area(*mOwner->Copy(), mCurrentArea, &colour, &pattern);
    popup->SetPatID(*pattern);
    // Shows the patterns in the area's own colour, which is why a colour change refreshes this
    // control as well.
    popup->SetColor(*colour);
    ViewFormat_ShowEnable(popup, AreaEnabled());
    return true;
}

bool cFormatCalendarDisplayTab::HandlePatternPopUpClick(cPatternPopUp* popup, ULong id) {
    if (id != 1017) return false;
    cZOVColor* colour = nullptr;
    Int* pattern = nullptr;
    FmtCal_Area(*mOwner->Copy(), mCurrentArea, &colour, &pattern);
    *pattern = popup->GetPatID();
    SetDirty();
    return true;
}

bool cFormatCalendarDisplayTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id != 1006 && id != 1009 && id != 1012 && id != 1014 && id != 1016) return false;
    // 1014 and 1016 are enabled together with the colour pop-up 1015 and the pattern pop-up 1017;
    // the other three texts stay enabled.
    ViewFormat_ShowEnable(text, id == 1014 || id == 1016 ? AreaEnabled() : true);
    return true;
}

bool cFormatCalendarDisplayTab::HandleGroupBoxSetup(cGroupBox* box, ULong id) {
    if (id != 1005 && id != 1008 && id != 1011) return false;
    ViewFormat_ShowEnable(box, true);
    return true;
}

// ---- Range: days only ----

Long cFormatCalendarRangeTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

bool cFormatCalendarRangeTab::HandleCommonViewSetup(cCommonView* view, ULong id) {
    if (id != cFormatCalendar::kRangePanel) return false;
    // Both ends are given at minute 0, because the calendar stores its range as day numbers.
    if (auto* panel = dynamic_cast<cCommonRangeHelper*>(view->GetPaneHelper()))
        panel->UpdateValues(rMoment(mOwner->Copy()->mRangeStart, 0), rMoment(mOwner->Copy()->mRangeFinish, 0),
                            false, false, false);
    return true;
}

bool cFormatCalendarRangeTab::HandleCommonViewModified(cCommonView* view, ULong id) {
    if (id != cFormatCalendar::kRangePanel) return false;
    if (auto* panel = dynamic_cast<cCommonRangeHelper*>(view->GetPaneHelper())) {
        rMoment start, finish;
        bool option3 = false, show2 = false, show3 = false;
        // The third argument fills the dialog's master range flag directly. The last three values
        // are required by the call but not used here.
        panel->RetrieveValues(start, finish, mOwner->mSetMasterRange, option3, show2, show3);
        // Only the days are kept, so a time of day coming from the panel has no effect on the
        // range.
        mOwner->Copy()->SetRange(start.day, finish.day);
    }
    SetDirty();
    return true;
}

// ---- Fonts ----

namespace {

// Maps the chosen font to its style in the copy, for reading in setup and writing after a change.
// Values without a case fall to the title style, so the result is never null.
rTInfo* FmtCal_Style(cCalViewProp& p, Int font) {
    switch (font) {
    case cFormatCalendar::kWeekdayFont:
        return &p.mDayNameStyle;
    case cFormatCalendar::kDayNumberFont:
        return &p.mDayNumberStyle;
    case cFormatCalendar::kMonthStartFont:
        return &p.mMonthStartStyle;
    case cFormatCalendar::kBarFont:
        return &p.mLabelStyle;
    default:
        return &p.mTitleStyle;
    }
}

}  // namespace

Long cFormatCalendarFontTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

bool cFormatCalendarFontTab::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id != 1022) return false;
    popup->SetControlValue(mCurrentFont);
    return true;
}

bool cFormatCalendarFontTab::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (id != 1022) return false;
    const Long v = popup->GetControlValue();
    // Keeps the value within the five styles; anything else selects the title.
    mCurrentFont = v >= 1 && v <= 5 ? Int(v) : Int(1);
    // Puts the newly chosen style into the text panel. The dirty flag stays as it was, because
    // switching styles changes nothing in the copy.
    ValidateHelperParent();
    return true;
}

// Loads the shared text panel with the chosen style and a sample text suited to it. Apart from the
// bar style, the samples come from the view's range or today's date, so they look like what the
// calendar displays.
bool cFormatCalendarFontTab::HandleCommonViewSetup(cCommonView* view, ULong id) {
    if (id != cFormatCalendar::kTextPanel) return false;
    auto* panel = dynamic_cast<cCommonTextAttributesHelper*>(view->GetPaneHelper());
    if (!panel) return true;
    cCalendarView* calendar = mOwner->mView;
    const Long today = cDateTime::DateTime_Cur_Moment().day;
    cStr sample;
    // Turned off below for the day number and the month start, whose alignment choice is hidden in
    // the panel.
    bool alignment = true;
    switch (mCurrentFont) {
    case cFormatCalendar::kTitleFont:
        calendar->GetRangeStr(sample);
        break;
    case cFormatCalendar::kWeekdayFont:
        cDateTime::DateTime_DayName_From_DayNum(today, 3, &sample);
        break;
    case cFormatCalendar::kDayNumberFont:
        cDateTime::DateTime_DateStr_From_DayNum_DateStl(today, calendar->GetDayOfMonthDisplayStyle(),
                                                        &sample);
        alignment = false;
        break;
    case cFormatCalendar::kMonthStartFont: {
        Int month = 0, day = 0, year = 0;
        cDateTime::DateTime_Date_From_DayNum(today, &month, &day, &year);
        // Steps back to the first of the current month: on the 17th it subtracts 16 days, on the
        // 1st none.
        cDateTime::DateTime_DateStr_From_DayNum_DateStl(today - (day - 1),
                                                        calendar->GetFirstDayOfMonthDisplayStyle(), &sample);
        alignment = false;
        break;
    }
    default:
        // The panel's own sample, kept from its first showing.
        if (mBarSample.empty()) mBarSample = panel->mSampleText;
        break;
    }
    if (mCurrentFont == cFormatCalendar::kBarFont)
        panel->mSampleText = mBarSample;
    else
        sample.Str_Get(panel->mSampleText);
    panel->mShowAlignment = alignment;
    panel->Set_TInfo(*FmtCal_Style(*mOwner->Copy(), mCurrentFont));
    return true;
}

// Replaces the whole style with the panel's. Each change is stored at once, so switching to
// another font afterwards loses nothing.
bool cFormatCalendarFontTab::HandleCommonViewModified(cCommonView* view, ULong id) {
    if (id != cFormatCalendar::kTextPanel) return false;
    if (auto* panel = dynamic_cast<cCommonTextAttributesHelper*>(view->GetPaneHelper()))
        *FmtCal_Style(*mOwner->Copy(), mCurrentFont) = panel->mTInfo;
    SetDirty();
    return true;
}

// ---- Bars ----

Long cFormatCalendarBarsTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

bool cFormatCalendarBarsTab::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (id != 1026) return false;
    // The group's value is the id of its selected button. Mode 2 selects 1028, and any other
    // stored mode shows as 1027.
    group->SetControlValue(mOwner->Copy()->mBarStyleMode == 2 ? 1028 : 1027);
    return true;
}

bool cFormatCalendarBarsTab::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (id != 1026) return false;
    // Writes 1 or 2 and nothing else, so a stored mode outside these is replaced at the first
    // click.
    mOwner->Copy()->mBarStyleMode = group->GetControlValue() == 1028 ? 2 : 1;
    SetDirty();
    // The two bar pop-ups and their texts are enabled only in mode 2, so they must follow the new
    // choice.
    ValidateHelperParent();
    return true;
}

bool cFormatCalendarBarsTab::HandleRadioButtonSetup(cRadioButton*, ULong id) {
    return id == 1027 || id == 1028;
}

// Serves the bar pop-up 1030 and the milestone pop-up 1032. Both show their stored style even when
// disabled, so going to mode 1 and back keeps the selection.
bool cFormatCalendarBarsTab::HandleBarPopUpSetup(cBarPopUp* popup, ULong id) {
    if (id != 1030 && id != 1032) return false;
    const cCalViewProp& p = *mOwner->Copy();
    popup->SetControlValue(id == 1030 ? p.mGeneralBarStyleID : p.mGeneralMilestoneStyleID);
    ViewFormat_ShowEnable(popup, p.mBarStyleMode == 2);
    return true;
}

bool cFormatCalendarBarsTab::HandleBarPopUpClick(cBarPopUp* popup, ULong id) {
    if (id != 1030 && id != 1032) return false;
    // The conditional below yields the property itself, not its value, so the assignment stores
    // into whichever one the id selects.
    const UInt style = UInt(popup->GetControlValue());
    (id == 1030 ? mOwner->Copy()->mGeneralBarStyleID : mOwner->Copy()->mGeneralMilestoneStyleID) = style;
    SetDirty();
    return true;
}

namespace {

// Null tells the spin box handlers that the id is not one of the three sizes, which they pass on
// as not handled.
Int* FmtCal_BarSize(cCalViewProp& p, ULong id) {
    switch (id) {
    case 1036:
        return &p.mBarHeight;
    case 1039:
        return &p.mMilestoneSize;
    case 1081:
        return &p.mArrowSize;
    default:
        return nullptr;
    }
}

}  // namespace

bool cFormatCalendarBarsTab::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    Int* value = FmtCal_BarSize(*mOwner->Copy(), id);
    if (!value) return false;
    spin->SetControlValue(*value);
    // Only the arrow size 1081 depends on another setting; the bar height and the milestone size
    // are enabled at all times.
    ViewFormat_ShowEnable(spin, id != 1081 || FmtCal_Flag(mOwner->Copy()->mShowArrows));
    return true;
}

bool cFormatCalendarBarsTab::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    Int* value = FmtCal_BarSize(*mOwner->Copy(), id);
    if (!value) return false;
    *value = Int(spin->GetControlValue());
    SetDirty();
    return true;
}

bool cFormatCalendarBarsTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (id == 1034) {
        box->SetControlValue(FmtCal_Check(FmtCal_Flag(mOwner->Copy()->mShowArrows)));
        return true;
    }
    if (id == 1040) {
        box->SetControlValue(FmtCal_Check(FmtCal_Flag(mOwner->Copy()->mWholeDayBars)));
        return true;
    }
    return false;
}

bool cFormatCalendarBarsTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (id == 1034)
        mOwner->Copy()->mShowArrows = FmtCal_On(box) ? 1 : 0;
    else if (id == 1040)
        mOwner->Copy()->mWholeDayBars = FmtCal_On(box) ? 1 : 0;
    else
        return false;
    SetDirty();
    // The arrow size 1081 and its text 1037 are enabled by the check box 1034.
    ValidateHelperParent();
    return true;
}

// Texts 1029 and 1031 follow the bar style mode and 1037 the arrow flag, on the same conditions as
// the controls they go with.
bool cFormatCalendarBarsTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    const cCalViewProp& p = *mOwner->Copy();
    if (id == 1029 || id == 1031)
        ViewFormat_ShowEnable(text, p.mBarStyleMode == 2);
    else if (id == 1037)
        ViewFormat_ShowEnable(text, FmtCal_Flag(p.mShowArrows));
    else if (id == 1035 || id == 1038)
        ViewFormat_ShowEnable(text, true);
    else
        return false;
    return true;
}

// ---- Bar labels ----

cFormatCalendarBarLabelsTab::cFormatCalendarBarLabelsTab(cFormatCalendar* owner) : mOwner(owner) {
    // Built once per page and used for the row count, the names and the field ids, so a row number
    // means the same field throughout. A missing owner or view leaves it null.
    mFields = owner && owner->mView ? owner->mView->CalBarMgr_Build_FldPosTbl(true) : nullptr;
}

cFormatCalendarBarLabelsTab::~cFormatCalendarBarLabelsTab() { DISP_Obj(mFields); }

Long cFormatCalendarBarLabelsTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

// Marks the page dirty and has the preview drawn again, for changes to the look of the label box.
void cFormatCalendarBarLabelsTab::Changed() {
    SetDirty();
    if (mPreview) mPreview->Invalidate();
}

// Looks up the row's field and adds it to the label fields, or removes it if it is already there.
void cFormatCalendarBarLabelsTab::ToggleRow(Long row) {
    Long file = 0, field = 0;
    mOwner->mView->CalBarMgr_Get_BarFldID(mFields, row, &file, &field);
    // Both ids start at 0, so a row for which the view supplies no field is left alone.
    if (file == 0 || field == 0) return;
    cCalViewProp& p = *mOwner->Copy();
    if (p.CalViewProp_Using_LblFld(file, field, nullptr))
        p.CalViewProp_Remove_LblFld(file, field);
    else
        p.CalViewProp_Add_LblFld(file, field);
    // No redraw of the preview is needed: it draws a fixed dialog string, not the chosen fields.
    SetDirty();
}

bool cFormatCalendarBarLabelsTab::HandleListViewSetup(cListView* list, ULong id) {
    if (id != 1042) return false;
    const Long rows = mFields ? mFields->mNumLines : 0;
    // Rows are replaced only when their number differs from the table's, so a repeated setup
    // leaves an existing list as it is.
    if (list->GetRowCount() != rows) {
        list->RemoveAllRows(false);
        if (rows > 0) list->InsertRows(rows, 0, true);
    }
    return true;
}

bool cFormatCalendarBarLabelsTab::HandleListViewItemGet(cListView*, ULong id, cListViewItem& item) {
    if (id != 1042) return false;
    // Column 1 shows the field's name; any other column gets the check value, worked out from the
    // copy at each request so that it follows ToggleRow.
    if (item.mColumn == 1) {
        cStr name;
        mOwner->mView->CalBarMgr_Get_BarFieldStr(mFields, item.mRow, &name);
        name.Str_Get(item.mText);
    } else {
        Long file = 0, field = 0;
        mOwner->mView->CalBarMgr_Get_BarFldID(mFields, item.mRow, &file, &field);
        item.mValue = FmtCal_Check(mOwner->Copy()->CalViewProp_Using_LblFld(file, field, nullptr));
    }
    return true;
}

bool cFormatCalendarBarLabelsTab::HandleListViewItemSet(cListView*, ULong id, cListViewItem& item) {
    if (id != 1042) return false;
    // Only the check column can be changed; the names are refused.
    if (item.mColumn != 2) return false;
    // Flips the stored state without looking at the item's value, so setting the same row twice
    // restores the first state.
    ToggleRow(item.mRow);
    return true;
}

namespace {

// Finds the colour behind a pop-up: 1045 fill, 1050 border, 1055 shadow. Null means that the id
// belongs to none of them.
cZOVColor* FmtCal_LabelColour(cCalViewProp::rBarLblOpts& o, ULong id) {
    switch (id) {
    case 1045:
        return &o.mFillColor;
    case 1050:
        return &o.mBorderColor;
    case 1055:
        return &o.mShadowColor;
    default:
        return nullptr;
    }
}

}  // namespace

bool cFormatCalendarBarLabelsTab::HandleColorPopUpSetup(cColorPopUp* popup, ULong id) {
    cZOVColor* colour = FmtCal_LabelColour(mOwner->Copy()->mLabelOptions, id);
    if (!colour) return false;
    popup->SetColor(*colour);
    return true;
}

bool cFormatCalendarBarLabelsTab::HandleColorPopUpClick(cColorPopUp* popup, ULong id) {
    cZOVColor* colour = FmtCal_LabelColour(mOwner->Copy()->mLabelOptions, id);
    if (!colour) return false;
    *colour = popup->GetColor();
    Changed();
    return true;
}

bool cFormatCalendarBarLabelsTab::HandlePatternPopUpSetup(cPatternPopUp* popup, ULong id) {
    if (id != 1047) return false;
    popup->SetPatID(mOwner->Copy()->mLabelOptions.mFillPattern);
    // The pattern is shown in the fill colour, the same one that pop-up 1045 edits.
    popup->SetColor(mOwner->Copy()->mLabelOptions.mFillColor);
    return true;
}

bool cFormatCalendarBarLabelsTab::HandlePatternPopUpClick(cPatternPopUp* popup, ULong id) {
    if (id != 1047) return false;
    mOwner->Copy()->mLabelOptions.mFillPattern = popup->GetPatID();
    Changed();
    return true;
}

bool cFormatCalendarBarLabelsTab::HandleLineSizePopUpSetup(cLineSizePopUp* popup, ULong id) {
    if (id != 1052) return false;
    popup->SetLineSize(mOwner->Copy()->mLabelOptions.mBorderWidth);
    return true;
}

bool cFormatCalendarBarLabelsTab::HandleLineSizePopUpClick(cLineSizePopUp* popup, ULong id) {
    if (id != 1052) return false;
    mOwner->Copy()->mLabelOptions.mBorderWidth = Int(popup->GetLineSize());
    Changed();
    return true;
}

// 1057 is the shadow offset, where 0 means no shadow in the preview, and 1060 is the corner
// radius.
bool cFormatCalendarBarLabelsTab::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    const auto& o = mOwner->Copy()->mLabelOptions;
    if (id == 1057)
        spin->SetControlValue(o.mShadowOffset);
    else if (id == 1060)
        spin->SetControlValue(o.mCornerRadius);
    else
        return false;
    return true;
}

bool cFormatCalendarBarLabelsTab::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    auto& o = mOwner->Copy()->mLabelOptions;
    if (id == 1057)
        o.mShadowOffset = Int(spin->GetControlValue());
    else if (id == 1060)
        o.mCornerRadius = Int(spin->GetControlValue());
    else
        return false;
    Changed();
    return true;
}

bool cFormatCalendarBarLabelsTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (id != 1062) return false;
    // The wrap flag lies in the calendar properties themselves, not among the label options like
    // the other settings of this page.
    box->SetControlValue(FmtCal_Check(FmtCal_Flag(mOwner->Copy()->mWrapLabels)));
    return true;
}

bool cFormatCalendarBarLabelsTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (id != 1062) return false;
    mOwner->Copy()->mWrapLabels = FmtCal_On(box) ? 1 : 0;
    Changed();
    return true;
}

bool cFormatCalendarBarLabelsTab::HandleCustomControlSetup(cCustomControl* control, ULong id) {
    if (id != cFormatCalendar::kLabelPreview) return false;
    // Remembered so that Changed can have the control redrawn.
    mPreview = control;
    return true;
}

// A label box inset 40 from the control's edges, drawn as the calendar draws bar labels.
bool cFormatCalendarBarLabelsTab::HandleCustomControlDraw(cDrawInfo& info, cCustomControl* control,
                                                          ULong id) {
    if (id != cFormatCalendar::kLabelPreview || !control || !info.mContext) return false;
    ZOV::DrawingContext& dc = *info.mContext;
    const cCalViewProp& p = *mOwner->Copy();
    const cCalViewProp::rBarLblOpts& o = p.mLabelOptions;
    const cSize size = control->GetFrameSize();
    const float left = 40, top = 40, right = float(size.width - 40), bottom = float(size.height - 40);
    // A control of 200 by 120 gives a box from (40, 40) to (160, 80). At 80 or less in either
    // direction no box is left, and the draw counts as done. Leaving before saveState keeps the
    // save and restore calls paired.
    if (right <= left || bottom <= top) return true;
    const float radius = float(o.mCornerRadius);
    dc.saveState();
    dc.resetBrushState();
    // Painted first so that the fill covers it. An offset of 5 moves the example box to (45, 45)
    // to (165, 85), leaving a strip visible at the right and bottom.
    if (o.mShadowOffset > 0) {
        const float d = float(o.mShadowOffset);
        dc.setLegacyColor(o.mShadowColor, 1.0f);
        dc.fillRoundedRectangle(ZOV::Rectangle(left + d, top + d, right + d, bottom + d), radius);
    }
    // Pattern 0 means no fill, in which case the shadow shows through the box.
    if (o.mFillPattern != 0) {
        dc.setLegacyColor(o.mFillColor, 1.0f);
        dc.setFillLegacyPattern(o.mFillPattern);
        dc.fillRoundedRectangle(ZOV::Rectangle(left, top, right, bottom), radius);
        // Drops the fill pattern so that it does not carry over into the border.
        dc.resetBrushState();
    }
    // Width 0 draws no border, and -1 stands for a hairline of 0.25; other widths are used as they
    // are.
    if (o.mBorderWidth != 0) {
        dc.setLegacyColor(o.mBorderColor, 1.0f);
        dc.setLineWidth(o.mBorderWidth == -1 ? 0.25f : float(o.mBorderWidth));
        dc.strokeRoundedRectangle(ZOV::Rectangle(left, top, right, bottom), radius);
        dc.resetBrushState();
    }
    std::wstring text;
    // Without dialog strings the text stays empty and the box is drawn alone.
    if (const cDialogStrings* strings = GetDialogStrings())
        text = strings->GetString(cFormatCalendar::kPreviewString);
    // Uses the bar style in the copy, so an edit made on the font page appears here before the
    // dialog is applied.
    dc.setFontInfo(p.mLabelStyle);
    cStr label;
    label.Str_Cpy(text);
    dc.drawStringLineWithAlignment(label, ZOV::Rectangle(left, top, right, bottom), ZOV::kAlignCenter,
                                   ZOV::kAlignMiddle);
    // Undoes the font, colour and line settings made since saveState, so that later drawing in
    // this context is not affected.
    dc.restoreState();
    return true;
}

// ---- Gridlines ----

Long cFormatCalendarGridlinesTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

// 1068 is the column width and 1070 the row height of the day cells.
bool cFormatCalendarGridlinesTab::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (id == 1068)
        spin->SetControlValue(mOwner->Copy()->mColumnWidth);
    else if (id == 1070)
        spin->SetControlValue(mOwner->Copy()->mRowHeight);
    else
        return false;
    return true;
}

// Stores through the setters of the properties rather than into the fields. The row height is used
// once more on applying, when the calendar body is resized.
bool cFormatCalendarGridlinesTab::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (id == 1068)
        mOwner->Copy()->SetColumnWidth(Int(spin->GetControlValue()));
    else if (id == 1070)
        mOwner->Copy()->SetRowHeight(Int(spin->GetControlValue()));
    else
        return false;
    SetDirty();
    return true;
}

// The grid colour 1072 needs no condition, while the month line colour 1078 is shown but disabled
// as long as month lines are off.
bool cFormatCalendarGridlinesTab::HandleColorPopUpSetup(cColorPopUp* popup, ULong id) {
    const cCalViewProp& p = *mOwner->Copy();
    if (id == 1072) {
        popup->SetColor(p.mGridColor);
    } else if (id == 1078) {
        popup->SetColor(p.mMonthLineColor);
        ViewFormat_ShowEnable(popup, FmtCal_Flag(p.mShowMonthLines));
    } else {
        return false;
    }
    return true;
}

bool cFormatCalendarGridlinesTab::HandleColorPopUpClick(cColorPopUp* popup, ULong id) {
    if (id == 1072)
        mOwner->Copy()->mGridColor = popup->GetColor();
    else if (id == 1078)
        mOwner->Copy()->mMonthLineColor = popup->GetColor();
    else
        return false;
    SetDirty();
    return true;
}

// Same split as for the colours: the grid width 1074 is free, the month line width 1080 depends on
// the month line flag.
bool cFormatCalendarGridlinesTab::HandleLineSizePopUpSetup(cLineSizePopUp* popup, ULong id) {
    const cCalViewProp& p = *mOwner->Copy();
    if (id == 1074) {
        popup->SetLineSize(p.mGridLineWidth);
    } else if (id == 1080) {
        popup->SetLineSize(p.mMonthLineWidth);
        ViewFormat_ShowEnable(popup, FmtCal_Flag(p.mShowMonthLines));
    } else {
        return false;
    }
    return true;
}

bool cFormatCalendarGridlinesTab::HandleLineSizePopUpClick(cLineSizePopUp* popup, ULong id) {
    if (id == 1074)
        mOwner->Copy()->mGridLineWidth = Int(popup->GetLineSize());
    else if (id == 1080)
        mOwner->Copy()->mMonthLineWidth = Int(popup->GetLineSize());
    else
        return false;
    SetDirty();
    return true;
}

bool cFormatCalendarGridlinesTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (id != 1076) return false;
    box->SetControlValue(FmtCal_Check(FmtCal_Flag(mOwner->Copy()->mShowMonthLines)));
    return true;
}

bool cFormatCalendarGridlinesTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (id != 1076) return false;
    mOwner->Copy()->mShowMonthLines = FmtCal_On(box) ? 1 : 0;
    SetDirty();
    // The colour 1078, the width 1080 and their texts 1077 and 1079 are enabled by this flag.
    ValidateHelperParent();
    return true;
}

// The month line texts follow their check box; the texts for the cell size and the gridlines are
// enabled throughout.
bool cFormatCalendarGridlinesTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id == 1077 || id == 1079)
        ViewFormat_ShowEnable(text, FmtCal_Flag(mOwner->Copy()->mShowMonthLines));
    else if (id == 1067 || id == 1069 || id == 1071 || id == 1073)
        ViewFormat_ShowEnable(text, true);
    else
        return false;
    return true;
}
