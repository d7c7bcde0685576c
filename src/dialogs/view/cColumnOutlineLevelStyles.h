// The outline-level text styles of one schedule column (layout 7010): the text attributes of
// each of the 64 outline levels, edited on a working copy through the text-attributes panel,
// copied and pasted whole through the clipboard ('OutC'). OK writes the copy, trimmed of the
// trailing levels that equal the defaults, into the column's table; Cancel leaves it as it was.
#pragma once

#include <memory>
#include <set>

#include "core/cTypes.h"
#include "core/stream/rTInfo.h"
#include "ui/pane/cPaneHelper.h"

class cColOLPrpMgr;
class cFontMap;

namespace VADIZ {
class cCommonView;
class cDialogWindow;
class cListView;
class cPushButton;
}  // namespace VADIZ

class cColumnOutlineLevelStyles : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 7010;
    static constexpr Int kScrapKind = 15;
    static constexpr Long kLevels = 64;
    static constexpr Long kSampleString = 2000;
    enum : ULong { kLevelList = 1023, kTextPanel = 1024, kCopyButton = 1025, kPasteButton = 1026 };

    static void Show(cColOLPrpMgr* table, const rTInfo& defaults);
    static cColumnOutlineLevelStyles* Shown();

    // Works on a copy of the table, its fonts as font numbers (by the font map given; none
    // converts nothing).
    cColumnOutlineLevelStyles(cColOLPrpMgr* table, const rTInfo& defaults, cFontMap* fonts);
    ~cColumnOutlineLevelStyles() override;
    cColumnOutlineLevelStyles(const cColumnOutlineLevelStyles&) = delete;
    cColumnOutlineLevelStyles& operator=(const cColumnOutlineLevelStyles&) = delete;

    // The attributes of level n; the table grows with default levels up to n first.
    rTInfo Level(Long n);
    // What the panel shows for the levels: the first one's, with every field in which a further
    // one differs marked mixed; level 1 for none.
    rTInfo PanelAttributes(const std::set<Long>& levels);
    // Applies the fields the panel sets onto every level given.
    void ApplyPanel(const rTInfo& panel, const std::set<Long>& levels);
    // OK's work on the copy: trailing default levels go (level 1 stays), fonts back to font-map ids.
    void Trim();
    // The whole copy onto the clipboard; false when the clipboard refused it.
    bool CopyOutLineStyle();
    // The table on the clipboard replaces the copy; false, and the copy as it was, when the
    // clipboard has none or it cannot be read whole.
    bool PasteOutLineStyle();

    cColOLPrpMgr* Table() const { return mTable; }
    VADIZ::cDialogWindow* Window() const { return mWindow; }
    std::set<Long> SelectedLevels() const;

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewCustomDrawCell(VADIZ::cListView* list, ULong id,
                                      VADIZ::cCustomListViewItem& item) override;
    bool HandleListViewItemSelectionChanged(VADIZ::cListView* list, ULong id) override;
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleCommonViewModified(VADIZ::cCommonView* view, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleApplyButtonClick() override;

    VADIZ::cDialogWindow* mWindow = nullptr;
    Long mStartRow = 1;
    rTInfo mDefaults;
    cFontMap* mFontMap = nullptr;
    VADIZ::cCommonView* mTextPanel = nullptr;
    VADIZ::cListView* mLevelList = nullptr;
    VADIZ::cPushButton* mCopyButton = nullptr;
    VADIZ::cPushButton* mPasteButton = nullptr;
    rTInfo mPanelInfo;

private:
    cColOLPrpMgr* mTable = nullptr;
    // The column's own table, written on OK only.
    cColOLPrpMgr* mTarget = nullptr;
};
