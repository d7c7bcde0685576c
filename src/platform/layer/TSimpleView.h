// The root view of an overlay window: paints one drawing object over a transparent ground, with
// the font map of the editor it lies over.
#pragma once

#include "platform/layer/TObject.h"

class cUtil;
namespace ZOV {
class DrawingFunctionObject;
}

class TSimpleView : public TXView {
public:
    static const char* TSimpleViewClassID();
    // Registers the class once; true when it is registered.
    static bool RegisterClass();
    // A new view of the class with its peer (owned by whoever adds the peer to a window), or null.
    static TSimpleView* Create();
    ~TSimpleView() override;

    plat::OSStatus Draw(const plat::HIRect* shape, ZOV::DrawingContext* context) override;

    ZOV::DrawingFunctionObject* currentDrawing() const { return mDrawing; }
    // Nothing when the same drawing is given again. An owned previous drawing is deleted; the
    // view repaints. A drawing not owned stays its giver's (the editor keeps its tracking drawing).
    void setCurrentDrawing(ZOV::DrawingFunctionObject* drawing, bool owned = true);
    cUtil* overlayedUtil() const { return mUtil; }
    void setOverlayedUtil(cUtil* util) { mUtil = util; }
    bool drawingIsEnabled() const { return mEnabled; }
    // Repaints when it changes.
    void setDrawingIsEnabled(bool enabled);
    // How often a drawing was painted.
    Long drawCount() const { return mDrawCount; }

private:
    explicit TSimpleView(plat::View* peer);
    static plat::OSStatus Construct(plat::View* peer, TObject** out);

    ZOV::DrawingFunctionObject* mDrawing = nullptr;
    bool mOwnsDrawing = false;
    cUtil* mUtil = nullptr;
    bool mEnabled = true;
    Long mDrawCount = 0;
};
