/*
 * Shows the owner's working record on the Display page and writes the user's choices back into it;
 * the rows themselves are not touched here. The setup methods read that record and the owner's
 * mixed marks, and ask PaneEnabled where a pane can be disabled. Choices that other panes depend
 * on go through the owner's Changed, which runs the setups again so that those panes follow at
 * once. In the integer fields NilI stands for mixed, while the two check boxes need separate marks
 * because a boolean has no spare value.
 */
#include "dialogs/format/cFormatRowDisplayTab.h"

#include "dialogs/format/cFormatRow.h"
#include "dialogs/format/cOutlineLevelStyles.h"
#include "document/data/cActData.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cColorPopUp.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cLineSizePopUp.h"
#include "ui/control/cPatternPopUp.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cRadioButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"

using namespace VADIZ;

namespace {

// The control values of a check box: 2 is ticked, 8 is clear and 4 is the mixed state.
constexpr Long kFormatRowDisplay_On = 2, kFormatRowDisplay_Off = 8, kFormatRowDisplay_Mixed = 4;
// The largest height a row can be given: the spin boxes' own limit.
constexpr Long kFormatRowDisplay_MaxHeight = 32767;

void FormatRowDisplay_Enable(cPane* pane, bool enabled) {
    if (!pane) return;
    if (enabled)
        pane->Enable();
    else
        pane->Disable();
}

// 1010 and 1011 are the colour and pattern pop-ups; 1012 and 1013 reach this test through the
// static text setup.
bool FormatRowDisplay_IsFillPane(ULong id) { return id == 1010 || id == 1011 || id == 1012 || id == 1013; }
bool FormatRowDisplay_IsLinePane(ULong id) {
    return id == 1018 || id == 1019 || id == 1024 || id == 1016 || id == 1017 || id == 1023;
}
// The panes that the use-outline-level-styles box disables.
bool FormatRowDisplay_IsStylePane(ULong id) {
    // The kind groups 1046 and 1047 are named here but not among the fill and line panes: the
    // styles box disables them, while kind 1 must leave them usable, or the user could not pick
    // another kind.
    return FormatRowDisplay_IsFillPane(id) || FormatRowDisplay_IsLinePane(id) || id == 1005 || id == 1014 ||
           id == 1046 || id == 1047;
}

// Turns a radio's id into the stored kind, its place in the array counted from 1: among the line
// radios 1021 is the third, so kind 3. Gives 0 for a value that is none of the four ids.
Int FormatRowDisplay_KindOfRadio(const ULong (&radios)[4], Long value) {
    for (Int k = 0; k < 4; ++k)
        if (Long(radios[k]) == value) return Int(k + 1);
    return 0;
}

}  // namespace

// The styles box is tested first, so it wins over the kinds; while it is mixed its boolean speaks
// for no row and is ignored. With the box off and line mode 1, the line colour 1018 is disabled
// but the group 1047 stays enabled. A mixed kind is NilI, which differs from 1, so its panes stay
// enabled.
bool cFormatRowDisplayTab::PaneEnabled(ULong id) const {
    const cActData& w = mOwner->Working();
    if (!mOwner->mUseOutlineStylesMixed && w.RecData_FlagF() && FormatRowDisplay_IsStylePane(id))
        return false;
    if (FormatRowDisplay_IsFillPane(id)) return w.RecData_BackMode() != 1;
    if (FormatRowDisplay_IsLinePane(id)) return w.RecData_LineMode() != 1;
    return true;
}

bool cFormatRowDisplayTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (!box || (id != kPageBreakBox && id != kUseOutlineStylesBox)) return false;
    const cActData& w = mOwner->Working();
    const bool page = id == kPageBreakBox;
    // The mixed mark outranks the boolean, which holds no shared value while the mark is set.
    const bool mixed = page ? mOwner->mPageBreakMixed : mOwner->mUseOutlineStylesMixed;
    const bool on = page ? w.RecData_PageBreak() : w.RecData_FlagF();
    box->SetControlValue(mixed ? kFormatRowDisplay_Mixed : on ? kFormatRowDisplay_On : kFormatRowDisplay_Off);
    return true;
}

bool cFormatRowDisplayTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (!box || (id != kPageBreakBox && id != kUseOutlineStylesBox)) return false;
    const Long value = box->GetControlValue();
    cActData& w = mOwner->Working();
    if (id == kPageBreakBox) {
        if (value != kFormatRowDisplay_Mixed) {
            // The mark is cleared together with the write, since the setup would otherwise go on
            // showing mixed whatever the boolean holds.
            mOwner->mPageBreakMixed = false;
            w.RecData_Set_PageBreak(value == kFormatRowDisplay_On);
        }
    } else {
        // Read before the record changes below, or a switch from off to on could not be told from
        // on to on. A mixed box counts as not on, so going from mixed to ticked also sets
        // mStylesSwitchedOn; clearing the box resets it.
        const bool wasOn = !mOwner->mUseOutlineStylesMixed && w.RecData_FlagF();
        if (value != kFormatRowDisplay_Mixed) {
            mOwner->mUseOutlineStylesMixed = false;
            w.RecData_Set_FlagF(value == kFormatRowDisplay_On);
        }
        mOwner->mStylesSwitchedOn = !wasOn && value == kFormatRowDisplay_On;
    }
    mOwner->Changed();
    return true;
}

