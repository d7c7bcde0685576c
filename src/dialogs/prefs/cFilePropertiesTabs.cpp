#include "dialogs/prefs/cFilePropertiesTabs.h"

#include <cmath>

#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "core/text/cStr.h"
#include "core/xml/XMLStringUtilities.h"
#include "database/db/cDBMgr.h"
#include "dialogs/prefs/cFileProperties.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/units/UnitsManager.h"
#include "ui/control/cClock.h"
#include "ui/control/cEditText.h"
#include "ui/control/cStaticText.h"

using namespace VADIZ;

namespace {

// String collection 515: the duration units' names at 78 + unit.
constexpr Long kUnitNames = 515, kUnitNameOffset = 78;
constexpr Long kDefaultDueDays = 90;

std::wstring FilePropertiesTabsWide(const cStr& s) {
    std::wstring out;
    s.Str_Get(out);
    return out;
}

Int SummaryTextOf(ULong id) {
    switch (id) {
    case cFilePropertiesSummaryTab::kTitle:
        return cDocProperties::kTitle;
    case cFilePropertiesSummaryTab::kSubject:
        return cDocProperties::kSubject;
    case cFilePropertiesSummaryTab::kAuthor:
        return cDocProperties::kAuthor;
    case cFilePropertiesSummaryTab::kManager:
        return cDocProperties::kManager;
    case cFilePropertiesSummaryTab::kCompany:
        return cDocProperties::kCompany;
    case cFilePropertiesSummaryTab::kCategory:
        return cDocProperties::kCategory;
    case cFilePropertiesSummaryTab::kKeywords:
        return cDocProperties::kKeywords;
    case cFilePropertiesSummaryTab::kComments:
        return cDocProperties::kComments;
    case cFilePropertiesSummaryTab::kHyperlink:
        return cDocProperties::kHyperlinkBase;
    default:
        return -1;
    }
}

// The date or the time of stored seconds; empty for none.
std::wstring MomentPart(int64_t seconds, bool date) {
    if (seconds == 0) return std::wstring();
    const rMoment m = cDateTime::DateTime_Moment_From_time_t(seconds);
    cStr text;
    if (date)
        cDateTime::DateTime_DateStr_From_DayNum(m.day, &text, 3, 7);
    else
        cDateTime::DateTime_TimeStr_From_MinNum(m.minute, &text, -1);
    return FilePropertiesTabsWide(text);
}

}  // namespace

cFilePropertiesPassiveTab::cFilePropertiesPassiveTab(cFileProperties* owner,
                                                     std::initializer_list<ULong> panes)
    : mOwner(owner), mPanes(panes) {}

Long cFilePropertiesPassiveTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

cFilePropertiesGeneralTab::cFilePropertiesGeneralTab(cFileProperties* owner)
    : cFilePropertiesPassiveTab(owner, {1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020,
                                        1021, 1022, 1023, 1024, 1025}) {}

cFilePropertiesStatisticsTab::cFilePropertiesStatisticsTab(cFileProperties* owner)
    : cFilePropertiesPassiveTab(owner,
                                {1060, 1061, 1062, 1063, 1064, 1065, 1066, 1067, 1068, 1069, 1070, 1071}) {}

cFilePropertiesCustomTab::cFilePropertiesCustomTab(cFileProperties* owner)
    : cFilePropertiesPassiveTab(owner, {1074}) {}

cFilePropertiesSummaryTab::cFilePropertiesSummaryTab(cFileProperties* owner) : mOwner(owner) {}

Long cFilePropertiesSummaryTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

bool cFilePropertiesSummaryTab::HandlePreSetup(cPane* pane, ULong id) {
    if (id == kDueDate && !mDueDate) mDueDate = dynamic_cast<cClock*>(pane);
    if (id == kDueTime && !mDueTime) mDueTime = dynamic_cast<cClock*>(pane);
    return false;
}

bool cFilePropertiesSummaryTab::HandleEditTextSetup(cEditText* edit, ULong id) {
    const Int which = SummaryTextOf(id);
    if (which < 0 || !edit) return false;
    edit->SetDescriptor(mOwner->Copy().DocProperties_Text(which));
    return true;
}

bool cFilePropertiesSummaryTab::HandleEditTextModified(cEditText* edit, ULong id) {
    const Int which = SummaryTextOf(id);
    if (which < 0 || !edit) return false;
    std::wstring text;
    edit->GetDescriptor(text);
    mOwner->Copy().DocProperties_Set_Text(which, text);
    return true;
}

