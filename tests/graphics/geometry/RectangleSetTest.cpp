/*
 * Compares the rectangles a cRectangleSet stores with those of a slow, simple reference. Reference
 * feeds the non-empty input one by one through GridUnion, while Built feeds the same list to a
 * set, and the two vectors must match in cuts and in order, not just in covered area. Fixed cases
 * cover known shapes, pseudo-random ones cover mixtures, and the last test reads, copies and
 * subtracts sets between unions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "graphics/geometry/cGeometry.h"

using namespace ZOV;

namespace {

// The first way sets were built, kept as the reference: every union cuts the shape again on
// the grid of all edges, into the maximal runs of each row, a run merged downward where it
// repeats exactly.
std::vector<Rectangle> GridUnion(const std::vector<Rectangle>& a, const Rectangle& r) {
    std::vector<Rectangle> all(a);
    all.push_back(r);
    // Doubles hold the float edges exactly and leave room for the midpoint of two neighbouring
    // floats, so the cast back to float at the end loses nothing.
    std::vector<double> xs, ys;
    for (const Rectangle& q : all) {
        xs.insert(xs.end(), {q.minX(), q.maxX()});
        ys.insert(ys.end(), {q.minY(), q.maxY()});
    }
    for (auto* v : {&xs, &ys}) {
        std::sort(v->begin(), v->end());
        // Rectangles often share edges. A repeated value would make a cell of zero size, whose
        // midpoint lies on an edge and counts as uncovered, which would break a run in two.
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    // Called with cell midpoints only. No edge passes through the inside of a cell, so one point
    // decides for the whole cell and the strict comparisons are enough.
    auto covered = [&](double x, double y) {
        for (const Rectangle& q : all)
            if (q.minX() < x && x < q.maxX() && q.minY() < y && y < q.maxY()) return true;
        return false;
    };
    // Holds indices into xs and ys, not coordinates, so that runs can be matched exactly: columns
    // i0 to i1 and rows j0 to j1, the second of each being the far edge.
    struct Run {
        size_t i0, i1, j0, j1;
    };
    // Open runs reach down to the current row and may still grow; done runs are final.
    std::vector<Run> done, open;
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
        const double y = (ys[j] + ys[j + 1]) / 2;
        std::vector<Run> next;
        for (size_t i = 0; i + 1 < xs.size();) {
            if (!covered((xs[i] + xs[i + 1]) / 2, y)) {
                ++i;
                continue;
            }
            size_t k = i;
            while (k + 1 < xs.size() && covered((xs[k] + xs[k + 1]) / 2, y)) ++k;
            // Both ends must agree for a run to continue. With (0, 0, 10, 10) and (5, 5, 20, 15)
            // the rows run 0 to 10, 0 to 20 and 5 to 20, so three rectangles result.
            auto it =
                std::find_if(open.begin(), open.end(), [&](const Run& o) { return o.i0 == i && o.i1 == k; });
            if (it != open.end()) {
                it->j1 = j + 1;
                next.push_back(*it);
                // Taking the continued run out leaves in open just those that ended above this
                // row, which are then moved to done.
                open.erase(it);
            } else {
                next.push_back({i, k, j, j + 1});
            }
            i = k;
        }
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    // Runs that touch the last row have no later row to close them.
    done.insert(done.end(), open.begin(), open.end());
    std::vector<Rectangle> out;
    for (const Run& q : done)
        out.emplace_back(float(xs[q.i0]), float(ys[q.j0]), float(xs[q.i1]), float(ys[q.j1]));
    return out;
}

std::vector<Rectangle> Reference(const std::vector<Rectangle>& rects) {
    std::vector<Rectangle> out;
    // Empty rectangles are left out here, whereas Built passes them on, so the set has to ignore
    // them by itself.
    for (const Rectangle& r : rects)
        if (!r.isEmpty()) out = GridUnion(out, r);
    return out;
}

std::vector<Rectangle> Built(const std::vector<Rectangle>& rects) {
    cRectangleSet set;
    for (const Rectangle& r : rects) set.unionWithRectangle(r);
    return set.rectangles();
}

}  // namespace

TEST(RectangleSet, UnionGivesTheRectanglesOfTheGridCut) {
    struct Case {
        const char* name;
        std::vector<Rectangle> rects;
    } cases[] = {
        {"nothing", {}},
        {"empty ones only", {Rectangle(5, 5, 5, 9), Rectangle(1, 1, 0, 3)}},
        {"one", {Rectangle(1, 2, 3, 4)}},
        {"the same twice", {Rectangle(0, 0, 4, 4), Rectangle(0, 0, 4, 4)}},
        {"one inside another", {Rectangle(0, 0, 10, 10), Rectangle(2, 2, 4, 4)}},
        {"overlapping corners", {Rectangle(0, 0, 10, 10), Rectangle(5, 5, 20, 15)}},
        {"side by side merge", {Rectangle(0, 0, 5, 5), Rectangle(5, 0, 10, 5)}},
        {"stacked merge", {Rectangle(0, 0, 5, 5), Rectangle(0, 5, 5, 9)}},
        {"stacked, different widths", {Rectangle(0, 0, 5, 5), Rectangle(0, 5, 6, 9)}},
        {"gap filled", {Rectangle(0, 0, 4, 2), Rectangle(0, 3, 4, 5), Rectangle(0, 2, 4, 3)}},
        {"cross", {Rectangle(4, 0, 6, 10), Rectangle(0, 4, 10, 6)}},
        {"frame",
         {Rectangle(0, 0, 9, 1), Rectangle(0, 8, 9, 9), Rectangle(0, 0, 1, 9), Rectangle(8, 0, 9, 9)}},
        {"touching at a corner", {Rectangle(0, 0, 2, 2), Rectangle(2, 2, 4, 4)}},
        {"wide over a row of bars",
         {Rectangle(0, 0, 1, 5), Rectangle(2, 0, 3, 5), Rectangle(4, 0, 5, 5), Rectangle(-1, 2, 6, 3)}},
        {"bars joined below", {Rectangle(0, 0, 1, 5), Rectangle(2, 0, 3, 5), Rectangle(0, 5, 3, 6)}},
        {"halves and negatives", {Rectangle(-2.5f, -1, 0.5f, 1.5f), Rectangle(-0.5f, 1.5f, 3.25f, 2)}},
        {"empty among others", {Rectangle(0, 0, 3, 3), Rectangle(1, 1, 1, 8), Rectangle(2, 2, 5, 5)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Vector equality also checks the order: runs by the row where they end, then from left to
        // right.
        EXPECT_EQ(Built(c.rects), Reference(c.rects));
    }
}

TEST(RectangleSet, UnionOfManyGivesTheRectanglesOfTheGridCut) {
    // The fixed seed lets a failing round be repeated. Sizes may be 0, so empty rectangles turn up
    // among the others.
    std::mt19937 rng(7);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // Few distinct edges, so rectangles share edges, touch and overlap often.
        std::uniform_int_distribution<int> at(0, 12), size(0, 6);
        std::vector<Rectangle> rects;
        // Gives 1 to 25 rectangles, then starts again at 1 for round 25.
        const int n = 1 + round % 25;
        for (int k = 0; k < n; ++k) {
            const float x = float(at(rng)), y = float(at(rng));
            rects.emplace_back(x, y, x + float(size(rng)), y + float(size(rng)));
        }
        EXPECT_EQ(Built(rects), Reference(rects));
    }
}

TEST(RectangleSet, ReadingBetweenUnionsGivesTheSameSets) {
    const std::vector<Rectangle> rects = {Rectangle(0, 0, 4, 4), Rectangle(2, 2, 6, 6), Rectangle(6, 0, 8, 2),
                                          Rectangle(0, 4, 2, 9)};
    cRectangleSet set;
    std::vector<Rectangle> sofar;
    for (const Rectangle& r : rects) {
        set.unionWithRectangle(r);
        sofar.push_back(r);
        // The list is read after each union, so reading must neither disturb the set nor leave a
        // stale result for the next round.
        EXPECT_EQ(set.rectangles(), Reference(sofar));
        cRectangleSet copy(set);
        copy.unionWithRectangle(Rectangle(20, 20, 21, 21));
        EXPECT_TRUE(copy.containsPoint(Point2D(20.5f, 20.5f), nullptr));
        // A union on the copy must not show up in the set it was copied from.
        EXPECT_FALSE(set.containsPoint(Point2D(20.5f, 20.5f), nullptr));
    }
    cRectangleSet cut(Rectangle(0, 0, 10, 10));
    cRectangleSet hole;
    hole.unionWithRectangle(Rectangle(2, 2, 4, 4));
    // The hole is passed on without its rectangles having been read first, so the difference must
    // see a union that was only just made.
    cut.differenceWithRectangleSet(hole);
    EXPECT_FALSE(cut.containsPoint(Point2D(3, 3), nullptr));
    EXPECT_TRUE(cut.intersectsRectangle(Rectangle(5, 5, 6, 6)));
}
