// The layout editor (layout 5010): the Columns tab chooses the columns a layout shows, where the
// timeline stands among them, the locked lines and the heading flags; the second tab chooses the
// time-period summary rows (schedule view) or the resource data lines (resource view) under the
// timeline. It edits a layout copy; only OK hands it back. The page is chosen by the kind of the
// view model the layout belongs to.
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cRsrcLayout;
class cVPlnLayout;
class cVPlnSRE;
class cVPlnSRpt;

namespace VADIZ {
class cCheckBox;
class cDialogWindow;
class cEditText;
class cGroupBox;
class cListView;
class cPushButton;
class cTab;
}  // namespace VADIZ

class cLayoutEdit : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 5010;
    enum : ULong { kTab = 1003, kColumnsPage = 1004, kSecondPage = 1024 };
    // Dialog strings: name in use, empty name, no columns, the timeline line's name, the second
    // page's title in a resource view and its group's title there.
    static constexpr Long kNameInUse = 102;
    static constexpr Long kEmptyName = 103;
    static constexpr Long kNoColumns = 104;
    static constexpr Long kTimelineName = 105;
    static constexpr Long kResourcePageTitle = 1024001;
    static constexpr Long kResourceGroupTitle = 1027002;

    class cColumnsTab;
    class cSumGraphs_SubRowsTab;
    class cSummaryGraphsTab;
    class cResourceSubrowsTab;

    // 1 confirmed (the layout holds the edits), 2 cancelled, 0 when the dialog failed.
    static Long Show(cVPlnSRpt* report, cVPlnLayout* layout, Long tab);
    // Edits the view's current layout in place of the list: 1 stored, 2 cancelled or the pending
    // cell edit cannot end, 0 without a current layout.
    static Long ShowForEdit(cVPlnSRE* view, Long tab);
    static cLayoutEdit* Shown();

    explicit cLayoutEdit(bool resourceView) : mResourceView(resourceView) {}

    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleApplyButtonClick() override;

    VADIZ::cDialogWindow* Window() const { return mWindow; }
    cColumnsTab* ColumnsTab() const { return mColumnsTab; }
    cSumGraphs_SubRowsTab* SecondTab() const { return mSecondTab; }
    Long Result() const { return mResult; }

private:
    void ThrowIfNullControl() const;

    VADIZ::cDialogWindow* mWindow = nullptr;
    Long mResult = 2;
    VADIZ::cTab* mTab = nullptr;
    cColumnsTab* mColumnsTab = nullptr;
    cSumGraphs_SubRowsTab* mSecondTab = nullptr;
    bool mResourceView;
};

class cLayoutEdit::cColumnsTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kColumnsList = 1006,
        kInsertButton = 1007,
        kHideButton = 1008,
        kHideAllButton = 1009,
        kLayoutList = 1010,
        kNameEdit = 1017,
        kHeadingTimeCheck = 1021,
        kMirrorTimeCheck = 1022,
        kSummaryTimeCheck = 1023,
    };
    // The available list's stand-in for the timeline.
    static constexpr UInt kTimelineEntry = 65535;
    // Where a line comes from or goes to when it is not a display line.
    static constexpr Long kOutside = 32767;

    cColumnsTab(VADIZ::cDialogWindow* window, cVPlnSRpt* report, cVPlnLayout* layout);

    // The lock rules, on the layout's timeline position T, left locks L and right locks R.
    static bool IsLocked(const cVPlnLayout& layout, Long line);
    // After a line moved from from to to (either kOutside) among count display lines.
    static void UpdateLocks(cVPlnLayout& layout, Long from, Long to, Long count);
    // A click in the lock box of a display line.
    static void ClickLock(cVPlnLayout& layout, Long line);

    // The columns of the view that the layout does not show, sorted by name; the timeline entry
    // first while the layout has no timeline.
    void Rebuild();
    // Insert and Hide as the buttons do them, for the selected rows of the lists.
    void Insert();
    void Hide();
    void HideAll();
    // One entry of the available table (1-based) into the layout; one display line out of it.
    void InsertEntry(Long row);
    void HideLine(Long line);
    void MoveLine(Long from, Long to);
    // The editor's OK on this page; false, with its message shown, when the layout is refused.
    bool Apply();

    const std::vector<ULong>& Available() const { return mAvailable; }
    cVPlnLayout* Layout() const { return mLayout; }

    Long GetHelpIndex() override { return 0; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* check, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* check, ULong id) override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewDoubleClick(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewRowMove(VADIZ::cListView* list, ULong id, VADIZ::cDragDropNotify& move) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;

    void ThrowIfNullControl() const;

private:
    // InsertEntry and HideLine without making the available list again.
    void InsertColumn(ULong entry);
    void RemoveLine(Long line);
    std::wstring Text(Long index) const;
    void SyncLists();

    VADIZ::cListView* mColumnsListView = nullptr;
    VADIZ::cPushButton* mInsertButton = nullptr;
    VADIZ::cPushButton* mHideButton = nullptr;
    VADIZ::cPushButton* mHideAllButton = nullptr;
    VADIZ::cListView* mLayoutListView = nullptr;
    VADIZ::cEditText* mLayoutNameEditText = nullptr;
    VADIZ::cCheckBox* mHeadingTimeCheck = nullptr;
    VADIZ::cCheckBox* mMirrorTimeCheck = nullptr;
    VADIZ::cCheckBox* mSummaryTimeCheck = nullptr;

    VADIZ::cDialogWindow* mWindow;
    cVPlnSRpt* mSReport;
    cVPlnLayout* mLayout;
    std::vector<ULong> mAvailable;
    std::wstring mNameText;
    bool mHeadingOn = false, mSummaryOn = false, mMirrorOn = false;
};

