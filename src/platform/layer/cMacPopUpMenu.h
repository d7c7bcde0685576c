// The platform popup menu: a drawn popup button with a menu of its own. A plain menu lists the
// texts; an owner-drawn one (cCustomMDEF) has its face and items drawn by the controller through
// the pane messages 10 to 12. A chosen item becomes the value and reaches the framework as the
// generic click.
#pragma once

#include "platform/core/EventTarget.h"
#include "platform/layer/cCustomMDEF.h"
#include "ui/control/cPopUpMenu.h"

namespace plat {
class PopupButtonView;
}

namespace VADIZ {

class cMacPopUpMenu : public cPopUpMenu, public cCustomMDEF::ICallback {
public:
    ~cMacPopUpMenu() override;

    // Makes the button and its menu, then adds the layout's items. An owner-drawn menu needs
    // the controller to report at least one item and a size; otherwise creation throws.
    void Create() override;
    void PostCreate() override;
    void EnableSelf() override;
    void DisableSelf() override;
    void ShowSelf() override;
    void HideSelf() override;
    void MoveSelf(Long, Long) override;
    void ResizeSelf(Long, Long) override;
    void InvalidateSelf() override;
    bool IsEnabled() const override;
    // Paints the owner-drawn face (87) and tracks the owner-drawn menu (85); the rest is the
    // framework popup's.
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;

    bool RawSetControlValue(Long value) override;
    Long RawGetControlValue() const override;
    // Position 0, or one past the end, appends; p makes the text item p. Throws "text is NULL"
    // for a text that cannot be shown.
    bool RawAddString(const std::wstring& text, Long position) const override;
    bool RawRemoveString(Long item) const override;
    bool RawClearStrings() const override;
    std::wstring RawGetString(Long item) const override;
    Long RawGetStringCount() const override;
    bool RawValidate() const override;
    // Once the menu exists, the item's text is drawn in the font of that number.
    void SetMenuItemFontID(Long item, Int fontId) override;

    // The owner-drawn menu's questions, asked of the controller through the pane messages.
    bool GetNumItems(Long& count) override;
    bool GetItemSize(cSize& size) override;
    bool DrawItem(Long item, const cRect& rect, ZOV::DrawingContext& dc, bool selected) override;
    // The current value is the one marked item.
    bool GetMarkItem(Long item, bool& marked) override;

    // A plain menu without the check-mark column; set before Create.
    void SetExcludeMarkColumn(bool exclude) { mExcludeMarkColumn = exclude; }
    bool IsMenuOpen() const { return mMenuOpen; }
    cCustomMDEF* GetMenuDefinition() const { return mMDEF; }
    plat::MenuRef GetMenu() const;

    bool mListViewOverlay = false;

private:
    static plat::OSStatus EventHandler(plat::EventHandlerCallRef call, plat::EventRef event, void* self);
    plat::PopupButtonView* Button() const;
    bool PaintFace(void* data);
    bool TrackMenu();

    cCustomMDEF* mMDEF = nullptr;
    bool mMenuOpen = false;
    bool mExcludeMarkColumn = false;
    // The id of the last plain menu made.
    static Int sMenuID;
};

}  // namespace VADIZ
