/*
 * Edits one text-attributes record through a set of bound controls and draws a sample in the
 * result. HandlePreSetup binds the panes by id and must run first, since the other handlers answer
 * only for a control that matches its bound pointer. Setup handlers copy mTInfo into the controls;
 * click and modified handlers write the user's choice back, after which the example is redrawn and
 * the owner is told. Set_TInfo replaces the record and has the whole panel set up again. Mixed
 * values pass through untouched until a control overwrites them, and only the drawing substitutes
 * defaults for them.
 */
#include "ui/panel/cCommonTextAttributes.h"

#include <cerrno>
#include <cwchar>

#include "core/except/cZOVException.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "graphics/draw/DrawingContext.h"
#include "ui/alert/cQwikBox.h"
#include "ui/control/cColorPopUp.h"
#include "ui/control/cComboBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/pane/cDrawInfo.h"
#include "viewengine/font/cFontTbl.h"
#include "viewmodel/text/TInfoUtils.h"

namespace VADIZ {

namespace {

const char* const kCommonTextAttributesSource = "UI/Framework/CommonTextAttributes";

// The style buttons in the order of their bits 1, 2, 4, 8 and 16.
const ULong kStyleButtonIDs[] = {
    cCommonTextAttributesHelper::kBoldButton, cCommonTextAttributesHelper::kItalicButton,
    cCommonTextAttributesHelper::kUnderlineButton, cCommonTextAttributesHelper::kStyle8Button,
    cCommonTextAttributesHelper::kStyle16Button};
// These panes are only recognised: HandleStaticTextSetup answers for them and leaves their text
// alone.
const ULong kCommonTextAttributesLabelIDs[] = {11005, 11010, 11013, 11018};

// The two Char fields have mixed marks of their own; font, size, horizontal alignment and line
// spacing use NilI, and the colour its null value.
constexpr Char kMixedStyle = Char(128);
constexpr Char kMixedVAlign = 127;

// Pairs a member button's pane id with the record value it stands for. A group's control value is
// the id of its chosen member, so setup searches by value and click searches by id. Both loops run
// over exactly three entries, so each table must keep three.
struct GroupMember {
    ULong id;
    Int value;
};
const GroupMember kHorizMembers[] = {{cCommonTextAttributesHelper::kHorizRight, 1},
                                     {cCommonTextAttributesHelper::kHorizCenter, 0},
                                     {cCommonTextAttributesHelper::kHorizLeft, -1}};
const GroupMember kVertMembers[] = {{cCommonTextAttributesHelper::kVertTop, 0},
                                    {cCommonTextAttributesHelper::kVertMiddle, 1},
                                    {cCommonTextAttributesHelper::kVertBottom, 2}};

// Gives null when the pane with the expected id is of another class. The member then stays null
// and the handlers' pointer comparison turns that control away; only the font popup treats this as
// an error.
template <class T>
T* Bind(cPane* pane) {
    return dynamic_cast<T*>(pane);
}

}  // namespace

IXMLResource* cCommonTextAttributes::CreateInstance() { return new cCommonTextAttributes; }

cPaneHelper* cCommonTextAttributes::CreateHelper() { return new cCommonTextAttributesHelper; }

cCommonTextAttributesHelper::cCommonTextAttributesHelper() : mTInfo(Default_TInfo()) {}

// Replaces the whole record and revalidates the panel so that the controls take the new values. No
// modified message goes out, so loading a record does not look like an edit by the user.
void cCommonTextAttributesHelper::Set_TInfo(rTInfo& info) {
    mTInfo = info;
    ValidateHelperParent();
    if (mExample) mExample->Invalidate();
}

void cCommonTextAttributesHelper::Changed() {
    if (!mExample) return;
    mExample->Invalidate();
    SendModifiedMessage();
}

// The bit follows from the button's place in the table: underline is at index 2, so 1 << 2 gives
// 4. Zero means that the id is no style button, which the push-button handlers use to decline it.
Char cCommonTextAttributesHelper::StyleBit(ULong id) const {
    for (size_t i = 0; i < std::size(kStyleButtonIDs); ++i)
        if (kStyleButtonIDs[i] == id) return Char(1 << i);
    return 0;
}

bool cCommonTextAttributesHelper::HandlePreSetup(cPane* pane, ULong id) {
    if (pane && pane == mHelperParent && id == pane->GetPaneID()) {
        // Every pane of the panel has been offered by now: the font popup must have been among them.
        if (!m11003PopUpMenu)
            throw cZOVException(
                "cCommonTextAttributesHelper::HandlePreSetup: m11003PopUpMenu control is NULL",
                kCommonTextAttributesSource, __LINE__);
        // The embedding dialog receives the panel's own set-up.
        return false;
    }
    switch (id) {
    case kFontPopUp:
        m11003PopUpMenu = Bind<cPopUpMenu>(pane);
        if (!m11003PopUpMenu)
            throw cZOVException(
                "cCommonTextAttributesHelper::HandlePreSetup: m11003PopUpMenu control is NULL",
                kCommonTextAttributesSource, __LINE__);
        // The names go in as soon as the popup is bound, because HandlePopUpMenuSetup later
        // selects a line among them.
        FillFontPopUp();
        break;
    case kSizeCombo:
        mSizeCombo = Bind<cComboBox>(pane);
        break;
    case kColorPopUp:
        mColorPopUp = Bind<cColorPopUp>(pane);
        break;
    case kSpacingPopUp:
        mSpacingPopUp = Bind<cPopUpMenu>(pane);
        break;
    case kSpacingSpin:
        mSpacingSpin = Bind<cSpinBox>(pane);
        break;
    case kHorizGroup:
        mHorizGroup = Bind<cControlGroup>(pane);
        break;
    case kVertGroup:
        mVertGroup = Bind<cControlGroup>(pane);
        break;
    case kExample:
        mExample = Bind<cCustomControl>(pane);
        break;
    default:
        // Style buttons and labels are matched through their tables, so a new one needs an entry
        // there and room in the member array, not another case.
        for (size_t i = 0; i < std::size(kStyleButtonIDs); ++i)
            if (kStyleButtonIDs[i] == id) mStyleButtons[i] = Bind<cPushButton>(pane);
        for (size_t i = 0; i < std::size(kCommonTextAttributesLabelIDs); ++i)
            if (kCommonTextAttributesLabelIDs[i] == id) mLabels[i] = Bind<cStaticText>(pane);
        break;
    }
    return true;
}

// Menu item numbers equal font table lines, both counted from 1, and the click handler relies on
// this to turn an item back into a font. Leaving a name out here would shift every later item to
// the wrong font. Without a font table the menu stays empty.
void cCommonTextAttributesHelper::FillFontPopUp() {
    m11003PopUpMenu->ClearStrings();
    cFontTbl* table = cFontTbl::FontTbl();
    if (!table) return;
    std::vector<std::wstring> names;
    for (Long line = 1; line <= table->mNumLines; ++line) {
        cStr name;
        cFontTbl::FontTbl_Get_DisplayFontName(line, &name);
        std::wstring text;
        name.Str_Get(text);
        names.push_back(text);
    }
    m11003PopUpMenu->AddStrings(names);
    // Each name is shown in its own font.
    for (Long line = 1; line <= Long(names.size()); ++line)
        m11003PopUpMenu->SetMenuItemFontID(line, cFontTbl::FontTbl_FontNum_From_LineNum(line));
}

bool cCommonTextAttributesHelper::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id == kFontPopUp && popup == m11003PopUpMenu) {
        // A mixed font selects item 0, which is no line of the table; the click handler ignores
        // values below 1 for the same reason.
        popup->SetControlValue(mTInfo.font == NilI ? 0 : cFontTbl::FontTbl_LineNum_From_FontNum(mTInfo.font));
        return true;
    }
    if (id == kSpacingPopUp && popup == mSpacingPopUp) {
        popup->SetControlValue(ITEMNUM_From_SPACING(mTInfo.lineSpacing));
        return true;
    }
    return false;
}

