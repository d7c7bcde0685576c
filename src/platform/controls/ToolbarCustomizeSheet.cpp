#include "platform/controls/ToolbarCustomizeSheet.h"

#include "platform/core/Toolbar.h"

namespace plat {

ToolbarCustomizeSheet::ToolbarCustomizeSheet(Toolbar* toolbar) : mToolbar(toolbar) {}
ToolbarCustomizeSheet::~ToolbarCustomizeSheet() = default;
ToolbarCustomizeSheet* ToolbarCustomizeSheet::Show(Toolbar*) { return nullptr; }
ToolbarCustomizeSheet* ToolbarCustomizeSheet::OpenOn(Window*) { return nullptr; }
void ToolbarCustomizeSheet::ChoosePaletteRow(Long row) { mPaletteRow = row; }
void ToolbarCustomizeSheet::ChooseItemRow(Long row) { mItemRow = row; }
bool ToolbarCustomizeSheet::AddChosen() { return false; }
bool ToolbarCustomizeSheet::RemoveChosen() { return false; }
bool ToolbarCustomizeSheet::MoveChosen(Long) { return false; }
void ToolbarCustomizeSheet::SetDisplayMode(ULong) {}
void ToolbarCustomizeSheet::Done() {}
HIRect ToolbarCustomizeSheet::PaletteFrame() { return HIRect{}; }
HIRect ToolbarCustomizeSheet::ItemsFrame() { return HIRect{}; }
HIRect ToolbarCustomizeSheet::AddButtonFrame() { return HIRect{}; }
HIRect ToolbarCustomizeSheet::RemoveButtonFrame() { return HIRect{}; }
HIRect ToolbarCustomizeSheet::UpButtonFrame() { return HIRect{}; }
HIRect ToolbarCustomizeSheet::DownButtonFrame() { return HIRect{}; }
HIRect ToolbarCustomizeSheet::ModeFrame() { return HIRect{}; }
HIRect ToolbarCustomizeSheet::DoneButtonFrame() { return HIRect{}; }
void ToolbarCustomizeSheet::Build() {}
void ToolbarCustomizeSheet::Refresh() {}
OSStatus ToolbarCustomizeSheet::Handle(EventHandlerCallRef, EventRef, void*) { return eventNotHandledErr; }

}  // namespace plat
