// The application's own toolbar items, all but the bar-styles item. Each names its identifier
// suffix, its command and resource ids and, for a pop-up, the shared menu it shows; the work is
// done by whichever command handler is current when the item is used. Labels, tool tips and
// long help are the interface strings at the item's resource id; the icon is the one registered
// under that id.
#pragma once

#include "core/cTypes.h"
#include "shell/toolbar/PopupMenuToolbarItem.h"
#include "shell/toolbar/SegmentedToolBarItem.h"

class TToolbar;

// Registers the item classes under their identifiers and gives the toolbar (when there is one)
// the allowed identifiers in palette order, the system items last.
void RegisterAppToolbarItems(TToolbar* toolbar);

// The label, tool tip and long help of a resource id: its plain, tool-tip and balloon strings
// among the interface strings (empty texts when they are missing).
void GetInterfaceItemStrings(ULong resourceId, cStr& label, cStr& toolTip, cStr& longHelp);

// A button that performs one command of the current command handler and is enabled when that
// command is.
class CommandButtonToolbarItem : public TToolbarItem {
public:
    ULong getItemId() const override { return mCommand; }
    ULong getResourceId() const override { return mResourceId; }
    void getItemStrings(cStr& label, cStr& toolTip, cStr& longHelp) const override;
    // Its own command runs in the current command handler (handled); any other is not handled.
    plat::OSStatus executeCommand(ULong command) override;
    // Its own command takes the current handler's flags and is handled whatever the handler
    // answered; any other is not handled.
    plat::OSStatus updateCommand(ULong command, bool& checked, bool& enabled) override;

protected:
    CommandButtonToolbarItem(plat::View* peer, ULong command, ULong resourceId)
        : TToolbarItem(peer), mCommand(command), mResourceId(resourceId) {}

private:
    ULong mCommand;
    ULong mResourceId;
};

// A pop-up over one of the application's shared menus; enabled when its command is.
class SharedMenuToolbarItem : public PopupSharedMenuToolbarItem {
public:
    ULong getItemId() const override { return mCommand; }
    ULong getResourceId() const override { return mResourceId; }
    void getItemStrings(cStr& label, cStr& toolTip, cStr& longHelp) const override;

protected:
    SharedMenuToolbarItem(plat::View* peer, ULong command, ULong resourceId)
        : PopupSharedMenuToolbarItem(peer), mCommand(command), mResourceId(resourceId) {}

private:
    ULong mCommand;
    ULong mResourceId;
};

class LayoutsToolbarItem : public SharedMenuToolbarItem {
public:
    static constexpr const char* kSuffix = "layouts";
    explicit LayoutsToolbarItem(plat::View* peer);
    static plat::OSStatus Construct(plat::View* peer, TObject** out);
    plat::MenuRef sharedMenu() const override;
};

class RangesToolbarItem : public SharedMenuToolbarItem {
public:
    static constexpr const char* kSuffix = "ranges";
    explicit RangesToolbarItem(plat::View* peer);
    static plat::OSStatus Construct(plat::View* peer, TObject** out);
    plat::MenuRef sharedMenu() const override;
};

class FiltersToolbarItem : public SharedMenuToolbarItem {
public:
    static constexpr const char* kSuffix = "filters";
    explicit FiltersToolbarItem(plat::View* peer);
    static plat::OSStatus Construct(plat::View* peer, TObject** out);
    plat::MenuRef sharedMenu() const override;
};

class SortsToolbarItem : public SharedMenuToolbarItem {
public:
    static constexpr const char* kSuffix = "sorts";
    explicit SortsToolbarItem(plat::View* peer);
    static plat::OSStatus Construct(plat::View* peer, TObject** out);
    plat::MenuRef sharedMenu() const override;
};

class QwikStepsToolbarItem : public SharedMenuToolbarItem {
public:
    static constexpr const char* kSuffix = "qwiksteps";
    explicit QwikStepsToolbarItem(plat::View* peer);
    static plat::OSStatus Construct(plat::View* peer, TObject** out);
    plat::MenuRef sharedMenu() const override;
};

class TimelineUnitsToolbarItem : public SharedMenuToolbarItem {
public:
    static constexpr const char* kSuffix = "timelineunits";
    explicit TimelineUnitsToolbarItem(plat::View* peer);
    static plat::OSStatus Construct(plat::View* peer, TObject** out);
    plat::MenuRef sharedMenu() const override;
};

// The View menu's pop-up has no command of its own, so it stays enabled.
class ViewToolbarItem : public SharedMenuToolbarItem {
public:
    static constexpr const char* kSuffix = "viewsButtonPopup";
    explicit ViewToolbarItem(plat::View* peer);
    static plat::OSStatus Construct(plat::View* peer, TObject** out);
    plat::MenuRef sharedMenu() const override;
};

class AllBarsRangeToolbarItem : public CommandButtonToolbarItem {
public:
    static constexpr const char* kSuffix = "allbarsrange";
    explicit AllBarsRangeToolbarItem(plat::View* peer);
    static plat::OSStatus Construct(plat::View* peer, TObject** out);
};

class EditWorkCalendarsToolbarItem : public CommandButtonToolbarItem {
public:
    static constexpr const char* kSuffix = "editworkcalendars";
    explicit EditWorkCalendarsToolbarItem(plat::View* peer);
    static plat::OSStatus Construct(plat::View* peer, TObject** out);
};

class ProjectInformationToolbarItem : public CommandButtonToolbarItem {
public:
    static constexpr const char* kSuffix = "projectinformation";
    explicit ProjectInformationToolbarItem(plat::View* peer);
    static plat::OSStatus Construct(plat::View* peer, TObject** out);
};

