// The drawing contexts through which the histograms take their looks from a usage line.
#include "core/color/cZOVColor.h"
#include "database/field/rEInfo.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "viewengine/text/TextAttributes.h"
#include "views/resource/line/cRsrcDataView.h"
#include "views/resource/row/cRsrcData.h"

namespace {

// The line of the id's attribute band; false when the row has no such view.
template <class Band>
bool RsrcDataContexts_Band(const cRsrcData& row, ZOV::DrawingContext& dc, Long id, bool outline,
                           ZOV::Rectangle* r, Band band) {
    // Without a view the result is false before the context is touched, so it keeps whatever state
    // it had.
    const cRsrcDataView* view = row.RsrcData_View(id);
    if (!view) return false;
    return cRsrcData::setContextWithAttributes(dc, band(view->RsrcDataView_Attr()), outline, r);
}

}  // namespace

bool cRsrcData::setContextForUnder100(ZOV::DrawingContext& dc, Long id, bool outline,
                                      ZOV::Rectangle* r) const {
    // The lambda's explicit reference return type hands over the band inside the view's own
    // attributes; without it the lambda would return a copy. The three functions below differ only
    // in the band they pick.
    return RsrcDataContexts_Band(*this, dc, id, outline, r,
                                 [](const rRsrcDataViewAttr& a) -> const rGraphAttr& { return a.mUnder100; });
}

bool cRsrcData::setContextForOver100(ZOV::DrawingContext& dc, Long id, bool outline,
                                     ZOV::Rectangle* r) const {
    return RsrcDataContexts_Band(*this, dc, id, outline, r,
                                 [](const rRsrcDataViewAttr& a) -> const rGraphAttr& { return a.mOver100; });
}

bool cRsrcData::setContextForNonWork(ZOV::DrawingContext& dc, Long id, bool outline,
                                     ZOV::Rectangle* r) const {
    return RsrcDataContexts_Band(*this, dc, id, outline, r,
                                 [](const rRsrcDataViewAttr& a) -> const rGraphAttr& { return a.mNonWork; });
}

bool cRsrcData::setContextForVacation(ZOV::DrawingContext& dc, Long id, bool outline,
                                      ZOV::Rectangle* r) const {
    return RsrcDataContexts_Band(*this, dc, id, outline, r,
                                 [](const rRsrcDataViewAttr& a) -> const rGraphAttr& { return a.mVacation; });
}

void cRsrcData::setContextFor100PercentLine(ZOV::DrawingContext& dc, Long id) const {
    const cRsrcDataView* view = RsrcData_View(id);
    if (!view) return;
    const rRsrcDataViewAttr& a = view->RsrcDataView_Attr();
    dc.resetBrushState();
    dc.setLegacyColor(a.m100LineColor, 1.0f);
    // The stored width is in hundredths: 25 gives 0.25, which is raised to 1 on a bitmap
    // destination and stays 0.25 on others.
    float width = float(a.m100LineWidth) / 100.0f;
    // A quarter-point line would all but vanish in pixels.
    if (dc.hasBitmapDestination() && width < 1.0f) width = 1.0f;
    dc.setLineWidth(width);
}

// Prepares either the fill or the outline of a band, so a caller wanting both calls it twice. Only
// the outline pass can return false here, and only that pass changes r.
bool cRsrcData::setContextWithAttributes(ZOV::DrawingContext& dc, const rGraphAttr& band, bool outline,
                                         ZOV::Rectangle* r) {
    dc.resetBrushState();
    if (!outline) {
        dc.setLegacyColor(band.mColor, 1.0f);
        dc.setFillLegacyPattern(band.mPattern);
        return true;
    }
    // A band without an outline leaves r and the colors alone, but the brush state has already
    // been reset.
    if (band.mOutline == 0) return false;
    dc.setLegacyColor(band.mOutColor, 1.0f);
    dc.setFillLegacyPattern(band.mOutPattern);
    // Hundredths again: a stored 150 gives a 1.5 stroke, and the negative size below takes 1.5 off
    // both the width and the height of r. The caller's rectangle itself is changed, so it should
    // not be reused as the full bar.
    const float width = float(band.mOutWidth) / 100.0f;
    dc.setLineWidth(width);
    // The stroke lies inside the rectangle.
    if (r) r->grow(ZOV::RectangleSize(-width, -width), 0.5f, 0.5f);
    return true;
}

// Either output may be null and is then skipped. For an id without a view both keep their former
// contents, so callers should initialize them.
void cRsrcData::RsrcData_View_TInfo_Data(ZOV::TextLayoutManager& layout, Long id, rTInfo* style,
                                         rEInfo* metrics) const {
    const cRsrcDataView* view = RsrcData_View(id);
    if (!view) return;
    const rTInfo data = view->RsrcDataView_Data_TInfo();
    if (style) *style = data;
    if (metrics) {
        *metrics = CALC_EInfo(layout, data, 0, 1, 1, 0, false, false, false);
        // Set after the calculation because the assignment above replaces the whole structure.
        metrics->afterLineBreaks = 3;
    }
}