bool cFilePropertiesSummaryTab::HandleClockSetup(cClock* clock, ULong id) {
    if (!clock || (id != kDueDate && id != kDueTime)) return false;
    const rMoment due = cDateTime::DateTime_Moment_From_time_t(mOwner->Copy().mDueDate);
    clock->SetControlValue(id == kDueDate ? due.day : Long(due.minute));
    return true;
}

int64_t cFilePropertiesSummaryTab::DefaultDueDate() {
    rMoment m = cDateTime::DateTime_Cur_Moment();
    if (auto* current = dynamic_cast<cVPlnDB*>(wDBMgr ? wDBMgr->CurrentDB() : nullptr)) {
        m.minute = 1440;
        if (cWrkCal* calendar = current->getProjectWorkCalendar(kThisFileGUID)) calendar->snapDateBackward(m);
        m.day += kDefaultDueDays;
    }
    return cDateTime::DateTime_time_t_From_Moment(m);
}

bool cFilePropertiesSummaryTab::HandleClockClick(cClock*, ULong id) {
    if (id != kDueDate && id != kDueTime) return false;
    const Long day = mDueDate ? mDueDate->GetControlValue() : NilL;
    const Long minute = mDueTime ? mDueTime->GetControlValue() : NilI;
    const bool dayGiven = day != 0 && day != NilL;
    int64_t due;
    if (id == kDueDate && dayGiven)
        // A cleared time counts as midnight.
        due = cDateTime::DateTime_time_t_From_Moment(rMoment(day, minute == NilI ? Int(0) : Int(minute)));
    else if (id == kDueTime && dayGiven && minute != NilI)
        due = cDateTime::DateTime_time_t_From_Moment(rMoment(day, Int(minute)));
    else
        due = DefaultDueDate();
    mOwner->Copy().mDueDate = due;
    return true;
}

std::wstring cFilePropertiesSummaryTab::DurationText() const {
    cVPlnDB* db = mOwner->DB();
    const Double minutes = std::trunc(mOwner->Copy().mProjectDuration / 60.0);
    const Long unit = db->getDurationUnits();
    const Double value = db->getUnitsManager().getUnitsFromMinutes(minutes, unit);
    const Long index = unit >= 1 && unit <= 12 ? kUnitNameOffset + unit : kUnitNameOffset;
    return XML::StringUtilities::WStringFromDouble(value, 0, 2) + L" " +
           FilePropertiesTabsWide(cStr(kUnitNames, index, cStr::kXMLStrings));
}

bool cFilePropertiesSummaryTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (!text) return false;
    const cDocProperties& p = mOwner->Copy();
    switch (id) {
    case kStartDate:
        text->SetDescriptor(MomentPart(p.mProjectStart, true));
        return true;
    case kStartTime:
        text->SetDescriptor(MomentPart(p.mProjectStart, false));
        return true;
    case kFinishDate:
        text->SetDescriptor(MomentPart(p.mProjectFinish, true));
        return true;
    case kFinishTime:
        text->SetDescriptor(MomentPart(p.mProjectFinish, false));
        return true;
    case kDuration:
        text->SetDescriptor(DurationText());
        return true;
    case 1026:
    case 1028:
    case 1030:
    case 1032:
    case 1034:
    case 1037:
    case 1039:
    case 1041:
    case 1043:
    case 1045:
    case 1048:
    case 1050:
    case 1052:
    case 1054:
    case 1056:
    case 1058:
        return true;
    default:
        return false;
    }
}

cFilePropertiesContentsTab::cFilePropertiesContentsTab(cFileProperties* owner) : mOwner(owner) {}

Long cFilePropertiesContentsTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

bool cFilePropertiesContentsTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id != kLabel || !text) return false;
    text->SetDescriptor(FilePropertiesTabsWide(
        cStr(cFileProperties::kPropertyTexts, cFileProperties::kContentsLabel, cStr::kXMLStrings)));
    return true;
}

bool cFilePropertiesContentsTab::HandleEditTextSetup(cEditText* edit, ULong id) {
    if (id != kContents || !edit) return false;
    cStr contents;
    mOwner->GetContents(contents);
    edit->SetDescriptor(FilePropertiesTabsWide(contents));
    edit->Enable();
    return true;
}