class RestoreAllToolbarItem : public CommandButtonToolbarItem {
public:
    static constexpr const char* kSuffix = "restoreall";
    explicit RestoreAllToolbarItem(plat::View* peer);
    static plat::OSStatus Construct(plat::View* peer, TObject** out);
};

class FindReplaceToolbarItem : public CommandButtonToolbarItem {
public:
    static constexpr const char* kSuffix = "findreplace";
    explicit FindReplaceToolbarItem(plat::View* peer);
    static plat::OSStatus Construct(plat::View* peer, TObject** out);
};

class PrintPreviewToolbarItem : public CommandButtonToolbarItem {
public:
    static constexpr const char* kSuffix = "printPreview";
    explicit PrintPreviewToolbarItem(plat::View* peer);
    static plat::OSStatus Construct(plat::View* peer, TObject** out);
};

class FormatSelectedToolbarItem : public CommandButtonToolbarItem {
public:
    static constexpr const char* kSuffix = "formatSelected";
    explicit FormatSelectedToolbarItem(plat::View* peer);
    static plat::OSStatus Construct(plat::View* peer, TObject** out);
};

class ViewPercentWorkUsageToolbarItem : public CommandButtonToolbarItem {
public:
    static constexpr const char* kSuffix = "viewPercentWorkUsage";
    explicit ViewPercentWorkUsageToolbarItem(plat::View* peer);
    static plat::OSStatus Construct(plat::View* peer, TObject** out);
};

class ConsolidateToolbarItem : public CommandButtonToolbarItem {
public:
    static constexpr const char* kSuffix = "consolidate";
    explicit ConsolidateToolbarItem(plat::View* peer);
    static plat::OSStatus Construct(plat::View* peer, TObject** out);
};

class GetUpdatesToolbarItem : public CommandButtonToolbarItem {
public:
    static constexpr const char* kSuffix = "getUpdates";
    explicit GetUpdatesToolbarItem(plat::View* peer);
    static plat::OSStatus Construct(plat::View* peer, TObject** out);
};

class FormatViewToolbarItem : public CommandButtonToolbarItem {
public:
    static constexpr const char* kSuffix = "formatView";
    explicit FormatViewToolbarItem(plat::View* peer);
    static plat::OSStatus Construct(plat::View* peer, TObject** out);
};

class AutoFitViewToolbarItem : public CommandButtonToolbarItem {
public:
    static constexpr const char* kSuffix = "autoFitView";
    explicit AutoFitViewToolbarItem(plat::View* peer);
    static plat::OSStatus Construct(plat::View* peer, TObject** out);
};

// A button that sets its texts, image and command itself. Its getItemId() is 0: a click is not
// taken by the item, so the toolbar sends the item's command along the command chain as a menu
// command; and the status event leaves it alone, so it stays enabled.
class BundleImageToolbarItem : public TToolbarItem {
public:
    // The label is the interface string, both help texts are placeholders, the image is the
    // resources' file of that name.
    plat::OSStatus Initialize(TCarbonEvent& event) override;
    plat::OSStatus updateCommand(ULong command, bool& checked, bool& enabled) override;

protected:
    BundleImageToolbarItem(plat::View* peer, const char* imageName, Long labelIndex, ULong command)
        : TToolbarItem(peer), mImageName(imageName), mLabelIndex(labelIndex), mCommand(command) {}

private:
    const char* mImageName;
    Long mLabelIndex;
    ULong mCommand;
};

class TToolbarItem_Color : public BundleImageToolbarItem {
public:
    static constexpr const char* kSuffix = "color";
    explicit TToolbarItem_Color(plat::View* peer);
    static plat::OSStatus Construct(plat::View* peer, TObject** out);
};

class TToolbarItem_iMedia : public BundleImageToolbarItem {
public:
    static constexpr const char* kSuffix = "mediabrowser";
    explicit TToolbarItem_iMedia(plat::View* peer);
    static plat::OSStatus Construct(plat::View* peer, TObject** out);
};

// Three radio segments that switch the window between the schedule, calendar and resource
// views; the segment of the displayed view is on. In label-only display its menu offers the
// same three commands.
class ViewsToolbarItem : public SegmentedToolBarItem {
public:
    static constexpr const char* kSuffix = "viewsSegmented";
    // The item's own command and the three segments'.
    static constexpr ULong kItemCommand = 25000;
    static constexpr ULong kScheduleSegment = 25001;
    static constexpr ULong kCalendarSegment = 25002;
    static constexpr ULong kResourceSegment = 25003;

    explicit ViewsToolbarItem(plat::View* peer) : SegmentedToolBarItem(peer) {}
    static plat::OSStatus Construct(plat::View* peer, TObject** out);

    ULong getItemId() const override { return kItemCommand; }
    ULong getResourceId() const override { return kItemCommand; }
    void getItemStrings(cStr& label, cStr& toolTip, cStr& longHelp) const override;
    void getMenuItems(std::vector<MenuItem>& items) override;
    // The item's own command pops its menu up; a segment's switches the view.
    plat::OSStatus executeCommand(ULong command) override;
    // A segment takes the state of its view-switching command.
    plat::OSStatus updateCommand(ULong command, bool& checked, bool& enabled) override;

    Long getSegmentCount() const override { return 3; }
    ULong getSegmentId(Long index) const override;
    float getSegmentWidth(Long) const override { return 20; }
    bool isRadioBehavior() override { return true; }

    // The view-switching command of a segment; 0 for anything else.
    static ULong SwitchCommandForSegment(ULong segment);
};
