/*
 * Keeps a list of grid points, draws it on a dotted grid and edits it with the mouse. The inner
 * custom control sends its draw and click messages to HandleEvent, which passes them to Draw and
 * Click; the grid converts pixels to grid points and back, and the polygon holds the points and
 * answers segment hit tests. Create must run before drawing or clicking, since it sets the grid's
 * origin, tolerances and counts. The clear, remove, split and weld calls run ValidateSelection
 * after changing the shape, which keeps the selected index in range.
 */
#include "ui/control/cPolygonEditor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/color/cZOVColor.h"
#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "ui/control/PopUpSupport.h"
#include "ui/control/cCustomControl.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/window/cViewObjectFactory.h"
#include "ui/window/cWindow.h"

namespace VADIZ {

namespace {

// The Control key's system code: snapping while it is down.
constexpr Int kControlKey = 59;
constexpr Long kClickSlop = 3;
// Consecutive samples without a move after which a drag ends, even with the button still down.
constexpr int kPolygonEditorMaxQuietSamples = 600;

// Starts from the first point instead of zero, so a shape far from the origin does not get (0, 0)
// into its rectangle. Points (2, 3) and (5, -1) give left 2, right 5, top 3, bottom -1.
cRect Bounds(const std::vector<cPoint>& points) {
    if (points.empty()) return cRect();
    cRect r(points[0].x, points[0].y, points[0].x, points[0].y);
    for (const cPoint& p : points) {
        r.left = std::min(r.left, p.x);
        r.right = std::max(r.right, p.x);
        r.top = std::max(r.top, p.y);
        r.bottom = std::min(r.bottom, p.y);
    }
    return r;
}

bool InSlop(const cPoint& p, Long w, Long h) {
    return p.x >= -kClickSlop && p.y >= -kClickSlop && p.x <= w + kClickSlop && p.y <= h + kClickSlop;
}

}  // namespace

Long cVADIZPolygon::SegmentCount() const {
    const Long n = PointCount();
    if (n == 0) return 0;
    return n - 1 + (mConnected ? 1 : 0);
}

void cVADIZPolygon::InsertPoint(int i, const cPoint& p) {
    if (i < 0 || i >= PointCount()) return;
    mPoints.insert(mPoints.begin() + i + 1, p);
}

void cVADIZPolygon::RemovePoint(int i) {
    if (i < 0 || i >= PointCount()) return;
    mPoints.erase(mPoints.begin() + i);
}

void cVADIZPolygon::GetSegment(int i, cPoint& from, cPoint& to) const {
    from = to = cPoint(0, 0);
    if (i < 0 || i >= SegmentCount()) return;
    from = mPoints[size_t(i)];
    // Only the closing segment has no next point: with 4 connected points, segment 3 runs from
    // point 3 to point 0.
    to = mPoints[size_t(i + 1 < PointCount() ? i + 1 : 0)];
}

void cVADIZPolygon::SplitSegment(int i) {
    if (i < 0 || i >= SegmentCount()) return;
    cPoint a, b;
    GetSegment(i, a, b);
    // Integer division drops the half towards zero: ends 0 and 3 meet at 1, ends 0 and -3 at -1.
    const cPoint middle((a.x + b.x) / 2, (a.y + b.y) / 2);
    if (i + 1 < PointCount())
        InsertPoint(i, middle);
    else
        mPoints.push_back(middle);
}

// Replaces both ends by their middle, so the shape loses one point and one segment. The closing
// segment puts the middle in point 0 and drops the last point, so the other points keep their
// numbers.
void cVADIZPolygon::WeldSegment(int i) {
    if (i < 0 || i >= SegmentCount()) return;
    cPoint a, b;
    GetSegment(i, a, b);
    const cPoint middle((a.x + b.x) / 2, (a.y + b.y) / 2);
    if (i + 1 < PointCount()) {
        mPoints[size_t(i)] = middle;
        RemovePoint(i + 1);
    } else {
        mPoints[0] = middle;
        RemovePoint(int(PointCount() - 1));
    }
}

int cVADIZPolygon::IsInSegment(const cPoint& p) const {
    for (int i = 0; i < SegmentCount(); ++i) {
        cPoint a, b;
        GetSegment(i, a, b);
        if (p.x < std::min(a.x, b.x) || p.x > std::max(a.x, b.x) || p.y < std::min(a.y, b.y) ||
            p.y > std::max(a.y, b.y))
            continue;
        // A vertical segment has no slope; the division below would have a zero divisor.
        if (b.x == a.x) {
            if (p.x == a.x) return i;
            continue;
        }
        const Long k = (b.y - a.y) / (b.x - a.x);
        if (std::abs(a.y + (p.x - a.x) * k - p.y) <= 1) return i;
    }
    return -1;
}

cRect cVADIZPolygon::EnclosingRect() const { return Bounds(mPoints); }

cRect cVADIZPolygon::EnclosingRectPoint(int i) const { return EnclosingRectPoints({i}); }

// Covers each listed point together with its neighbours, that is the full length of the segments
// that meet there. In a connected shape of 4 points, point 0 brings in points 3 and 1; in an open
// one only point 1. Indexes out of range are skipped, and if none is left the result is all zero.
cRect cVADIZPolygon::EnclosingRectPoints(const std::vector<int>& list) const {
    std::vector<cPoint> covered;
    const int n = int(PointCount());
    for (int i : list) {
        if (i < 0 || i >= n) continue;
        covered.push_back(mPoints[size_t(i)]);
        if (i > 0)
            covered.push_back(mPoints[size_t(i - 1)]);
        else if (mConnected && n > 1)
            covered.push_back(mPoints[size_t(n - 1)]);
        if (i + 1 < n)
            covered.push_back(mPoints[size_t(i + 1)]);
        else if (mConnected && n > 1)
            covered.push_back(mPoints[0]);
    }
    return Bounds(covered);
}

cRect cVADIZPolygon::EnclosingRectSegment(int i) const { return EnclosingRectSegments({i}); }

cRect cVADIZPolygon::EnclosingRectSegments(const std::vector<int>& list) const {
    std::vector<cPoint> covered;
    for (int i : list) {
        if (i < 0 || i >= SegmentCount()) continue;
        cPoint a, b;
        GetSegment(i, a, b);
        covered.push_back(a);
        covered.push_back(b);
    }
    return Bounds(covered);
}

// Grid y grows upwards and pixel y downwards, hence the minus: with the origin at (100, 100) and
// cells of 10, grid (2, 3) is pixel (120, 70).
cPoint cGrid::Pixel(const cPoint& g) const {
    return cPoint(mOriginX + g.x * mCellWidth, mOriginY - g.y * mCellHeight);
}

cPoint cGrid::ActualToGrid(const cPoint& a) const {
    const Long cw = std::max<Long>(mCellWidth, 1), ch = std::max<Long>(mCellHeight, 1);
    const Long dx = a.x - mOriginX, dy = mOriginY - a.y;
    Long qx = dx / cw, rx = dx % cw, qy = dy / ch, ry = dy % ch;
    // Division truncates towards zero, so the remainder has the sign of the distance and each
    // direction needs its own test. With cells of 10 and a tolerance of 5, 17 pixels give 1
    // remainder 7, rounded to 2; -17 gives -2; exactly 15 stays at 1.
    if (rx > mToleranceX) ++qx;
    if (-rx > mToleranceX) --qx;
    if (ry > mToleranceY) ++qy;
    if (-ry > mToleranceY) --qy;
    return cPoint(qx, qy);
}

cPoint cGrid::ActualToGridSnap(const cPoint& anchor, const cPoint& actual) const {
    const cPoint g = ActualToGrid(actual);
    // With no distance there is no direction, and s below would be 0 as a divisor.
    if (g == anchor) return g;
    Long dx = g.x - anchor.x, dy = g.y - anchor.y;
    Long ax = std::abs(dx), ay = std::abs(dy);
    const float s = std::sqrt(float(ax * ax + ay * ay));
    // The factor lowers the angle, so a purely vertical offset gives about 63 degrees, not 90, and
    // the limits 30 and 60 apply to that scale. An offset of (3, 1) gives about 16 and becomes (3,
    // 0); (1, 3) gives about 58 and becomes (3, 3); (0, 4) passes 60 and stays vertical.
    const double angle =
        std::asin(std::min(1.0, double(ay) * 0.8939966636005579 / double(s))) * 57.2957795131;
    W_Bug("angle:", angle);
    if (angle < 30) {
        ay = 0;
    } else if (angle <= 60) {
        ax = ay = std::max(ax, ay);
    } else {
        ax = 0;
    }
    dx = dx < 0 ? -ax : ax;
    dy = dy < 0 ? -ay : ay;
    return cPoint(anchor.x + dx, anchor.y + dy);
}

IXMLResource* cPolygonEditor::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    return factory ? factory->CreatePolygonEditorControl() : nullptr;
}