bool cFormatRowDisplayTab::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (!spin || (id != kHeightSpin && id != kSecondHeightSpin)) return false;
    const cActData& w = mOwner->Working();
    const Int height = id == kHeightSpin ? w.RecData_LineHth() : w.ActData_CollapsedLineHth();
    // A mixed height is shown as ambiguous, since NilI would otherwise appear as a number.
    if (height == NilI)
        spin->SetAmbiguous();
    else
        spin->SetInteger(height);
    return true;
}

bool cFormatRowDisplayTab::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (!spin || (id != kHeightSpin && id != kSecondHeightSpin)) return false;
    const Long height = spin->GetInteger();
    // Nothing below one pixel is a height: the rows keep theirs.
    if (height <= 0 || height == NilL || height > kFormatRowDisplay_MaxHeight) return true;
    cActData& w = mOwner->Working();
    if (id == kHeightSpin)
        w.cRecData::RecData_Set_LineHth(Int(height), nullptr);
    else
        w.ActData_Set_CollapsedLineHth(Int(height));
    // No pane's enabled state depends on a height, so marking the dialog dirty is enough and the
    // setups need not run again.
    mOwner->SetDirty();
    return true;
}

bool cFormatRowDisplayTab::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (!group || (id != kFillKindGroup && id != kLineKindGroup)) return false;
    const cActData& w = mOwner->Working();
    const Int kind = id == kFillKindGroup ? w.RecData_BackMode() : w.RecData_LineMode();
    const ULong(&radios)[4] = id == kFillKindGroup ? kFillKindRadios : kLineKindRadios;
    // Kinds count from 1, the array from 0: line mode 3 selects kLineKindRadios[2], which is 1021.
    // A mixed kind gives 4, which is no radio's id, so none is chosen.
    group->SetControlValue(kind >= 1 && kind <= 4 ? Long(radios[kind - 1]) : 4);
    FormatRowDisplay_Enable(group, PaneEnabled(id));
    return true;
}

bool cFormatRowDisplayTab::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (!group || (id != kFillKindGroup && id != kLineKindGroup)) return false;
    const bool fill = id == kFillKindGroup;
    const Int kind =
        FormatRowDisplay_KindOfRadio(fill ? kFillKindRadios : kLineKindRadios, group->GetControlValue());
    // Zero means that no radio is chosen, as the setup leaves a mixed group; storing it would put
    // a kind outside 1 to 4 into the record.
    if (kind == 0) return true;
    cActData& w = mOwner->Working();
    if (fill)
        w.RecData_Set_BackMode(kind);
    else
        w.RecData_Set_LineMode(kind);
    mOwner->Changed();
    return true;
}

// A radio is looked up under its group's id, because its own id is in none of the lists
// PaneEnabled checks and would come out enabled whatever the record holds.
bool cFormatRowDisplayTab::HandleRadioButtonSetup(cRadioButton* button, ULong id) {
    for (Int k = 0; k < 4; ++k) {
        if (id == kFillKindRadios[k] || id == kLineKindRadios[k]) {
            FormatRowDisplay_Enable(button,
                                    PaneEnabled(id == kFillKindRadios[k] ? kFillKindGroup : kLineKindGroup));
            return true;
        }
    }
    return false;
}

bool cFormatRowDisplayTab::HandleColorPopUpSetup(cColorPopUp* popup, ULong id) {
    if (!popup || (id != kFillColor && id != kLineColor)) return false;
    const cActData& w = mOwner->Working();
    popup->SetColor(id == kFillColor ? w.RecData_BackColor() : w.RecData_BotLineColor());
    FormatRowDisplay_Enable(popup, PaneEnabled(id));
    return true;
}

bool cFormatRowDisplayTab::HandleColorPopUpClick(cColorPopUp* popup, ULong id) {
    if (!popup || (id != kFillColor && id != kLineColor)) return false;
    const cZOVColor colour = popup->GetColor();
    cActData& w = mOwner->Working();
    if (id == kFillColor)
        w.RecData_Set_BackColor(colour);
    else
        w.RecData_Set_BotLineColor(colour);
    mOwner->Changed();
    return true;
}