bool cCommonTextAttributesHelper::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (id == kFontPopUp && popup == m11003PopUpMenu) {
        const Long line = popup->GetControlValue();
        // No item chosen names no font: the record keeps what it has.
        if (line < 1) return true;
        mTInfo.font = cFontTbl::FontTbl_FontNum_From_LineNum(line);
        Changed();
        return true;
    }
    if (id == kSpacingPopUp && popup == mSpacingPopUp) {
        const Long item = popup->GetControlValue();
        if (item < 1 || item > 4) return true;
        // Item 4 is the custom spacing and starts at 1, the smallest value the spin box accepts;
        // items 1 to 3 are converted to their fixed spacing codes.
        mTInfo.lineSpacing = item == 4 ? Int(1) : SPACING_From_ITEMNUM(Int(item));
        // Shows or hides the custom-spacing spin box.
        ValidateHelperParent();
        Changed();
        return true;
    }
    return false;
}

// Serves both the set-up and the refusal of a typed size, so a refused entry falls back to the
// recorded size or to the mixed display.
void cCommonTextAttributesHelper::ShowSize(cComboBox& combo) const {
    if (mTInfo.size == NilI)
        combo.SetAmbiguous();
    else
        combo.SetDescriptor(std::to_wstring(mTInfo.size));
}

