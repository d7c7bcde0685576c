// The bar style editor (layout 2030): the document's bar styles in a list of samples, one
// style edited at a time on four pages (Bars, Schedule labels, Resource labels, Alignment)
// around a live preview in which parts, labels and the alignment are dragged. New and pasted
// styles enter the document at once and leave it again on Cancel; everything else is written
// on Apply or OK. Nothing here is undoable.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "dialogs/format/cGraphBar.h"
#include "ui/pane/cPaneHelper.h"

class cStr;
class cVPlnDB;
class cVPlnSRE;
struct rBarDataCell;
struct rGraphBar;

namespace VADIZ {
class cDialogWindow;
}

class cFormatBarStyles : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 2030;
    enum : ULong {
        kTab = 1003,
        kBarsPage = 1004,
        kScheduleLabelsPage = 1032,
        kAlignmentPage = 1048,
        kComponentLabel = 1060,
        kComponentPopUp = 1061,
        kPreview = 1062,
        kComponentTypePopUp = 1068,
        kComponentOptionsGroup = 1070,
        kResourceLabelsPage = 1074,
        kRevisedGroup = 1092,
        kActualGroup = 1093,
        kRevisedOptionOn = 1094,
        kRevisedOptionOff = 1095,
        kRevisedBar = 1096,
        kRevisedLeaders = 1097,
        kActualSeparate = 1098,
        kActualInBar = 1099,
        kRevisedStyleGroup = 1100,
        kRevisedSeparator = 1101,
        kStyleList = 1102,
        kCopyButton = 1103,
        kNewButton = 1104,
        kPasteButton = 1105,
        kDeleteButton = 1106,
    };
    // The clipboard kind of a bar style and the format number a pasted one must have.
    static constexpr Int kScrapKind = 10;

    class cBarsTab;
    class cLabelsTab;
    class cLabelsScheduleTab;
    class cLabelsResourceTab;
    class cAlignmentTab;

    // Runs the dialog on the front schedule, resource or calendar view's document; 1 once
    // Apply ran, 2 otherwise, 0 when it could not open.
    static Long Show(Int mode);
    // The controller of the dialog on screen, or null (for tests and the benchmark).
    static cFormatBarStyles* Shown();

    explicit cFormatBarStyles(VADIZ::cDialogWindow* window);
    ~cFormatBarStyles() override;

    // The text of a label in the preview's sample (the sample record carries the document).
    static void GetLabelString(rGraphBar* bar, const rBarDataCell* cell, cStr* text);

    void SelectBar(Long index);
    void CacheCurBar();
    void LoadBar(Int id, cGraphBar& bar);
    UInt SaveBar(cGraphBar& bar);
    void ValidateCurrentPart();
    void ValidateBarStyleDefaults();
    void SetCurrentPointID(Int id, cGraphBar* bar = nullptr, Long type = 0, Long part = 0);
    Int GetCurrentPointID();
    void VDPointIDPolyHandles(bool all);
    bool SetCurrentPartType(Int code);
    // A point id no longer in the document leaves every part of the working copies.
    void ForgetPointID(UInt id);

    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleTabSetup(VADIZ::cTab* tab, ULong id) override;
    bool HandleTabClick(VADIZ::cTab* tab, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* menu, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* menu, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleSeperatorSetup(VADIZ::cSeparator* separator, ULong id) override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewCustomDrawCell(VADIZ::cListView* list, ULong id,
                                      VADIZ::cCustomListViewItem& item) override;
    bool HandleListViewItemClick(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewRowMove(VADIZ::cListView* list, ULong id, VADIZ::cDragDropNotify& move) override;
    bool HandleListViewItemDelete(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemInsert(VADIZ::cListView* list, ULong id, Long row) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleCustomControlSetup(VADIZ::cCustomControl* control, ULong id) override;
    bool HandleCustomControlDraw(VADIZ::cDrawInfo& info, VADIZ::cCustomControl* control, ULong id) override;
    bool HandleCustomControlClick(VADIZ::cCustomControl* control, ULong id, VADIZ::cPoint& where) override;
    bool HandleApplyButtonClick() override;
    bool HandleCancelButtonClick() override;

    // The buttons' work, also reached from the list's keys.
    void CopyBarStyle();
    void NewBarStyle();
    void PasteBarStyle();
    void DeleteBarStyle();
    // One step of a part drag by (dx, dy) screen pixels, dy upwards, as the preview applies it.
    void DragPartBy(Long dx, Long dy);
    void DragLabelBy(cLabelsTab& page, Long row, Long dx, Long dy);
    void DragAlignmentBy(Long dx, Long dy);
    // The preview's component type, label mode and guides for the page in front.
    cGraphBar::ComponentType PreviewType() const;
    cGraphBar::LabelMode PreviewLabelMode() const;
    Long CurrentTab() const;
    // Redraws the preview at once.
    void RedrawPreview();
    void RedrawStyleList();
    void ThrowIfNullControl() const;

    VADIZ::cDialogWindow* mWindow = nullptr;
    cVPlnSRE* mView = nullptr;
    cVPlnDB* mDocument = nullptr;
    UInt mOriginalStyleId = 0;
    cGraphBar mGraphBar;
    std::vector<cGraphBar> mBarStyles;
    Long mResult = 2;
    cGraphBar::ComponentPart mCurrentPart = cGraphBar::kBar;
    cGraphBar::ComponentType mCurrentType = cGraphBar::kScheduled;
    UInt mCurrentStyleId = 0;
    Long mSelectedIndex = 0;
    std::vector<Long> mDeletedStyles;
    std::vector<Long> mAddedStyles;
    enum DefaultsFlag : int {
        kDfltSchedBar,
        kDfltRevBar,
        kDfltRevLeaders,
        kDfltActBar,
        kDfltActInBar,
        kDfltSchedMilestone,
        kDfltRevMilestone,
        kDfltRevMilestoneLeaders,
        kDfltActMilestone,
        kDfltActMilestoneInBar,
        kDfltCount
    };
    bool mDefaultsDone[kDfltCount] = {};
    cBarsTab* mBarsTab = nullptr;
    cLabelsScheduleTab* mScheduleLabelsTab = nullptr;
    cLabelsResourceTab* mResourceLabelsTab = nullptr;
    cAlignmentTab* mAlignmentTab = nullptr;

    VADIZ::cTab* mTab = nullptr;
    VADIZ::cStaticText* mComponentLabel = nullptr;
    VADIZ::cPopUpMenu* mComponentPopUp = nullptr;
    VADIZ::cCustomControl* mComponentCustom = nullptr;
    VADIZ::cPopUpMenu* mComponentTypePopUp = nullptr;
    VADIZ::cGroupBox* mComponentOptionsGroup = nullptr;
    VADIZ::cControlGroup* mRevisedGroupView = nullptr;
    VADIZ::cControlGroup* mActualGroupView = nullptr;
    VADIZ::cControlGroup* mRevisedStyleGroupView = nullptr;
    VADIZ::cSeparator* mRevisedSeperator = nullptr;
    VADIZ::cListView* mBarStyleListView = nullptr;
    VADIZ::cPushButton* mCopyBarStyleButton = nullptr;
    VADIZ::cPushButton* mNewBarStyleButton = nullptr;
    VADIZ::cPushButton* mPasteBarStyleButton = nullptr;
    VADIZ::cPushButton* mDeleteBarStyleButton = nullptr;

private:
    void LoadList(UInt selectId, bool selectById);
    void InsertEntered(UInt id);
};

// The Bars page: the look of one part of the edited style.
class cFormatBarStyles::cBarsTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kShowAllCheck = 1091,
        kPartPopUp = 1007,
        kFillGroup = 1008,
        kFillSizeSpin = 1010,
        kFillPatternPopUp = 1012,
        kFillColorPopUp = 1014,
        kBorderGroup = 1015,
        kLineSizePopUp = 1017,
        kBorderPatternPopUp = 1019,
        kBorderColorPopUp = 1021,
        kOffsetsGroup = 1022,
        kHorzOffsetLabel = 1023,
        kHorzOffsetSpin = 1024,
        kVertOffsetLabel = 1025,
        kVertOffsetSpin = 1026,
        kPointsGroup = 1027,
        kPointPopUp = 1029,
        kEditPointButton = 1030,
        kNewPointButton = 1031,
    };
    explicit cBarsTab(cFormatBarStyles* parent);

    Long GetComponentPartPopupValue() const;
    void SetComponentPartPopupValue(Long item);
    void UpdateSpinBoxes();
    void ThrowIfNullControl() const;

    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* menu, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* menu, ULong id) override;
    bool HandlePopUpMenuCustomDraw(VADIZ::cPopUpMenu* menu, ULong id, VADIZ::cPopUpMenuItem& item) override;
    bool HandlePopUpMenuMeasureItem(VADIZ::cPopUpMenu* menu, ULong id, VADIZ::cSize& size) override;
    bool HandlePopUpMenuNumItems(VADIZ::cPopUpMenu* menu, ULong id, Long& count) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandlePatternPopUpSetup(VADIZ::cPatternPopUp* popup, ULong id) override;
    bool HandlePatternPopUpClick(VADIZ::cPatternPopUp* popup, ULong id) override;
    bool HandleColorPopUpSetup(VADIZ::cColorPopUp* popup, ULong id) override;
    bool HandleColorPopUpClick(VADIZ::cColorPopUp* popup, ULong id) override;
    bool HandleLineSizePopUpSetup(VADIZ::cLineSizePopUp* popup, ULong id) override;
    bool HandleLineSizePopUpClick(VADIZ::cLineSizePopUp* popup, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;

    // The point editor's run on the current symbol (id 0 a new one); its answer.
    void NewPoint(UInt answer);
    void EditedPoint(UInt answer);

    cFormatBarStyles* mParent;
    bool mShowAllComponents = false;
    VADIZ::cCheckBox* mShowAllComponentsCheck = nullptr;
    VADIZ::cPopUpMenu* mPartPopUp = nullptr;
    VADIZ::cGroupBox* mFillGroup = nullptr;
    VADIZ::cSpinBox* mFillSizeSpin = nullptr;
    VADIZ::cPatternPopUp* mFillPatternPopUp = nullptr;
    VADIZ::cColorPopUp* mFillColorPopUp = nullptr;
    VADIZ::cGroupBox* mBorderGroup = nullptr;
    VADIZ::cLineSizePopUp* mLineSizePopUp = nullptr;
    VADIZ::cPatternPopUp* mBorderPatternPopUp = nullptr;
    VADIZ::cColorPopUp* mBorderColorPopUp = nullptr;
    VADIZ::cGroupBox* mOffsetsGroup = nullptr;
    VADIZ::cSpinBox* mHorzOffsetSpin = nullptr;
    VADIZ::cSpinBox* mVertOffsetSpin = nullptr;
    VADIZ::cGroupBox* mPointsGroup = nullptr;
    VADIZ::cPopUpMenu* mPointPopUp = nullptr;
    VADIZ::cPushButton* mEditPointButton = nullptr;
    VADIZ::cPushButton* mNewPointButton = nullptr;

private:
    bool InBarProgress() const;
    bool IsPointPart() const;
};

