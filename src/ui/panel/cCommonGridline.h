// The gridline panel (element "gridline", layout 10044): a mode, a line style, colour and size,
// four options and a number, kept for the owner; the line controls count only in mode 2.
#pragma once

#include "core/color/cZOVColor.h"
#include "ui/panel/cCommonView.h"

namespace VADIZ {

// Forward declarations are enough here because the classes appear only as pointers; the
// dynamic_casts in HandlePreSetup need the full definitions, which the source file includes.
class cCheckBox;
class cColorPopUp;
class cControlGroup;
class cLineSizePopUp;
class cPopUpMenu;
class cRadioButton;
class cSpinBox;
class cStaticText;

class cCommonGridline : public cCommonView {
public:
    static constexpr Long kResourceID = 10044;
    static IXMLResource* CreateInstance() { return new cCommonGridline; }
    cPaneHelper* CreateHelper() override;
    Long ResourceID() const override { return kResourceID; }
    std::string GetXMLClass() const override { return "gridline"; }
};

// Holds the panel's state as well as its control pointers. The value members are public, but
// writing them directly skips the refresh that UpdateValues performs.
class cCommonGridlineHelper : public cCommonViewHelper {
public:
    // RetrieveValues hands these enums back unchanged, and the style numbers match the item values
    // that the style popup's handlers use.
    enum GridlineMode : Long { kMode1 = 1, kMode2 = 2 };
    enum GridlineStyle : Long { kStyle1 = 1, kStyle2 = 2 };
    enum : ULong {
        // The two radio ids double as the values of the mode group, so renumbering them also
        // changes what the group's handlers set and compare.
        kModeGroup = 11104,
        kMode1Radio = 11082,
        kMode2Radio = 11083,
        kStyleLabel = 11084,
        kStylePopup = 11085,
        kColorPopup = 11086,
        kColorLabel = 11087,
        kSizePopup = 11088,
        kSizeLabel = 11089,
        kNumber = 11098,
    };
    // The position in this table is the index into mOptions and mBoxes and matches o1 to o4: 11095
    // is the third option. The ids skip 11094, so they must be looked up and not computed.
    static constexpr ULong kOptions[4] = {11092, 11093, 11095, 11096};

    Long GetHelpIndex() override { return cCommonGridline::kResourceID; }

    // Replaces all nine values at once and refreshes the panel without sending a modified message.
    void UpdateValues(GridlineMode mode, GridlineStyle style, cZOVColor colour, Long size, bool o1, bool o2,
                      bool o3, bool o4, Long number);
    void RetrieveValues(GridlineMode& mode, GridlineStyle& style, cZOVColor& colour, Long& size, bool& o1,
                        bool& o2, bool& o3, bool& o4, Long& number) const;

    // Binds the control pointers below; the other handlers return false for a control that was not
    // bound here.
    bool HandlePreSetup(cPane* pane, ULong id) override;
    bool HandleControlGroupSetup(cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(cControlGroup* group, ULong id) override;
    bool HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) override;
    bool HandleColorPopUpSetup(cColorPopUp* popup, ULong id) override;
    bool HandleColorPopUpClick(cColorPopUp* popup, ULong id) override;
    bool HandleLineSizePopUpSetup(cLineSizePopUp* popup, ULong id) override;
    bool HandleLineSizePopUpClick(cLineSizePopUp* popup, ULong id) override;
    bool HandleStaticTextSetup(cStaticText* text, ULong id) override;
    bool HandleCheckBoxSetup(cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(cCheckBox* box, ULong id) override;
    bool HandleSpinBoxSetup(cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(cSpinBox* spin, ULong id) override;

    // These defaults apply until the owner calls UpdateValues; with mode 1 the line controls start
    // out disabled.
    GridlineMode mMode = kMode1;
    GridlineStyle mStyle = kStyle1;
    cZOVColor mColor = cZOVColor::black;
    Long mSize = 0;
    bool mOptions[4] = {false, false, false, false};
    Long mNumber = 0;

private:
    // Called from the setup handlers of the style, colour and size popups and of the labels; a
    // null pane is ignored.
    void EnableForMode(cPane* pane) const;
    int OptionIndex(ULong id) const;

    // Null until HandlePreSetup meets the matching id, and null again if the pane has another
    // class.
    cControlGroup* mGroup = nullptr;
    cRadioButton* mMode2 = nullptr;
    cPopUpMenu* mStylePopup = nullptr;
    cColorPopUp* mColorPopup = nullptr;
    cLineSizePopUp* mSizePopup = nullptr;
    // In the order style, colour, size; the order matters only to HandlePreSetup, as the setup
    // handler tests all three.
    cStaticText* mLabels[3] = {nullptr, nullptr, nullptr};
    cCheckBox* mBoxes[4] = {nullptr, nullptr, nullptr, nullptr};
    cSpinBox* mNumberField = nullptr;
};

}  // namespace VADIZ
