// The format bar of a document window: a strip of drawn controls (from "<identifier>FormatBar")
// for the window's current editor. Every control reads its value with the editor's
// updateCommand and sets it with executeCommand; the range, font and colour properties keep
// cached values and announce their changes to observers by key.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/color/cZOVColor.h"
#include "platform/layer/ZOVGraphicalDatePickerController.h"

class cUtil;
class CommandHandler;
namespace plat {
class View;
class SegmentedControl;
struct NibObjects;
}  // namespace plat

class ZOVFormatBarController : public IDateValueTarget {
public:
    using Date = ZOVNSDateAdditions::Date;

    // Loads the description of the name; the editor is not retained.
    ZOVFormatBarController(const std::string& nibName, cUtil* util);
    ~ZOVFormatBarController() override;
    ZOVFormatBarController(const ZOVFormatBarController&) = delete;
    ZOVFormatBarController& operator=(const ZOVFormatBarController&) = delete;

    // The bar's view (owned by the controller; the window embeds it); null without a description.
    plat::View* view() const;
    plat::View* outlet(const std::string& name) const;
    cUtil* managedUtil() const { return mUtil; }
    void setManagedUtil(cUtil* util) { mUtil = util; }

    void updateFormatBarUI();
    void removeBarStylesCache();
    void rebuildBarStylesMenu();
    void updateBarStylesPopUpSelection();
    bool refreshBarStyles() const { return mRefreshBarStyles; }

    std::optional<Date> rangeStartDate() const { return mCachedStart; }
    void setRangeStartDate(const std::optional<Date>& date);
    std::optional<Date> rangeFinishDate() const;
    void setRangeFinishDate(const std::optional<Date>& date);
    ULong rangeDuration() const;
    void setRangeDuration(ULong duration);
    const std::optional<std::u16string>& selectedFontName() const { return mFontName; }
    void setSelectedFontName(const std::optional<std::u16string>& name);
    const std::optional<std::u16string>& selectedFontSize() const { return mFontSize; }
    void setSelectedFontSize(const std::optional<std::u16string>& size);
    const std::optional<RGBColor>& selectedFontColor() const { return mFontColor; }
    void setSelectedFontColor(const std::optional<RGBColor>& colour);
    bool selectionAllowsForFontFormat() const;

    // Told the key of each property change, once per change.
    void setObserver(std::function<void(const std::string& key)> observer) {
        mObserver = std::move(observer);
    }

    void performSegmentAction(plat::SegmentedControl& control);
    void outlineLevelAction(ULong tag);
    void barStylesAction(ULong tag);
    void printPreviewInsertAction(ULong tag);
    bool validateSegmentedControl(plat::SegmentedControl& control);
    // Enables each control, and sets its state, from its command on the current handler.
    void updateControl(plat::View& control);

    // Before the outline menu opens: one item after the title per entry of 'PSOM'.
    void outlineMenuNeedsUpdate();
    // Hides the controls that no longer fit entirely, shows the others.
    void controlledViewFrameChanged();
    // A field whose text does not parse: beeps and shows the property's value again.
    bool didFailToFormatString(plat::View* field);
    // The year of a date format, from its first "y" to its last, becomes "yyyy".
    static std::string tweakDateFormat(const std::string& format);
    // A field's text was committed (Return or focus loss).
    void fieldCommitted(plat::View* field);
    // The colour well was clicked: the colour panel takes its colour and opens.
    void colorWellClicked();
    // The tool bar was clicked: a double click on the tool already in use locks the tools.
    void toolbarClicked(plat::SegmentedControl& toolbar, ULong clickCount, ULong toolBefore);
    void controlHit(plat::View* control);

    void setDateValueForKey(const std::string& key, const std::optional<Date>& date) override;
    ZOVGraphicalDatePickerController* startDateMenuViewController() const { return mStartPicker.get(); }
    ZOVGraphicalDatePickerController* finishDateMenuViewController() const { return mFinishPicker.get(); }

private:
    void awakeFromNib();
    // The font-size field's list of sizes ("items" of its description) as a drop-down beside it.
    void addFontSizeDropDown();
    void willChange(const std::string&) {}
    void didChange(const std::string& key);
    CommandHandler* handler() const;
    bool update(ULong id, bool& mark, bool& enabled, void* value) const;
    bool execute(ULong id, void* value);

    cUtil* mUtil;
    std::unique_ptr<plat::NibObjects> mObjects;
    std::unique_ptr<ZOVGraphicalDatePickerController> mStartPicker, mFinishPicker;
    bool mRefreshBarStyles = true;
    std::optional<Date> mCachedStart, mCachedFinish;
    ULong mCachedDuration = 0;
    std::optional<std::u16string> mFontName, mFontSize;
    std::optional<RGBColor> mFontColor;
    std::function<void(const std::string&)> mObserver;
};