bool cCommonTextAttributesHelper::HandleComboBoxSetup(cComboBox* combo, ULong id) {
    if (id != kSizeCombo || !combo || combo != mSizeCombo) return false;
    ShowSize(*combo);
    return true;
}

bool cCommonTextAttributesHelper::HandleComboBoxModified(cComboBox* combo, ULong id) {
    if (id != kSizeCombo || !combo || combo != mSizeCombo) return false;
    std::wstring text;
    combo->GetDescriptor(text);
    // An empty field, as a mixed size shows, leaves the recorded size alone.
    if (!text.empty()) {
        errno = 0;
        wchar_t* end = nullptr;
        const long long number = std::wcstoll(text.c_str(), &end, 10);
        // The conversion stops at the first character that is no digit and yields 0 when there is
        // none: "12pt" is taken as 12, while "abc", "0" and "-3" are all refused with the note.
        if (number < 1) {
            const std::wstring refusal =
                GetDialogStrings() ? GetDialogStrings()->GetString(kSizeRefusedString) : std::wstring();
            cStr message;
            message.Str_Cpy(refusal);
            cQwikBox::QwikBox_SHOW(&message, cQwikBox::kButtOne, cQwikBox::kIconNote);
            ShowSize(*combo);
        } else {
            // A size past the 16-bit range would wrap into a small or negative one.
            mTInfo.size = Int(number > MaxI ? MaxI : number);
        }
    }
    Changed();
    return true;
}

bool cCommonTextAttributesHelper::HandlePushButtonSetup(cPushButton* button, ULong id) {
    const Char bit = StyleBit(id);
    if (!bit || !button) return false;
    // These two styles are hidden from the user, but their bits stay in the record and survive
    // clicks on the other buttons.
    if (id == kStyle8Button || id == kStyle16Button) button->Hide();
    // A mixed style is 128 and holds none of the bits 1 to 16, so all the buttons show off.
    button->SetControlValue((mTInfo.style & bit) ? cStandardControl::kValueOn : cStandardControl::kValueOff);
    return true;
}

bool cCommonTextAttributesHelper::HandlePushButtonClick(cPushButton* button, ULong id) {
    const Char bit = StyleBit(id);
    if (!bit || !button) return false;
    // The button's value is read as the state after the click, so on sets the bit and off clears
    // it; the other bits are kept.
    if (button->GetControlValue() == cStandardControl::kValueOn)
        mTInfo.style = Char(mTInfo.style | bit);
    else
        mTInfo.style = Char(mTInfo.style & ~bit);
    Changed();
    return true;
}

bool cCommonTextAttributesHelper::HandleColorPopUpSetup(cColorPopUp* popup, ULong id) {
    if (id != kColorPopUp || !popup || popup != mColorPopUp) return false;
    popup->SetColor(mTInfo.color);
    return true;
}

bool cCommonTextAttributesHelper::HandleColorPopUpClick(cColorPopUp* popup, ULong id) {
    if (id != kColorPopUp || !popup || popup != mColorPopUp) return false;
    mTInfo.color = popup->GetColor();
    // The owner is told of a new colour even when the panel has no example, whereas Changed()
    // sends nothing without one.
    if (mExample) mExample->Invalidate();
    SendModifiedMessage();
    return true;
}

bool cCommonTextAttributesHelper::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (!group) return false;
    const GroupMember* members = nullptr;
    Int value = 0;
    if (id == kHorizGroup && group == mHorizGroup) {
        members = kHorizMembers;
        value = mTInfo.hAlign;
    } else if (id == kVertGroup && group == mVertGroup) {
        members = kVertMembers;
        value = mTInfo.vAlign;
        // Both states are set each time, so a panel set up again after mDisableVerticalAlignment
        // was changed follows the flag in either direction.
        if (mDisableVerticalAlignment)
            group->Disable();
        else
            group->Enable();
    } else {
        return false;
    }
    if (mShowAlignment)
        group->Show();
    else
        group->Hide();
    // Translates the record's value to a member id: a horizontal value of -1 selects the left
    // button's id.
    for (size_t i = 0; i < 3; ++i)
        if (members[i].value == value) {
            group->SetControlValue(Long(members[i].id));
            return true;
        }
    // A mixed value leaves the group as it is.
    return false;
}

