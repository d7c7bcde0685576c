// The row format dialog of the resource view (layout 6200): the title line, the two usage graphs
// and the assignment-bar lines of the selected resource rows, each with its own attribute record.
// The records are merged over the rows into a cache that the Display, Font and Graph tabs edit;
// OK writes the cache into each selected row, the default button into the document's default
// resource data, and a field left mixed stays each row's own.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "core/color/cZOVColor.h"
#include "core/stream/rTInfo.h"
#include "ui/pane/cPaneHelper.h"
#include "views/resource/line/cRsrcDataView.h"

class cFormatResourceRowDisplayTab;
class cFormatResourceRowFontTab;
class cFormatResourceRowGraphTab;
class cRsrcData;
class cRsrcSRE;

namespace VADIZ {
class cCheckBox;
class cDialogWindow;
class cLineSizePopUp;
class cPushButton;
class cTab;
}  // namespace VADIZ

class cFormatResourceRow : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 6200;
    enum : ULong {
        kTabControl = 1003,
        kDisplayPage = 1004,
        kFontPage = 1034,
        kGraphPage = 1037,
        kDefaultButton = 10,
    };
    // Which part of the row: 1 the row itself, 2 the percentage graph, 3 the hour graph, 4 the
    // assignment bars; its data view id is one less.
    enum DisplaySelector : Int { kRow = 1, kPercentGraph = 2, kHourGraph = 3, kAssignmentBars = 4 };
    // The nine text attributes of the Font tab.
    enum FontSelector : Int {
        kRowTitle = 1,
        kPercentTitle,
        kPercentData,
        kPercentScale,
        kHourTitle,
        kHourData,
        kHourScale,
        kBarsTitle,
        kBarsData,
    };
    enum GraphSelector : Int { kPercentage = 1, kHours = 2 };
    enum GraphSection : Int { kUnder100 = 1, kOver100 = 2, kNonWorking = 3, kVacation = 4 };
    // The string collection of the data lines' names, by the document's work units.
    static constexpr Long kAllocationStrings = 811;

    // Nothing for a null view; the tab is the tab control's first value.
    static void Show(cRsrcSRE* view, Int tab);
    static cFormatResourceRow* Shown();

    cFormatResourceRow(cRsrcSRE* view, Int tab);

    // Reads and merges the selected rows (the document's default record with none selected).
    void GetCache();
    // OK's work: the cache into every selected row.
    void SetCache();
    // The cache into one row's data; nothing for null. line is NilL for the default record.
    void ApplyCache(cRsrcData* data, Long line);
    // The cache into the document's default resource data; the rows stay until OK.
    void SetDefault();
    // The hour line's name by the document's work units, then a space.
    std::wstring GetAllocationString() const;

    rRsrcDataViewAttr& Cache(Int display);
    const rRsrcDataViewAttr& Cache(Int display) const;
    Long BarLabelState() const { return mBarLabelState; }
    void SetBarLabelState(Long state);

    void SetPageBreak(Int display, Int value);
    void SetShowScale(Int display, Int value);
    void SetBackgroundOption(Int display, Int value);
    void SetBackgroundColor(Int display, const cZOVColor& colour);
    void SetBackgroundPattern(Int display, Int value);
    void SetBottomLineOption(Int display, Int value);
    void SetBottomLineColor(Int display, const cZOVColor& colour);
    void SetBottomLinePattern(Int display, Int value);
    void SetBottomLineSize(Int display, Int value);
    void SetExpanded(Int display, Int height);
    void SetCollapsed(Int display, Int height);
    void SetTInfo(Int font, const rTInfo& info);
    void SetGraphColor(Int graph, Int section, const cZOVColor& colour);
    void SetGraphPattern(Int graph, Int section, Int value);
    void SetGraphOutline(Int graph, Int section, Int value);
    void SetGraphOutColor(Int graph, Int section, const cZOVColor& colour);
    void SetGraphOutPattern(Int graph, Int section, Int value);
    void SetGraphOutWidth(Int graph, Int section, Int value);
    void Set100LineWidth(Int graph, Int value);
    void Set100LineColor(Int graph, const cZOVColor& colour);

    cZOVColor GetBackgroundColor(Int display) const;
    cZOVColor GetBottomLineColor(Int display) const;
    rTInfo GetTInfo(Int font) const;
    cZOVColor GetGraphColor(Int graph, Int section) const;
    cZOVColor GetGraphOutColor(Int graph, Int section) const;
    // The band of a graph's section; the percentage graph's first for any other value.
    const rGraphAttr& GraphBand(Int graph, Int section) const;

    // The line-size pop-up's value for a stored width (hundredths; 25 the hairline, NilI mixed),
    // and the width a chosen value stores (NilI for none).
    static Long LineSizeShown(Int stored);
    static Int LineSizeStored(Long chosen);
    // Shows a line width in the pop-up, with no item chosen when it is mixed.
    static void ShowLineSize(VADIZ::cLineSizePopUp& popup, Int stored);
    // The three-state boxes: 1 on, 0 off, -1 mixed, as check-box values and back; a value of
    // any other kind leaves the box as it is.
    static void ShowTriState(VADIZ::cCheckBox& box, Int value);
    static Int TriStateOf(const VADIZ::cCheckBox& box);

    cRsrcSRE* View() const { return mView; }
    VADIZ::cDialogWindow* Window() const { return mWindow; }

    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleTabSetup(VADIZ::cTab* tab, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleApplyButtonClick() override;

    VADIZ::cDialogWindow* mWindow = nullptr;
    cFormatResourceRowDisplayTab* mDisplayTab = nullptr;
    cFormatResourceRowFontTab* mFontTab = nullptr;
    cFormatResourceRowGraphTab* mGraphTab = nullptr;
    VADIZ::cPushButton* mDefaultButton = nullptr;
    VADIZ::cTab* mTabControl = nullptr;

private:
    // Marks the dialog dirty and runs every setup again.
    void Changed();
    rTInfo* FontField(Int font);
    rGraphAttr* Band(Int graph, Int section);

    cRsrcSRE* mView = nullptr;
    rRsrcDataViewAttr mCache[4];
    Long mBarLabelState = 1;
    Int mFirstTab = 1;
};
