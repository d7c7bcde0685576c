// The work-calendar editor panel (element "wrkcal", layout 10049): the shifts of the standard
// week and of exception days of one calendar, its exception list, copy and paste of a calendar
// or a day, and the checks made when the edited calendar is stored in the document. It edits a
// copy that the owning dialog hands it and reads back after every change (173).
#pragma once

#include <string>

#include "core/color/cZOVColor.h"
#include "engine/calendar/rWrkDay.h"
#include "ui/panel/cCommonView.h"

class IEngineDocument;
class IPasteboard;
class cWrkCal;

namespace VADIZ {

class cCheckBox;
class cCustomControl;
class cListView;
class cPopUpMenu;
class cPushButton;
class cSpinBox;
class cWorkCalendar;
class cWorkCalendarPopUp;

class cCommonWorkCalendar : public cCommonView {
public:
    static constexpr Long kResourceID = 10049;
    static IXMLResource* CreateInstance() { return new cCommonWorkCalendar; }
    cPaneHelper* CreateHelper() override;
    Long ResourceID() const override { return kResourceID; }
    std::string GetXMLClass() const override { return "wrkcal"; }
};

class cCommonWorkCalendarHelper : public cCommonViewHelper {
public:
    enum Mode : Long { kTypical = 1, kCalendar = 2 };
    enum : ULong {
        kWeek = 1039,
        kMonth = 1042,
        kShifts = 1043,
        kExceptions = 1052,
        kMonthPopup = 1047,
        kYear = 1048,
        kFollowsDefault = 1049,
        kBaseCalendar = 1051,
        kCopyCalendar = 1044,
        kPasteCalendar = 1045,
        kCopyDay = 1105,
        kPasteDay = 1106,
        kClearDay = 1107,
        kRemoveException = 1054,
        kRemoveException2 = 1060,
        kNonWorking = 1059,
        kGroup = 1061,
    };
    // Dialog strings of the check box 1049, and the alerts of storing (string collection 801).
    static constexpr Long kFollowsText = 1049, kOwnText = 1049001, kBaseExceptionText = 1049002;
    static constexpr Long kAlerts = 801, kAskToStore = 204, kNoWorkingTime = 205, kLeavesDerivedEmpty = 206;
    // The private clipboard kinds of a calendar and of a day.
    static constexpr Int kCalendarScrap = 11, kDayScrap = 12;
    // A day on the clipboard: eight (start, finish) pairs of 16-bit integers.
    static constexpr Long kDayScrapBytes = rWrkDay::kMaxShifts * 4;

    cCommonWorkCalendarHelper();

    Long GetHelpIndex() override { return cCommonWorkCalendar::kResourceID; }

    void InitValues(cWrkCal* calendar, cZOVColor nonWorkColor, Long nonWorkPattern,
                    IEngineDocument* document);
    void SetWorkCalendar(cWrkCal* calendar, bool setup);
    void RetrieveValues(cWrkCal*& calendar, bool& changed) const;
    // Stores the edited calendar in the document; false when refused (alerts 205, 206) or not
    // wanted (204); reverted tells that the edited calendar was replaced by the stored one.
    bool SaveWorkCalendar(bool ask, IEngineDocument* document, cWrkCal*& calendar, bool& reverted);

    // The work day of a weekday (typical) or a date, resolved through the base calendar.
    rWrkDay ResolvedDay(Long value, bool typical) const;
    Long GetNumberShifts(Long value, bool typical) const;
    std::wstring GetShiftSMin(Long value, Long shift, bool typical) const;
    std::wstring GetShiftFMin(Long value, Long shift, bool typical) const;
    std::wstring GetShiftTotal(Long value, Long shift, bool typical) const;
    void SetShiftSMin(Long value, Long shift, const std::wstring& text, bool typical);
    void SetShiftFMin(Long value, Long shift, const std::wstring& text, bool typical);
    void ClearShift(Long value, Long shift, bool typical);
    // Normalises the shifts (ascending, a minute apart, within the day) and stores the day as
    // the weekday's standard day or the date's exception.
    void EnterShifts(Long value, rWrkDay day, bool typical);
    static rWrkDay Normalised(const rWrkDay& day);

    bool CopyWorkCalendar(IPasteboard* pasteboard = nullptr);
    // Reads the clipboard's calendar with the checks of a calendar read from a file; a bad one
    // pastes nothing.
    bool PasteWorkCalendar(IPasteboard* pasteboard = nullptr);
    bool CanPasteWorkCalendar(IPasteboard* pasteboard = nullptr) const;
    bool CopyWorkDay(Long value, bool typical, IPasteboard* pasteboard = nullptr);
    // A day of other than 32 bytes, or with a time outside the day, pastes nothing.
    bool PasteWorkDay(Long value, bool typical, IPasteboard* pasteboard = nullptr);
    void ClearWorkDay(Long value, bool typical);
    bool CanClearWorkDay(Long value, bool typical) const;
    void ChangeMonth(Int month);
    void ChangeYear(Int year);
    // Selects a weekday (typical mode) or a date (calendar mode).
    void Select(Long value, Mode mode);

    bool HandlePreSetup(cPane* pane, ULong id) override;
    bool HandleWorkCalendarSetup(cWorkCalendar* control, ULong id) override;
    bool HandleWorkCalendarClick(cWorkCalendar* control, ULong id) override;
    bool HandleListViewSetup(cListView* list, ULong id) override;
    bool HandleListViewItemGet(cListView* list, ULong id, cListViewItem& item) override;
    bool HandleListViewItemSet(cListView* list, ULong id, cListViewItem& item) override;
    bool HandleListViewItemDelete(cListView* list, ULong id, cListViewItem& item) override;
    bool HandleListViewItemClick(cListView* list, ULong id, cListViewItem& item) override;
    bool HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) override;
    bool HandleSpinBoxSetup(cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(cSpinBox* spin, ULong id) override;
    bool HandleCheckBoxSetup(cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(cCheckBox* box, ULong id) override;
    bool HandlePushButtonSetup(cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(cPushButton* button, ULong id) override;
    bool HandleWorkCalendarPopUpSetup(cWorkCalendarPopUp* popup, ULong id) override;
    bool HandleWorkCalendarPopUpClick(cWorkCalendarPopUp* popup, ULong id) override;
    bool HandleWorkCalendarPopUpOkToAdd(cWorkCalendarPopUp* popup, ULong id, OkToAdd& ok) override;
    bool HandleCustomControlDraw(cDrawInfo& info, cCustomControl* control, ULong id) override;

    cWrkCal* mCalendar = nullptr;
    Mode mMode = kCalendar;
    Long mValue;
    Long mShownMonth;
    bool mChanged = false;
    IEngineDocument* mDocument = nullptr;
    // Whether the calendar last copied was a base calendar.
    static bool sCopiedBase;

private:
    bool Typical() const { return mMode == kTypical; }
    bool HasOwnException(Long day) const;
    void Changed();
    void Redraw();

    cWorkCalendar* mWeek = nullptr;
    cWorkCalendar* mMonth = nullptr;
    cListView* mShiftList = nullptr;
    cListView* mExceptionList = nullptr;
    cPopUpMenu* mMonthPopup = nullptr;
    cSpinBox* mYear = nullptr;
    cCheckBox* mFollows = nullptr;
    cWorkCalendarPopUp* mBasePopup = nullptr;
};

}  // namespace VADIZ