bool cCommonTextAttributesHelper::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (!group) return false;
    const bool horiz = id == kHorizGroup && group == mHorizGroup;
    const bool vert = id == kVertGroup && group == mVertGroup;
    if (!horiz && !vert) return false;
    const GroupMember* members = horiz ? kHorizMembers : kVertMembers;
    const ULong on = ULong(group->GetControlValue());
    for (size_t i = 0; i < 3; ++i) {
        if (members[i].id != on) continue;
        if (horiz)
            mTInfo.hAlign = members[i].value;
        else
            mTInfo.vAlign = Char(members[i].value);
        Changed();
        return true;
    }
    // A control value that matches no member leaves the record as it was and sends no message.
    return false;
}

bool cCommonTextAttributesHelper::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (id != kSpacingSpin || !spin || spin != mSpacingSpin) return false;
    // The spin box is visible only for a custom spacing. Otherwise it is reset to 1 and hidden, so
    // it opens with a valid number when the user picks item 4.
    if (ITEMNUM_From_SPACING(mTInfo.lineSpacing) == 4) {
        spin->Show();
        spin->SetInteger(mTInfo.lineSpacing);
    } else {
        spin->SetInteger(1);
        spin->Hide();
    }
    return true;
}

bool cCommonTextAttributesHelper::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (id != kSpacingSpin || !spin || spin != mSpacingSpin) return false;
    const Long value = spin->GetInteger();
    // A custom spacing is positive: 0, -1 and -2 are the fixed spacings and NilI the mixed mark.
    if (value < 1 || value == NilL) {
        // A refused number is replaced by the recorded one, but only if that is a custom spacing;
        // a fixed code such as -1 must not appear in the box.
        if (ITEMNUM_From_SPACING(mTInfo.lineSpacing) == 4) spin->SetInteger(mTInfo.lineSpacing);
        return true;
    }
    // Limited before narrowing to the record's 16-bit field, as a larger number would wrap,
    // possibly into one of the codes for fixed spacings.
    mTInfo.lineSpacing = Int(value > MaxI ? MaxI : value);
    Changed();
    return true;
}

bool cCommonTextAttributesHelper::HandleStaticTextSetup(cStaticText* text, ULong) {
    for (cStaticText* label : mLabels)
        if (label && label == text) return true;
    return false;
}

bool cCommonTextAttributesHelper::HandleCustomControlSetup(cCustomControl* control, ULong id) {
    return id == kExample && control && control == mExample;
}

bool cCommonTextAttributesHelper::HandleCustomControlDraw(cDrawInfo& info, cCustomControl* control,
                                                          ULong id) {
    if (id != kExample || !control || control != mExample || !info.mContext) return false;
    // Text set by the owner takes precedence. When no dialog strings are available the text stays
    // empty and the next drawing asks again.
    if (mSampleText.empty())
        if (cDialogStrings* strings = GetDialogStrings()) mSampleText = strings->GetString(kSampleTextString);
    // The defaults for mixed values go into a copy. Writing them to mTInfo would turn a mixed
    // field into a real choice merely because the example was painted.
    rTInfo t = mTInfo;
    if (t.font == NilI) t.font = 1;
    if (t.size == NilI) t.size = 8;
    if (t.style == kMixedStyle) t.style = 0;
    if (t.color.IsNull()) t.color = cZOVColor::black;
    if (t.hAlign == NilI) t.hAlign = 0;
    if (t.vAlign == kMixedVAlign) t.vAlign = 1;
    if (t.lineSpacing == NilI) t.lineSpacing = 1;

    ZOV::DrawingContext& dc = *info.mContext;
    const cRect& r = info.mRect;
    const ZOV::Rectangle frame(float(r.left), float(r.top), float(r.right), float(r.bottom));
    // White text would vanish on white.
    dc.setLegacyColor(t.color == cZOVColor::white ? cZOVColor::black : cZOVColor::white, 1.0f);
    dc.fillRectangle(frame);
    dc.setFontInfo(t);
    cStr sample;
    sample.Str_Cpy(mSampleText);
    dc.drawStringLine(sample, frame);
    return true;
}

}  // namespace VADIZ
