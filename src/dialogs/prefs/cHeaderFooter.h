// The header and footer dialog (layout 3050): the three columns of cells of a view's page header
// and footer, edited on a working copy with calculated texts, page options, text attributes and
// a copy and paste of the whole; OK trims trailing blank cells and puts the copy in the view's
// place, Cancel leaves the view's header and footer as they were.
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"
#include "viewmodel/print/cHeadFoot.h"

class cUtil;

namespace VADIZ {
class cCustomControl;
class cDialogWindow;
class cListView;
class cPopUpMenu;
class cPushButton;
class cStaticText;
class cView;
}  // namespace VADIZ

class cHeaderFooter : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kContentView = 1002,
        kLeftList = 1003,
        kPreview = 1004,
        kCenterList = 1005,
        kRightList = 1006,
        kFunctionPopUp = 1007,
        kTextAttributesButton = 1009,
        kPrintOnPopUp = 1010,
        kCopyAllButton = 1012,
        kPasteAllButton = 1013,
        kPartPopUp = 1014,
    };
    static constexpr Long kLayout = 3050;
    static constexpr Long kRows = 64;
    // Dialog strings: the insert pop-up's title, and the question before a paste replaces cells.
    static constexpr Long kInsertTitle = 20000;
    static constexpr Long kPasteQuestion = 2000;
    // The application's clipboard kind of a whole header and footer.
    static constexpr Int kScrapKind = 5;

    // True when OK closed it; the view then holds the edited header and footer.
    static bool Show(cHeadFoot& headFoot, cUtil& view);
    // The dialog on screen, or null.
    static cHeaderFooter* Shown();

    cHeaderFooter(cHeadFoot& headFoot, cUtil& view);
    ~cHeaderFooter() override;

    // Pairs of strings of the collection's menu items: a name, then the formula it inserts.
    void BuildCalculationLists(Long collection);
    Long GetCurRow() const;
    rCellContent GetCurCellContent();
    void SetCurCellContent(rCellContent& content);
    void CopyAll();
    void PasteAll();
    void UnselectListViews();

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleViewSetup(VADIZ::cView*, ULong id) override { return id == kContentView; }
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemClick(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewRowMove(VADIZ::cListView* list, ULong id, VADIZ::cDragDropNotify& move) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleCustomControlSetup(VADIZ::cCustomControl*, ULong id) override { return id == kPreview; }
    bool HandleCustomControlDraw(VADIZ::cDrawInfo& info, VADIZ::cCustomControl* control, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText*, ULong id) override {
        return id == 1008 || id == 1011 || id == 1015;
    }
    bool HandleApplyButtonClick() override;

    cHeadFoot* WorkingCopy() const { return mHeadFoot; }
    HeadFootPos Position() const { return mPosition; }
    const std::vector<std::wstring>& FunctionNames() const { return mFunctionNames; }
    const std::vector<std::wstring>& FunctionTexts() const { return mFunctionTexts; }
    VADIZ::cDialogWindow* Window() const;

private:
    Int ColumnOf(const VADIZ::cListView* list) const;
    VADIZ::cListView* ListOf(ULong id) const;
    cFontMap* FontMap() const;

    cUtil* mView = nullptr;
    cHeadFoot* mHeadFoot = nullptr;
    cHeadFoot* mOriginal = nullptr;
    HeadFootPos mPosition = kHeadFootHeader;
    VADIZ::cListView* mCurrentList = nullptr;
    std::vector<std::wstring> mFunctionNames;
    std::vector<std::wstring> mFunctionTexts;
    VADIZ::cCustomControl* mPreview = nullptr;
    VADIZ::cListView* mLeftList = nullptr;
    VADIZ::cListView* mCenterList = nullptr;
    VADIZ::cListView* mRightList = nullptr;
    VADIZ::cPopUpMenu* mFunctionPopUp = nullptr;
    VADIZ::cPopUpMenu* mPrintOnPopUp = nullptr;
    VADIZ::cPopUpMenu* mPartPopUp = nullptr;
    VADIZ::cPushButton* mTextAttributesButton = nullptr;
    VADIZ::cPushButton* mCopyAllButton = nullptr;
    VADIZ::cPushButton* mPasteAllButton = nullptr;
    VADIZ::cView* mContentView = nullptr;
};
