// The page options dialog (layout 2340): the margins, blank lines, repeated columns and headings,
// page border and pages across of the three page layouts of a schedule or resource view (standard
// pages, tiled chart, fit to pages). It edits copies; OK makes the shown layout current and writes
// back only that layout.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"
#include "viewmodel/print/rPrintPreviewPageOptions.h"

class cVPlnSRE;
class cVPlnSRpt;

namespace VADIZ {
class cDialogWindow;
}

class cPageOptions : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kLayoutPopUp = 1003,
        kPlacementGroup = 1006,
        kPlaceLeft = 1007,
        kPlaceCentre = 1008,
        kPlaceRight = 1009,
        kBottomMargin = 1013,
        kLeftMargin = 1014,
        kTopMargin = 1018,
        kRightMargin = 1020,
        kFirstNumber = 1024,
        kLastNumber = 1025,
        kFillBlankLines = 1027,
        kStandardGroup = 1028,
        kFitGroup = 1038,
        kPagesAcross = 1047,
        kTiledGroup = 1049,
        kShowBorder = 1052,
        kBorderLineSize = 1053,
        kBorderLeft = 1055,
        kBorderTop = 1056,
        kBorderBottom = 1058,
        kBorderRight = 1061,
        kBorderSeparator = 1063,
    };
    static constexpr Long kLayout = 2340;
    // The smallest printable area a margin may leave, in screen pixels (72 to the inch): one side
    // must exceed kMinUsableSide, and neither may fall under an inch.
    static constexpr Int kMinUsableSide = 199;
    static constexpr Int kMinUsableInch = 72;

    // Nothing without a view or view model; true when OK closed it.
    static bool Show(cVPlnSRE* view);
    // The dialog on screen, or null.
    static cPageOptions* Shown();

    cPageOptions();
    ~cPageOptions() override;

    void SetSRE(cVPlnSRE* view);
    // Nil arguments take the shown set's margin; true when the four leave a usable page.
    bool CheckNewMarginValue(Int left, Int right, Int top, Int bottom);

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;
    bool HandleLineSizePopUpSetup(VADIZ::cLineSizePopUp* popup, ULong id) override;
    bool HandleLineSizePopUpClick(VADIZ::cLineSizePopUp* popup, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandleSeperatorSetup(VADIZ::cSeparator* separator, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* box, ULong id) override;
    bool HandleSpinBoxClick(VADIZ::cSpinBox* box, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* box, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleViewSetup(VADIZ::cView*, ULong) override { return true; }
    bool HandleApplyButtonClick() override;

    Int Current() const { return mCurrent; }
    const rPrintPreviewPageOptions& Set(Int kind) const { return mSets[kind]; }
    VADIZ::cDialogWindow* Window() const;

private:
    rPrintPreviewPageOptions& Shown_Set() { return mSets[mCurrent]; }
    bool SpinChanged(VADIZ::cSpinBox* box, ULong id);

    cVPlnSRE* mView = nullptr;
    cVPlnSRpt* mReport = nullptr;
    rPrintPreviewPageOptions mSets[kNumPrintPreviewKinds];
    Int mCurrent = 0;
};