// The second page: one control set for both kinds of rows.
class cLayoutEdit::cSumGraphs_SubRowsTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kLayoutList = 1026,
        kAvailableList = 1027,
        kInsertButton = 1028,
        kHideButton = 1029,
        kHideAllButton = 1030,
        kNewSummaryButton = 1031,
        kDeleteSummaryButton = 1035,
        kAssignedBarCheck = 1032,
        kAssignedValsCheck = 1033,
        kAssignmentsGroup = 1034,
        kPageGroup = 1025,
    };

    cSumGraphs_SubRowsTab(VADIZ::cDialogWindow* window, cVPlnSRpt* report);
    ~cSumGraphs_SubRowsTab() override = default;

    // The page's part of the editor's OK.
    virtual bool Apply() = 0;
    // Rebuilds the table of entries the layout does not show.
    virtual void ValidateTimePeriodManager() = 0;

    const std::vector<ULong>& Available() const { return mAvailable; }
    // The layout's entries in display order.
    virtual std::vector<ULong> Shown() const = 0;

    void Insert();
    void Hide();
    void HideAll();

    Long GetHelpIndex() override { return 0; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewDoubleClick(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewRowMove(VADIZ::cListView* list, ULong id, VADIZ::cDragDropNotify& move) override;
    bool HandleListViewItemDelete(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;

    void ThrowIfNullControl() const;

protected:
    virtual std::wstring EntryText(ULong entry) const = 0;
    virtual void InsertShown(Long position, ULong entry) = 0;
    virtual void DeleteShown(Long position) = 0;
    virtual void ClearShown() = 0;
    virtual void MoveShown(Long from, Long to) = 0;
    virtual void NewSummary() {}
    virtual void DeleteSummary() {}
    void SyncLists();

    VADIZ::cListView* mLayoutListView = nullptr;
    VADIZ::cListView* mTimePeriodListView = nullptr;
    VADIZ::cPushButton* mInsertButton = nullptr;
    VADIZ::cPushButton* mHideButton = nullptr;
    VADIZ::cPushButton* mHideAllButton = nullptr;
    VADIZ::cPushButton* mNewSummaryButton = nullptr;
    VADIZ::cPushButton* mDeleteSummaryButton = nullptr;
    VADIZ::cCheckBox* mAssignedBarCheck = nullptr;
    VADIZ::cCheckBox* mAssignedValsCheck = nullptr;
    VADIZ::cGroupBox* mAssignmentsGroup = nullptr;

    VADIZ::cDialogWindow* mWindow;
    cVPlnSRpt* mSReport;
    std::vector<ULong> mAvailable;
};

class cLayoutEdit::cSummaryGraphsTab : public cLayoutEdit::cSumGraphs_SubRowsTab {
public:
    cSummaryGraphsTab(VADIZ::cDialogWindow* window, cVPlnSRpt* report, cVPlnLayout* layout);

    bool Apply() override;
    void ValidateTimePeriodManager() override;
    std::vector<ULong> Shown() const override;
    // A new summary row of the view model, shown first by the layout.
    void NewSummary() override;
    // The selected row out of the view model (asked first), the layouts and the views.
    void DeleteSummary() override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* group, ULong id) override;

protected:
    std::wstring EntryText(ULong entry) const override;
    void InsertShown(Long position, ULong entry) override;
    void DeleteShown(Long position) override;
    void ClearShown() override;
    void MoveShown(Long from, Long to) override;

private:
    cVPlnLayout* mLayout;
};

class cLayoutEdit::cResourceSubrowsTab : public cLayoutEdit::cSumGraphs_SubRowsTab {
public:
    cResourceSubrowsTab(VADIZ::cDialogWindow* window, cVPlnSRpt* report, cRsrcLayout* layout);

    bool Apply() override { return true; }
    void ValidateTimePeriodManager() override;
    std::vector<ULong> Shown() const override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* group, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* check, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* check, ULong id) override;
    bool HandleListViewItemSelectionChanged(VADIZ::cListView* list, ULong id) override;

protected:
    std::wstring EntryText(ULong entry) const override;
    void InsertShown(Long position, ULong entry) override;
    void DeleteShown(Long position) override;
    void ClearShown() override;
    void MoveShown(Long from, Long to) override;

private:
    cRsrcLayout* mLayout;
};
