// A linear gradient: a unit direction and colour keys in the order they were inserted.
// A key without a colour takes the drawing context's current colour when drawn.
#pragma once

#include <cstddef>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "graphics/geometry/Geometry.h"

namespace ZOV {

class cColor;

struct GradientKey {
    float location;  // 0 at the start of the gradient, 1 at its end; not sorted or checked
    RetainPointer<const cColor> colour;
};

class cGradientParameters : public cObj {
public:
    static constexpr Int kObjectType = 551;

    Int ObjectType() const override { return kObjectType; }
    const Vector2D& direction() const { return mDirection; }
    // Stores v divided by its length; the zero vector is logged and leaves the direction.
    void setDirection(const Vector2D& v);
    Long keyCount() const { return Long(mKeys.size()); }
    // 0-based; index must be below keyCount.
    const GradientKey& keyForIndex(Long i) const { return mKeys[std::size_t(i)]; }
    // 0-based; keyCount appends. A null colour makes a key without colour.
    void insertKeyAtIndex(Long i, float location, const cColor* colour);

private:
    std::vector<GradientKey> mKeys;
    Vector2D mDirection{0, 1};
};

}  // namespace ZOV
