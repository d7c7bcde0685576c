/*
 * Builds a combo box from two child controls, an edit field and a pop-up arrow, and makes them act
 * as one. Text, selection and format checking go to the field; the value and the list of strings
 * go to the arrow. Create makes both children, and until then the Raw methods report failure or
 * give empty results. HandleEvent turns the children's messages into combo box messages, while
 * arrow keys and menu choices first change the field's text.
 */
#include "platform/layer/cMacComboBox.h"

#include "core/except/cZOVException.h"
#include "platform/layer/cMacControl.h"
#include "platform/layer/cMacEditText.h"
#include "platform/layer/cMacPopUpMenu.h"
#include "ui/window/cViewObjectFactory.h"

namespace VADIZ {

namespace {

const char* const kSource = "UI/Framework/Mac/MacComboBox";
// The arrow button's width and how much of it lies inside the combo box: it reaches 2 pixels
// past the right edge.
constexpr Long kArrowWidth = 20;
constexpr Long kArrowInset = 18;
// The children's ids are multiples of the combo box's own: 7 gives 7000 for the field and 14000
// for the arrow.
constexpr ULong kEditTextIDFactor = 1000;
constexpr ULong kPopUpIDFactor = 2000;

}  // namespace

void cMacComboBox::Create() {
    // A repeated call must not make a second pair of children.
    if (mEditText || mPopUpMenu) return;
    cPaneInfo info = GetPaneInfo();
    // Both children start from this copy, so the text is removed once here and neither receives it
    // with its pane info.
    info.mDescriptor.clear();
    // Only this exact height is replaced; a pane of any other height keeps its own.
    if (info.mSize.height == GetControlCrossHeight()) info.mSize.height = GetControlMacHeight();
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();

    cEditText* edit = factory ? factory->CreateEditTextControl() : nullptr;
    // A missing factory and a factory that makes no control both end here.
    if (!edit) throw cZOVException("mEditText is NULL", kSource, 40);
    cPaneInfo editInfo = info;
    editInfo.mLocation = cPoint(0, 0);
    // For a width of 120 and a gap of 4 the field is 98 wide. The arrow then starts at 102 and
    // ends at 122.
    editInfo.mSize.width = info.mSize.width - kArrowInset - mGap;
    editInfo.mID = info.mID * kEditTextIDFactor;
    edit->SetPaneInfo(editInfo);
    edit->PutInside(this);
    // The checker and font are copied before the field's Create, so they are in place when it
    // runs. From then on the field's checker is the one in use.
    edit->GetFormatChecker() = mFormatChecker;
    edit->GetFontFormat() = mFontFormat;
    if (auto* mac = dynamic_cast<cMacEditText*>(edit)) mac->mListViewOverlay = mListViewOverlay;
    // The pointer is set before the child's Create, so a call that comes back to the combo box
    // meanwhile finds the field. The arrow doesn't exist yet, which is one reason the methods test
    // each pointer separately.
    mEditText = edit;
    edit->Create();

    cPopUpMenu* arrow = factory ? factory->CreatePopUpMenuControl() : nullptr;
    if (!arrow) throw cZOVException("mPopUpMenu is NULL", kSource, 53);
    cPaneInfo arrowInfo = info;
    arrowInfo.mLocation = cPoint(info.mSize.width - kArrowInset, 0);
    arrowInfo.mSize.width = kArrowWidth;
    arrowInfo.mID = info.mID * kPopUpIDFactor;
    arrow->SetPaneInfo(arrowInfo);
    arrow->PutInside(this);
    if (auto* mac = dynamic_cast<cMacPopUpMenu*>(arrow)) {
        mac->SetExcludeMarkColumn(true);
        mac->mListViewOverlay = mListViewOverlay;
    }
    mPopUpMenu = arrow;
    arrow->Create();

    // The base class's step comes last: by now both children exist, so a Raw call made during it
    // reaches them.
    cComboBox::Create();
}

// The field's control stands for the whole combo box; the arrow's is not reported.
ControlRef cMacComboBox::GetControlRef() const { return mEditText ? mEditText->GetControlRef() : nullptr; }
bool cMacComboBox::ResetFocus() { return mEditText && mEditText->ResetFocus(); }

void cMacComboBox::GainFocusSelf() {
    if (mEditText) mEditText->GainFocus();
}

void cMacComboBox::DisableSelf() {
    // The two platform controls are switched off directly, without going through the children's
    // own disabling.
    if (mEditText) cMacControl::SetEnabled(mEditText->GetControlRef(), false);
    if (mPopUpMenu) cMacControl::SetEnabled(mPopUpMenu->GetControlRef(), false);
}

void cMacComboBox::InvalidateSelf() {
    if (mEditText) mEditText->Invalidate();
    if (mPopUpMenu) mPopUpMenu->Invalidate();
}

void cMacComboBox::FindCustomValidator() {
    if (mEditText) mEditText->FindCustomValidator();
}

// Before Create the base class takes the checker; afterwards the field's copy is replaced, the
// same one that GetFormatChecker returns.
void cMacComboBox::SetFormatChecker(const cFormatChecker& checker) {
    if (mEditText)
        mEditText->GetFormatChecker() = checker;
    else
        cComboBox::SetFormatChecker(checker);
}

cFormatChecker& cMacComboBox::GetFormatChecker() {
    return mEditText ? mEditText->GetFormatChecker() : cComboBox::GetFormatChecker();
}

const cFormatChecker& cMacComboBox::GetFormatChecker() const {
    // A const method still holds a pointer to a non-const field, so the cast is needed to choose
    // the const overload.
    return mEditText ? static_cast<const cEditText*>(mEditText)->GetFormatChecker()
                     : cComboBox::GetFormatChecker();
}

bool cMacComboBox::RawSetControlValue(Long value) { return mPopUpMenu && mPopUpMenu->SetControlValue(value); }
Long cMacComboBox::RawGetControlValue() const { return mPopUpMenu ? mPopUpMenu->GetControlValue() : 0; }

// Changes the field's text alone; the arrow's value and list stay as they are.
bool cMacComboBox::RawSetDescriptor(const std::wstring& text) const {
    return mEditText && mEditText->SetDescriptor(text);
}

void cMacComboBox::RawGetDescriptor(std::wstring& text) const {
    text.clear();
    if (mEditText) mEditText->GetDescriptor(text);
}

bool cMacComboBox::RawSetSelection(Long start, Long end) const {
    return mEditText && mEditText->SetSelection(start, end);
}

bool cMacComboBox::RawSetSelection(const std::wstring& text) const {
    return mEditText && mEditText->SetSelection(text);
}

bool cMacComboBox::RawGetSelection(Long& start, Long& end) const {
    return mEditText && mEditText->GetSelection(start, end);
}

std::wstring cMacComboBox::RawGetSelection() const {
    return mEditText ? mEditText->GetSelection() : std::wstring();
}

bool cMacComboBox::RawAddString(const std::wstring& text, Long position) const {
    if (!mPopUpMenu) return false;
    mPopUpMenu->AddString(text, position);
    // True says only that the arrow exists and was given the string. RawRemoveString and
    // RawClearStrings answer in the same way.
    return true;
}

bool cMacComboBox::RawRemoveString(Long item) const {
    if (!mPopUpMenu) return false;
    mPopUpMenu->RemoveString(item);
    return true;
}

bool cMacComboBox::RawClearStrings() const {
    if (!mPopUpMenu) return false;
    mPopUpMenu->ClearStrings();
    return true;
}

std::wstring cMacComboBox::RawGetString(Long item) const {
    return mPopUpMenu ? mPopUpMenu->GetString(item) : std::wstring();
}

Long cMacComboBox::RawGetStringCount() const { return mPopUpMenu ? mPopUpMenu->GetStringCount() : 0; }

// Puts the text of the item step places from the arrow's value into the field. With the value at
// 3, a step of 1 shows item 4, and the same step again still shows item 4.
bool cMacComboBox::ShowNeighbour(Long step) {
    if (!mPopUpMenu || !mEditText) return true;
    // Only the field changes: the arrow's value stays where it is.
    const std::wstring text = mPopUpMenu->GetString(mPopUpMenu->GetControlValue() + step);
    // An empty text, as from an item without one, leaves the field unchanged. The answer is true
    // all the same.
    if (!text.empty()) {
        mEditText->SetDescriptor(text);
        mEditText->SetSelection(-1, -1);
    }
    return true;
}

// The chosen text goes into the field before any message is sent, so a handler that reads the
// combo box sees the new text.
bool cMacComboBox::TakeChoice() {
    if (mPopUpMenu && mEditText) {
        std::wstring chosen;
        mPopUpMenu->GetDescriptor(chosen);
        mEditText->GainFocus();
        mEditText->SetDescriptor(chosen);
        mEditText->SetSelection(-1, -1);
    }
    // The click is announced first. If it is handled, the modified message is not sent and the
    // answer is false; otherwise the answer is that of the modified message.
    if (cComboBox::HandleEvent(this, kMsgComboBoxClick, mPaneID, nullptr)) return false;
    return cComboBox::HandleEvent(this, kMsgComboBoxModified, mPaneID, nullptr);
}

bool cMacComboBox::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    // The combo box names itself as the source, with its own id, so receivers don't see the
    // children's ids. Calling the base class's version by name keeps the new message from entering
    // this switch again.
    auto restate = [&](MessageID as) { return cComboBox::HandleEvent(this, as, mPaneID, data); };
    switch (msg) {
    case kMsgTooltip:
    case kMsgBalloon:
        return restate(msg);
    case kMsgClick:
    case kMsgEditTextClick:
        return restate(kMsgComboBoxClick);
    case kMsgSetup:
        return restate(kMsgComboBoxSetup);
    // Focus changes of the pane, the field and the arrow are reported alike, so a move between the
    // two children can show as a loss and a gain.
    case kMsgGainFocus:
    case kMsgEditTextGainFocus:
    case kMsgPopUpMenuGainFocus:
        return restate(kMsgComboBoxGainFocus);
    case kMsgLoseFocus:
    case kMsgEditTextLoseFocus:
    case kMsgPopUpMenuLoseFocus:
        return restate(kMsgComboBoxLoseFocus);
    // The children's own setup, drawing and measuring messages stop here. The combo box's setup is
    // announced from kMsgSetup instead.
    case kMsgEditTextSetup:
    case kMsgPopUpMenuSetup:
    case kMsgPopUpMenuCustomDraw:
    case kMsgPopUpMenuMeasureItem:
    case kMsgPopUpMenuNumItems:
        return false;
    case kMsgEditTextSetupCustomValidator:
        return restate(kMsgComboBoxSetupCustomValidator);
    case kMsgEditTextModified:
        return restate(kMsgComboBoxModified);
    case kMsgEditTextUpArrow:
        return ShowNeighbour(1);
    case kMsgEditTextDownArrow:
        return ShowNeighbour(-1);
    case kMsgEditTextReturn:
        return restate(kMsgComboBoxReturn);
    case kMsgEditTextEscape:
        return restate(kMsgComboBoxEscape);
    case kMsgEditTextTab:
        return restate(kMsgComboBoxTab);
    // This is not simply restated like the others, because the field must take the chosen text
    // first.
    case kMsgPopUpMenuClick:
        return TakeChoice();
    case kMsgPopUpMenu147:
        return restate(kMsgComboBox76);
    case kMsgPopUpMenu148:
        return restate(kMsgComboBox77);
    default:
        break;
    }
    // Messages not listed above go on with their source and id unchanged.
    return cComboBox::HandleEvent(source, msg, id, data);
}

}  // namespace VADIZ
