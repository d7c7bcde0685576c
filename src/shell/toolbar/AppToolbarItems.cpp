/*
 * Implements the toolbar's items: buttons that run one command, items with a shared menu, two
 * picture items and a switch between three views. Most classes only pass a command code and a
 * string number to their base and name themselves to ConstructItem. Commands are not carried out
 * here: an item checks that a command is its own, passes it to the current CommandHandler, and
 * otherwise answers eventNotHandledErr. Button, menu and view items take label, tooltip and long
 * help from three string tables under one number.
 */
#include "shell/toolbar/AppToolbarItems.h"

#include <string>

#include "core/app/cUApp.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "graphics/image/cImage.h"
#include "platform/layer/BundleSpace.h"
#include "shell/menu/MenuWrappers.h"
#include "viewengine/command/CommandHandler.h"

namespace {

// What the colour and media items show as help; they have no texts of their own.
constexpr const char* kAppItemPlaceholderHelp = "Help String Test";
constexpr const char* kAppItemPlaceholderLongHelp = "Long Help String Test";
// Numbers of the two picture items' labels, looked up in the same kStrings table as the other
// labels.
constexpr Long kAppItemMediaLabel = 9990;
constexpr Long kAppItemColorLabel = 9991;

// Without loaded interface strings this yields an empty text, so an item can still be built, only
// without words.
std::wstring AppItemInterfaceString(VADIZ::cDialogStrings::Table table, Long index) {
    const VADIZ::cDialogStrings* strings = cUApp::getInterfaceStrings();
    return strings ? strings->Get(table, index) : std::wstring();
}

// The current handler carries out a command (the application's when no window is open).
void AppItemExecute(ULong command) {
    CommandHandler::currentCommandHandler()->executeCommand(command, nullptr);
}

// Asks the same handler that AppItemExecute would use, so the state shown belongs to the window,
// or the application, that would carry out the command.
void AppItemUpdate(ULong command, bool& checked, bool& enabled) {
    CommandHandler::currentCommandHandler()->updateCommand(command, checked, enabled, nullptr);
}

}  // namespace

// One number selects the entry in all three tables: 50000 fetches the label, the tooltip and the
// long help of the button made with 50000. A new item therefore needs its texts under the same
// number in each table.
void GetInterfaceItemStrings(ULong resourceId, cStr& label, cStr& toolTip, cStr& longHelp) {
    const Long index = Long(resourceId);
    label.Str_Cpy(AppItemInterfaceString(VADIZ::cDialogStrings::kStrings, index));
    toolTip.Str_Cpy(AppItemInterfaceString(VADIZ::cDialogStrings::kTooltips, index));
    longHelp.Str_Cpy(AppItemInterfaceString(VADIZ::cDialogStrings::kBalloons, index));
}

void CommandButtonToolbarItem::getItemStrings(cStr& label, cStr& toolTip, cStr& longHelp) const {
    GetInterfaceItemStrings(mResourceId, label, toolTip, longHelp);
}

// A foreign command is refused with eventNotHandledErr, which in Carbon's event model leaves it to
// other handlers. For its own command the item reports noErr once it is passed on, whatever the
// handler made of it.
plat::OSStatus CommandButtonToolbarItem::executeCommand(ULong command) {
    if (command != mCommand) return plat::eventNotHandledErr;
    AppItemExecute(command);
    return plat::noErr;
}

// For a foreign command, checked and enabled stay exactly as the caller set them.
plat::OSStatus CommandButtonToolbarItem::updateCommand(ULong command, bool& checked, bool& enabled) {
    if (command != mCommand) return plat::eventNotHandledErr;
    AppItemUpdate(command, checked, enabled);
    return plat::noErr;
}

void SharedMenuToolbarItem::getItemStrings(cStr& label, cStr& toolTip, cStr& longHelp) const {
    GetInterfaceItemStrings(mResourceId, label, toolTip, longHelp);
}

LayoutsToolbarItem::LayoutsToolbarItem(plat::View* peer)
    : SharedMenuToolbarItem(peer, CommandID("ApLa"), 10000) {}
// The template argument decides which class is created. When a new item is copied from an existing
// one, it must be changed too, or the toolbar gets the old item under the new name.
plat::OSStatus LayoutsToolbarItem::Construct(plat::View* peer, TObject** out) {
    return ConstructItem<LayoutsToolbarItem>(peer, out);
}
// The menu is fetched from the shared wrapper on each call and not stored in the item, so several
// toolbars can present the same menu.
plat::MenuRef LayoutsToolbarItem::sharedMenu() const {
    return LayoutsMenuWrapper::sharedLayoutsMenu()->menu();
}

