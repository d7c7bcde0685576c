// Floating-point geometry of all drawing: points, vectors, sizes, rectangles and affine
// transforms, in a drawing space whose x grows to the right and y downward.
#pragma once

#include "core/cTypes.h"

namespace ZOV {

class AffineTransform;

class Vector2D {
public:
    Vector2D() = default;
    Vector2D(float x, float y) : mX(x), mY(y) {}

    float x() const { return mX; }
    float y() const { return mY; }
    void setX(float x) { mX = x; }
    void setY(float y) { mY = y; }

    Vector2D operator-() const { return Vector2D(-mX, -mY); }
    Vector2D operator*(float f) const { return Vector2D(mX * f, mY * f); }
    Vector2D operator+(const Vector2D& v) const { return Vector2D(mX + v.mX, mY + v.mY); }
    float scalarProduct(const Vector2D& v) const { return mX * v.mX + mY * v.mY; }

private:
    float mX = 0;
    float mY = 0;
};

class Point2D {
public:
    static const Point2D origin;

    Point2D() = default;
    Point2D(float x, float y) : mX(x), mY(y) {}
    explicit Point2D(const Point& p) : mX(p.h), mY(p.v) {}

    float x() const { return mX; }
    float y() const { return mY; }
    void setX(float x) { mX = x; }
    void setY(float y) { mY = y; }

    Vector2D operator-(const Point2D& p) const { return Vector2D(mX - p.mX, mY - p.mY); }
    Point2D operator+(const Vector2D& v) const { return Point2D(mX + v.x(), mY + v.y()); }
    Point2D operator-(const Vector2D& v) const { return Point2D(mX - v.x(), mY - v.y()); }
    bool operator==(const Point2D& p) const { return mX == p.mX && mY == p.mY; }

    Point2D transform(const AffineTransform& t) const;
    // h = x and v = y, each truncated toward zero and kept to its low 16 bits.
    Point legacyPointValue() const;

private:
    float mX = 0;
    float mY = 0;
};

// Width and height; negative values are kept as they are.
class RectangleSize {
public:
    static const RectangleSize emptySize;

    RectangleSize() = default;
    RectangleSize(float width, float height) : mWidth(width), mHeight(height) {}
    explicit RectangleSize(const Rect& r)
        : mWidth(float(r.right - r.left)), mHeight(float(r.bottom - r.top)) {}

    float width() const { return mWidth; }
    float height() const { return mHeight; }
    void setWidth(float w) { mWidth = w; }
    void setHeight(float h) { mHeight = h; }

    bool isEmpty() const { return mWidth <= 0 || mHeight <= 0; }
    // The sign of the factor is ignored.
    void scaleByFactor(float f);
    bool operator==(const RectangleSize& s) const { return mWidth == s.mWidth && mHeight == s.mHeight; }

private:
    float mWidth = 0;
    float mHeight = 0;
};

// An origin and a size; all four edges belong to the rectangle.
class Rectangle {
public:
    static const Rectangle emptyRectangle;

    Rectangle() = default;
    Rectangle(const Point2D& origin, const RectangleSize& size) : mOrigin(origin), mSize(size) {}
    Rectangle(float minX, float minY, float maxX, float maxY)
        : mOrigin(minX, minY), mSize(maxX - minX, maxY - minY) {}
    explicit Rectangle(const Rect& r) : mOrigin(r.left, r.top), mSize(r) {}

    const Point2D& origin() const { return mOrigin; }
    const RectangleSize& size() const { return mSize; }
    float width() const { return mSize.width(); }
    float height() const { return mSize.height(); }
    float minX() const { return mOrigin.x(); }
    float minY() const { return mOrigin.y(); }
    float maxX() const { return mOrigin.x() + mSize.width(); }
    float maxY() const { return mOrigin.y() + mSize.height(); }
    Point2D centerPoint() const;
    Point2D topLeftPoint() const { return Point2D(minX(), minY()); }
    Point2D topRightPoint() const { return Point2D(maxX(), minY()); }
    Point2D bottomLeftPoint() const { return Point2D(minX(), maxY()); }
    Point2D bottomRightPoint() const { return Point2D(maxX(), maxY()); }

    void setOrigin(const Point2D& p) { mOrigin = p; }
    void setSize(const RectangleSize& s) { mSize = s; }
    // Each edge setter keeps the opposite edge where it is.
    void setMinX(float x);
    void setMinY(float y);
    void setMaxX(float x);
    void setMaxY(float y);
    void setCenterPoint(const Point2D& p);
    void translate(const Vector2D& v);
    // The origin moves back by s scaled by (fx, fy) while the size grows by s.
    void grow(const RectangleSize& s, float fx, float fy);
    // Every edge moves inward by dx or dy; negative values enlarge.
    void inset(float dx, float dy);

    // Zero or negative size when the two do not overlap.
    Rectangle intersectionWithRectangle(const Rectangle& r) const;
    bool isEmpty() const { return mSize.isEmpty(); }
    bool containsPoint(const Point2D& p) const;
    // Top, left, bottom, right truncated toward zero and kept to their low 16 bits.
    Rect legacyRectValue() const;
    bool operator==(const Rectangle& r) const { return mOrigin == r.mOrigin && mSize == r.mSize; }

private:
    Point2D mOrigin;
    RectangleSize mSize;
};

// x' = a·x + c·y + tx, y' = b·x + d·y + ty.
class AffineTransform {
public:
    AffineTransform() = default;
    AffineTransform(float a, float b, float c, float d, float tx, float ty)
        : mA(a), mB(b), mC(c), mD(d), mTx(tx), mTy(ty) {}

    float a() const { return mA; }
    float b() const { return mB; }
    float c() const { return mC; }
    float d() const { return mD; }
    float tx() const { return mTx; }
    float ty() const { return mTy; }

    // The translation by v is applied to points before the existing transform.
    void translate(const Vector2D& v);
    // A transform without an inverse stays as it is.
    void invert();
    bool isInvertible() const;
    // Combines with the map taking from onto to, applied to points before the existing transform.
    void mapFromRectangleToRectangle(const Rectangle& from, const Rectangle& to);
    bool operator==(const AffineTransform& t) const {
        return mA == t.mA && mB == t.mB && mC == t.mC && mD == t.mD && mTx == t.mTx && mTy == t.mTy;
    }

private:
    float mA = 1, mB = 0, mC = 0, mD = 1, mTx = 0, mTy = 0;
};

}  // namespace ZOV
