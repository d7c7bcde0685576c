/*
 * Normalises the gradient's direction and places its colour keys.
 */
#include "graphics/color/cGradientParameters.h"

#include <cmath>

#include "core/log/W_Bug.h"
#include "graphics/color/cColor.h"

namespace ZOV {

void cGradientParameters::setDirection(const Vector2D& v) {
    double length = std::hypot(double(v.x()), double(v.y()));
    // The negated test also catches NaN; a valid (3, 4) has length 5 and is stored as (0.6, 0.8).
    if (!(length > 0) || !std::isfinite(length)) {
        W_Bug("cGradientParameters::setDirection - *** MAJOR ERROR *** the direction has no length");
        return;
    }
    mDirection = Vector2D(float(v.x() / length), float(v.y() / length));
}

void cGradientParameters::insertKeyAtIndex(Long i, float location, const cColor* colour) {
    // Indices out of range are clamped: with 2 keys, 7 appends and -1 puts the key first.
    if (i < 0) i = 0;
    if (i > keyCount()) i = keyCount();
    mKeys.insert(mKeys.begin() + i, GradientKey{location, RetainPointer<const cColor>(colour)});
}

}  // namespace ZOV