RangesToolbarItem::RangesToolbarItem(plat::View* peer)
    : SharedMenuToolbarItem(peer, CommandID("ApRa"), 13000) {}
plat::OSStatus RangesToolbarItem::Construct(plat::View* peer, TObject** out) {
    return ConstructItem<RangesToolbarItem>(peer, out);
}
plat::MenuRef RangesToolbarItem::sharedMenu() const { return RangeMenuWrapper::sharedRangeMenu()->menu(); }

FiltersToolbarItem::FiltersToolbarItem(plat::View* peer)
    : SharedMenuToolbarItem(peer, CommandID("ApFi"), 16000) {}
plat::OSStatus FiltersToolbarItem::Construct(plat::View* peer, TObject** out) {
    return ConstructItem<FiltersToolbarItem>(peer, out);
}
plat::MenuRef FiltersToolbarItem::sharedMenu() const {
    return FiltersMenuWrapper::sharedFiltersMenu()->menu();
}

SortsToolbarItem::SortsToolbarItem(plat::View* peer)
    : SharedMenuToolbarItem(peer, CommandID("ApSo"), 19000) {}
plat::OSStatus SortsToolbarItem::Construct(plat::View* peer, TObject** out) {
    return ConstructItem<SortsToolbarItem>(peer, out);
}
plat::MenuRef SortsToolbarItem::sharedMenu() const { return SortsMenuWrapper::sharedSortsMenu()->menu(); }

QwikStepsToolbarItem::QwikStepsToolbarItem(plat::View* peer)
    : SharedMenuToolbarItem(peer, CommandID("ExQS"), 22000) {}
plat::OSStatus QwikStepsToolbarItem::Construct(plat::View* peer, TObject** out) {
    return ConstructItem<QwikStepsToolbarItem>(peer, out);
}
plat::MenuRef QwikStepsToolbarItem::sharedMenu() const {
    return QwikstepsMenuWrapper::sharedQwikstepsMenu()->menu();
}

TimelineUnitsToolbarItem::TimelineUnitsToolbarItem(plat::View* peer)
    : SharedMenuToolbarItem(peer, CommandID("SeTU"), 26000) {}
plat::OSStatus TimelineUnitsToolbarItem::Construct(plat::View* peer, TObject** out) {
    return ConstructItem<TimelineUnitsToolbarItem>(peer, out);
}
plat::MenuRef TimelineUnitsToolbarItem::sharedMenu() const {
    return TimelineUnitsMenuWrapper::sharedTimelineUnitsMenu()->menu();
}

// Passes 0 where the other menu items pass a command code; its texts still come from its string
// number.
ViewToolbarItem::ViewToolbarItem(plat::View* peer) : SharedMenuToolbarItem(peer, 0, 36000) {}
plat::OSStatus ViewToolbarItem::Construct(plat::View* peer, TObject** out) {
    return ConstructItem<ViewToolbarItem>(peer, out);
}
plat::MenuRef ViewToolbarItem::sharedMenu() const { return ViewMenuWrapper::sharedViewMenu()->menu(); }

// The command buttons from here on differ only in their code and string number. The code is what
// executeCommand and updateCommand compare with: "ABRa" reaches the handler through this item,
// while any other command is refused. The numbers run from 50000 to 61000 in steps of 1000, and
// each must stay unique, since it selects a button's three texts.
AllBarsRangeToolbarItem::AllBarsRangeToolbarItem(plat::View* peer)
    : CommandButtonToolbarItem(peer, CommandID("ABRa"), 50000) {}
plat::OSStatus AllBarsRangeToolbarItem::Construct(plat::View* peer, TObject** out) {
    return ConstructItem<AllBarsRangeToolbarItem>(peer, out);
}

EditWorkCalendarsToolbarItem::EditWorkCalendarsToolbarItem(plat::View* peer)
    : CommandButtonToolbarItem(peer, CommandID("EWCa"), 51000) {}
plat::OSStatus EditWorkCalendarsToolbarItem::Construct(plat::View* peer, TObject** out) {
    return ConstructItem<EditWorkCalendarsToolbarItem>(peer, out);
}

