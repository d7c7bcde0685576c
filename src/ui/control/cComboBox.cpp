/*
 * Checks and corrects the text of a combo box on top of a small set of Raw operations, which a
 * platform subclass can override. Text going in or out through the descriptor methods passes
 * ValidateValue, while the Raw calls see it as it stands. When focus is lost, HandleEvent runs
 * EnterDescriptor, which accepts the text, repairs it or shows an error and takes the focus back.
 * The static switch cFormatChecker::mEnabled, shared by all fields, suspends that check while an
 * error is being shown.
 */
#include "ui/control/cComboBox.h"

#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "ui/check/ICustomValidator.h"
#include "ui/control/cEditText.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cViewObjectFactory.h"
#include "ui/window/cWindow.h"

namespace VADIZ {

namespace {

struct ComboBoxFlag {
    const char* name;
    bool cComboBox::*member;
    bool byDefault;
};

// The last column repeats the initial values in the class. WriteAttributes leaves out a flag that
// equals it, so both must agree for an omitted flag to keep its meaning.
const ComboBoxFlag kComboBoxFlags[] = {
    {"wantenter", &cComboBox::mWantEnter, false},
    {"wantescape", &cComboBox::mWantEscape, false},
    {"wanttab", &cComboBox::mWantTab, false},
    {"autocorrect", &cComboBox::mAutoCorrect, true},
};

}  // namespace

cComboBox::~cComboBox() { delete mCustomValidator; }

IXMLResource* cComboBox::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    if (!factory) {
        W_Bug("cComboBox::CreateInstance: no view-object factory is installed");
        return nullptr;
    }
    return factory->CreateComboBoxControl();
}

void cComboBox::ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) {
    cStandardControl::ReadAttributes(parser, element);
    mFormatChecker.Read(parser, element);
    mFontFormat.Read(parser, element);
    for (const ComboBoxFlag& f : kComboBoxFlags)
        cResourceParser::GetChildBool(element, f.name, this->*f.member);
    ReadLayoutItems(parser, element, mPaneID, mLayoutItems);
}

void cComboBox::WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const {
    cStandardControl::WriteAttributes(parser, element);
    mFormatChecker.Write(parser, element);
    mFontFormat.Write(parser, element);
    for (const ComboBoxFlag& f : kComboBoxFlags)
        if (this->*f.member != f.byDefault)
            cResourceParser::AddChildValue(element, f.name, this->*f.member ? "true" : "false");
    WriteLayoutItems(parser, element, mLayoutItems);
}

void cComboBox::Create() {
    // Only the text of an item reaches the list; its key is not used here.
    for (const auto& [key, text] : mLayoutItems) RawAddString(text, 0);
    cStandardControl::Create();
}

bool cComboBox::AddString(const std::wstring& text, Long after) { return RawAddString(text, after); }
bool cComboBox::ClearStrings() { return RawClearStrings(); }

bool cComboBox::SetControlValue(Long value) {
    RawSetControlValue(value);
    // Stored here as well, because an override of the raw call need not keep the value in this
    // member.
    mControlValue = value;
    return true;
}

Long cComboBox::GetControlValue() const { return RawGetControlValue(); }

std::wstring cComboBox::ValidateValue(const std::wstring& text) const {
    // A custom validator replaces the format checker entirely; the two are never combined.
    return mCustomValidator ? mCustomValidator->ValidateValue(text) : GetFormatChecker().ValidateValue(text);
}

cFormatChecker::ErrorType cComboBox::IsValidValue(const std::wstring& text) const {
    if (mCustomValidator)
        return mCustomValidator->IsValidValue(text) ? cFormatChecker::E_NoError : cFormatChecker::E_Invalid;
    return GetFormatChecker().IsValidValue(text);
}

cFormatChecker::ErrorType cComboBox::IsValidDescriptor() const {
    std::wstring shown;
    RawGetDescriptor(shown);
    return IsValidValue(shown);
}

void cComboBox::DisplayError(cFormatChecker::ErrorType error) const {
    if (mCustomValidator)
        mCustomValidator->DisplayError(error);
    else
        GetFormatChecker().DisplayError(error);
}

bool cComboBox::SetDescriptor(const std::wstring& text) {
    const std::wstring corrected = ValidateValue(text);
    std::wstring shown;
    RawGetDescriptor(shown);
    // The comparison uses the corrected text. If a checker turns " 7" into "7" and the field
    // already shows "7", passing " 7" writes nothing and does not reach the base class.
    if (shown != corrected) {
        RawSetDescriptor(corrected);
        cStandardControl::SetDescriptor(corrected);
    }
    return true;
}

bool cComboBox::SetDescriptor(const cStr& text) {
    std::wstring wide;
    text.Str_Get(wide);
    return SetDescriptor(wide);
}

void cComboBox::GetDescriptor(std::wstring& text) const {
    std::wstring shown;
    RawGetDescriptor(shown);
    text = ValidateValue(shown);
}

void cComboBox::GetDescriptor(cStr& text) const {
    std::wstring wide;
    GetDescriptor(wide);
    text.Str_Cpy(wide);
}

