// The Text attributes tab of the column format dialog (pane 1082): the cell text attributes of
// the selected columns in the common text-attributes panel, merged over the columns (an attribute
// on which they differ is unset and written only when the user sets it), whether the schedule
// columns use their outline-level attributes, and whether attributes set on single cells are
// cleared.
#pragma once

#include "core/cTypes.h"
#include "core/stream/rTInfo.h"
#include "ui/pane/cPaneHelper.h"

class cColOLPrpMgr;
class cColumnFormat;
class cFontMap;

namespace VADIZ {
class cCommonTextAttributes;
class cCommonTextAttributesHelper;
}  // namespace VADIZ

class cColumnFormatTextAttributesTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kPanel = 1083,
        kClearRadio = 1098,
        kKeepRadio = 1099,
        kUseLevelsCheck = 1101,
        kClearGroup = 1906,
        kLevelStylesButton = 2026,
        kResourceNameText = 2115,
    };

    explicit cColumnFormatTextAttributesTab(cColumnFormat* owner);
    ~cColumnFormatTextAttributesTab() override;

    rTInfo RslvTInfoAmbiguity() const;
    // a with its font as a font number; every set field that differs from b's becomes unset.
    static rTInfo RslvTInfoAmbiguity(const rTInfo& a, const rTInfo& b, const cFontMap* map);
    cColOLPrpMgr* RslvColOLPrpMgrAmbiguity(bool* mixed) const;
    void Apply();

    Long GetHelpIndex() override { return 0; }
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleCommonViewModified(VADIZ::cCommonView* view, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleRadioButtonSetup(VADIZ::cRadioButton*, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;

    cColumnFormat* mOwner = nullptr;
    VADIZ::cCommonTextAttributesHelper* mTextPanelHelper = nullptr;
    VADIZ::cCommonTextAttributes* mTextPanel = nullptr;
    bool mClearCellTInfo = false;
    rTInfo mTInfo;
    cColOLPrpMgr* mLevelTable = nullptr;  // owned
    bool mLevelsMixed = false;
    // The use-levels box was set by the user (it is written only then when the columns differ).
    bool mLevelsTouched = false;

    // The view model's font map, or null.
    cFontMap* FontMap() const;

private:
    void EnablePanel();
};
