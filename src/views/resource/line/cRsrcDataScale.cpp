/*
 * Keeps the value scale of a usage line: one owned object, made through a virtual factory, stored
 * with the line's record and drawn in a strip right of the title cell. Setup after construction
 * and reading from a stream both replace it, while writing makes one if there is none. Drawing and
 * the strip's width both allow for a missing scale.
 */
#include "views/resource/line/cRsrcDataScale.h"

#include <algorithm>

#include "core/stream/cRWBf.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "views/resource/ResourceViewGeometry.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/scale/cRDScale.h"

cRsrcDataScale::cRsrcDataScale(cRsrcData* owner) : cRsrcDataView(owner) {}
cRsrcDataScale::~cRsrcDataScale() { DISP_Obj(mScaleObject); }

Int cRsrcDataScale::ObjectType() const { return kObjectType; }

// Stored form, after the data view's record: Int version 1, then the scale's complete object
// record (its header included).
Int cRsrcDataScale::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cRsrcDataView::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_Int(kScaleClassVersion))) return err;
    // The reader expects a scale's record after the version, so one is made rather than leaving
    // the record out.
    if (!mScaleObject) mScaleObject = RsrcDataScale_Create_Scale();
    return mScaleObject->Obj_ApndTo_RWBf(stream);
}

Int cRsrcDataScale::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cRsrcDataView::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Get_Int(mScaleVersion))) return err;
    DISP_Obj(mScaleObject);
    // None after a stream error: the line then shows no scale until it is made again.
    mScaleObject = static_cast<cRDScale*>(stream->RWBf_Get_Obj(RsrcDataScale_Create_Scale()));
    return stream->RWBf_Last_Err();
}

// A scale lost to a damaged record leaves no strip.
Int cRsrcDataScale::RsrcDataView_MultiPurpose_Width(const cRsrcSRE* sre) {
    if (mAttr.mCompacted || mAttr.mScale.mShowScale == 0 || !mScaleObject) return 0;
    return mScaleObject->RDScale_Size(sre);
}

void cRsrcDataScale::initializeDataViewAfterConstruction() {
    mAttr = RsrcDataView_Dflt_Attr();
    DISP_Obj(mScaleObject);
    // Made here and not in the constructor, where the virtual call would not reach a derived
    // class's own factory.
    mScaleObject = RsrcDataScale_Create_Scale();
}

cRDScale* cRsrcDataScale::RsrcDataScale_Create_Scale() { return new cRDScale(this); }

void cRsrcDataScale::RsrcDataScale_Draw_Scale(ZOV::DrawingContext& dc, const cRsrcSRE* sre, Rect r,
                                              double max) {
    if (!RsrcDataScale_Shows_Scale() || !mScaleObject) return;
    const Int w = RsrcDataView_MultiPurpose_Width(sre);
    if (w <= 0) return;
    // The title cell ends w pixels right of r.
    const Rect strip{r.top, RsrcGeom_Clamp16(Long(r.right) - 1), RsrcGeom_Clamp16(Long(r.bottom) - 1),
                     RsrcGeom_Clamp16(Long(r.right) + w - 1)};
    // For r from 100 to 200 and a summary band of 12, strip runs from 100 to 199 and values from
    // 106 to 186.
    const Rect values{RsrcGeom_Clamp16(Long(strip.top) + 6), strip.left,
                      RsrcGeom_Clamp16(Long(strip.bottom) - 1 - RsrcDataView_Summary_Height(dc)),
                      strip.right};
    if (RsrcGeom_Empty(strip)) return;
    // The early returns all lie above this line, so a saved state is always restored.
    dc.saveState();
    dc.clipToRectangle(ZOV::Rectangle(strip));
    mScaleObject->RDScale_Draw(dc, sre, strip, values, max);
    dc.restoreState();
}

// The top offset of 6 equals that of values in RsrcDataScale_Draw_Scale, so graph and scale begin
// at the same height when both rectangles share a top.
Rect cRsrcDataScale::RsrcDataScale_Graph_Rect(ZOV::TextLayoutManager& layout, Rect r) const {
    return Rect{RsrcGeom_Clamp16(Long(r.top) + 1 + 5), RsrcGeom_Clamp16(Long(r.left) + 1),
                RsrcGeom_Clamp16(Long(r.bottom) - 1 - RsrcDataView_Summary_Height(layout)),
                RsrcGeom_Clamp16(Long(r.right) - 1)};
}