// Creates the inner control once but sets the grid up on each call, with cell sizes below 1 raised
// to 1. A width of 204 with cells of 10 gives an area 200 wide, origin x 100, tolerance 5 and 10
// columns of dots on either side.
void cPolygonEditor::Create() {
    if (!mInner) {
        cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
        mInner = factory ? factory->CreateCustomControl() : nullptr;
        if (mInner) PlacePart(*this, *mInner);
    }
    const Long w = mFrameSize.width, h = mFrameSize.height;
    mGrid.mArea = cRect(2, 2, w - 2, h - 2);
    const Long areaWidth = mGrid.mArea.right - mGrid.mArea.left,
               areaHeight = mGrid.mArea.bottom - mGrid.mArea.top;
    mGrid.mOriginX = areaWidth / 2;
    mGrid.mOriginY = areaHeight / 2;
    mGrid.mCellWidth = std::max<Int>(mCellWidth, 1);
    mGrid.mCellHeight = std::max<Int>(mCellHeight, 1);
    mGrid.mToleranceX = Int(mGrid.mCellWidth / 2);
    mGrid.mToleranceY = Int(mGrid.mCellHeight / 2);
    mGrid.mCountX = (areaWidth / 2) / mGrid.mCellWidth;
    mGrid.mCountY = (areaWidth / 2) / mGrid.mCellHeight;
    cControl::Create();
}

