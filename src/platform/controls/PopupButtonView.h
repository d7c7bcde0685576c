// A drawn popup button: a bevel showing the text of its chosen item (its value, from 1) with
// the popup arrows, and the menu it opens when clicked. The menu is drawn by us: by default a
// list of the menu's texts with a check mark on the chosen one; an owner may set a definition
// of its own. A click opens the menu; a chosen item becomes the value and hits the button part.
#pragma once

#include "platform/controls/ControlView.h"
#include "platform/core/Menu.h"

namespace plat {

class MenuDefinition;

class PopupButtonView : public ControlView {
public:
    // Height of an item of the plain menu.
    static constexpr Long kItemHeight = 18;

    // Takes the menu, which goes with the view; null makes an empty one.
    explicit PopupButtonView(MenuRef menu);
    ~PopupButtonView() override;

    MenuRef Menu() const { return mMenu; }
    // The definition of the open menu (not owned); null: the plain list of texts.
    void SetMenuDefinition(MenuDefinition* definition) { mDefinition = definition; }
    MenuDefinition* Definition() const;
    // The plain list without the check-mark column.
    void SetExcludesMarkColumn(bool exclude) { mExcludeMark = exclude; }
    bool ExcludesMarkColumn() const { return mExcludeMark; }
    // The face is drawn pressed while the menu is open.
    void SetMenuOpen(bool open);
    bool IsMenuOpen() const { return mOpen; }

    void Draw(ZOV::DrawingContext& dc) const override;
    // The button face without its text, filling the rectangle: pressed while the menu is open.
    static void DrawFace(ZOV::DrawingContext& dc, float x0, float y0, float x1, float y1, bool live,
                         bool pressed);
    Int PartAt(const HIPoint& p) const override;
    Int FocusPart() const override { return kControlButtonPart; }
    // Opens the menu with the chosen item at the button's top-left corner on the screen and
    // tracks it; the item chosen, or 0.
    Long OpenMenu();
    // The value before the last choice from the menu, for an owner who refuses the click.
    Long ValueBeforeMenu() const { return mValueBeforeMenu; }

private:
    static OSStatus Track(EventHandlerCallRef call, EventRef event, void* self);

    MenuRef mMenu;
    MenuDefinition* mDefinition = nullptr;
    MenuDefinition* mPlain;
    bool mExcludeMark = false;
    bool mOpen = false;
    Long mValueBeforeMenu = 0;
};

}  // namespace plat