ProjectInformationToolbarItem::ProjectInformationToolbarItem(plat::View* peer)
    : CommandButtonToolbarItem(peer, CommandID("SPIn"), 52000) {}
plat::OSStatus ProjectInformationToolbarItem::Construct(plat::View* peer, TObject** out) {
    return ConstructItem<ProjectInformationToolbarItem>(peer, out);
}

RestoreAllToolbarItem::RestoreAllToolbarItem(plat::View* peer)
    : CommandButtonToolbarItem(peer, CommandID("RePr"), 53000) {}
plat::OSStatus RestoreAllToolbarItem::Construct(plat::View* peer, TObject** out) {
    return ConstructItem<RestoreAllToolbarItem>(peer, out);
}

FindReplaceToolbarItem::FindReplaceToolbarItem(plat::View* peer)
    : CommandButtonToolbarItem(peer, CommandID("FiRe"), 54000) {}
plat::OSStatus FindReplaceToolbarItem::Construct(plat::View* peer, TObject** out) {
    return ConstructItem<FindReplaceToolbarItem>(peer, out);
}

PrintPreviewToolbarItem::PrintPreviewToolbarItem(plat::View* peer)
    : CommandButtonToolbarItem(peer, CommandID("PrPr"), 55000) {}
plat::OSStatus PrintPreviewToolbarItem::Construct(plat::View* peer, TObject** out) {
    return ConstructItem<PrintPreviewToolbarItem>(peer, out);
}

FormatSelectedToolbarItem::FormatSelectedToolbarItem(plat::View* peer)
    : CommandButtonToolbarItem(peer, CommandID("FSel"), 56000) {}
plat::OSStatus FormatSelectedToolbarItem::Construct(plat::View* peer, TObject** out) {
    return ConstructItem<FormatSelectedToolbarItem>(peer, out);
}

ViewPercentWorkUsageToolbarItem::ViewPercentWorkUsageToolbarItem(plat::View* peer)
    : CommandButtonToolbarItem(peer, CommandID("SRPU"), 57000) {}
plat::OSStatus ViewPercentWorkUsageToolbarItem::Construct(plat::View* peer, TObject** out) {
    return ConstructItem<ViewPercentWorkUsageToolbarItem>(peer, out);
}

ConsolidateToolbarItem::ConsolidateToolbarItem(plat::View* peer)
    : CommandButtonToolbarItem(peer, CommandID("DeCo"), 58000) {}
plat::OSStatus ConsolidateToolbarItem::Construct(plat::View* peer, TObject** out) {
    return ConstructItem<ConsolidateToolbarItem>(peer, out);
}

GetUpdatesToolbarItem::GetUpdatesToolbarItem(plat::View* peer)
    : CommandButtonToolbarItem(peer, CommandID("GCUp"), 59000) {}
plat::OSStatus GetUpdatesToolbarItem::Construct(plat::View* peer, TObject** out) {
    return ConstructItem<GetUpdatesToolbarItem>(peer, out);
}

FormatViewToolbarItem::FormatViewToolbarItem(plat::View* peer)
    : CommandButtonToolbarItem(peer, CommandID("FoVi"), 60000) {}
plat::OSStatus FormatViewToolbarItem::Construct(plat::View* peer, TObject** out) {
    return ConstructItem<FormatViewToolbarItem>(peer, out);
}

AutoFitViewToolbarItem::AutoFitViewToolbarItem(plat::View* peer)
    : CommandButtonToolbarItem(peer, CommandID("AFVi"), 61000) {}
plat::OSStatus AutoFitViewToolbarItem::Construct(plat::View* peer, TObject** out) {
    return ConstructItem<AutoFitViewToolbarItem>(peer, out);
}

// Sets up label, help, picture and command in one call. Only the label comes from the string
// tables; both help texts are the fixed placeholders.
plat::OSStatus BundleImageToolbarItem::Initialize(TCarbonEvent&) {
    cStr label, help, longHelp;
    label.Str_Cpy(AppItemInterfaceString(VADIZ::cDialogStrings::kStrings, mLabelIndex));
    help.Str_Cpy(kAppItemPlaceholderHelp);
    longHelp.Str_Cpy(kAppItemPlaceholderLongHelp);
    // Adopt takes over the reference the Create function returned, without adding another, and
    // gives it up when this method ends.
    auto image =
        ZOV::RetainPointer<ZOV::cImage>::Adopt(TXImage::CreateCGImageFromFileInBundle(mImageName, nullptr));
    // InitItem gets a bare pointer, valid here only as long as image lives; keeping the picture
    // longer takes a reference of its own.
    InitItem(image.get(), &label, &help, &longHelp, mCommand);
    return plat::noErr;
}

