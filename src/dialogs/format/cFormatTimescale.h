// The timescale format (layout 2420): the selected lines of the schedule view's top or bottom
// scale. One line is edited whole on its Display page (label unit and style) and its Gridlines
// page; several lines of one scale only on the Gridlines page, where a setting they do not share
// stays each line's own until it is changed. OK writes the lines back; Cancel writes nothing.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"
#include "viewmodel/scale/rScaleLine.h"

class cFormatTimescaleDisplayTab;
class cScale;
class cSRpt;
class cVPlnSRE;

namespace VADIZ {
class cCheckBox;
class cColorPopUp;
class cCustomControl;
class cDialogWindow;
class cGroupBox;
class cLineSizePopUp;
class cPopUpMenu;
class cStaticText;
class cTab;
}  // namespace VADIZ

class cFormatTimescale;

// The Gridlines page (pane 1121): dividers, extended gridline and the gridline's style.
class cFormatTimescaleGridlinesTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kDividersCheck = 1122,
        kExtendCheck = 1123,
        kGroupBox = 1124,
        kGridlineCheck = 1125,
        kColorPopUp = 1126,
        kColorStatic = 1127,
        kPatternPopUp = 1128,
        kPatternStatic = 1129,
        kWidthPopUp = 1130,
        kWidthStatic = 1131,
        kSample = 1132,
        kHiddenStatic = 1133,
    };
    explicit cFormatTimescaleGridlinesTab(cFormatTimescale* dialog) : mDialog(dialog) {}

    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* check, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* check, ULong id) override;
    bool HandleColorPopUpSetup(VADIZ::cColorPopUp* popUp, ULong id) override;
    bool HandleColorPopUpClick(VADIZ::cColorPopUp* popUp, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popUp, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popUp, ULong id) override;
    bool HandleLineSizePopUpSetup(VADIZ::cLineSizePopUp* popUp, ULong id) override;
    bool HandleLineSizePopUpClick(VADIZ::cLineSizePopUp* popUp, ULong id) override;
    bool HandleCustomControlSetup(VADIZ::cCustomControl* control, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* group, ULong id) override;

private:
    cFormatTimescale* mDialog;
    VADIZ::cCheckBox* mDividersCheck = nullptr;
    VADIZ::cCheckBox* mExtendCheck = nullptr;
    VADIZ::cCheckBox* mGridlineCheck = nullptr;
    VADIZ::cColorPopUp* mColorPopUp = nullptr;
    VADIZ::cPopUpMenu* mPatternPopUp = nullptr;
    VADIZ::cLineSizePopUp* mWidthPopUp = nullptr;
    VADIZ::cCustomControl* mSample = nullptr;
};

class cFormatTimescale : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 2420;
    enum : ULong { kTab = 1003, kDisplayPage = 1004, kGridlinesPage = 1121 };

    // Nothing without a view or its view model.
    static void Show(cVPlnSRE* view);
    static cFormatTimescale* Shown();

    cFormatTimescale();

    // The scale of the view's selection (top or bottom lines) and its selected lines; without
    // such a selection the scale stays unset and OK writes nothing.
    void SetSRE(cVPlnSRE* view);

    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleTabSetup(VADIZ::cTab* tab, ULong id) override;
    bool HandleTabOkToAdd(VADIZ::cTab* tab, ULong tabId, ULong pageId) override;
    bool HandleApplyButtonClick() override;

    VADIZ::cDialogWindow* Window() const { return mWindow; }
    cSRpt* ViewModel() const { return mSRpt; }
    cScale* Scale() const { return mScale; }
    Int ScaleUnit() const { return mScaleUnit; }
    rScaleLine& WorkingLine() { return mLine; }
    bool SeveralLines() const { return mSeveralLines; }
    cFormatTimescaleDisplayTab* DisplayTab() const { return mDisplayTab; }
    cFormatTimescaleGridlinesTab* GridlinesTab() const { return mGridlinesTab; }

    bool mDividersDiffer = false;
    bool mExtendDiffers = false;
    bool mGridlineDiffers = false;

private:
    VADIZ::cDialogWindow* mWindow = nullptr;
    cVPlnSRE* mView = nullptr;
    cSRpt* mSRpt = nullptr;
    cScale* mScale = nullptr;
    Int mScaleUnit = 0;
    rScaleLine mLine;
    bool mSeveralLines = false;
    std::vector<Long> mLines;
    cFormatTimescaleDisplayTab* mDisplayTab = nullptr;
    cFormatTimescaleGridlinesTab* mGridlinesTab = nullptr;
    VADIZ::cTab* mTab = nullptr;
};
