#include "platform/core/Toolbar.h"

#include "graphics/image/cImage.h"
#include "platform/core/CFType.h"
#include "platform/core/Window.h"

namespace plat {

OSStatus SetEventParameterString(EventRef event, ULong name, const std::string& text) {
    if (!event) return paramErr;
    return event->SetParameter(name, typeUTF8Text, text.size(), text.data());
}

OSStatus GetEventParameterString(EventRef, ULong, std::string&) { return eventParameterNotFoundErr; }

ToolbarItem::ToolbarItem() = default;
ToolbarItem::~ToolbarItem() = default;
OSStatus ToolbarItem::ChangeAttributes(ULong, ULong) { return noErr; }
OSStatus ToolbarItem::SetLabel(const std::u16string&) { return noErr; }
OSStatus ToolbarItem::SetHelpText(const std::u16string&, const std::u16string&) { return noErr; }
OSStatus ToolbarItem::SetIcon(ZOV::cImage*) { return noErr; }
OSStatus ToolbarItem::SetCommandID(ULong) { return noErr; }
OSStatus ToolbarItem::SetItemEnabled(bool) { return noErr; }
OSStatus ToolbarItem::SetMenu(MenuRef) { return noErr; }
bool ToolbarItem::IsSystemItem() const { return false; }
bool ToolbarItem::IsSeparator() const { return false; }
bool ToolbarItem::IsSpace() const { return false; }
bool ToolbarItem::IsFlexibleSpace() const { return false; }
View* ToolbarItem::CopyCustomView() { return nullptr; }
void ToolbarItem::CustomViewSizes(HISize&, HISize&) const {}
double ToolbarItem::PreferredWidth(ULong, ULong) const { return 0; }
HIRect ToolbarItem::LabelRect() const { return HIRect{}; }
HIRect ToolbarItem::IconRect() const { return HIRect{}; }
OSStatus ToolbarItem::PerformAction() { return eventNotHandledErr; }
OSStatus ToolbarItem::StandardItemHandling(ToolbarItem*, EventRef) { return eventNotHandledErr; }
void ToolbarItem::Changed(ULong) {}
void ToolbarItem::TakeInitParameters(EventRef) {}

Toolbar::Toolbar(const std::string& identifier, ULong attributes)
    : mIdentifier(identifier), mAttributes(attributes) {}
Toolbar::~Toolbar() = default;
Toolbar* Toolbar::Create(const std::string& identifier, ULong attributes) {
    return identifier.empty() ? nullptr : new Toolbar(identifier, attributes);
}
void Toolbar::Release() {
    if (--mRetain == 0) delete this;
}
OSStatus Toolbar::ChangeAttributes(ULong, ULong) { return noErr; }
OSStatus Toolbar::SetDisplayMode(ULong) { return noErr; }
OSStatus Toolbar::SetDisplaySize(ULong) { return noErr; }
const std::vector<ToolbarItem*>& Toolbar::Items() { return mItems; }
std::vector<std::string> Toolbar::ItemIdentifiers() { return {}; }
OSStatus Toolbar::InsertItemWithIdentifier(const std::string&, size_t, const CFType*) { return paramErr; }
OSStatus Toolbar::AppendItemWithIdentifier(const std::string&, const CFType*) { return paramErr; }
OSStatus Toolbar::RemoveItemAtIndex(size_t) { return paramErr; }
OSStatus Toolbar::MoveItem(size_t, size_t) { return paramErr; }
void Toolbar::SetItemIdentifiers(const std::vector<std::string>&) {}
void Toolbar::ResetToDefaults() {}
std::vector<std::string> Toolbar::DefaultIdentifiers() { return {}; }
std::vector<std::string> Toolbar::AllowedIdentifiers() { return {}; }
std::u16string Toolbar::SystemItemLabel(const std::string&) { return {}; }
bool Toolbar::IsSystemIdentifier(const std::string&) { return false; }
bool Toolbar::IsVisible() const { return false; }
OSStatus Toolbar::ShowCustomizeSheet() { return paramErr; }
bool Toolbar::LoadConfiguration(const std::string&, std::vector<std::string>&, ULong&) { return false; }
void Toolbar::SaveConfiguration(const std::string&, const std::vector<std::string>&, ULong) {}
std::vector<Toolbar*> Toolbar::AllToolbars() { return {}; }
ToolbarItem* Toolbar::MakeItem(const std::string&, const CFType*) { return nullptr; }
void Toolbar::EnsureItems() {}
void Toolbar::Relayout() {}
void Toolbar::SendToolbarEvent(ULong, ToolbarItem*, Long) {}
void Toolbar::ConfigurationChanged() {}
void Toolbar::TakeConfiguration(const std::vector<std::string>&, ULong) {}

OSStatus SetWindowToolbar(Window*, Toolbar*) { return paramErr; }
Toolbar* GetWindowToolbar(Window*) { return nullptr; }
OSStatus ShowHideWindowToolbar(Window*, bool, bool) { return paramErr; }
bool IsWindowToolbarVisible(Window*) { return false; }
double WindowToolbarHeight(Window*) { return 0; }
OSStatus SendToolbarItemStatusEvent(ToolbarItem*) { return eventNotHandledErr; }

}  // namespace plat
