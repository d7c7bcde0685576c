// The work calendar editor (layout 1030): one of the document's calendars at a time, edited on a
// private copy in the work calendar panel and written into the document when it is saved (on
// switching, New and OK); New copies a calendar, Delete removes one that nothing uses.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cVPlnDB;
class cWrkCal;

namespace VADIZ {
class cCommonView;
class cDialogWindow;
class cCommonWorkCalendarHelper;
class cPushButton;
class cView;
class cWorkCalendarPopUp;
}  // namespace VADIZ

class cEditWorkCalendar : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kMainView = 1002,
        kCalendarPopUp = 1003,
        kNewButton = 1004,
        kCalendarView = 1005,
        kDeleteButton = 1007
    };
    static constexpr Long kLayout = 1030;
    // Dialog strings: 10000 refuses deleting a calendar in use, 10001 asks before deleting.
    static constexpr Long kInUseString = 10000, kAskDeleteString = 10001;

    static void Show(cVPlnDB* document, Long calendarId);
    // The editor on screen, or null.
    static cEditWorkCalendar* Shown();

    // Calendar id 0 is the project calendar. Throws cZOVException without a document.
    cEditWorkCalendar(cVPlnDB* document, Long calendarId);
    ~cEditWorkCalendar() override;

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleCommonViewModified(VADIZ::cCommonView* view, ULong id) override;
    bool HandleWorkCalendarPopUpSetup(VADIZ::cWorkCalendarPopUp* popup, ULong id) override;
    bool HandleWorkCalendarPopUpClick(VADIZ::cWorkCalendarPopUp* popup, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleApplyButtonClick() override;

    // Switches to the calendar, first saving (with the question) the one shown.
    void SetWorkCalendar(Long id);
    // Stores the working copy; false when the caller must stay on this calendar.
    bool SaveCurrentWorkCalendar(bool ask);

    Long CalendarId() const { return mCalendarId; }
    cWrkCal* WorkingCopy() const { return mWorkingCopy; }
    bool Modified() const { return mModified; }
    VADIZ::cCommonWorkCalendarHelper* CalendarPanel() const { return mCalendarView; }
    VADIZ::cDialogWindow* Window() const;

private:
    void New();
    void Delete();
    void AfterSave(const cWrkCal& stored);
    void LoadPanel();
    void ShowMessage(Long index, bool twoButtons, bool& first) const;

    VADIZ::cWorkCalendarPopUp* mCalendarPopUp = nullptr;
    VADIZ::cPushButton* mNewButton = nullptr;
    VADIZ::cPushButton* mDeleteButton = nullptr;
    VADIZ::cView* mMainView = nullptr;
    VADIZ::cCommonWorkCalendarHelper* mCalendarView = nullptr;
    cVPlnDB* m_DB = nullptr;
    Long mCalendarId = 0;
    cWrkCal* mWorkingCopy = nullptr;
    bool mModified = false;
    // The panel is given a new copy at its next setup.
    bool mPanelStale = true;
};
