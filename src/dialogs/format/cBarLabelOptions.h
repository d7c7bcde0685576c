// The bar label options (layout 5050): how one label's value becomes text (Display page), its
// font (Font page) and its box (Borders page), with the choice to give the font and the box to
// every label of the style as well. It edits a copy; the caller's label changes only on OK.
#pragma once

#include <string>

#include "dialogs/format/cBarLabel.h"
#include "ui/pane/cPaneHelper.h"

class cVPlnDB;
namespace VADIZ {
class cDialogWindow;
}

class cBarLabelOptions : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 5050;
    enum : ULong {
        kTab = 1003,
        kFontPage = 1004,
        kFontPanel = 1005,
        kFontToAllCheck = 1007,
        kBordersPage = 1008,
        kBorderPanel = 1009,
        kBorderToAllCheck = 1011,
        kDisplayPage = 1012,
        kDecimalsSpin = 1014,
        kMoneyCheck = 1015,
        kPercentCheck = 1016,
        kNegativeCheck = 1017,
        kThousandsCheck = 1018,
        kDatePopUp = 1021,
        kTimePopUp = 1023,
    };

    class cFontTab;
    class cBordersTab;
    class cDisplayTab;

    // 1 when the user confirmed (label and flags then set), 2 otherwise, 0 when it could not open.
    static Long Show(cBarLabel& label, bool& applyBorderToAll, bool& applyFontToAll, cVPlnDB* document);
    static cBarLabelOptions* Shown();

    cBarLabelOptions(VADIZ::cDialogWindow* window, const cBarLabel& label, cVPlnDB* document);

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleApplyButtonClick() override;

    VADIZ::cDialogWindow* mWindow;
    cBarLabel mLabel;
    rTInfo mTextInfo;
    rItemBorder mBorder;
    std::wstring mFieldName;
    cVPlnDB* mDocument;
    Long mResult = 2;
    bool mApplyBorderToAll = false;
    bool mApplyFontToAll = false;
    VADIZ::cTab* mTab = nullptr;
    cFontTab* mFontTab = nullptr;
    cBordersTab* mBordersTab = nullptr;
    cDisplayTab* mDisplayTab = nullptr;
};

class cBarLabelOptions::cFontTab : public VADIZ::cPaneHelper {
public:
    explicit cFontTab(cBarLabelOptions* parent) : mParent(parent) {}
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleCommonViewModified(VADIZ::cCommonView* view, ULong id) override;
    cBarLabelOptions* mParent;
    VADIZ::cCommonView* mCommonFont = nullptr;
    VADIZ::cCheckBox* mApplyToAllCheck = nullptr;
};

class cBarLabelOptions::cBordersTab : public VADIZ::cPaneHelper {
public:
    explicit cBordersTab(cBarLabelOptions* parent) : mParent(parent) {}
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleCommonViewModified(VADIZ::cCommonView* view, ULong id) override;
    cBarLabelOptions* mParent;
    VADIZ::cCommonView* mCommonBorder = nullptr;
    VADIZ::cCheckBox* mApplyToAllCheck = nullptr;
    bool mLoaded = false;
};

class cBarLabelOptions::cDisplayTab : public VADIZ::cPaneHelper {
public:
    explicit cDisplayTab(cBarLabelOptions* parent) : mParent(parent) {}
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* menu, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* menu, ULong id) override;
    Int Kind() const;
    cBarLabelOptions* mParent;
    // The date pop-up's items by number: output type times 10 plus the form.
    Long mDateCodes[16] = {};
};