bool cFormatRowDisplayTab::HandlePatternPopUpSetup(cPatternPopUp* popup, ULong id) {
    if (!popup || (id != kFillPattern && id != kLinePattern)) return false;
    const cActData& w = mOwner->Working();
    const bool fill = id == kFillPattern;
    const Int pattern = fill ? w.RecData_BackPattern() : w.RecData_ValueC();
    const cZOVColor colour = fill ? w.RecData_BackColor() : w.RecData_BotLineColor();
    // The pop-up takes the current colour of the same fill or line, with black in place of a null
    // one. A new colour goes through Changed, so this runs again and the two stay in step.
    popup->SetColor(colour.IsNull() ? cZOVColor::black : colour);
    if (pattern == NilI) {
        // Mixed: no item chosen.
        popup->SetPatID(-1);
        if (cPopUpMenu* part = popup->GetPart()) part->SetControlValue(0);
    } else {
        popup->SetPatID(pattern);
    }
    FormatRowDisplay_Enable(popup, PaneEnabled(id));
    return true;
}

bool cFormatRowDisplayTab::HandlePatternPopUpClick(cPatternPopUp* popup, ULong id) {
    if (!popup || (id != kFillPattern && id != kLinePattern)) return false;
    const Int pattern = popup->GetPatID();
    // A negative id is the no-item state that the setup gives a mixed pattern, not a pattern to
    // store.
    if (pattern < 0) return true;
    cActData& w = mOwner->Working();
    if (id == kFillPattern)
        w.RecData_Set_BackPattern(pattern);
    else
        w.RecData_Set_ValueC(pattern);
    mOwner->Changed();
    return true;
}

// The record keeps hundredths of a point, the pop-up whole points. Widths from -99 to 99 show as
// the hairline, so the stored 25 does; larger ones lose their remainder, so 250 shows as 2.
// Showing a width does not write it back.
bool cFormatRowDisplayTab::HandleLineSizePopUpSetup(cLineSizePopUp* popup, ULong id) {
    if (!popup || id != kLineSize) return false;
    const cActData& w = mOwner->Working();
    const Int width = w.RecData_BotLineWidth();
    const cZOVColor colour = w.RecData_BotLineColor();
    popup->SetColor(colour.IsNull() ? cZOVColor::black : colour);
    if (width == NilI) {
        popup->SetLineSize(NilI);
        if (cPopUpMenu* part = popup->GetPopUpPart()) part->SetControlValue(0);
    } else if (width > -100 && width < 100) {
        popup->SetLineSize(cLineSizePopUp::kHairline);
    } else {
        popup->SetLineSize(Long(width / 100));
    }
    FormatRowDisplay_Enable(popup, PaneEnabled(id));
    return true;
}

bool cFormatRowDisplayTab::HandleLineSizePopUpClick(cLineSizePopUp* popup, ULong id) {
    if (!popup || id != kLineSize) return false;
    // Size 327 gives 32700, the last whole size whose width stays below 32767. Sizes outside the
    // two hairlines and 1 to 327 leave the stored width as it is.
    const Long size = popup->GetLineSize();
    Int width = 0;
    if (size == cLineSizePopUp::kHairline || size == cLineSizePopUp::kHairline25)
        width = 25;  // the hairline is kept as a quarter point
    else if (size >= 1 && size <= 327)
        width = Int(size * 100);
    else
        return true;
    mOwner->Working().RecData_Set_BotLineWidth(width);
    mOwner->Changed();
    return true;
}

bool cFormatRowDisplayTab::HandlePushButtonSetup(cPushButton* button, ULong id) {
    return button && (id == kOutlineStylesButton || id == kSetDefaultButton);
}

bool cFormatRowDisplayTab::HandlePushButtonClick(cPushButton* button, ULong id) {
    if (!button) return false;
    if (id == kOutlineStylesButton) {
        cOutlineLevelStyles::Show(mOwner->View());
        return true;
    }
    if (id == kSetDefaultButton) {
        mOwner->SetAsDefault();
        return true;
    }
    return false;
}

// 1027 and 1029 are in none of PaneEnabled's lists, so these two texts are enabled whatever the
// record holds.
bool cFormatRowDisplayTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (!FormatRowDisplay_IsFillPane(id) && !FormatRowDisplay_IsLinePane(id) && id != 1027 && id != 1029)
        return false;
    FormatRowDisplay_Enable(text, PaneEnabled(id));
    return true;
}

// 1005 and 1014 are disabled by the styles box alone, not by kind 1; 1025 is in no list and stays
// enabled.
bool cFormatRowDisplayTab::HandleGroupBoxSetup(cGroupBox* box, ULong id) {
    if (id != 1005 && id != 1014 && id != 1025) return false;
    FormatRowDisplay_Enable(box, PaneEnabled(id));
    return true;
}
