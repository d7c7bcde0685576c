// Something that draws itself into a drawing context on request: the overlays a view hands
// to its window (the tracking overlay of a mouse drag) are made of these.
#pragma once

namespace ZOV {

class DrawingContext;

class DrawingFunctionObject {
public:
    virtual ~DrawingFunctionObject() = default;
    virtual void draw(DrawingContext& context) const = 0;
};

}  // namespace ZOV
