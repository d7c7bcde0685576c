#include "ui/panel/cCommonCalendar.h"
#include "ui/panel/cCommonClock.h"
#include "ui/panel/cCommonView.h"

namespace VADIZ {

// The registrations live until the program ends, whose static destruction takes the names out
// of the registry again.
void RegisterCommonViews() {
    static const cCommonViewRegistration sCalendar("calendar", &cCommonCalendar::CreateInstance);
    static const cCommonViewRegistration sClock("clock", &cCommonClock::CreateInstance);
}

}  // namespace VADIZ
