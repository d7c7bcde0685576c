// The item format dialog (layout 2480): the common settings of the text blocks and pictures
// selected in a schedule view or in its print preview (Display, Border and, for text blocks
// only, Font), written back into each item record on OK; the default button stores them as the
// view's defaults for new items.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "core/stream/rTInfo.h"
#include "ui/pane/cPaneHelper.h"
#include "viewmodel/text/rItemBorder.h"

class cFontMap;
class cSREPrintPreview;
class cSchedSRE;
class cVPlnDB;
class cVPlnSRpt;
struct rSchdlItem;

namespace VADIZ {
class cDialogWindow;
class cPushButton;
class cTab;
class cView;
}  // namespace VADIZ

class cFormatItemDisplayTab;
class cFormatItemBorderTab;
class cFormatItemFontTab;

class cFormatItem : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 2480;
    enum Mode : Long { kScheduleView = 1, kPrintPreview = 2 };
    enum : ULong {
        kDefaultButton = 10,
        kContentView = 1002,
        kTabControl = 1003,
        kDisplayPage = 1004,
        kBorderPage = 1031,
        kBorderPanel = 1032,
        kFontPage = 1033,
        kTextPanel = 1034,
    };
    // Item kinds: both, all text blocks, all pictures.
    enum : Long { kBothKinds = 1, kTextBlocks = 2, kPictures = 3 };
    // Choices: 1 mixed; pages 2 every page, 3 the page shown, 4 a range; attach 2 off, 3 on.
    static constexpr Long kMixedChoice = 1;
    static constexpr Long kMixed = -1;
    // Bit 8 of the item's anchor word; the option word's alignment bits and placement field.
    static constexpr UInt kAttachBit = 0x100;
    static constexpr UInt kAlignStartBit = 1u << 15;
    static constexpr UInt kAlignTopBit = 1u << 14;
    static constexpr UInt kAlignEndBit = 1u << 13;
    static constexpr UInt kAlignBottomBit = 1u << 12;
    static constexpr UInt kPlacementMask = 0x0F00;
    static constexpr Int kPlacementShift = 8;

    // Answers whether OK closed it; nothing opens without items selected.
    static bool Show(Int tab, cSchedSRE* view, cSREPrintPreview* preview);
    static cFormatItem* Shown();

    // Reads the selection (GetCache); throws without a view model or document.
    cFormatItem(VADIZ::cDialogWindow* window, Int tab, cSchedSRE* view, cSREPrintPreview* preview);
    ~cFormatItem() override;

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleTabSetup(VADIZ::cTab* tab, ULong id) override;
    bool HandleTabOkToAdd(VADIZ::cTab* tab, ULong id, ULong page) override;
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleApplyButtonClick() override;

    void GetCache();
    void SetCache();
    void SetDefault();
    // Keep the range ordered; neither page goes below 1.
    void SetFirstPage(Long page);
    void SetLastPage(Long page);
    // The Border tab's edits; only after one does OK write the border and the sizes.
    void SetBorder(const rItemBorder& border);
    // Marks the dialog changed and sets every control again.
    void Changed();

    Mode DialogMode() const { return mMode; }
    Long ItemKind() const { return mItemKind; }
    bool BorderChanged() const { return mBorderChanged; }

    // The cached settings the tabs edit (see the constants above for their values).
    Long mAlignStart = 0;
    Long mAlignEnd = 0;
    Long mAlignTop = 0;
    Long mAlignBottom = 0;
    Long mPlacementChoice = 2;
    Long mValue1 = 0;
    Long mValue2 = 0;
    Long mAttachChoice = 2;
    Long mPagesChoice = 2;
    Long mFirstPage = 0;
    Long mLastPage = 0;
    rItemBorder mBorder;
    rTInfo mTextInfo;

    cFormatItemDisplayTab* mDisplayTab = nullptr;
    cFormatItemBorderTab* mBorderTab = nullptr;
    cFormatItemFontTab* mFontTab = nullptr;

private:
    struct Entry {
        UInt file;
        UInt record;
    };
    std::vector<Entry> Entries() const;
    // The page the view shows (the preview's page in a preview).
    Int ShownPage() const;
    // The pages, attach bit, option bits, values and placement of the cache into a header; a
    // mixed setting leaves the header's own.
    void WriteSettings(rSchdlItem& header, bool forDefault) const;

    VADIZ::cDialogWindow* mWindow;
    cSchedSRE* mView;
    cSREPrintPreview* mPreview;
    cVPlnSRpt* mViewModel = nullptr;
    cVPlnDB* mDocument = nullptr;
    cFontMap* mFontMap = nullptr;
    Long mFirstTab;
    Mode mMode;
    Long mItemKind = kTextBlocks;
    bool mBorderChanged = false;
    rTInfo mShownTextInfo;
    VADIZ::cPushButton* mDefaultButton = nullptr;
    VADIZ::cTab* mTab = nullptr;
};
