#include "platform/controls/DrawnMenu.h"

#include "platform/core/Window.h"

namespace plat {

DrawnMenu::DrawnMenu(MenuRef menu, EventTarget* target) : mMenu(menu), mTarget(target) { RetainMenu(menu); }

DrawnMenu::~DrawnMenu() { ReleaseMenu(mMenu); }

void DrawnMenu::Layout() {}

HISize DrawnMenu::Size() const { return HISize{mWidth, 0}; }

HIRect DrawnMenu::ItemBounds(UInt) const { return HIRect{}; }

UInt DrawnMenu::ItemAt(const HIPoint&) const { return 0; }

bool DrawnMenu::IsSelectable(UInt) const { return false; }

void DrawnMenu::Draw(ZOV::DrawingContext&, UInt) {}

UInt DrawnMenu::NextSelectable(UInt, int) const { return 0; }

UInt DrawnMenu::Track(const HIPoint&) { return 0; }

bool PopUpMenuAt(MenuRef, const HIPoint&, EventTarget*, MenuRef*, UInt*) { return false; }

bool HasCustomDrawnItems(MenuRef) { return false; }

Window* OpenDrawnMenuWindow() { return nullptr; }

HIRect OpenDrawnMenuItemBounds(UInt) { return HIRect{}; }

void CloseOpenDrawnMenu(UInt) {}

}  // namespace plat
