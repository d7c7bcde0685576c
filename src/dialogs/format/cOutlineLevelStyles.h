// The row styles of the 64 outline levels of a schedule view (layout 2495): the fill and bottom
// line of each level, edited on a working copy of the view model's table, several levels at
// once, and copied and pasted whole through the clipboard ('OutS'). OK copies the working table
// back; Cancel leaves the view model's table as it was.
#pragma once

#include <functional>
#include <set>

#include "core/cTypes.h"
#include "core/color/cZOVColor.h"
#include "ui/pane/cPaneHelper.h"

class cOutLnLvPrp;
class cOutLnLvPrpMgr;
class cSchedSRE;
class cVPlnSRpt;

namespace VADIZ {
class cDialogWindow;
class cListView;
}  // namespace VADIZ

class cOutlineLevelStyles : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 2495;
    static constexpr Int kScrapKind = 14;
    static constexpr Long kLevels = 64;
    enum : ULong {
        kLevelList = 1023,
        kFillKindGroup = 1030,
        kFillColor = 1008,
        kFillPattern = 1015,
        kLineKindGroup = 1031,
        kLineColor = 1014,
        kLinePattern = 1018,
        kLineSize = 1005,
        kCopyButton = 1025,
        kPasteButton = 1026,
    };
    // The radio panes of the two kind groups, kinds 1 to 4.
    static constexpr ULong kFillKindRadios[4] = {1019, 1004, 1006, 1020};
    static constexpr ULong kLineKindRadios[4] = {1010, 1011, 1012, 1013};
    // A 16-bit field on which the shown levels differ.
    static constexpr Int kMixed = -1;

    // The fields this dialog edits, as shown for the selected levels.
    struct Style {
        cZOVColor fillColor;
        cZOVColor lineColor;
        Int fillPattern = 0;
        Int linePattern = 0;
        Int lineWidth = 25;
        Int fillKind = 1;
        Int lineKind = 1;
    };

    // Nothing without the view, its view model or the model's table.
    static void Show(cSchedSRE* view);
    static cOutlineLevelStyles* Shown();

    cOutlineLevelStyles(cSchedSRE* view, cVPlnSRpt* model, cOutLnLvPrpMgr* table);
    ~cOutlineLevelStyles() override;

    // The style a level without an entry takes: white fill, black line, patterns 0, a quarter
    // point, both kinds 1, height 20.
    static cOutLnLvPrp* NewDefaultStyle();
    static Style StyleOf(const cOutLnLvPrp& style);
    // The style shown for the levels: the first's, every field another differs in mixed (no
    // colour, -1); the defaults for none.
    Style MergedStyle(const std::set<Long>& levels) const;
    // Applies one field to every level given, entering the default style first where a level
    // has none; false when no level was given.
    bool ChangeLevels(const std::set<Long>& levels, const std::function<void(cOutLnLvPrp&)>& change);
    // The whole working table onto the clipboard; false when the clipboard refused it.
    bool CopyOutLineStyle();
    // A table on the clipboard replaces the working table's styles; false, and nothing changed,
    // without one or when it cannot be read whole as a table of outline-level styles.
    bool PasteOutLineStyle();

    cOutLnLvPrpMgr* Working() const { return mWorking; }
    cOutLnLvPrpMgr* Table() const { return mTable; }
    VADIZ::cDialogWindow* Window() const { return mWindow; }
    std::set<Long> SelectedLevels() const;
    const Style& ShownStyle() const { return mShown; }

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewCustomDrawCell(VADIZ::cListView* list, ULong id,
                                      VADIZ::cCustomListViewItem& item) override;
    bool HandleListViewItemClick(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSelectionChanged(VADIZ::cListView* list, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleColorPopUpSetup(VADIZ::cColorPopUp* popup, ULong id) override;
    bool HandleColorPopUpClick(VADIZ::cColorPopUp* popup, ULong id) override;
    bool HandlePatternPopUpSetup(VADIZ::cPatternPopUp* popup, ULong id) override;
    bool HandlePatternPopUpClick(VADIZ::cPatternPopUp* popup, ULong id) override;
    bool HandleLineSizePopUpSetup(VADIZ::cLineSizePopUp* popup, ULong id) override;
    bool HandleLineSizePopUpClick(VADIZ::cLineSizePopUp* popup, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleApplyButtonClick() override;

    VADIZ::cDialogWindow* mWindow = nullptr;
    VADIZ::cListView* mLevelList = nullptr;

private:
    // Recomputes the shown style from the list's selection.
    void Refresh();
    void Changed(bool redrawList);

    cSchedSRE* mView = nullptr;
    cVPlnSRpt* mModel = nullptr;
    cOutLnLvPrpMgr* mTable = nullptr;    // the view model's, not owned
    cOutLnLvPrpMgr* mWorking = nullptr;  // owned
    Style mShown;
};