bool cPolygonEditor::Send(MessageID msg, void* data) { return SendPaneMessage(this, msg, mPaneID, data); }

void cPolygonEditor::Redraw() {
    if (mInner)
        mInner->Invalidate();
    else
        Invalidate();
}

void cPolygonEditor::Load(const std::vector<cPoint>& points, bool connected) {
    mShape.mPoints = points;
    mShape.mConnected = connected;
    mSavedPoints = points;
    mSavedConnected = connected;
    Redraw();
}

void cPolygonEditor::Revert() {
    mShape.mPoints = mSavedPoints;
    mShape.mConnected = mSavedConnected;
    mSelectedPoint = mSelectedSegment = -1;
    Send(kMsgPolygonEditorClick);
    Redraw();
}

void cPolygonEditor::ClearPoints() {
    mShape.mPoints.clear();
    ValidateSelection();
    Redraw();
}

void cPolygonEditor::RemovePoint(int i) {
    mShape.RemovePoint(i);
    ValidateSelection();
    Redraw();
}

void cPolygonEditor::SplitSegment(int i) {
    mShape.SplitSegment(i);
    ValidateSelection();
    Redraw();
}

void cPolygonEditor::WeldSegment(int i) {
    mShape.WeldSegment(i);
    ValidateSelection();
    Redraw();
}

// Checks the range of the index, not which point it names. With the last of 5 points selected,
// index 4, removing one moves the selection to 3; an emptied shape gives -1, which means no
// selection.
void cPolygonEditor::ValidateSelection() {
    if (mSelectedPoint != -1 && mSelectedPoint >= mShape.PointCount()) {
        mSelectedPoint = mShape.PointCount() - 1;
        Send(kMsgPolygonEditorClick);
    } else if (mSelectedSegment != -1 && mSelectedSegment >= mShape.SegmentCount()) {
        mSelectedSegment = mShape.SegmentCount() - 1;
        Send(kMsgPolygonEditorClick);
    }
}

// Changes the grid alone and leaves the editor's mCellWidth and mCellHeight, so a later Create
// goes back to those.
void cPolygonEditor::SetUniformScale(Int scale) {
    if (scale < 1) return;
    mGrid.mCellWidth = mGrid.mCellHeight = scale;
    mGrid.mToleranceX = mGrid.mToleranceY = Int(scale / 2);
    mGrid.mCountX = mGrid.mCountY = mGrid.mOriginX / scale;
    Redraw();
}

void cPolygonEditor::SetConnected(bool connected) {
    mShape.mConnected = connected;
    Redraw();
}

void cPolygonEditor::Click(const cPoint& p) {
    cWindow* window = GetContainingWindow();
    const Long w = mFrameSize.width, h = mFrameSize.height;
    if (!window || !InSlop(p, w, h)) return;
    const cPoint g = mGrid.ActualToGrid(p);
    Long point = -1, segment = -1;
    for (Long i = 0; i < mShape.PointCount(); ++i)
        if (mShape.mPoints[size_t(i)] == g) {
            point = i;
            break;
        }
    if (point < 0) segment = mShape.IsInSegment(g);
    // A click that hits nothing appends a point, which is then selected and can be dragged in the
    // same press.
    if (point < 0 && segment < 0) {
        mShape.mPoints.push_back(g);
        point = mShape.PointCount() - 1;
    }
    mSelectedPoint = point;
    mSelectedSegment = segment;
    Redraw();
    Send(kMsgPolygonEditorClick);
    if (point < 0) return;
    int quiet = 0;
    while (quiet < kPolygonEditorMaxQuietSamples && window->StillDown()) {
        cPoint m = window->GetMouse();
        if (mInner)
            mInner->NormalizePoint(m);
        else
            m = cPoint(m.x - mFrameLocation.x, m.y - mFrameLocation.y);
        if (!InSlop(m, w, h)) {
            ++quiet;
            continue;
        }
        const Long n = mShape.PointCount();
        cPoint to = mGrid.ActualToGrid(m);
        if (n > 1 && CUREVENT_KEY_DOWN(kControlKey)) {
            // The anchor is the previous point, or point 1 when dragging point 0, which is why
            // snapping needs at least two points.
            const cPoint anchor = mShape.mPoints[size_t(point == 0 ? 1 : point - 1)];
            to = mGrid.ActualToGridSnap(anchor, m);
        }
        if (to == mShape.mPoints[size_t(point)]) {
            ++quiet;
            continue;
        }
        quiet = 0;
        mShape.mPoints[size_t(point)] = to;
        Redraw();
    }
}

