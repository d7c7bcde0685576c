/*
 * Implements three drawable shapes, a polygon, a path and a set of rectangles, and turns them into
 * cairo paths. The polygon hands its queries and drawing to a path that it builds when first
 * needed and drops when its vertices change. The rectangle set queues additions and merges them
 * into disjoint rectangles before anything reads them. Unions use a sweep over the horizontal
 * edges, while differences and outlines use a grid of cells. Fills narrow the clip to the shape
 * and let the drawing context fill the bounding rectangle.
 */
#include "graphics/geometry/cGeometry.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "graphics/cairo/detail/CairoBridge.h"
#include "graphics/draw/DrawingContext.h"

namespace ZOV {

// ---- polygon

cPolygon::cPolygon() = default;

// The cached path is not copied; the new polygon builds its own from the vertices when it is first
// asked for one.
cPolygon::cPolygon(const cPolygon& other) : cGeometry(other), mVertices(other.mVertices) {}

cPolygon::~cPolygon() { discardPath(); }

// Has to follow every change to mVertices, or cachedPath() would go on returning the old shape.
void cPolygon::discardPath() { mPath.reset(); }

void cPolygon::addPoint(const Point2D& p) {
    mVertices.push_back(p);
    discardPath();
}

void cPolygon::mapToBoundingRectangle(const Rectangle& r) {
    AffineTransform t;
    t.mapFromRectangleToRectangle(boundingRectangle(nullptr), r);
    for (Point2D& p : mVertices) p = p.transform(t);
    // Computing the bounds above filled the cache with the old vertices, so the discard must come
    // after the loop.
    discardPath();
}

// Builds the path on first use, even from const methods. The result is null for a polygon without
// vertices, which callers must check, and it is valid only until the vertices change.
const cPath* cPolygon::cachedPath() const {
    if (!mPath && !mVertices.empty()) {
        mPath.adopt(new cPath);
        mPath->moveToPoint(mVertices.front());
        for (size_t i = 1; i < mVertices.size(); ++i) mPath->lineToPoint(mVertices[i]);
        mPath->closeSubpath();
    }
    return mPath.get();
}

bool cPolygon::isEmpty(const DrawingContext*) const { return mVertices.empty(); }

Rectangle cPolygon::boundingRectangle(const DrawingContext*) const {
    if (mVertices.empty()) return Rectangle::emptyRectangle;
    return cachedPath()->boundingRectangle(nullptr);
}

bool cPolygon::containsPoint(const Point2D& p, const DrawingContext*) const {
    // Fewer than three vertices enclose no area, and with none at all there is no path to ask.
    if (mVertices.size() < 3) return false;
    return cachedPath()->containsPoint(p, nullptr);
}

void cPolygon::strokeInContext(DrawingContext& ctx) const {
    if (const cPath* path = cachedPath()) ctx.strokeGeometry(*path);
}

void cPolygon::fillInContext(DrawingContext& ctx) const {
    if (const cPath* path = cachedPath()) ctx.fillGeometry(*path);
}

void cPolygon::clipContext(DrawingContext& ctx) const {
    if (const cPath* path = cachedPath()) ctx.clipToGeometry(*path);
}

// ---- path

void cPath::moveToPoint(const Point2D& p) {
    mElements.push_back({kMoveTo, p});
    mHasCurrentPoint = true;
    mSubpathStart = p;
}

void cPath::lineToPoint(const Point2D& p) {
    // A line with no current point starts a subpath at p, so the first element of a path is always
    // a move.
    if (!mHasCurrentPoint) {
        moveToPoint(p);
        return;
    }
    mElements.push_back({kLineTo, p});
}

void cPath::closeSubpath() {
    if (!mHasCurrentPoint) return;
    // Storing the subpath's start gives this element a real point too, so boundingRectangle() can
    // read all elements alike.
    mElements.push_back({kCloseSubpath, mSubpathStart});
}

bool cPath::isEmpty(const DrawingContext*) const { return mElements.empty(); }

Rectangle cPath::boundingRectangle(const DrawingContext*) const {
    if (mElements.empty()) return Rectangle::emptyRectangle;
    // Starting from the first element rather than from zero keeps the origin out of the bounds of
    // a path that lies elsewhere.
    float x0 = mElements[0].point.x(), x1 = x0, y0 = mElements[0].point.y(), y1 = y0;
    for (const Element& e : mElements) {
        x0 = std::min(x0, e.point.x());
        x1 = std::max(x1, e.point.x());
        y0 = std::min(y0, e.point.y());
        y1 = std::max(y1, e.point.y());
    }
    return Rectangle(x0, y0, x1, y1);
}

bool cPath::containsPoint(const Point2D& p, const DrawingContext*) const {
    // Winding number of every subpath, each closed back to its start.
    int winding = 0;
    // Counts the edges that cross the horizontal line through p at a larger x, +1 going down and
    // -1 going up. One end of each edge is inclusive and the other exclusive, so a vertex level
    // with p is not counted twice and horizontal edges never count. In a square 0..10 drawn
    // clockwise on screen, (5, 5) meets only the right edge: the product is 50 and the winding
    // becomes 1.
    auto edge = [&](const Point2D& a, const Point2D& b) {
        double ax = a.x(), ay = a.y(), bx = b.x(), by = b.y(), px = p.x(), py = p.y();
        if (ay <= py) {
            if (by > py && (bx - ax) * (py - ay) - (px - ax) * (by - ay) > 0) ++winding;
        } else if (by <= py && (bx - ax) * (py - ay) - (px - ax) * (by - ay) < 0) {
            --winding;
        }
    };
    Point2D start, last;
    bool open = false;
    for (const Element& e : mElements) {
        switch (e.kind) {
        case kMoveTo:
            // A move ends the previous subpath, which counts as closed even without a close
            // element.
            if (open) edge(last, start);
            start = last = e.point;
            open = true;
            break;
        case kLineTo:
            edge(last, e.point);
            last = e.point;
            break;
        case kCloseSubpath:
            if (open) edge(last, start);
            last = start;
            open = false;
            break;
        }
    }
    if (open) edge(last, start);
    // Any nonzero winding is inside, which matches the fill rule that clipContext() sets.
    return winding != 0;
}

void cPath::strokeInContext(DrawingContext& ctx) const {
    cairo_t* cr = CairoOf(ctx.osContext());
    if (!cr) return;
    // Drops any path still pending in the cairo context, which would otherwise be stroked along
    // with this one.
    cairo_new_path(cr);
    AppendPath(cr, *this);
    cairo_stroke(cr);
}

void cPath::fillInContext(DrawingContext& ctx) const {
    // The saver must be in place before the clip is narrowed, since nothing else here widens it
    // again. The fill itself is left to the context, which only has to know how to fill a
    // rectangle.
    TextLayoutManager::StateSaver saver(ctx);
    clipContext(ctx);
    ctx.fillRectangle(boundingRectangle(&ctx));
}

void cPath::clipContext(DrawingContext& ctx) const {
    cairo_t* cr = CairoOf(ctx.osContext());
    if (!cr) return;
    cairo_new_path(cr);
    AppendPath(cr, *this);
    // Set explicitly because the context may hold the even-odd rule, under which overlapping
    // subpaths would cut holes that containsPoint() does not see.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr);
}

// ---- set of rectangles

namespace {

// A shape cut into the cells of the grid made by all the edges of its rectangles.
struct Grid {
    // Sorted and without duplicates once Combine() is done. As doubles they let the midpoint of
    // two neighbouring float edges fall strictly between them.
    std::vector<double> xs, ys;
    std::vector<unsigned char> in;  // row-major, (ys.size() - 1) rows of (xs.size() - 1) cells

