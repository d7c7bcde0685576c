/*
 * Does the arithmetic behind points, sizes, rectangles and affine transforms, stored as floats.
 * Transform sums are worked out in double and rounded to float once at the end, so large
 * translations lose less precision. A rectangle stores its origin and size, and its far edges are
 * derived from them, so setters that move the origin must rework the size. Empty and negative
 * sizes pass through unchanged.
 */
#include "graphics/geometry/Geometry.h"

#include <algorithm>
#include <cmath>

namespace ZOV {

const Point2D Point2D::origin(0, 0);
const RectangleSize RectangleSize::emptySize(0, 0);
const Rectangle Rectangle::emptyRectangle(Point2D(0, 0), RectangleSize(0, 0));

namespace {

// QuickDraw coordinates are 16-bit: truncate toward zero and keep the low 16 bits, without
// the undefined behaviour of converting an out-of-range float straight to an integer.
Int LowBits16(float f) {
    // The remainder of an infinity would be NaN, which has no integer value, so such input gives
    // 0.
    if (!std::isfinite(f)) return 0;
    // The remainder keeps the sign and stays within ±65535, so it fits an int32_t: 70000.7 becomes
    // 70000, then 4464.
    double t = std::fmod(std::trunc(double(f)), 65536.0);
    return Int(uint16_t(int32_t(t) & 0xFFFF));
}

}  // namespace

Point2D Point2D::transform(const AffineTransform& t) const {
    double x = double(t.a()) * mX + double(t.c()) * mY + t.tx();
    double y = double(t.b()) * mX + double(t.d()) * mY + t.ty();
    return Point2D(float(x), float(y));
}

Point Point2D::legacyPointValue() const {
    Point p;
    p.h = LowBits16(mX);
    p.v = LowBits16(mY);
    return p;
}

void RectangleSize::scaleByFactor(float f) {
    float k = std::fabs(f);
    mWidth *= k;
    mHeight *= k;
}

Point2D Rectangle::centerPoint() const {
    return Point2D(float(double(minX()) + double(width()) / 2), float(double(minY()) + double(height()) / 2));
}

void Rectangle::setMinX(float x) {
    // Read before the origin moves, because maxX() is computed from it: 10..30 with a new left
    // edge of 15 gets width 15.
    float right = maxX();
    mOrigin.setX(x);
    mSize.setWidth(right - x);
}

void Rectangle::setMinY(float y) {
    float bottom = maxY();
    mOrigin.setY(y);
    mSize.setHeight(bottom - y);
}

void Rectangle::setMaxX(float x) { mSize.setWidth(x - minX()); }

void Rectangle::setMaxY(float y) { mSize.setHeight(y - minY()); }

void Rectangle::setCenterPoint(const Point2D& p) {
    mOrigin =
        Point2D(float(double(p.x()) - double(width()) / 2), float(double(p.y()) - double(height()) / 2));
}

void Rectangle::translate(const Vector2D& v) { mOrigin = mOrigin + v; }

void Rectangle::grow(const RectangleSize& s, float fx, float fy) {
    mOrigin = Point2D(mOrigin.x() - s.width() * fx, mOrigin.y() - s.height() * fy);
    mSize = RectangleSize(mSize.width() + s.width(), mSize.height() + s.height());
}

// An inset of 3 turns 0..10 into 3..7: the size shrinks by 6 and the origin moves by half of that.
void Rectangle::inset(float dx, float dy) { grow(RectangleSize(-2 * dx, -2 * dy), 0.5f, 0.5f); }

// For 0..10 and 20..30 the edges come out as 20 and 10, so the width is -10 and isEmpty() holds.
Rectangle Rectangle::intersectionWithRectangle(const Rectangle& r) const {
    return Rectangle(std::max(minX(), r.minX()), std::max(minY(), r.minY()), std::min(maxX(), r.maxX()),
                     std::min(maxY(), r.maxY()));
}

bool Rectangle::containsPoint(const Point2D& p) const {
    return minX() <= p.x() && p.x() <= maxX() && minY() <= p.y() && p.y() <= maxY();
}

Rect Rectangle::legacyRectValue() const {
    Rect r;
    r.top = LowBits16(minY());
    r.left = LowBits16(minX());
    r.bottom = LowBits16(maxY());
    r.right = LowBits16(maxX());
    return r;
}

// Only the translation changes: v goes through the linear part first, so under a scale of 2 a
// shift of 3 adds 6.
void AffineTransform::translate(const Vector2D& v) {
    double tx = double(mA) * v.x() + double(mC) * v.y() + mTx;
    double ty = double(mB) * v.x() + double(mD) * v.y() + mTy;
    mTx = float(tx);
    mTy = float(ty);
}

bool AffineTransform::isInvertible() const {
    double det = double(mA) * mD - double(mB) * mC;
    return std::isfinite(det) && det != 0 && std::isfinite(mTx) && std::isfinite(mTy);
}

void AffineTransform::invert() {
    if (!isInvertible()) return;
    double det = double(mA) * mD - double(mB) * mC;
    double a = mD / det, b = -mB / det, c = -mC / det, d = mA / det;
    // The old translation is undone through the inverted linear part: x' = 2x + 6 inverts to x =
    // 0.5x' - 3.
    double tx = -(a * mTx + c * mTy);
    double ty = -(b * mTx + d * mTy);
    *this = AffineTransform(float(a), float(b), float(c), float(d), float(tx), float(ty));
}

void AffineTransform::mapFromRectangleToRectangle(const Rectangle& from, const Rectangle& to) {
    double sx = double(to.width()) / from.width();
    double sy = double(to.height()) / from.height();
    double mtx = double(to.minX()) - double(from.minX()) * sx;
    double mty = double(to.minY()) - double(from.minY()) * sy;
    AffineTransform r(float(sx * mA), float(sx * mB), float(sy * mC), float(sy * mD),
                      float(mtx * mA + mty * mC + mTx), float(mtx * mB + mty * mD + mTy));
    *this = r;
}

}  // namespace ZOV
