// What a draw message carries: the drawing context and the rectangle to paint.
#pragma once

#include "ui/pane/cRect.h"

namespace ZOV {
class DrawingContext;
}

namespace VADIZ {

class cDrawInfo {
public:
    cDrawInfo(ZOV::DrawingContext* context, const cRect& rect) : mContext(context), mRect(rect) {}
    virtual ~cDrawInfo() = default;

    ZOV::DrawingContext* mContext;
    cRect mRect;
};

}  // namespace VADIZ
