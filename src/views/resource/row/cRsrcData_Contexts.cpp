// The drawing contexts through which the histograms take their looks from a usage line.
#include "database/field/rEInfo.h"
#include "graphics/draw/DrawingContext.h"
#include "views/resource/row/cRsrcData.h"

bool cRsrcData::setContextForUnder100(ZOV::DrawingContext&, Long, bool, ZOV::Rectangle*) const {
    return false;
}
bool cRsrcData::setContextForOver100(ZOV::DrawingContext&, Long, bool, ZOV::Rectangle*) const {
    return false;
}
bool cRsrcData::setContextForNonWork(ZOV::DrawingContext&, Long, bool, ZOV::Rectangle*) const {
    return false;
}
bool cRsrcData::setContextForVacation(ZOV::DrawingContext&, Long, bool, ZOV::Rectangle*) const {
    return false;
}
void cRsrcData::setContextFor100PercentLine(ZOV::DrawingContext&, Long) const {}
bool cRsrcData::setContextWithAttributes(ZOV::DrawingContext&, const rGraphAttr&, bool, ZOV::Rectangle*) {
    return false;
}
void cRsrcData::RsrcData_View_TInfo_Data(ZOV::TextLayoutManager&, Long, rTInfo*, rEInfo*) const {}
