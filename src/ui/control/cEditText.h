// A text field of a dialog (element "edittext"), one line or several: typing is filtered, and
// the text is corrected and judged by its format checker, or by a validator the controller
// supplies, when the keyboard focus leaves it. The platform subclass shows and edits the text.
#pragma once

#include "ui/check/cFormatChecker.h"
#include "ui/control/cControl.h"
#include "ui/control/cFontFormat.h"

namespace VADIZ {

class ICustomValidator;

class cEditText : public cStandardControl {
public:
    cEditText() = default;
    cEditText(const cEditText&) = delete;
    cEditText& operator=(const cEditText&) = delete;
    // Deletes the custom validator.
    ~cEditText() override;

    // Made through the view-object factory's CreateEditTextControl.
    static IXMLResource* CreateInstance();

    // The format, the font format, then the flags password, thin, multiline, wantenter,
    // wantescape, wanttab, autocorrect and locked.
    void ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) override;
    void WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const override;
    bool IsWidgetObeyTextAlignment() const override { return true; }
    Long GetControlCrossHeight() const override { return 17; }
    Long GetControlWinHeight() const override { return 19; }
    Long GetControlMacHeight() const override { return 13; }
    // Asks the controller for a validator (96), then creates the view.
    void Create() override;
    using cPane::GetDescriptor;
    using cPane::SetDescriptor;
    // The corrected form goes into the platform field when it differs from its text.
    bool SetDescriptor(const std::wstring& text) override;
    // The corrected form of the platform field's text; the field is left as it is.
    void GetDescriptor(std::wstring& text) const override;
    void GetDescriptor(cStr& text) const override;
    // Click, setup and focus gained become 92, 95 and 93; focus lost checks the text.
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;
    std::string GetXMLClass() const override { return "edittext"; }
    ULong GetControlType() const override { return FOUR_CC("edit"); }

    // The text the platform field shows and holds. Without a platform subclass the control
    // keeps the text and selection itself.
    virtual bool RawSetDescriptor(const std::wstring& text) const;
    virtual void RawGetDescriptor(std::wstring& text) const;
    virtual bool RawSetSelection(Long start, Long end) const;
    // Replaces the selected characters.
    virtual bool RawSetSelection(const std::wstring& text) const;
    virtual bool RawGetSelection(Long& start, Long& end) const;
    virtual std::wstring RawGetSelection() const;
    // Remembers the field as the one to get the focus back after an error message.
    virtual void RawSetRestoreFocus() const {}

    std::wstring ValidateValue(const std::wstring& text) const;
    cFormatChecker::ErrorType IsValidValue(const std::wstring& text) const;
    // Asked by the platform field for every typed character.
    bool IsValidCharacter(int ch) const;
    cFormatChecker::ErrorType IsValidDescriptor() const;
    // The focus-loss check: corrects the text, repairs it when auto-correct allows, and
    // otherwise shows the error and takes the focus back (false).
    bool EnterDescriptor();
    // What leaving a checked field (an edit text or a combo box) answers once its check has run:
    // accepted, the modified message and then the lose-focus message go on through the view,
    // and the answer is the latter's; refused, the window keeps the focus in the field and the
    // answer is not handled.
    static bool AnswerLeaveField(cView& field, bool accepted, cPane* source, ULong id, MessageID modified,
                                 void* modifiedData, MessageID loseFocus, void* data);

    void SetAmbiguous();
    bool SetInteger(Long value);
    bool SetFloat(Double value);
    bool SetDate(Long day);
    bool SetTime(Int minute);
    Long GetInteger() const;
    // NilD for an empty text and for one that is not a number.
    Double GetFloat() const;
    // NilL for an empty text and for one that is not a date.
    Long GetDate() const;
    Int GetTime() const;

    // -1 as start means 0, as end the length of the text.
    bool SetSelection(Long start, Long end);
    bool SetSelection(const std::wstring& text);
    bool GetSelection(Long& start, Long& end) const;
    std::wstring GetSelection() const;

    cFormatChecker& GetFormatChecker() { return mFormatChecker; }
    const cFormatChecker& GetFormatChecker() const { return mFormatChecker; }
    cFontFormat& GetFontFormat() { return mFontFormat; }
    const cFontFormat& GetFontFormat() const { return mFontFormat; }
    const ICustomValidator* GetCustomValidator() const { return mCustomValidator; }
    // Sends 96; the validator the controller stored replaces the previous one.
    void FindCustomValidator();

    bool mPassword = false;
    bool mThin = false;
    bool mMultiline = false;
    bool mWantEnter = false;
    bool mWantEscape = false;
    bool mWantTab = false;
    bool mAutoCorrect = true;
    // Set: the platform field selects its whole text when it takes the focus.
    bool mSelectAllOnFocus = true;
    bool mLocked = false;

protected:
    cFormatChecker mFormatChecker;
    cFontFormat mFontFormat;
    ICustomValidator* mCustomValidator = nullptr;

private:
    mutable std::wstring mRawText;
    mutable Long mRawStart = 0, mRawEnd = 0;
};

}  // namespace VADIZ