// A label page: the labels of the current part, in one family (schedule or resource).
class cFormatBarStyles::cLabelsTab : public VADIZ::cPaneHelper {
public:
    struct rIds {
        ULong editGroup, popUp, hiddenList, show, hide, hideAll, shownList, horzSpin, vertSpin, options;
    };
    cLabelsTab(cFormatBarStyles* parent, bool resource, const rIds& ids, const char* className);

    virtual bool GetLabelsList(std::vector<cBarLabel>& list);
    virtual bool SetLabelsList(const std::vector<cBarLabel>& list);
    void ValidateHideList();
    void ApplyToAllLabels(const rTInfo& attributes);
    void ApplyToAllLabels(const rItemBorder& border);
    void SetComponentPartPopupValue(Long value);
    Long GetComponentPartPopupValue() const;
    void UpdateSpinBoxes();
    // The selected row of the shown list (1-based), 0 when none.
    Long SelectedShownRow() const;
    void SelectShownRow(Long row);

    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* menu, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* menu, ULong id) override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemClick(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewDoubleClick(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewRowMove(VADIZ::cListView* list, ULong id, VADIZ::cDragDropNotify& move) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;

    void ShowLabel();
    void HideLabel();
    void HideAllLabels();
    void LabelOptions();

    cFormatBarStyles* mParent;
    const bool mResource;
    const rIds mIds;
    const char* mClassName;
    std::vector<cBarLabel> mFieldList;
    std::vector<cBarLabel> mHideList;
    VADIZ::cView* mEditLabelsView = nullptr;
    VADIZ::cPopUpMenu* mShowLabelOnPopUp = nullptr;
    VADIZ::cListView* mHideListView = nullptr;
    VADIZ::cPushButton* mShowButton = nullptr;
    VADIZ::cPushButton* mHideButton = nullptr;
    VADIZ::cPushButton* mHideAllButton = nullptr;
    VADIZ::cListView* mShowListView = nullptr;
    VADIZ::cSpinBox* mHorzOffsetSpin = nullptr;
    VADIZ::cSpinBox* mVertOffsetSpin = nullptr;
    VADIZ::cPushButton* mLabelOptionsButton = nullptr;
};

class cFormatBarStyles::cLabelsScheduleTab : public cFormatBarStyles::cLabelsTab {
public:
    explicit cLabelsScheduleTab(cFormatBarStyles* parent);
};

class cFormatBarStyles::cLabelsResourceTab : public cFormatBarStyles::cLabelsTab {
public:
    static constexpr ULong kDuplicateCheck = 1075;
    explicit cLabelsResourceTab(cFormatBarStyles* parent);
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;

    VADIZ::cCheckBox* mDupResouceLabelsCheck = nullptr;
};

// The Alignment page: the snap options and the two alignment offsets.
class cFormatBarStyles::cAlignmentTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kSnapStartCheck = 1051,
        kSnapEndCheck = 1052,
        kSnapPercentCheck = 1053,
        kSnapCentreCheck = 1054,
        kHorzOffsetSpin = 1057,
        kVertOffsetSpin = 1059,
    };
    static constexpr UInt kSnapPercent = 0x1000;
    explicit cAlignmentTab(cFormatBarStyles* parent);
    void UpdateSpinBoxes();
    void ThrowIfNullControl() const;

    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;

    cFormatBarStyles* mParent;
    VADIZ::cCheckBox* mSnapStartPointCheck = nullptr;
    VADIZ::cCheckBox* mSnapEndPointCheck = nullptr;
    VADIZ::cCheckBox* mSnapPercentCompleteCheck = nullptr;
    VADIZ::cCheckBox* mSnapToCenterCheck = nullptr;
    VADIZ::cSpinBox* mHorzOffsetSpin = nullptr;
    VADIZ::cSpinBox* mVertOffsetSpin = nullptr;
};

// The rows of the Bars page's part pop-up for a revised form, an actual form and a style kind:
// each row's first dialog string and its items' (component, part) pairs.
std::vector<std::pair<Long, std::vector<std::pair<Long, Long>>>>
cFormatBarStyles_PartRows(bool leaders, bool inBar, bool milestone);
