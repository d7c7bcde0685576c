// The link information dialog (layout 3375): one link between two bars, its type, lag and lag
// calendar, with its computed duration. OK stores the link through the view; Delete removes it
// at once; the two pictures open the activity form of either end.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cSchedSRE;
class cVPlnDB;

namespace VADIZ {
class cDialogWindow;
class cPopUpMenu;
class cPushButton;
class cSpinBox;
class cStaticText;
class cView;
class cWorkCalendarPopUp;
}  // namespace VADIZ

class cLinkInfo : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 3375;
    enum : ULong {
        kDeleteButton = 10,
        kBody = 1002,
        kPredPicture = 1006,
        kPredRow = 1008,
        kPredBar = 1010,
        kPredName = 1011,
        kSuccPicture = 1012,
        kSuccRow = 1014,
        kSuccBar = 1016,
        kSuccName = 1017,
        kTypePopUp = 1021,
        kLagSpinBox = 1022,
        kDuration = 1023,
        kUnitName = 1024,
        kLagCalendarPopUp = 1027,
        // Dialog string: the lag does not fit in minutes.
        kLagTooLongText = 1100,
    };

    // The link at the position (1-based) of the predecessor bar's successor table. Nothing is
    // answered: every change goes through the view.
    static void Show(cSchedSRE* view, UInt activity, UInt bar, UInt position);
    static cLinkInfo* Shown();
    // Moves the pictures down 10 and the row, bar and name texts down 8 when the layout holds
    // every pane the dialog shows; otherwise nothing moves.
    static void AdjustForPlatform(VADIZ::cDialogWindow* window);

    cLinkInfo(cSchedSRE* view, UInt activity, UInt bar, UInt position);

    Long GetHelpIndex() override { return kLayout; }
    bool HandleApplyButtonClick() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxClick(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleWorkCalendarPopUpSetup(VADIZ::cWorkCalendarPopUp* popup, ULong id) override;
    bool HandleWorkCalendarPopUpClick(VADIZ::cWorkCalendarPopUp* popup, ULong id) override;
    bool HandleCustomControlDraw(VADIZ::cDrawInfo& info, VADIZ::cCustomControl* control, ULong id) override;
    bool HandleCustomControlClick(VADIZ::cCustomControl* control, ULong id, VADIZ::cPoint& where) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;

    // What the dialog read and holds.
    UInt PredecessorBar() const { return mPredBar; }
    UInt SuccessorBar() const { return mSuccBar; }
    Int LinkType() const { return mType; }
    Double LagMinutes() const { return mLag; }
    Long LagCalendar() const { return mLagCalendar; }
    Long PredecessorRow() const { return mPredRow; }
    Long SuccessorRow() const { return mSuccRow; }
    UInt PredecessorBarNumber() const { return mPredBarNumber; }
    UInt SuccessorBarNumber() const { return mSuccBarNumber; }
    // The texts of the static text panes as shown.
    std::wstring ActivityName(UInt activity) const;
    std::wstring DurationText() const;
    std::wstring UnitText() const;

    // Sets the lag from a value in the document's duration unit; false, the lag kept, when its
    // minutes do not fit 32 bits.
    bool SetLagFromUnits(Double value);

private:
    void ShowActivityForm(UInt activity, UInt bar);
    void DeleteLink();
    Long DurationUnit() const;

    cSchedSRE* mView = nullptr;
    cVPlnDB* mDB = nullptr;
    UInt mPredActivity = 0;
    UInt mPredBar = 0;
    UInt mPosition = 0;
    Long mPredRow = 0;
    UInt mPredBarNumber = 0;
    UInt mSuccBar = 0;
    Int mType = 0;
    Double mLag = 0;
    Long mLagCalendar = 0;
    Long mDuration = 0;
    UInt mSuccActivity = 0;
    UInt mSuccBarNumber = 0;
    Long mSuccRow = 0;

    VADIZ::cDialogWindow* mWindow = nullptr;
    VADIZ::cPopUpMenu* mTypePopUp = nullptr;
    VADIZ::cSpinBox* mLagSpinBox = nullptr;
    VADIZ::cWorkCalendarPopUp* mLagCalendarPopUp = nullptr;
    VADIZ::cPushButton* mDeleteButton = nullptr;
};
