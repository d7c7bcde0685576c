/*
 * Keeps the text of an edit field and guards what goes in and out of it. The raw methods touch the
 * stored text and selection directly, while SetDescriptor and GetDescriptor pass text through a
 * validator: a custom one if the window's event supplied it, the format checker otherwise. The
 * number, date and time accessors are conversions on top of those two. When the field loses the
 * focus, the text is checked, repaired if allowed, and either reported as modified or refused,
 * with the window told not to allow the focus change.
 */
#include "ui/control/cEditText.h"

#include <algorithm>

#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLObject.h"
#include "core/xml/XMLStringUtilities.h"
#include "ui/check/ICustomValidator.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cViewObjectFactory.h"
#include "ui/window/cWindow.h"

namespace VADIZ {

namespace {

std::wstring EditTextWide(const cStr& s) {
    std::wstring w;
    s.Str_Get(w);
    return w;
}

cStr EditTextStr(const std::wstring& w) {
    cStr s;
    s.Str_Cpy(w);
    return s;
}

// Ties an XML name to a member, so reading and writing share one table. The default is consulted
// when writing and has to equal the member's initial value, or a changed flag could go unwritten.
struct EditTextFlag {
    const char* name;
    bool cEditText::*member;
    bool byDefault;
};

const EditTextFlag kEditTextFlags[] = {
    {"password", &cEditText::mPassword, false},      {"thin", &cEditText::mThin, false},
    {"multiline", &cEditText::mMultiline, false},    {"wantenter", &cEditText::mWantEnter, false},
    {"wantescape", &cEditText::mWantEscape, false},  {"wanttab", &cEditText::mWantTab, false},
    {"autocorrect", &cEditText::mAutoCorrect, true}, {"locked", &cEditText::mLocked, false},
};

// The text repaired by the rule it breaks, counting places from its first period.
std::wstring Repaired(const std::wstring& text, cFormatChecker::ErrorType error,
                      const cFormatChecker& checker, const std::wstring& descriptor) {
    const size_t dot = text.find(L'.');
    // Without a period p is -1; otherwise it is also the number of characters before the period.
    const Long p = dot == std::wstring::npos ? -1 : Long(dot);
    const Long length = Long(text.size());
    const Long before = std::max<Long>(0, checker.mPlacesBefore),
               after = std::max<Long>(0, checker.mPlacesAfter);
    switch (error) {
    case cFormatChecker::E_DecimalNotPresent:
        return text + L"." + std::wstring(size_t(after), L'0');
    case cFormatChecker::E_BelowPlacesBefore:
        // With three places before, 7.5 has p = 1 and gains two zeros: 007.5.
        return std::wstring(size_t(std::max<Long>(0, before - p)), L'0') + text;
    case cFormatChecker::E_ExceedPlacesAfter:
        return text.substr(0, size_t(std::max<Long>(0, p + 1 + after)));
    case cFormatChecker::E_BelowPlacesAfter:
        // With two places after, 3.1 is short by 1 + 1 + 2 - 3 = 1 character and becomes 3.10.
        return text + std::wstring(size_t(std::max<Long>(0, p + 1 + after - length)), L'0');
    default:
        // Errors without a repair rule fall back to the descriptor handed in.
        return descriptor;
    }
}

}  // namespace

cEditText::~cEditText() { delete mCustomValidator; }

IXMLResource* cEditText::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    if (!factory) {
        W_Bug("cEditText::CreateInstance: no view-object factory is installed");
        return nullptr;
    }
    return factory->CreateEditTextControl();
}

void cEditText::ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) {
    mFormatChecker.Read(parser, element);
    mFontFormat.Read(parser, element);
    for (const EditTextFlag& f : kEditTextFlags)
        cResourceParser::GetChildBool(element, f.name, this->*f.member);
}

void cEditText::WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const {
    mFormatChecker.Write(parser, element);
    mFontFormat.Write(parser, element);
    for (const EditTextFlag& f : kEditTextFlags)
        if (this->*f.member != f.byDefault)
            cResourceParser::AddChildValue(element, f.name, this->*f.member ? "true" : "false");
}

void cEditText::FindCustomValidator() {
    // The handler fills this pointer through the event's data. The field takes ownership whatever
    // the answer: a handled event installs the validator, an unhandled one has anything left here
    // deleted.
    ICustomValidator* supplied = nullptr;
    cWindow* window = GetContainingWindow();
    const bool handled =
        window && window->ProcessEvent(this, kMsgEditTextSetupCustomValidator, mPaneID, &supplied);
    // The old validator is dropped even when the event goes unhandled; the format checker then
    // takes over.
    delete mCustomValidator;
    mCustomValidator = nullptr;
    if (handled)
        mCustomValidator = supplied;
    else
        delete supplied;
}

