// A text field with a list of suggested texts (element "combobox"): a choice from the list, or
// what is typed, is checked like an edit text's value, by the format checker or by a validator
// the controller supplies, when the field is left. The platform subclass made by the
// view-object factory holds the field and the list (the Raw operations).
#pragma once

#include "ui/check/cFormatChecker.h"
#include "ui/control/cControl.h"
#include "ui/control/cFontFormat.h"
#include "ui/control/cPopUpMenu.h"

namespace VADIZ {

class ICustomValidator;

class cComboBox : public cStandardControl {
public:
    cComboBox() = default;
    cComboBox(const cComboBox&) = delete;
    cComboBox& operator=(const cComboBox&) = delete;
    // Deletes the custom validator.
    ~cComboBox() override;

    // Made through the view-object factory's CreateComboBoxControl.
    static IXMLResource* CreateInstance();

    std::string GetXMLClass() const override { return "combobox"; }
    ULong GetControlType() const override { return FOUR_CC("comb"); }
    Long GetControlCrossHeight() const override { return 19; }
    Long GetControlWinHeight() const override { return 21; }
    Long GetControlMacHeight() const override { return 17; }
    bool IsWidgetObeyTextAlignment() const override { return true; }
    // The format, the font format, wantenter, wantescape, wanttab, autocorrect, the items.
    void ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) override;
    void WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const override;
    // Adds the layout's items at the end of the platform list, then creates as a view. The
    // platform subclass calls it once its parts exist.
    void Create() override;
    // Click 31 becomes 72 (79 when nobody takes it), setup 75, focus 73; focus lost checks the
    // text and reports 79 and 74 when it is accepted.
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;

    bool AddString(const std::wstring& text, Long after);
    bool ClearStrings();
    bool SetControlValue(Long value) override;
    Long GetControlValue() const override;

    std::wstring ValidateValue(const std::wstring& text) const;
    // 0 for a valid text; with a custom validator 1 for any other.
    cFormatChecker::ErrorType IsValidValue(const std::wstring& text) const;
    cFormatChecker::ErrorType IsValidDescriptor() const;
    void DisplayError(cFormatChecker::ErrorType error) const;
    using cPane::GetDescriptor;
    using cPane::SetDescriptor;
    // Shows the corrected form when it differs from the text shown. Always true.
    bool SetDescriptor(const std::wstring& text) override;
    bool SetDescriptor(const cStr& text) override;
    // The text shown, corrected.
    void GetDescriptor(std::wstring& text) const override;
    void GetDescriptor(cStr& text) const override;
    // The check when the field is left: accepts, repairs when auto-correct allows, or shows
    // the error, takes the focus back and refuses (false).
    bool EnterDescriptor();
    // The mixed state: an empty text.
    void SetAmbiguous();
    // -1 as start means 0, as end the length of the text shown.
    bool SetSelection(Long start, Long end);

    // Sends 78; the validator the controller stored replaces the previous one.
    virtual void FindCustomValidator();
    virtual void SetFormatChecker(const cFormatChecker& checker);
    virtual cFormatChecker& GetFormatChecker();
    virtual const cFormatChecker& GetFormatChecker() const;

    // The platform's field and list; without a platform subclass the combo box keeps a text,
    // a selection and no list.
    bool RawSetControlValue(Long value) override;
    Long RawGetControlValue() const override;
    virtual bool RawSetDescriptor(const std::wstring& text) const;
    virtual void RawGetDescriptor(std::wstring& text) const;
    virtual bool RawSetSelection(Long start, Long end) const;
    virtual bool RawSetSelection(const std::wstring& text) const;
    virtual bool RawGetSelection(Long& start, Long& end) const;
    virtual std::wstring RawGetSelection() const;
    virtual bool RawAddString(const std::wstring&, Long) const { return false; }
    virtual bool RawStartMultipleAddString() const { return true; }
    virtual bool RawEndMultipleAddString() const { return true; }
    virtual bool RawRemoveString(Long) const { return false; }
    virtual bool RawClearStrings() const { return true; }
    virtual std::wstring RawGetString(Long) const { return std::wstring(); }
    virtual Long RawGetStringCount() const { return 0; }

    const cLayoutItems& GetLayoutItems() const { return mLayoutItems; }
    cFontFormat& GetFontFormat() { return mFontFormat; }
    const cFontFormat& GetFontFormat() const { return mFontFormat; }
    const ICustomValidator* GetCustomValidator() const { return mCustomValidator; }

    bool mWantEnter = false;
    bool mWantEscape = false;
    bool mWantTab = false;
    bool mAutoCorrect = true;

protected:
    cLayoutItems mLayoutItems;
    cFormatChecker mFormatChecker;
    cFontFormat mFontFormat;
    ICustomValidator* mCustomValidator = nullptr;

private:
    mutable std::wstring mRawText;
    mutable Long mRawStart = 0, mRawEnd = 0;
};

}  // namespace VADIZ
