// The legend format dialog (layout 2050): a cached copy of one legend's lines, title, fonts,
// border and printed pages, written back to the legend only on OK. Four tab pages: Lines
// (cFormatLegendDisplayTab), Font, Border and Options.
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"
#include "core/stream/rTInfo.h"
#include "ui/pane/cPaneHelper.h"
#include "viewmodel/text/rItemBorder.h"

class cLegend;
class cSREPrintPreview;
class cUtil;
class cVPlnDB;
class cVPlnSRE;
class cVPlnSRpt;
struct rGraphBar;

namespace VADIZ {
class cBarPopUp;
class cCheckBox;
class cCommonBorderHelper;
class cCommonTextAttributesHelper;
class cCommonView;
class cControlGroup;
class cCustomListViewItem;
class cDragDropNotify;
class cGroupBox;
class cListViewItem;
class cStaticText;
class cEditText;
class cListView;
class cPopUpMenu;
class cSpinBox;
class cTab;
class cView;
}  // namespace VADIZ

class cFormatLegendDisplayTab;
class cFormatLegendFontTab;
class cFormatLegendBorderTab;
class cFormatLegendOptionsTab;

class cFormatLegend : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 2050;
    enum Component : Int { kBar = 1, kComponents = 2, kProgress = 3 };
    enum DialogMode : Long { kDisplay = 1, kFont = 2 };
    enum : ULong {
        kContentView = 1002,
        kTabControl = 1003,
        kDisplayPage = 1004,
        kFontPage = 1014,
        kBorderPage = 1017,
        kOptionsPage = 1019,
        kTitleLabel = 1005,
        kTitleEdit = 1006,
        kShowTitleCheck = 1007,
        kLinesList = 1008,
        kStylePopUp = 1010,
        kComponentPopUp = 1011,
        kTextPanel = 1015,
        kWhichFontPopUp = 1016,
        kBorderPanel = 1018,
        kItemFlagGroup = 1100,
        kItemFlagClear = 1021,
        kItemFlagSet = 1022,
        kPagesBox = 1023,
        kPagesGroup = 1101,
        kEveryPage = 1024,
        kCurrentPage = 1025,
        kPageRange = 1026,
        kFromLabel = 1027,
        kToLabel = 1028,
        kFromSpin = 1029,
        kToSpin = 1030,
    };
    // Bit 8 of the legend item's flags word.
    static constexpr UInt kItemFlagBit = 0x100;

    struct LegendLine {
        UInt styleId = 0;  // 0 the empty line
        Component component = kBar;
        std::wstring label;
    };

    // False for a null legend, any failure, or any button but OK.
    static bool Show(cLegend* legend, cUtil& view, DialogMode mode);
    static cFormatLegend* Shown();

    cFormatLegend(cLegend* legend, cUtil& view, DialogMode mode);
    ~cFormatLegend() override;

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleTabSetup(VADIZ::cTab* tab, ULong id) override;
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandleApplyButtonClick() override;

    // Line operations; each ignores an index outside the lines.
    void SetLLineStyleID(Long index, UInt styleId);
    void SetLLineComponent(Long index, Int component);
    void SetLLineLabel(Long index, const std::wstring& label);
    void ShiftLLine(Long from, Long to);
    void DeleteLLine(Long index);
    void SetFromPage(Long page);
    void SetToPage(Long page);
    // The sample of a line for a cell rectangle; false for a line without a style.
    bool GetGraphBar(Long index, const Rect& rect, rGraphBar* out) const;

    const std::vector<LegendLine>& Lines() const { return mLines; }
    Long SelectedLine() const { return mSelectedLine; }
    void SelectLine(Long index);
    Long PagesChoice() const { return mPagesChoice; }
    Long FromPage() const { return mFromPage; }
    Long ToPage() const { return mToPage; }
    DialogMode Mode() const { return mDialogMode; }
    cVPlnDB* Document() const { return mDocument; }
    bool FromPrintPreview() const { return mPrintPreview != nullptr; }

    // The cached copy the tabs edit.
    std::wstring mTitle;
    bool mShowTitle = true;
    rTInfo mTitleTextInfo;
    rTInfo mLineTextInfo;
    rItemBorder mBorder;
    Long mItemFlagChoice = 1;
    Long mPagesChoice = 1;
    Long mFromPage = 1;
    Long mToPage = 0;

private:
    void GetCache();
    void SetCache();
    void Changed();

    DialogMode mDialogMode;
    cLegend* mLegend;
    cVPlnSRE* mEditor = nullptr;
    cVPlnSRpt* mReport = nullptr;
    cSREPrintPreview* mPrintPreview = nullptr;
    cVPlnDB* mDocument = nullptr;
    std::vector<LegendLine> mLines;
    Long mSelectedLine = 0;
    VADIZ::cTab* mTab = nullptr;
    VADIZ::cView* mContentView = nullptr;

public:
    cFormatLegendDisplayTab* mDisplayTab = nullptr;
    cFormatLegendFontTab* mFontTab = nullptr;
    cFormatLegendBorderTab* mBorderTab = nullptr;
    cFormatLegendOptionsTab* mOptionsTab = nullptr;
};

// The Lines page: the title, the list of lines with their samples, and the style and component
// of the selected line.
class cFormatLegendDisplayTab : public VADIZ::cPaneHelper {
public:
    explicit cFormatLegendDisplayTab(cFormatLegend* owner) : mOwner(owner) {}
    Long GetHelpIndex() override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewCustomDrawCell(VADIZ::cListView* list, ULong id,
                                      VADIZ::cCustomListViewItem& cell) override;
    bool HandleListViewItemClick(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSelectionChanged(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewRowMove(VADIZ::cListView* list, ULong id, VADIZ::cDragDropNotify& move) override;
    bool HandleListViewItemDelete(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleBarPopUpSetup(VADIZ::cBarPopUp* popUp, ULong id) override;
    bool HandleBarPopUpClick(VADIZ::cBarPopUp* popUp, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;

private:
    cFormatLegend* mOwner;
};

// The Font page: the title's or the labels' text attributes in the common text panel.
class cFormatLegendFontTab : public VADIZ::cPaneHelper {
public:
    explicit cFormatLegendFontTab(cFormatLegend* owner) : mOwner(owner) {}
    Long GetHelpIndex() override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleCommonViewModified(VADIZ::cCommonView* view, ULong id) override;
    Long WhichFont() const { return mWhichFont; }

private:
    Long mWhichFont = 1;  // 1 the title, 2 the labels
    cFormatLegend* mOwner;
};

// The Border page: the legend item's frame, fill and shadow in the common border panel.
class cFormatLegendBorderTab : public VADIZ::cPaneHelper {
public:
    explicit cFormatLegendBorderTab(cFormatLegend* owner) : mOwner(owner) {}
    Long GetHelpIndex() override;
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleCommonViewModified(VADIZ::cCommonView* view, ULong id) override;

private:
    cFormatLegend* mOwner;
};

// The Options page: the item flag and the pages the legend is printed on.
class cFormatLegendOptionsTab : public VADIZ::cPaneHelper {
public:
    explicit cFormatLegendOptionsTab(cFormatLegend* owner) : mOwner(owner) {}
    Long GetHelpIndex() override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxClick(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;

private:
    cFormatLegend* mOwner;
};
