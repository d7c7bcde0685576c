// The platform edit text: a drawn text field that offers every typed character to the
// framework's IsValidCharacter before it goes in, and turns its keys, text input, clicks and
// focus changes into the framework's messages, keeping Return and Escape from the window's
// default and cancel buttons when the field wants them.
#pragma once

#include "platform/core/EventTarget.h"
#include "ui/control/cEditText.h"

namespace plat {
class EditTextView;
}

namespace VADIZ {

class cMacEditText : public cEditText {
public:
    ~cMacEditText() override;

    // Hidden and inactive until the framework shows and enables it.
    void Create() override;
    void GetScreenFrameLocation(cPoint& p) const override;
    // Takes the focus and, when the field is to, selects its whole text.
    bool ResetFocus() override;
    void PostCreate() override;
    void EnableSelf() override;
    // A field holding the window's keyboard focus gives it up.
    void DisableSelf() override;
    // A field parked outside the window by HideSelf comes back first.
    void ShowSelf() override;
    // A field at (left, top), both at least 1, is parked at (-left, -top) until shown again.
    void HideSelf() override;
    void MoveSelf(Long, Long) override;
    void ResizeSelf(Long, Long) override;
    void GainFocusSelf() override;
    void InvalidateSelf() override;

    // A text with a character that is none leaves the field as it was; false without a field.
    bool RawSetDescriptor(const std::wstring& text) const override;
    // Line feeds of a multi-line text read as carriage returns.
    void RawGetDescriptor(std::wstring& text) const override;
    bool RawSetSelection(Long start, Long end) const override;
    bool RawSetSelection(const std::wstring& text) const override;
    bool RawGetSelection(Long& start, Long& end) const override;
    std::wstring RawGetSelection() const override;
    void RawSetRestoreFocus() const override;

    // The field that last asked to get the focus back after an error message.
    static ControlRef RestoreFocusControl();
    // Whether the character passes without the framework's check: the editing and movement
    // keys, and Tab in a field that wants it.
    bool IsControlKey(char16_t ch) const;
    // The key filter of the drawn field: control keys pass, every other character only when
    // IsValidCharacter accepts it.
    static bool EditProc(void* self, char16_t ch);

    // Set by the list view on the editors it lays over its cells.
    bool mListViewOverlay = false;

private:
    plat::EditTextView* Field() const;
    plat::OSStatus HandleKey(plat::EventHandlerCallRef call, plat::EventRef e);
    plat::OSStatus HandleText(plat::EventHandlerCallRef call, plat::EventRef e);
    plat::OSStatus HandleFocus(plat::EventHandlerCallRef call, plat::EventRef e);
    plat::OSStatus HandleCommandStatus(plat::EventRef e);
    static plat::OSStatus EventHandler(plat::EventHandlerCallRef call, plat::EventRef event, void* self);

    // The window's default and cancel buttons are held back while the field has the focus.
    bool mButtonsHeld = false;
};

}  // namespace VADIZ
