// A control that edits a shape of integer points on a square grid (element "polygoneditor"): an
// open polyline, or a closed polygon when connected. Clicks add, select and drag points or
// select segments; the owner removes points and splits or welds segments. Grid units have
// their origin at the control's centre and y growing upwards.
#pragma once

#include <vector>

#include "ui/control/cControl.h"

namespace ZOV {
class DrawingContext;
}

namespace VADIZ {

class cCustomControl;

class cVADIZPolygon {
public:
    virtual ~cVADIZPolygon() = default;

    Long PointCount() const { return Long(mPoints.size()); }
    // n - 1 segments, and one more joining the last point to the first when connected.
    Long SegmentCount() const;
    // After point i (it becomes point i + 1); only for 0 <= i < n.
    void InsertPoint(int i, const cPoint& p);
    void RemovePoint(int i);
    // Both ends (0, 0) for a segment that does not exist.
    void GetSegment(int i, cPoint& from, cPoint& to) const;
    void SplitSegment(int i);
    void WeldSegment(int i);
    // The first segment the point lies on, or -1.
    int IsInSegment(const cPoint& p) const;
    // Top is the largest y, bottom the smallest; all zero without points.
    cRect EnclosingRect() const;
    cRect EnclosingRectPoint(int i) const;
    cRect EnclosingRectPoints(const std::vector<int>& points) const;
    cRect EnclosingRectSegment(int i) const;
    cRect EnclosingRectSegments(const std::vector<int>& segments) const;

    std::vector<cPoint> mPoints;
    bool mConnected = false;
};

class cGrid {
public:
    virtual ~cGrid() = default;

    cPoint Pixel(const cPoint& grid) const;
    cPoint ActualToGrid(const cPoint& actual) const;
    // Snapped to the horizontal, diagonal or vertical direction from the anchor (grid units).
    cPoint ActualToGridSnap(const cPoint& anchor, const cPoint& actual) const;

    cRect mArea;
    Int mCellWidth = 10;
    Int mCellHeight = 10;
    Long mOriginX = 0;
    Long mOriginY = 0;
    Int mToleranceX = 0;
    Int mToleranceY = 0;
    Long mCountX = 0;
    Long mCountY = 0;
};

class cPolygonEditor : public cControl {
public:
    // Made through the view-object factory's CreatePolygonEditorControl.
    static IXMLResource* CreateInstance();

    std::string GetXMLClass() const override { return "polygoneditor"; }
    ULong GetControlType() const override { return FOUR_CC("poly"); }
    // Makes the inner custom control and sets the grid up from the editor's size.
    void Create() override;
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;
    void EnableSelf() override { Redraw(); }
    void DisableSelf() override { Redraw(); }

    // Replaces the shape and keeps it for Revert.
    void Load(const std::vector<cPoint>& points, bool connected);
    void Revert();
    std::vector<cPoint> GetPoints() const { return mShape.mPoints; }
    void ClearPoints();
    void RemovePoint(int i);
    void SplitSegment(int i);
    void WeldSegment(int i);
    // Keeps the selection within the shape, reporting (132) when it moves.
    void ValidateSelection();
    // A scale of 1 or more.
    void SetUniformScale(Int scale);
    void SetConnected(bool connected);
    // The click at a point of the control: selects a point or a segment, or adds a point; a
    // selected point then follows the mouse while the button stays down.
    void Click(const cPoint& p);
    using cControl::Draw;
    void Draw(ZOV::DrawingContext& dc, const cRect& rect);

    const cVADIZPolygon& Shape() const { return mShape; }
    const cGrid& Grid() const { return mGrid; }

    Long mSelectedPoint = -1;
    Long mSelectedSegment = -1;
    Int mCellWidth = 10;
    Int mCellHeight = 10;

private:
    void Redraw();
    bool Send(MessageID msg, void* data = nullptr);

    cVADIZPolygon mShape;
    std::vector<cPoint> mSavedPoints;
    bool mSavedConnected = false;
    cGrid mGrid;
    cRect mDrawRect;
    cCustomControl* mInner = nullptr;
};

}  // namespace VADIZ