void cEditText::Create() {
    FindCustomValidator();
    cStandardControl::Create();
}

std::wstring cEditText::ValidateValue(const std::wstring& text) const {
    return mCustomValidator ? mCustomValidator->ValidateValue(text) : mFormatChecker.ValidateValue(text);
}

cFormatChecker::ErrorType cEditText::IsValidValue(const std::wstring& text) const {
    // A custom validator answers yes or no, so its refusal becomes E_Invalid, for which Repaired
    // has no rule of its own.
    if (mCustomValidator)
        return mCustomValidator->IsValidValue(text) ? cFormatChecker::E_NoError : cFormatChecker::E_Invalid;
    return mFormatChecker.IsValidValue(text);
}

bool cEditText::IsValidCharacter(int ch) const {
    return mCustomValidator ? mCustomValidator->IsValidCharacter(ch) : mFormatChecker.IsValidCharacter(ch);
}

cFormatChecker::ErrorType cEditText::IsValidDescriptor() const {
    std::wstring text;
    RawGetDescriptor(text);
    return IsValidValue(text);
}

bool cEditText::SetDescriptor(const std::wstring& text) {
    const std::wstring corrected = ValidateValue(text);
    std::wstring shown;
    RawGetDescriptor(shown);
    // Equal text is left alone, because RawSetDescriptor would also move the selection to the end.
    if (shown != corrected) {
        RawSetDescriptor(corrected);
        cStandardControl::SetDescriptor(corrected);
    }
    return true;
}

void cEditText::GetDescriptor(std::wstring& text) const {
    std::wstring shown;
    RawGetDescriptor(shown);
    text = ValidateValue(shown);
}

void cEditText::GetDescriptor(cStr& text) const {
    std::wstring wide;
    GetDescriptor(wide);
    text.Str_Cpy(wide);
}

bool cEditText::EnterDescriptor() {
    if (!cFormatChecker::mEnabled) return true;
    std::wstring text;
    GetDescriptor(text);
    SetDescriptor(text);
    cFormatChecker::ErrorType error = IsValidDescriptor();
    if (error == cFormatChecker::E_NoError) return true;
    if (mAutoCorrect) {
        RawGetDescriptor(text);
        // One repair is tried. It starts from the raw text and the result is checked again, so if
        // another rule is still broken, that error is the one reported.
        SetDescriptor(Repaired(text, error, mFormatChecker, mDescriptor));
        const cFormatChecker::ErrorType after = IsValidDescriptor();
        if (after == cFormatChecker::E_NoError) return true;
        error = after;
    }
    // The switch is static and so shared by all edit fields. Showing the error and taking the
    // focus back can make a field lose the focus; with the switch off, HandleEvent answers that at
    // once instead of starting another check. It must be on again before returning, or later
    // checks would accept everything.
    cFormatChecker::mEnabled = false;
    RawSetRestoreFocus();
    if (mCustomValidator)
        mCustomValidator->DisplayError(error);
    else
        mFormatChecker.DisplayError(error);
    GainFocus();
    cFormatChecker::mEnabled = true;
    return false;
}

bool cEditText::AnswerLeaveField(cView& field, bool accepted, cPane* source, ULong id, MessageID modified,
                                 void* modifiedData, MessageID loseFocus, void* data) {
    if (accepted) {
        // The explicit cView calls bypass the field's own HandleEvent. The modified message goes
        // out first and its answer is dropped; the lose-focus answer is the one returned.
        field.cView::HandleEvent(source, modified, id, modifiedData);
        return field.cView::HandleEvent(source, loseFocus, id, data);
    }
    if (cWindow* window = field.GetContainingWindow()) window->SetAllowFocusChange(false);
    return false;
}

bool cEditText::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    switch (msg) {
    case kMsgLeftButtonDown:
    case kMsgTextProcessed:
        return true;
    case kMsgClick:
        msg = kMsgEditTextClick;
        break;
    case kMsgSetup:
        msg = kMsgEditTextSetup;
        break;
    case kMsgGainFocus:
        msg = kMsgEditTextGainFocus;
        break;
    case kMsgLoseFocus:
        if (!cFormatChecker::mEnabled) return false;
        return AnswerLeaveField(*this, EnterDescriptor(), source, id, kMsgEditTextModified, data,
                                kMsgEditTextLoseFocus, data);
    default:
        break;
    }
    return cView::HandleEvent(source, msg, id, data);
}

void cEditText::SetAmbiguous() { SetDescriptor(std::wstring()); }

