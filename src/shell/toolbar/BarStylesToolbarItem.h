// The toolbar's bar-styles item: one segment showing a drawn sample of the selection's bar style
// with a pop-up arrow. Pressing it opens a menu whose first entry opens the bar-styles dialog
// and whose other entries are samples of every bar style of the current document; choosing a
// sample applies it to the selected bars of the front schedule or calendar view and makes it the
// document's current bar style. The sample drawing is shared with the format bar.
#pragma once

#include <map>
#include <vector>

#include "core/cTypes.h"
#include "shell/toolbar/SegmentedToolBarItem.h"

class cVPlnDB;

class BarStylesToolbarItem : public SegmentedToolBarItem {
public:
    static constexpr const char* kSuffix = "barstyles";
    // The item's command and resource id (texts and icon).
    static constexpr ULong kItemCommand = 30000;
    // The one segment's command (its picture "30001.png" or the icon registered under it).
    static constexpr ULong kSegmentCommand = 30001;
    // The first menu entry's command and interface string: the bar-styles dialog.
    static constexpr ULong kEditBarStylesCommand = 30002;
    // The k-th style entry of the menu has command kFirstStyleCommand + k.
    static constexpr ULong kFirstStyleCommand = 31000;
    static constexpr ULong kLastStyleCommand = 31999;
    static constexpr float kSegmentWidth = 100;
    static constexpr Int kMenuItemWidth = 150;
    static constexpr Int kMenuItemHeight = 27;

    explicit BarStylesToolbarItem(plat::View* peer);
    static plat::OSStatus Construct(plat::View* peer, TObject** out);

    ULong getItemId() const override { return kItemCommand; }
    ULong getResourceId() const override { return kItemCommand; }
    void getItemStrings(cStr& label, cStr& toolTip, cStr& longHelp) const override;

    Long getSegmentCount() const override { return 1; }
    ULong getSegmentId(Long index) const override { return index == 1 ? kSegmentCommand : 0; }
    float getSegmentWidth(Long) const override { return kSegmentWidth; }
    bool isRadioBehavior() override { return false; }

    // Empty without a current document; else the dialog entry, a separator and one drawn entry
    // per style of the document's bar-style list (lines with style id 0 are left out and use no
    // command number).
    void getMenuItems(std::vector<MenuItem>& items) override;
    plat::OSStatus getMenuItemWidth(ULong command, Int& width) override;
    plat::OSStatus getMenuItemHeight(ULong command, Int& height) override;
    // The sample of the entry's style; handled whether or not there was one to draw.
    plat::OSStatus drawMenuItem(ZOV::DrawingContext& context, ULong command,
                                const ZOV::Rectangle& rect) override;
    // The segment's face: the standard look, the sample of getSelectedBarStyle() and the arrow.
    plat::OSStatus handleDrawSubView(plat::View* control, ZOV::DrawingContext* context,
                                     plat::EventHandlerCallRef callRef, TCarbonEvent& event) override;
    plat::OSStatus executeCommand(ULong command) override;
    // Always handled, whatever the command.
    plat::OSStatus updateCommand(ULong command, bool& checked, bool& enabled) override;

    // A sample of the current document's bar style in the rectangle: the style's bar, its ends
    // and their offsets fitted to the rectangle's height, inset 6 pixels at each side. Nothing
    // without a current document or for a style it does not have.
    static void drawBarStyle(ZOV::DrawingContext& context, UInt styleId, const ZOV::Rectangle& rect);
    // The style the face shows: the front calendar view's selected bars' style, else the style of
    // the first bar selected in the front schedule view, else the schedule view model's current
    // style; 0 without a current document or a front view.
    UInt getSelectedBarStyle() const;

    // The style id of a style entry's command as the menu was last filled; 0 for none.
    UInt StyleForCommand(ULong command) const;

private:
    static cVPlnDB* CurrentDocument();
    void redrawFace();

    std::map<Long, Long> mStyleForCommand;
};
