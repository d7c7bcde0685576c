// The link panel (element "commonlink"): edits a link or leader-line style in place (path
// shape, line size, pattern and colour, arrowhead with its fill), with an example link.
#pragma once

#include <string>

#include "ui/panel/cCommonView.h"

// Declared at global scope because the class lies outside VADIZ; moved into the namespace, this
// would name a different type.
class cLinkStyle;

namespace VADIZ {

// The layout element alone; it holds no link data, and the helper it creates does the editing.
class cCommonLink : public cCommonView {
public:
    static constexpr Long kResourceID = 10045;

    static IXMLResource* CreateInstance();
    std::string GetXMLClass() const override { return "commonlink"; }
    cPaneHelper* CreateHelper() override;
    Long ResourceID() const override { return kResourceID; }
    virtual Long GetHelpIndex() const { return ResourceID(); }
};

// Binds the controls and edits the style the owner supplies. It does not own that style, which
// must stay alive as long as mLinkStyle points to it.
class cCommonLinkHelper : public cCommonViewHelper {
public:
    // These ids tie the layout's panes to the members below. The three shape ids must stay
    // consecutive, because the shape number is computed as the id minus 11101 plus 1.
    enum : ULong {
        kInnerView = 11002,
        kLineSizePopUp = 11005,
        kOptionCheckBox = 11007,
        kLinePatternPopUp = 11008,
        kLineColorPopUp = 11011,
        kArrowPopUp = 11015,
        kArrowLengthSpin = 11016,
        kFillPatternPopUp = 11020,
        kFillColorPopUp = 11021,
        kExample = 11022,
        kShape1Button = 11101,
        kShape2Button = 11102,
        kShape3Button = 11103,
    };

    Long GetHelpIndex() override { return 10045; }

    // Must run before the other handlers, which accept only the controls that were bound here.
    bool HandlePreSetup(cPane* pane, ULong id) override;
    bool HandleViewSetup(cView* view, ULong id) override;
    bool HandleGroupBoxSetup(cGroupBox* box, ULong id) override;
    bool HandleStaticTextSetup(cStaticText* text, ULong id) override;
    bool HandlePushButtonSetup(cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(cPushButton* button, ULong id) override;
    bool HandleCheckBoxSetup(cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(cCheckBox* box, ULong id) override;
    bool HandleLineSizePopUpSetup(cLineSizePopUp* popup, ULong id) override;
    bool HandleLineSizePopUpClick(cLineSizePopUp* popup, ULong id) override;
    bool HandlePatternPopUpSetup(cPatternPopUp* popup, ULong id) override;
    bool HandlePatternPopUpClick(cPatternPopUp* popup, ULong id) override;
    // Besides its own popup, the setup hands the colour to the size, pattern and arrow popups that
    // display it.
    bool HandleColorPopUpSetup(cColorPopUp* popup, ULong id) override;
    bool HandleColorPopUpClick(cColorPopUp* popup, ULong id) override;
    bool HandleArrowPopUpSetup(cArrowPopUp* popup, ULong id) override;
    bool HandleArrowPopUpClick(cArrowPopUp* popup, ULong id) override;
    bool HandleSpinBoxSetup(cSpinBox* spin, ULong id) override;
    // The click variant limits the stored length silently, while the modified variant also
    // corrects the text in the field.
    bool HandleSpinBoxClick(cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(cSpinBox* spin, ULong id) override;
    bool HandleCustomControlSetup(cCustomControl* control, ULong id) override;
    bool HandleCustomControlDraw(cDrawInfo& info, cCustomControl* control, ULong id) override;
    // There is nothing left to apply, because the click and modified handlers have already written
    // to the style.
    bool HandleApplyButtonClick() override { return true; }

    // The style being edited, the owner's; set in its HandleCommonViewSetup.
    cLinkStyle* mLinkStyle = nullptr;
    // 0 the link dialog's seven arrowheads, 1 the leader line's nineteen.
    Long mArrowType = 0;

private:
    // Redraws the example; false when there is none to redraw.
    bool Redraw();
    // Maps an id to its bound button, or to null if the id is foreign or the button is not bound.
    cPushButton* ShapeButton(ULong id) const;

    // The pointers from here on stay null until HandlePreSetup meets their ids, so code that
    // reaches for a control other than its own argument must test it first.
    cView* mInnerView = nullptr;
    // The sizes of this array, mLabels and mShapeButtons must match the id tables in the source
    // file, whose positions serve as indices here.
    cGroupBox* mGroupBoxes[3] = {};
    cStaticText* mLabels[7] = {};
    cLineSizePopUp* mLineSizePopUp = nullptr;
    cCheckBox* mOptionCheckBox = nullptr;
    cPatternPopUp* mLinePatternPopUp = nullptr;
    cColorPopUp* mLineColorPopUp = nullptr;
    cArrowPopUp* mArrowPopUp = nullptr;
    cSpinBox* mArrowLengthSpin = nullptr;
    cPatternPopUp* mFillPatternPopUp = nullptr;
    cColorPopUp* mFillColorPopUp = nullptr;
    cCustomControl* mExample = nullptr;
    cPushButton* mShapeButtons[3] = {};
};

}  // namespace VADIZ
