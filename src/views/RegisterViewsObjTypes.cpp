#include "views/RegisterViewsObjTypes.h"

#include "core/app/cUApp.h"
#include "core/geom/Geometry.h"
#include "viewengine/host/NullUtilViewHost.h"
#include "views/preview/calendar/cCalendarViewPrintPreview.h"
#include "views/resource/cRsrcSRE.h"
#include "views/schedule/RegisterScheduleViewObjTypes.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// The place of a view that the factory makes before any window holds it: nothing to draw into,
// no window, no handlers. Whoever shows the view makes it on its window's host instead.

NullUtilViewHost gUnplacedViewHost;

}  // namespace

void RegisterViewsObjTypes() {
    RegisterScheduleViewObjTypes();
    RegisterObjType(cSchedSRE::kObjectType,
                    [](cRWBf*, Int) -> cObj* { return new cSchedSRE(gUnplacedViewHost, nullptr, nullptr); });
    RegisterObjType(cRsrcSRE::kObjectType,
                    [](cRWBf*, Int) -> cObj* { return new cRsrcSRE(gUnplacedViewHost, nullptr, nullptr); });
    RegisterObjType(cCalendarViewPrintPreview::kObjectType, [](cRWBf*, Int) -> cObj* {
        return new cCalendarViewPrintPreview(gUnplacedViewHost, NullRect, NullRect, NullRect);
    });
}