    // Needs at least one entry in xs, or the unsigned subtraction would wrap around; Combine()
    // always leaves two or more.
    size_t columns() const { return xs.size() - 1; }
    size_t rows() const { return ys.size() - 1; }
    bool cell(size_t i, size_t j) const { return in[j * columns() + i] != 0; }
};

void AddEdges(std::vector<double>& xs, std::vector<double>& ys, const std::vector<Rectangle>& rects) {
    for (const Rectangle& r : rects) {
        xs.push_back(r.minX());
        xs.push_back(r.maxX());
        ys.push_back(r.minY());
        ys.push_back(r.maxY());
    }
}

// Asked only for cell midpoints, which never lie on an edge, so the strict comparisons lose
// nothing and one test decides the whole cell.
bool Covers(const std::vector<Rectangle>& rects, double x, double y) {
    for (const Rectangle& r : rects)
        if (r.minX() < x && x < r.maxX() && r.minY() < y && y < r.maxY()) return true;
    return false;
}

void SortUnique(std::vector<double>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

// Cells in a op b: 0 union, 1 a minus b.
Grid Combine(const std::vector<Rectangle>& a, const std::vector<Rectangle>& b, int op) {
    Grid g;
    AddEdges(g.xs, g.ys, a);
    AddEdges(g.xs, g.ys, b);
    SortUnique(g.xs);
    SortUnique(g.ys);
    // Without two distinct coordinates on each axis there is no area. A single uncovered cell
    // stands in, so that the row and column counts stay valid.
    if (g.xs.size() < 2 || g.ys.size() < 2) {
        g.xs.assign(2, 0.0);
        g.ys.assign(2, 0.0);
        g.in.assign(1, 0);
        return g;
    }
    g.in.assign(g.columns() * g.rows(), 0);
    for (size_t j = 0; j < g.rows(); ++j) {
        double y = (g.ys[j] + g.ys[j + 1]) / 2;
        for (size_t i = 0; i < g.columns(); ++i) {
            double x = (g.xs[i] + g.xs[i + 1]) / 2;
            bool inA = Covers(a, x, y), inB = Covers(b, x, y);
            g.in[j * g.columns() + i] = op == 0 ? (inA || inB) : (inA && !inB);
        }
    }
    return g;
}

// Maximal horizontal runs of each row, merged downward where a run repeats exactly.
std::vector<Rectangle> RectanglesOf(const Grid& g) {
    // Columns i0 up to but not including i1, and rows j0 up to but not including j1.
    struct Run {
        size_t i0, i1, j0, j1;
    };
    std::vector<Run> done, open;
    for (size_t j = 0; j < g.rows(); ++j) {
        std::vector<Run> row;
        for (size_t i = 0; i < g.columns();) {
            if (!g.cell(i, j)) {
                ++i;
                continue;
            }
            size_t k = i;
            while (k < g.columns() && g.cell(k, j)) ++k;
            row.push_back({i, k, j, j + 1});
            i = k;
        }
        std::vector<Run> next;
        for (Run& r : row) {
            auto it = std::find_if(open.begin(), open.end(),
                                   [&](const Run& o) { return o.i0 == r.i0 && o.i1 == r.i1; });
            // Only a run with exactly the same columns grows downward. Two full rows of two cells
            // give one rectangle, but a row of two above a row of one gives two.
            if (it != open.end()) {
                it->j1 = j + 1;
                next.push_back(*it);
                open.erase(it);
            } else {
                next.push_back(r);
            }
        }
        // Whatever is left in open was not continued by this row, so its rectangle is complete.
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    std::vector<Rectangle> out;
    for (const Run& r : done)
        out.emplace_back(float(g.xs[r.i0]), float(g.ys[r.j0]), float(g.xs[r.i1]), float(g.ys[r.j1]));
    return out;
}

// Cover counts over the elementary x intervals [xs[i], xs[i + 1]), for the sweep below.
class CoverTree {
public:
    // A binary tree in arrays, with the root at 1 and the children of n at 2n and 2n + 1; four
    // slots per leaf are enough for halving. There must be at least one leaf.
    explicit CoverTree(size_t leaves)
        : mLeaves(leaves), mCount(4 * leaves), mFull(4 * leaves), mAny(4 * leaves) {}

    // Counts stay on the nodes where they were added, so each removal must use exactly the lo and
    // hi of an earlier addition.
    void add(size_t lo, size_t hi, int d) { add(1, 0, mLeaves, lo, hi, d); }
    // The maximal covered runs of leaves within [lo, hi), in order, as [first, end) pairs.
    void runs(size_t lo, size_t hi, std::vector<std::pair<size_t, size_t>>& out) const {
        out.clear();
        runs(1, 0, mLeaves, lo, hi, out);
    }

private:
    void add(size_t n, size_t nl, size_t nr, size_t lo, size_t hi, int d) {
        if (hi <= nl || nr <= lo) return;
        if (lo <= nl && nr <= hi) {
            mCount[n] += d;
        } else {
            const size_t mid = (nl + nr) / 2;
            add(2 * n, nl, mid, lo, hi, d);
            add(2 * n + 1, mid, nr, lo, hi, d);
        }
        // A leaf has no children, and reading their slots could run past the arrays.
        const bool leaf = nr - nl == 1;
        // A node is full through its own count or through both halves. With four leaves, adding
        // [0, 3) marks the left half and leaf 2, so the root has some cover but is not full.
        mFull[n] = mCount[n] > 0 || (!leaf && mFull[2 * n] && mFull[2 * n + 1]);
        mAny[n] = mCount[n] > 0 || (!leaf && (mAny[2 * n] || mAny[2 * n + 1]));
    }
    void runs(size_t n, size_t nl, size_t nr, size_t lo, size_t hi,
              std::vector<std::pair<size_t, size_t>>& out) const {
        // Counts on the nodes above need no check: a node with a count is full, and the descent
        // would have ended there.
        if (hi <= nl || nr <= lo || !mAny[n]) return;
        if (mFull[n]) {
            const size_t a = std::max(nl, lo), b = std::min(nr, hi);
            // Nodes are visited from left to right, so pieces that meet are joined here: [0, 2)
            // and [2, 3) become [0, 3).
            if (!out.empty() && out.back().second == a)
                out.back().second = b;
            else
                out.emplace_back(a, b);
            return;
        }
        const size_t mid = (nl + nr) / 2;
        runs(2 * n, nl, mid, lo, hi, out);
        runs(2 * n + 1, mid, nr, lo, hi, out);
    }

    size_t mLeaves;
    std::vector<int> mCount;
    std::vector<unsigned char> mFull, mAny;
};

// The union of rects cut into rectangles: in every band between two edges the maximal
// horizontal runs, a run continued downward for as long as the very same run repeats; ordered
// by bottom edge, then left edge. The sweep revisits only the runs next to an edge that changes
// the cover, so it takes about (rectangles + result) x log(rectangles).
std::vector<Rectangle> Union(const std::vector<Rectangle>& rects) {
    // Rectangles without area or with a NaN edge fail the comparisons and are left out. Any that
    // remain guarantee two distinct x values, hence at least one leaf for the tree.
    std::vector<Rectangle> in;
    in.reserve(rects.size());
    for (const Rectangle& r : rects)
        if (r.minX() < r.maxX() && r.minY() < r.maxY()) in.push_back(r);
    std::vector<Rectangle> out;
    if (in.empty()) return out;
    std::vector<float> xs;
    xs.reserve(2 * in.size());
    for (const Rectangle& r : in) {
        xs.push_back(r.minX());
        xs.push_back(r.maxX());
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    // Finds x exactly, because every edge of every kept rectangle is in xs.
    auto column = [&](float x) { return size_t(std::lower_bound(xs.begin(), xs.end(), x) - xs.begin()); };

    struct Edge {
        float y;
        size_t lo, hi;
        int d;
    };
    std::vector<Edge> edges;
    edges.reserve(2 * in.size());
    for (const Rectangle& r : in) {
        const size_t lo = column(r.minX()), hi = column(r.maxX());
        edges.push_back({r.minY(), lo, hi, 1});
        edges.push_back({r.maxY(), lo, hi, -1});
    }
    // Edges at the same y may come in any order, as all of them are applied before the runs are
    // read. A rectangle's top is strictly above its bottom, so no count goes below zero.
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y < b.y; });

    CoverTree cover(xs.size() - 1);
    // The runs of the band above the sweep line: first column -> (end column, top edge).
    std::map<size_t, std::pair<size_t, float>> open;
    std::vector<std::pair<size_t, size_t>> changed, now;
    for (size_t e = 0; e < edges.size();) {
        const float y = edges[e].y;
        changed.clear();
        // Taking all edges at y together lets a rectangle that ends here be continued by one that
        // starts here: the same columns over 0..5 and 5..10 give a single rectangle 0..10.
        for (; e < edges.size() && edges[e].y == y; ++e) {
            cover.add(edges[e].lo, edges[e].hi, edges[e].d);
            changed.emplace_back(edges[e].lo, edges[e].hi);
        }
        std::sort(changed.begin(), changed.end());
        for (size_t c = 0; c < changed.size();) {
            // One stretch of changed columns, with the open runs that overlap or touch it.
            size_t lo = changed[c].first, hi = changed[c].second;
            for (++c; c < changed.size() && changed[c].first <= hi; ++c) hi = std::max(hi, changed[c].second);
            // The run before the first one starting beyond lo may still reach lo, so it is checked
            // separately.
            auto first = open.upper_bound(lo);
            if (first != open.begin() && std::prev(first)->second.first >= lo) --first;
            auto last = first;
            while (last != open.end() && last->first <= hi) ++last;
            // Runs that merely touch the stretch are taken in whole, since new cover may join
            // them: an open run [0, 2) and an added [2, 4) must become [0, 4).
            if (first != last) {
                lo = std::min(lo, first->first);
                hi = std::max(hi, std::prev(last)->second.first);
            }
            // Below the line the runs there are now; those that did not change stay open.
            cover.runs(lo, hi, now);
            std::map<size_t, std::pair<size_t, float>> kept;
            for (auto it = first; it != last; ++it) {
                // The binary search relies on the runs coming out of the tree in ascending order.
                // A run that changed is output down to y, unless it was opened at this very y.
                // That happens when an open [2, 3) gains [0, 2) and [3, 5): the first stretch
                // opens [0, 3), which the second replaces with [0, 5) before it has any height.
                const bool same =
                    std::binary_search(now.begin(), now.end(), std::make_pair(it->first, it->second.first));
                if (same)
                    kept.insert(*it);
                else if (it->second.second < y)
                    out.emplace_back(xs[it->first], it->second.second, xs[it->second.first], y);
            }
            open.erase(first, last);
            for (const auto& [a, b] : now) {
                auto k = kept.find(a);
                // A kept run keeps its earlier top edge, while a new one starts at y.
                open.emplace(a, k != kept.end() ? k->second : std::make_pair(b, y));
            }
        }
    }
    // After the last edge every addition has been taken back, so no run is still open and out is
    // complete.
    std::sort(out.begin(), out.end(), [](const Rectangle& a, const Rectangle& b) {
        return a.maxY() != b.maxY() ? a.maxY() < b.maxY() : a.minX() < b.minX();
    });
    return out;
}

std::vector<Rectangle> Union(const std::vector<Rectangle>& a, const std::vector<Rectangle>& b) {
    std::vector<Rectangle> all(a);
    all.insert(all.end(), b.begin(), b.end());
    return Union(all);
}

// Tests every grid cell against every rectangle, so its cost grows much faster with the number of
// rectangles than that of Union().
std::vector<Rectangle> Difference(const std::vector<Rectangle>& a, const std::vector<Rectangle>& b) {
    return RectanglesOf(Combine(a, b, 1));
}

Rectangle Bounds(const std::vector<Rectangle>& rects) {
    if (rects.empty()) return Rectangle::emptyRectangle;
    float x0 = rects[0].minX(), y0 = rects[0].minY(), x1 = rects[0].maxX(), y1 = rects[0].maxY();
    for (const Rectangle& r : rects) {
        x0 = std::min(x0, r.minX());
        y0 = std::min(y0, r.minY());
        x1 = std::max(x1, r.maxX());
        y1 = std::max(y1, r.maxY());
    }
    return Rectangle(x0, y0, x1, y1);
}

// Every rectangle widened by d on both sides along one axis (d >= 0).
std::vector<Rectangle> Dilate(const std::vector<Rectangle>& rects, float d, bool horizontal) {
    std::vector<Rectangle> grown;
    for (const Rectangle& r : rects) {
        if (horizontal)
            grown.emplace_back(r.minX() - d, r.minY(), r.maxX() + d, r.maxY());
        else
            grown.emplace_back(r.minX(), r.minY() - d, r.maxX(), r.maxY() + d);
    }
    // Widened neighbours may overlap, and the union makes them disjoint again.
    return Union(grown, {});
}

// Positive d moves the edges of that axis inward, negative outward.
std::vector<Rectangle> InsetAxis(const std::vector<Rectangle>& rects, float d, bool horizontal) {
    if (d == 0 || rects.empty()) return rects;
    if (d < 0) return Dilate(rects, -d, horizontal);
    // Eroding the shape is dilating its complement within a box that leaves room around it.
    Rectangle box = Bounds(rects);
    // The margin leaves a strip of outside on every side. For a shape 0..10 and d = 2 the box is
    // -3..13; the strips -3..0 and 10..13 widen to -5..2 and 8..15, which leaves 2..8.
    box.inset(-(d + 1), -(d + 1));
    // Working from the complement of the whole shape leaves the seams between adjoining rectangles
    // alone; only the true outer and hole edges move.
    std::vector<Rectangle> outside = Difference({box}, rects);
    return Difference(rects, Dilate(outside, d, horizontal));
}

}  // namespace

cRectangleSet::cRectangleSet(const Rectangle& r) {
    if (!r.isEmpty()) mRects.push_back(r);
}

cRectangleSet::cRectangleSet(const cRectangleSet& other)
    : cGeometry(other), mRects(other.mRects), mPending(other.mPending) {}

// Only queues the rectangle, so a long series of additions costs one union when the set is next
// read.
void cRectangleSet::unionWithRectangle(const Rectangle& r) {
    if (r.isEmpty()) return;
    mPending.push_back(r);
}

// Must run before any use of mRects, also in const methods, because queued rectangles are not yet
// part of it. Afterwards the rectangles do not overlap.
void cRectangleSet::settle() const {
    if (mPending.empty()) return;
    mRects.insert(mRects.end(), mPending.begin(), mPending.end());
    mPending.clear();
    mRects = Union(mRects);
}

const std::vector<Rectangle>& cRectangleSet::rectangles() const {
    settle();
    return mRects;
}

void cRectangleSet::differenceWithRectangleSet(const cRectangleSet& s) {
    settle();
    // The other set may have queued rectangles too, and they have to be subtracted as well.
    s.settle();
    if (mRects.empty() || s.mRects.empty()) return;
    mRects = Difference(mRects, s.mRects);
}

// The axes are handled one after the other, so each may shrink or grow on its own: a 10 by 10
// square inset by (2, 3) becomes 6 by 4.
void cRectangleSet::inset(const RectangleSize& s, const DrawingContext*) {
    settle();
    mRects = InsetAxis(mRects, s.width(), true);
    mRects = InsetAxis(mRects, s.height(), false);
}

bool cRectangleSet::intersectsRectangle(const Rectangle& r) const {
    settle();
    // The edges are put in order first, so a rectangle of negative size is tested as the area it
    // spans.
    float rx0 = std::min(r.minX(), r.maxX()), rx1 = std::max(r.minX(), r.maxX());
    float ry0 = std::min(r.minY(), r.maxY()), ry1 = std::max(r.minY(), r.maxY());
    for (const Rectangle& s : mRects) {
        // With a width, touching is not enough: 10..20 misses 0..10. A zero width is tested as a
        // single position with the edges included, so 10..10 meets 0..10.
        bool xs = rx0 < rx1 ? (rx0 < s.maxX() && s.minX() < rx1) : (s.minX() <= rx0 && rx0 <= s.maxX());
        bool ys = ry0 < ry1 ? (ry0 < s.maxY() && s.minY() < ry1) : (s.minY() <= ry0 && ry0 <= s.maxY());
        if (xs && ys) return true;
    }
    return false;
}

std::vector<std::vector<Point2D>> cRectangleSet::outlines() const {
    std::vector<std::vector<Point2D>> loops;
    settle();
    if (mRects.empty()) return loops;
    Grid g = Combine(mRects, {}, 0);
    // The indices are signed so that the neighbours of border cells, at -1 or past the end, simply
    // count as outside.
    auto inside = [&](long i, long j) {
        return i >= 0 && j >= 0 && size_t(i) < g.columns() && size_t(j) < g.rows() &&
               g.cell(size_t(i), size_t(j));
    };
    // Boundary edges between grid corners, clockwise on screen around the inside.
    using Corner = std::pair<long, long>;
    // Two covered cells that meet only at a corner give two edges leaving that corner, hence a
    // multimap. Sides shared by two covered cells are never entered, and the edges around a hole
    // run counterclockwise.
    std::multimap<Corner, Corner> edges;
    for (long j = 0; j < long(g.rows()); ++j) {
        for (long i = 0; i < long(g.columns()); ++i) {
            if (!inside(i, j)) continue;
            if (!inside(i, j - 1)) edges.insert({{i, j}, {i + 1, j}});
            if (!inside(i + 1, j)) edges.insert({{i + 1, j}, {i + 1, j + 1}});
            if (!inside(i, j + 1)) edges.insert({{i + 1, j + 1}, {i, j + 1}});
            if (!inside(i - 1, j)) edges.insert({{i, j + 1}, {i, j}});
        }
    }
    while (!edges.empty()) {
        auto it = edges.begin();
        Corner start = it->first, at = it->second;
        std::vector<Corner> corners{start};
        edges.erase(it);
        // As many edges enter each corner as leave it, so the walk comes back to its start.
        // Erasing the edges on the way makes each belong to one loop only.
        while (at != start) {
            corners.push_back(at);
            auto next = edges.find(at);
            if (next == edges.end()) break;
            at = next->second;
            edges.erase(next);
        }
        // Keep only the corners where the outline turns.
        std::vector<Point2D> loop;
        size_t n = corners.size();
        // The indices wrap around, so the first and last corners are judged too. Edges of other
        // rectangles cut straight sides into several grid steps, and the corners between those are
        // dropped.
        for (size_t k = 0; k < n; ++k) {
            const Corner& a = corners[(k + n - 1) % n];
            const Corner& b = corners[k];
            const Corner& c = corners[(k + 1) % n];
            bool straight =
                (a.first == b.first && b.first == c.first) || (a.second == b.second && b.second == c.second);
            if (!straight) loop.emplace_back(float(g.xs[size_t(b.first)]), float(g.ys[size_t(b.second)]));
        }
        if (loop.size() >= 4) loops.push_back(std::move(loop));
    }
    return loops;
}

bool cRectangleSet::isEmpty(const DrawingContext*) const { return rectangles().empty(); }

Rectangle cRectangleSet::boundingRectangle(const DrawingContext*) const { return Bounds(rectangles()); }

bool cRectangleSet::containsPoint(const Point2D& p, const DrawingContext*) const {
    settle();
    for (const Rectangle& r : mRects)
        if (r.containsPoint(p)) return true;
    return false;
}

void cRectangleSet::strokeInContext(DrawingContext& ctx) const {
    cairo_t* cr = CairoOf(ctx.osContext());
    if (!cr) return;
    cairo_new_path(cr);
    // Uses the outlines rather than the rectangles, whose inner seams would otherwise be drawn as
    // lines.
    AppendRectangleSetOutline(cr, *this);
    cairo_stroke(cr);
}

void cRectangleSet::fillInContext(DrawingContext& ctx) const {
    cairo_t* cr = CairoOf(ctx.osContext());
    if (!cr) return;
    cairo_save(cr);
    cairo_new_path(cr);
    // The rectangles are disjoint and all run the same way round, so either cairo fill rule gives
    // the same area.
    AppendRectangleSetArea(cr, *this);
    cairo_clip(cr);
    ctx.fillRectangle(boundingRectangle(&ctx));
    cairo_restore(cr);
}

void cRectangleSet::clipContext(DrawingContext& ctx) const {
    cairo_t* cr = CairoOf(ctx.osContext());
    if (!cr) return;
    cairo_new_path(cr);
    AppendRectangleSetArea(cr, *this);
    // The clip stays in force for the caller to restore. An empty set adds no path, and cairo then
    // clips everything away.
    cairo_clip(cr);
}

// ---- paths for cairo

void AppendPath(cairo_t* cr, const cPath& path) {
    // Adds to the path cairo already holds; the callers here clear it first.
    for (const cPath::Element& e : path.elements()) {
        switch (e.kind) {
        case cPath::kMoveTo:
            cairo_move_to(cr, e.point.x(), e.point.y());
            break;
        case cPath::kLineTo:
            cairo_line_to(cr, e.point.x(), e.point.y());
            break;
        case cPath::kCloseSubpath:
            cairo_close_path(cr);
            break;
        }
    }
}

void AppendPolygon(cairo_t* cr, const std::vector<Point2D>& vertices) {
    if (vertices.empty()) return;
    cairo_move_to(cr, vertices[0].x(), vertices[0].y());
    for (size_t i = 1; i < vertices.size(); ++i) cairo_line_to(cr, vertices[i].x(), vertices[i].y());
    cairo_close_path(cr);
}

void AppendRectangleSetOutline(cairo_t* cr, const cRectangleSet& set) {
    for (const std::vector<Point2D>& loop : set.outlines()) AppendPolygon(cr, loop);
}

void AppendRectangleSetArea(cairo_t* cr, const cRectangleSet& set) {
    for (const Rectangle& r : set.rectangles())
        cairo_rectangle(cr, r.minX(), r.minY(), r.width(), r.height());
}

void AppendEllipse(cairo_t* cr, const Rectangle& r) {
    // A flat rectangle adds nothing to the path.
    if (r.width() == 0 || r.height() == 0) return;
    // Four cubic quarter arcs; no scaling of the transform, which a flat rectangle would make singular.
    const double k = 0.5522847498307936;
    double cx = double(r.minX()) + r.width() / 2.0, cy = double(r.minY()) + r.height() / 2.0;
    double a = r.width() / 2.0, b = r.height() / 2.0;
    // Starts at the right end and runs through the bottom, left and top: for 0..20 by 0..10 the
    // centre is (10, 5) and the arcs pass (20, 5), (10, 10), (0, 5) and (10, 0).
    cairo_move_to(cr, cx + a, cy);
    cairo_curve_to(cr, cx + a, cy + k * b, cx + k * a, cy + b, cx, cy + b);
    cairo_curve_to(cr, cx - k * a, cy + b, cx - a, cy + k * b, cx - a, cy);
    cairo_curve_to(cr, cx - a, cy - k * b, cx - k * a, cy - b, cx, cy - b);
    cairo_curve_to(cr, cx + k * a, cy - b, cx + a, cy - k * b, cx + a, cy);
    cairo_close_path(cr);
}

}  // namespace ZOV
