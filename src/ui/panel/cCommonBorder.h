// The border panel (element "commonborder"): the frame line, background, shadow and corner
// radius of an item border, with an example of a framed sample text drawn to scale.
#pragma once

#include <string>

#include "core/stream/rTInfo.h"
#include "ui/panel/cCommonView.h"
#include "viewmodel/text/rItemBorder.h"

namespace VADIZ {

class cCommonBorder : public cCommonView {
public:
    static constexpr Long kResourceID = 10040;

    static IXMLResource* CreateInstance();
    std::string GetXMLClass() const override { return "commonborder"; }
    cPaneHelper* CreateHelper() override;
    Long ResourceID() const override { return kResourceID; }
    virtual Long GetHelpIndex() const { return ResourceID(); }
};

class cCommonBorderHelper : public cCommonViewHelper {
public:
    enum : ULong {
        kLineColorPopUp = 100401005,
        kLineSizePopUp = 100401008,
        kCornerRadiusSpin = 100401011,
        kExampleCustom = 100401012,
        kBackgroundColorPopUp = 100401014,
        kBackgroundSizeSpin = 100401017,
        kShadowColorPopUp = 100401019,
        kShadowSizeSpin = 100401022,
        kTransparentCheckBox = 100401023,
    };
    // Dialog string of the default sample text; plain string 1 of collection 10035 begins the
    // note of a reduced scale.
    static constexpr Long kSampleTextString = 12000;
    static constexpr Long kScaleNoteCollection = 10035;

    cCommonBorderHelper();

    bool HandlePreSetup(cPane* pane, ULong id) override;
    bool HandleColorPopUpSetup(cColorPopUp* popup, ULong id) override;
    bool HandleColorPopUpClick(cColorPopUp* popup, ULong id) override;
    bool HandleLineSizePopUpSetup(cLineSizePopUp* popup, ULong id) override;
    bool HandleLineSizePopUpClick(cLineSizePopUp* popup, ULong id) override;
    bool HandleSpinBoxSetup(cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(cSpinBox* spin, ULong id) override;
    bool HandleCheckBoxSetup(cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(cCheckBox* box, ULong id) override;
    bool HandleCustomControlSetup(cCustomControl* control, ULong id) override;
    bool HandleCustomControlDraw(cDrawInfo& info, cCustomControl* control, ULong id) override;
    bool HandleApplyButtonClick() override { return true; }

    rItemBorder mItemBorder;
    // Empty: dialog string 12000 of the panel, taken at the first drawing.
    std::wstring mSampleText;
    rTInfo mTInfo;

private:
    void Changed();

    cColorPopUp* mLineColorPopUp = nullptr;
    cLineSizePopUp* mLineSizePopUp = nullptr;
    cSpinBox* mCornerRadiusSpin = nullptr;
    cCustomControl* mExampleCustom = nullptr;
    cColorPopUp* mBackgroundColorPopUp = nullptr;
    cSpinBox* mBackgroundSizeSpin = nullptr;
    cColorPopUp* mShadowColorPopUp = nullptr;
    cSpinBox* mShadowSizeSpin = nullptr;
};

}  // namespace VADIZ