void cPolygonEditor::Draw(ZOV::DrawingContext& dc, const cRect& rect) {
    static const ZOV::cColor red(1, 0, 0, 1);
    mDrawRect = rect;
    ZOV::TextLayoutManager::StateSaver saver(dc);
    dc.clipToRectangle(
        ZOV::Rectangle(float(rect.left), float(rect.top), float(rect.right), float(rect.bottom)));
    dc.resetBrushState();
    dc.setColor(ZOV::cColor::white);
    dc.fillRectangle(
        ZOV::Rectangle(float(rect.left), float(rect.top), float(rect.right), float(rect.bottom)));
    for (Long gx = -mGrid.mCountX; gx <= mGrid.mCountX; ++gx)
        for (Long gy = -mGrid.mCountY; gy <= mGrid.mCountY; ++gy) {
            if (gx == 0 || gy == 0) continue;
            const cPoint px = mGrid.Pixel(cPoint(gx, gy));
            if (gx % 5 == 0 || gy % 5 == 0)
                dc.setColor(ZOV::cColor::black);
            else
                dc.setLegacyColor(cZOVColor::darkGray, 1.0f);
            dc.fillRectangle(ZOV::Rectangle(float(px.x), float(px.y), float(px.x + 1), float(px.y + 1)));
        }
    dc.setColor(ZOV::cColor::black);
    dc.strokeLine(ZOV::Point2D(float(mGrid.mOriginX), float(mGrid.mArea.top)),
                  ZOV::Point2D(float(mGrid.mOriginX), float(mGrid.mArea.bottom)));
    dc.strokeLine(ZOV::Point2D(float(mGrid.mArea.left), float(mGrid.mOriginY)),
                  ZOV::Point2D(float(mGrid.mArea.right), float(mGrid.mOriginY)));
    const Long segments = mShape.SegmentCount();
    for (Long i = 0; i < segments; ++i) {
        // With two points the closing segment would lie on top of the first and could hide its
        // selection colour; with one it has no length.
        if (mShape.mConnected && i == mShape.PointCount() - 1 && mShape.PointCount() <= 2) continue;
        cPoint a, b;
        mShape.GetSegment(int(i), a, b);
        const cPoint pa = mGrid.Pixel(a), pb = mGrid.Pixel(b);
        dc.setColor(i == mSelectedSegment ? red : ZOV::cColor::black);
        dc.strokeLine(ZOV::Point2D(float(pa.x), float(pa.y)), ZOV::Point2D(float(pb.x), float(pb.y)));
    }
    for (Long i = 0; i < mShape.PointCount(); ++i) {
        const cPoint p = mGrid.Pixel(mShape.mPoints[size_t(i)]);
        dc.setColor(i == mSelectedPoint ? red : ZOV::cColor::black);
        dc.fillRectangle(ZOV::Rectangle(float(p.x - 1), float(p.y - 1), float(p.x + 2), float(p.y + 2)));
    }
}

bool cPolygonEditor::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    // mInner stays null when no factory is installed, and a null source must not match it.
    if (source && source == mInner) {
        switch (msg) {
        case kMsgTooltip:
        case kMsgBalloon:
            return cControl::HandleEvent(this, msg, mPaneID, data);
        case kMsgClick:
            return Send(kMsgPolygonEditorClick);
        case kMsgSetup:
        case kMsgCustomControlSetup:
            return Send(kMsgPolygonEditorSetup);
        case kMsgGainFocus:
        case kMsgCustomControlGainFocus:
            return Send(kMsgPolygonEditorGainFocus);
        case kMsgLoseFocus:
        case kMsgCustomControlLoseFocus:
            return Send(kMsgPolygonEditorLoseFocus);
        // This message carries the click position and goes to Click, which sends its own report;
        // kMsgClick above only passes a report on.
        case kMsgCustomControlClick:
            if (data) Click(*static_cast<const cPoint*>(data));
            return true;
        case kMsgCustomControlDraw:
            if (data) {
                auto* info = static_cast<cDrawInfo*>(data);
                if (info->mContext) Draw(*info->mContext, info->mRect);
            }
            return true;
        default:
            break;
        }
    }
    return cControl::HandleEvent(source, msg, id, data);
}

}  // namespace VADIZ
