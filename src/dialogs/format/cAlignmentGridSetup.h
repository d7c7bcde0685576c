// The alignment grid dialog (layout 2450): the time grid of the view's current timescale unit
// and, in the schedule view, the row grid. The resource view has no row grid: its dialog hides
// that group and shrinks by it. OK writes the view model directly.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cSRpt;
class cVPlnSRE;

namespace VADIZ {
class cControlGroup;
class cDialogWindow;
class cGroupBox;
class cPopUpMenu;
class cSpinBox;
class cStaticText;
}  // namespace VADIZ

class cAlignmentGridSetup : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 2450;
    enum Kind : Int { kScheduleView = 3, kResourceView = 4 };
    enum : ULong {
        kContentView = 1002,
        kTimeBox = 1003,
        kTimeGroup = 1004,
        kNoTimeGridRadio = 1005,
        kTimeGridRadio = 1006,
        kTimeCountSpin = 1007,
        kTimeUnitPopUp = 1008,
        kRowBox = 1009,
        kRowGroup = 1010,
        kNoRowGridRadio = 1011,
        kRowMiddleRadio = 1013,
        kRowTextLinesRadio = 1012,
        kRowStepsRadio = 1014,
        kRowCountSpin = 1015,
        kRowColumnPopUp = 1016,
        kRowCountLabel = 1017,
        kNoteText = 1018,
    };

    // True when OK closed it.
    static bool Show(cVPlnSRE* view, Int kind);
    static cAlignmentGridSetup* Shown();

    cAlignmentGridSetup(VADIZ::cDialogWindow* window, cVPlnSRE* view, Int kind);
    ~cAlignmentGridSetup() override;

    // For the resource view: moves the note up to where the row grid group begins and shortens
    // the content view and the window by as much.
    void Adjust_ForResourceView();

    Long GetHelpIndex() override { return kLayout; }
    bool HandleApplyButtonClick() override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;

    // The time-unit pop-up's entries 1-7 both ways (minute, hour ... year); 0 for a unit not
    // in the list.
    static Long UnitEntry(Int unit);
    static Int EntryUnit(Long entry);

    Int ViewKind() const { return mKind; }
    Int TimeOption() const { return mTimeOption; }
    Int TimeCount() const { return mTimeCount; }
    Int TimeUnit() const { return mTimeUnit; }
    Int RowOption() const { return mRowOption; }
    Int RowCount() const { return mRowCount; }

private:
    void EnableTime();
    void EnableRow();

    VADIZ::cDialogWindow* mWindow;
    cVPlnSRE* mView;
    cSRpt* mReport = nullptr;
    Int mKind;
    Int mUnitIndex = 0;
    Int mTimeOption = 1;
    Int mTimeCount = 1;
    Int mTimeUnit = 1;
    Int mRowOption = 1;
    Int mRowCount = 1;
    UInt mRowField = 0;
    // The bar fields the column pop-up lists, entry n at n - 1.
    std::vector<UInt> mColumnFields;
    VADIZ::cSpinBox* mTimeCountSpin = nullptr;
    VADIZ::cPopUpMenu* mTimeUnitPopUp = nullptr;
    VADIZ::cSpinBox* mRowCountSpin = nullptr;
    VADIZ::cPopUpMenu* mRowColumnPopUp = nullptr;
    VADIZ::cStaticText* mRowCountLabel = nullptr;
};
