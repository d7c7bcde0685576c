#include "views/resource/RegisterResourceViewObjTypes.h"

#include "core/app/cUApp.h"
#include "views/resource/line/cRsrcDataBars.h"
#include "views/resource/line/cRsrcHourUsg.h"
#include "views/resource/line/cRsrcPerUsg.h"
#include "views/resource/row/cRsrcData.h"
#include "views/resource/row/cRsrcDataFld.h"
#include "views/resource/scale/cHourUsgScale.h"
#include "views/resource/scale/cPerUsgScale.h"

// Views and scales are read in place by their owners, which pick the class; the factory makes
// the base class of a tag for whoever reads one by its tag alone.
void RegisterResourceViewObjTypes() {
    RegisterObjType<cRsrcDataFld>();
    RegisterObjType<cRsrcData>();
    RegisterObjType(cRsrcDataViewTbl::kObjectType,
                    [](cRWBf*, Int) -> cObj* { return new cRsrcDataViewTbl(nullptr); });
    RegisterObjType(cRsrcDataView::kObjectType,
                    [](cRWBf*, Int) -> cObj* { return new cRsrcDataView(nullptr); });
    RegisterObjType(cRsrcDataScale::kObjectType,
                    [](cRWBf*, Int) -> cObj* { return new cRsrcDataScale(nullptr); });
    RegisterObjType(cRsrcDataScrl::kObjectType,
                    [](cRWBf*, Int) -> cObj* { return new cRsrcDataScrl(nullptr); });
    RegisterObjType(cRDScale::kObjectType, [](cRWBf*, Int) -> cObj* { return new cRDScale(nullptr); });
    RegisterObjType(cPerUsgScale::kObjectType,
                    [](cRWBf*, Int) -> cObj* { return new cPerUsgScale(nullptr); });
    RegisterObjType(cHourUsgScale::kObjectType,
                    [](cRWBf*, Int) -> cObj* { return new cHourUsgScale(nullptr); });
}