bool cComboBox::EnterDescriptor() {
    if (!cFormatChecker::mEnabled) return true;
    // Kept for the message below, which therefore reports what was wrong with the text before any
    // correction.
    const cFormatChecker::ErrorType error = IsValidDescriptor();
    if (error == cFormatChecker::E_NoError) return true;
    if (mAutoCorrect) {
        std::wstring corrected;
        // GetDescriptor already returns the corrected text, so writing it back is the repair. It
        // is checked again because a corrected text can still be invalid.
        GetDescriptor(corrected);
        SetDescriptor(corrected);
        if (IsValidDescriptor() == cFormatChecker::E_NoError) return true;
    }
    // Showing the error and moving the focus can make a field lose focus. With the switch off,
    // HandleEvent refuses that message at once and no second error appears. The early return above
    // guarantees that the switch was on, so setting it to true afterwards restores it.
    cFormatChecker::mEnabled = false;
    DisplayError(error);
    GainFocus();
    cFormatChecker::mEnabled = true;
    return false;
}

void cComboBox::SetAmbiguous() { SetDescriptor(std::wstring()); }

bool cComboBox::SetSelection(Long start, Long end) {
    // With "12:30" shown, -1 and -1 become 0 and 5, which selects the whole text.
    if (start == -1) start = 0;
    if (end == -1) {
        std::wstring shown;
        RawGetDescriptor(shown);
        end = Long(shown.size());
    }
    return RawSetSelection(start, end);
}

void cComboBox::FindCustomValidator() {
    ICustomValidator* supplied = nullptr;
    cWindow* window = GetContainingWindow();
    // The handler receives the address of the local pointer and stores its validator there; from
    // then on this object owns it.
    const bool handled =
        window && window->ProcessEvent(this, kMsgComboBoxSetupCustomValidator, mPaneID, &supplied);
    if (!handled) {
        // An unhandled message leaves the present validator in place, and anything stored despite
        // that is deleted.
        delete supplied;
        return;
    }
    // A handler that stores nothing clears the validator, so checking falls back to the format
    // checker.
    delete mCustomValidator;
    mCustomValidator = supplied;
}

void cComboBox::SetFormatChecker(const cFormatChecker& checker) { mFormatChecker = checker; }
cFormatChecker& cComboBox::GetFormatChecker() { return mFormatChecker; }
const cFormatChecker& cComboBox::GetFormatChecker() const { return mFormatChecker; }

bool cComboBox::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    switch (msg) {
    case kMsgLeftButtonDown:
    case kMsgTextProcessed:
        return true;
    case kMsgClick:
        // The choice is offered as a click first; only when nobody takes it is it reported as a
        // modification.
        if (cStandardControl::HandleEvent(source, kMsgComboBoxClick, id, data)) return false;
        return cStandardControl::HandleEvent(source, kMsgComboBoxModified, id, nullptr);
    case kMsgSetup:
        msg = kMsgComboBoxSetup;
        break;
    case kMsgGainFocus:
        msg = kMsgComboBoxGainFocus;
        break;
    case kMsgLoseFocus:
        // Reached while an error is on display; the text is not checked again.
        if (!cFormatChecker::mEnabled) return false;
        // EnterDescriptor runs before the call, as one of its arguments, so its verdict is known
        // when the answer is worked out.
        return cEditText::AnswerLeaveField(*this, EnterDescriptor(), source, id, kMsgComboBoxModified,
                                           nullptr, kMsgComboBoxLoseFocus, data);
    case kMsgUnused38:
        msg = kMsgComboBox76;
        break;
    case kMsgUnused39:
        msg = kMsgComboBox77;
        break;
    default:
        break;
    }
    return cStandardControl::HandleEvent(source, msg, id, data);
}

bool cComboBox::RawSetControlValue(Long value) {
    mControlValue = value;
    return true;
}

Long cComboBox::RawGetControlValue() const { return mControlValue; }

bool cComboBox::RawSetDescriptor(const std::wstring& text) const {
    mRawText = text;
    // The selection collapses to a caret behind the new text, which also keeps it within the
    // text's length.
    mRawStart = mRawEnd = Long(text.size());
    return true;
}

void cComboBox::RawGetDescriptor(std::wstring& text) const { text = mRawText; }

bool cComboBox::RawSetSelection(Long start, Long end) const {
    const Long length = Long(mRawText.size());
    // Keeps 0 <= start <= end <= length, which the replace and substr calls below rely on. With
    // five characters, -2 and 9 become 0 and 5, while 3 and 1 become an empty selection at 3.
    mRawStart = start < 0 ? 0 : (start > length ? length : start);
    mRawEnd = end < mRawStart ? mRawStart : (end > length ? length : end);
    return true;
}

bool cComboBox::RawSetSelection(const std::wstring& text) const {
    // Replaces the selected part and leaves the caret behind the insertion: "abcdef" with 1 to 3
    // selected and "X" given becomes "aXdef" with the caret at 2. An empty selection makes this a
    // plain insertion.
    mRawText.replace(size_t(mRawStart), size_t(mRawEnd - mRawStart), text);
    mRawStart = mRawEnd = mRawStart + Long(text.size());
    return true;
}

bool cComboBox::RawGetSelection(Long& start, Long& end) const {
    start = mRawStart;
    end = mRawEnd;
    return true;
}

std::wstring cComboBox::RawGetSelection() const {
    return mRawText.substr(size_t(mRawStart), size_t(mRawEnd - mRawStart));
}

}  // namespace VADIZ
