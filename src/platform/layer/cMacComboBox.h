// The platform combo box: a composite of an edit field (id times 1000) and an arrow-only popup
// menu (id times 2000) to its right, made through the factory. It turns its parts' messages
// into the combo box's own; a choice from the arrow's list replaces the typed text.
#pragma once

#include "ui/control/cComboBox.h"

namespace VADIZ {

class cEditText;
class cPopUpMenu;

class cMacComboBox : public cComboBox {
public:
    // Makes the two parts, then fills the arrow's list with the layout's items. Throws
    // "mEditText is NULL" or "mPopUpMenu is NULL" when the factory makes none.
    void Create() override;
    // The edit part's control.
    ControlRef GetControlRef() const override;
    bool ResetFocus() override;
    void GainFocusSelf() override;
    void DisableSelf() override;
    void InvalidateSelf() override;
    // Restates the parts' messages for the combo box (72 to 82), then the framework's handling.
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;

    void FindCustomValidator() override;
    void SetFormatChecker(const cFormatChecker& checker) override;
    cFormatChecker& GetFormatChecker() override;
    const cFormatChecker& GetFormatChecker() const override;

    // The arrow part's value; the edit part's text and selection; the arrow part's list.
    bool RawSetControlValue(Long value) override;
    Long RawGetControlValue() const override;
    bool RawSetDescriptor(const std::wstring& text) const override;
    void RawGetDescriptor(std::wstring& text) const override;
    bool RawSetSelection(Long start, Long end) const override;
    bool RawSetSelection(const std::wstring& text) const override;
    bool RawGetSelection(Long& start, Long& end) const override;
    std::wstring RawGetSelection() const override;
    bool RawAddString(const std::wstring& text, Long position) const override;
    bool RawRemoveString(Long item) const override;
    bool RawClearStrings() const override;
    std::wstring RawGetString(Long item) const override;
    Long RawGetStringCount() const override;

    cEditText* GetEditText() const { return mEditText; }
    cPopUpMenu* GetPopUpMenu() const { return mPopUpMenu; }

    // Passed down to both parts; set by the list view before creation.
    bool mListViewOverlay = false;
    // Pixels between the field and the arrow; the list view's in-place editor uses 3.
    Long mGap = 6;

private:
    // The neighbouring entry of the arrow's list shown in the field, all selected.
    bool ShowNeighbour(Long step);
    bool TakeChoice();

    cEditText* mEditText = nullptr;
    cPopUpMenu* mPopUpMenu = nullptr;
};

}  // namespace VADIZ
