/*
 * Ties the names of the common panels to the functions that create them and declares two private
 * clipboard types. One call to RegisterCommonViews does both. The name strings are the keys of the
 * registry, so renaming one here breaks whatever still uses the old name.
 */
#include "core/clip/UScrap.h"
#include "ui/list/cCommonSetup.h"
#include "ui/panel/cCommonBorder.h"
#include "ui/panel/cCommonCalendar.h"
#include "ui/panel/cCommonClock.h"
#include "ui/panel/cCommonDateline.h"
#include "ui/panel/cCommonGridline.h"
#include "ui/panel/cCommonLink.h"
#include "ui/panel/cCommonRange.h"
#include "ui/panel/cCommonTextAttributes.h"
#include "ui/panel/cCommonView.h"
#include "ui/panel/cCommonWorkCalendar.h"

namespace VADIZ {

// The registrations live until the program ends, whose static destruction takes the names out
// of the registry again.
void RegisterCommonViews() {
    // Function-local statics are built at the first call, in the order written, and a repeated
    // call does not register them again. As automatic variables they would be destroyed on return,
    // and the names would leave the registry with them.
    static const cCommonViewRegistration sBorder("commonborder", &cCommonBorder::CreateInstance);
    static const cCommonViewRegistration sLink("commonlink", &cCommonLink::CreateInstance);
    static const cCommonViewRegistration sTextAttributes("textattributes",
                                                         &cCommonTextAttributes::CreateInstance);
    static const cCommonViewRegistration sCalendar("calendar", &cCommonCalendar::CreateInstance);
    static const cCommonViewRegistration sClock("clock", &cCommonClock::CreateInstance);
    static const cCommonViewRegistration sSetup("commonsetup", &cCommonSetup::CreateInstance);
    static const cCommonViewRegistration sRange("range", &cCommonRange::CreateInstance);
    static const cCommonViewRegistration sGridline("gridline", &cCommonGridline::CreateInstance);
    static const cCommonViewRegistration sDateline("dateline", &cCommonDateline::CreateInstance);
    static const cCommonViewRegistration sWorkCalendar("wrkcal", &cCommonWorkCalendar::CreateInstance);
    // The work-calendar panel's private clipboard data, which stays within the program.
    UScrap::DeclareType(FOUR_CC("WrkC"), {"application/x-vantrel-schedule-work-calendar"});
    // Unlike the statics above, these declarations run again at each call.
    UScrap::DeclareType(FOUR_CC("WrkD"), {"application/x-vantrel-schedule-work-day"});
}

}  // namespace VADIZ
