// The sheet that customises a toolbar: the allowed items in the order the toolbar offers them,
// the toolbar's items in order, buttons to add, remove and move the chosen item, the display
// mode, and Done. Changes apply to the toolbar at once (and so to every toolbar of its
// identifier); Done closes the sheet, and so does the window going away. A double click on an
// available item adds it. Items are dragged too: an available item dropped on the toolbar's list
// is added where it falls, a toolbar item dropped in its list moves there, and one dropped out of
// the list is removed.
#pragma once

#include <string>
#include <vector>

#include "platform/core/EventTarget.h"

namespace plat {

class Toolbar;
class ToolbarItem;
class Window;
class View;
class DataBrowserList;
class PushButtonView;
class SegmentedControl;

class ToolbarCustomizeSheet {
public:
    // The layout, content coordinates of the sheet.
    static constexpr double kWidth = 520;
    static constexpr double kHeight = 340;
    static constexpr Long kRowHeight = 22;

    // Shows the sheet on the toolbar's window; null when the toolbar has no window, that window
    // already shows a sheet, or the toolbar is not configurable. The sheet deletes itself when
    // it closes.
    static ToolbarCustomizeSheet* Show(Toolbar* toolbar);
    // The sheet open on a window, or null.
    static ToolbarCustomizeSheet* OpenOn(Window* parent);

    Window* GetWindow() const { return mSheet; }
    Toolbar* GetToolbar() const { return mToolbar; }
    // The palette's identifiers, allowed order; the row chosen in each list (from 1, 0 none).
    const std::vector<std::string>& Palette() const { return mPalette; }
    Long ChosenPaletteRow() const { return mPaletteRow; }
    Long ChosenItemRow() const { return mItemRow; }
    void ChoosePaletteRow(Long row);
    void ChooseItemRow(Long row);

    // What the buttons do; each false when it does nothing.
    bool AddChosen();
    bool RemoveChosen();
    bool MoveChosen(Long by);
    void SetDisplayMode(ULong mode);
    // A row of a list (the palette's or the items') dragged to a global point and let go there;
    // false when that changes nothing.
    bool DropRow(bool fromPalette, Long row, const HIPoint& global);
    // Closes and deletes the sheet.
    void Done();

    // Where the controls lie (sheet content coordinates), for tests that click them.
    static HIRect PaletteFrame();
    static HIRect ItemsFrame();
    static HIRect AddButtonFrame();
    static HIRect RemoveButtonFrame();
    static HIRect UpButtonFrame();
    static HIRect DownButtonFrame();
    static HIRect ModeFrame();
    static HIRect DoneButtonFrame();

private:
    explicit ToolbarCustomizeSheet(Toolbar* toolbar);
    ~ToolbarCustomizeSheet();
    void Build();
    void Refresh();
    static OSStatus Handle(EventHandlerCallRef call, EventRef event, void* self);
    // Follows the mouse from a press on a row until it goes up; true with the release point when
    // the mouse moved far enough to be a drag.
    bool TrackRowDrag(const HIPoint& start, HIPoint* end);

    Toolbar* mToolbar;
    Window* mParent = nullptr;
    Window* mSheet = nullptr;
    std::vector<std::string> mPalette;
    // One item of each palette entry, made for drawing its row (owned).
    std::vector<ToolbarItem*> mPaletteItems;
    EventHandlerRef mParentHandler = nullptr;
    Long mPaletteRow = 0, mItemRow = 0;
    DataBrowserList* mPaletteList = nullptr;
    DataBrowserList* mItemList = nullptr;
    PushButtonView *mAdd = nullptr, *mRemove = nullptr, *mUp = nullptr, *mDown = nullptr, *mDone = nullptr;
    SegmentedControl* mMode = nullptr;
};

}  // namespace plat