bool cEditText::SetInteger(Long value) {
    // NilL stands for no value and is set as empty text, the counterpart of the empty case in
    // GetInteger.
    if (value == NilL) {
        SetAmbiguous();
        return true;
    }
    return SetDescriptor(std::to_wstring(value));
}

bool cEditText::SetFloat(Double value) {
    if (value == NilD) {
        SetAmbiguous();
        return true;
    }
    cStr out;
    cNumLib::NumLib_NumStr_From_Double(value, &out, true, cNumLib::NumLib_NumDispFormat(2), nullptr, nullptr,
                                       true);
    return SetDescriptor(EditTextWide(out));
}

bool cEditText::SetDate(Long day) {
    cStr out;
    cDateTime::DateTime_DateStr_From_DayNum(day, &out, 3, 7);
    return SetDescriptor(EditTextWide(out));
}

bool cEditText::SetTime(Int minute) {
    cStr out;
    cDateTime::DateTime_TimeStr_From_MinNum(minute, &out, -1);
    return SetDescriptor(EditTextWide(out));
}

Long cEditText::GetInteger() const {
    std::wstring text;
    GetDescriptor(text);
    return text.empty() ? NilL : XML::StringUtilities::LongFromString(text);
}

Double cEditText::GetFloat() const {
    std::wstring text;
    GetDescriptor(text);
    if (text.empty()) return NilD;
    const cStr in = EditTextStr(text);
    Double value = NilD;
    // Text that cannot be parsed gives NilD just as empty text does, so callers cannot tell the
    // two apart.
    return cNumLib::NumLib_Double_From_NumStr(&in, &value, nullptr) ? value : NilD;
}

Long cEditText::GetDate() const {
    std::wstring text;
    GetDescriptor(text);
    const cStr in = EditTextStr(text);
    Long day = NilL;
    return cDateTime::DateTime_DayNum_From_Str(&in, &day, NilI) ? day : NilL;
}

Int cEditText::GetTime() const {
    std::wstring text;
    GetDescriptor(text);
    const cStr in = EditTextStr(text);
    Int minute = NilI;
    return cDateTime::DateTime_MinNum_From_Str(&in, &minute, NilI) ? minute : NilI;
}

bool cEditText::SetSelection(Long start, Long end) {
    // Minus one means from the start or to the end, so -1, -1 selects the whole text: 0 to 5 for
    // hello.
    if (start == -1) start = 0;
    if (end == -1) {
        std::wstring text;
        RawGetDescriptor(text);
        end = Long(text.size());
    }
    return RawSetSelection(start, end);
}

bool cEditText::SetSelection(const std::wstring& text) { return RawSetSelection(text); }

bool cEditText::GetSelection(Long& start, Long& end) const { return RawGetSelection(start, end); }

std::wstring cEditText::GetSelection() const { return RawGetSelection(); }

bool cEditText::RawSetDescriptor(const std::wstring& text) const {
    mRawText = text;
    // New text leaves an empty selection at its end.
    mRawStart = mRawEnd = Long(text.size());
    return true;
}

void cEditText::RawGetDescriptor(std::wstring& text) const { text = mRawText; }

bool cEditText::RawSetSelection(Long start, Long end) const {
    const Long length = Long(mRawText.size());
    mRawStart = std::clamp<Long>(start, 0, length);
    // The start is settled first because it is the lower bound here; with five characters, 7 to 2
    // becomes 5 to 5.
    mRawEnd = std::clamp<Long>(end, mRawStart, length);
    return true;
}

bool cEditText::RawSetSelection(const std::wstring& text) const {
    Long start = 0, end = 0;
    RawGetSelection(start, end);
    std::wstring whole;
    RawGetDescriptor(whole);
    const Long length = Long(whole.size());
    // Clamping keeps replace within the string, since a start past the end would throw. In hello,
    // replacing 1 to 3 with XY gives hXYlo.
    start = std::clamp<Long>(start, 0, length);
    end = std::clamp<Long>(end, start, length);
    whole.replace(size_t(start), size_t(end - start), text);
    return RawSetDescriptor(whole);
}

bool cEditText::RawGetSelection(Long& start, Long& end) const {
    start = mRawStart;
    end = mRawEnd;
    return true;
}

std::wstring cEditText::RawGetSelection() const {
    Long start = 0, end = 0;
    RawGetSelection(start, end);
    std::wstring whole;
    RawGetDescriptor(whole);
    const Long length = Long(whole.size());
    // The limits match those used for replacing, so substr gets a valid start; hello with 1 to 3
    // gives el.
    start = std::clamp<Long>(start, 0, length);
    end = std::clamp<Long>(end, start, length);
    return whole.substr(size_t(start), size_t(end - start));
}

}  // namespace VADIZ