// Refuses every command, its own included, and leaves both flags untouched, so the item's state is
// not decided here.
plat::OSStatus BundleImageToolbarItem::updateCommand(ULong, bool&, bool&) { return plat::eventNotHandledErr; }

// The picture is named by its file and the label by its number; the code "colr" goes to InitItem
// as the item's command.
TToolbarItem_Color::TToolbarItem_Color(plat::View* peer)
    : BundleImageToolbarItem(peer, "ColorPanel.png", kAppItemColorLabel, CommandID("colr")) {}
plat::OSStatus TToolbarItem_Color::Construct(plat::View* peer, TObject** out) {
    return ConstructItem<TToolbarItem_Color>(peer, out);
}

TToolbarItem_iMedia::TToolbarItem_iMedia(plat::View* peer)
    : BundleImageToolbarItem(peer, "iMedia.png", kAppItemMediaLabel, CommandID("iMed")) {}
plat::OSStatus TToolbarItem_iMedia::Construct(plat::View* peer, TObject** out) {
    return ConstructItem<TToolbarItem_iMedia>(peer, out);
}

plat::OSStatus ViewsToolbarItem::Construct(plat::View* peer, TObject** out) {
    return ConstructItem<ViewsToolbarItem>(peer, out);
}

// The item's command code doubles as the number of its texts, so changing kItemCommand also
// changes which strings are shown.
void ViewsToolbarItem::getItemStrings(cStr& label, cStr& toolTip, cStr& longHelp) const {
    GetInterfaceItemStrings(kItemCommand, label, toolTip, longHelp);
}

// Segments count from 1: index 1 gives kScheduleSegment and index 3 gives kScheduleSegment + 2.
// This relies on the three ids being consecutive. Any other index gives 0, meaning no segment.
ULong ViewsToolbarItem::getSegmentId(Long index) const {
    return index >= 1 && index <= 3 ? kScheduleSegment + ULong(index - 1) : 0;
}

// Translates a segment id into the command that switches the view. 0 marks an id that is no
// segment, and both command methods turn it into eventNotHandledErr.
ULong ViewsToolbarItem::SwitchCommandForSegment(ULong segment) {
    switch (segment) {
    case kScheduleSegment:
        return CommandID("SScV");
    case kCalendarSegment:
        return CommandID("SCaV");
    case kResourceSegment:
        return CommandID("SReV");
    default:
        return 0;
    }
}

// Offers the segments as menu entries too. The list is cleared first, so filling it again leaves
// no duplicates.
void ViewsToolbarItem::getMenuItems(std::vector<MenuItem>& items) {
    items.clear();
    // Each id serves both as the string number of the entry's title and as the value the entry
    // carries. The walk by ++ needs the ids to follow one another, with kResourceSegment the last.
    for (ULong segment = kScheduleSegment; segment <= kResourceSegment; ++segment)
        items.emplace_back(AppItemInterfaceString(VADIZ::cDialogStrings::kStrings, Long(segment)), segment,
                           nullptr);
}

// Takes two kinds of command: the item's own opens its menu, while a segment id is translated and
// passed on. For example, kCalendarSegment reaches the handler as "SCaV".
plat::OSStatus ViewsToolbarItem::executeCommand(ULong command) {
    if (command == kItemCommand) {
        showItemMenu();
        return plat::noErr;
    }
    const ULong switchCommand = SwitchCommandForSegment(command);
    if (!switchCommand) return plat::eventNotHandledErr;
    AppItemExecute(switchCommand);
    return plat::noErr;
}

// Only segment ids are answered here; the item's own command has no branch as it has in
// executeCommand. The state is asked for the translated command, so a segment is checked or
// enabled just as the handler reports for that view switch.
plat::OSStatus ViewsToolbarItem::updateCommand(ULong command, bool& checked, bool& enabled) {
    const ULong switchCommand = SwitchCommandForSegment(command);
    if (!switchCommand) return plat::eventNotHandledErr;
    AppItemUpdate(switchCommand, checked, enabled);
    return plat::noErr;
}
