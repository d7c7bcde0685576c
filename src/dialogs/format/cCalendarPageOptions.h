// The calendar page options dialog (layout 3730): which days the calendar prints (its own range,
// a named date range or days typed in), the page layout, the two page placement options and the
// four margins. OK writes straight into the view's calendar properties and marks the document
// modified when a value changed; nothing is recorded for undo.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cCalendarView;
class cCalViewProp;
class cZOVRangeMgr;

namespace VADIZ {
class cDialogWindow;
}  // namespace VADIZ

class cCalendarPageOptions : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 3730;

    // Does nothing without the view, its properties or the range manager.
    static void Show(cCalendarView* view, cZOVRangeMgr* ranges);
    static cCalendarPageOptions* Shown();

    explicit cCalendarPageOptions(VADIZ::cDialogWindow* window) : mWindow(window) {}
    VADIZ::cDialogWindow* Window() const { return mWindow; }

    // Fills the members from the view's properties (margins in the inches shown).
    void Setup(cCalendarView* view, cZOVRangeMgr* ranges);

    Long GetHelpIndex() override { return kLayout; }
    bool HandleApplyButtonClick() override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleRadioButtonSetup(VADIZ::cRadioButton* button, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandleClockSetup(VADIZ::cClock* clock, ULong id) override;
    bool HandleClockClick(VADIZ::cClock* clock, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;

    cCalendarView* mView = nullptr;
    cCalViewProp* mProps = nullptr;
    cZOVRangeMgr* mRanges = nullptr;
    Int mPrintRangeKind = 1;
    Int mPageLayout = 2;
    Long mNamedRangePosition = 0;
    Int mFirstOption = 0;
    Int mSecondOption = 0;
    Double mMargins[4] = {0.5, 0.5, 0.5, 0.5};
    Long mCustomFirstDay = 0;
    Long mCustomLastDay = 0;

private:
    VADIZ::cDialogWindow* mWindow = nullptr;
};
