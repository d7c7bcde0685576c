#include <algorithm>
#include <cstring>

#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "document/cVPlnDB.h"
#include "package/builtin/BuiltInContent.h"

namespace {

// Shape kinds of bar-point field 1.
constexpr Int kPolygon = 5;
constexpr Int kRectangle = 3;
constexpr Int kOval = 4;
constexpr Int kHalfDisc = 6;
constexpr Int kHalfDiscOther = 7;
constexpr Int kLastBuiltIn = 14;
// Re-added points go in before this line of the order list (after the entry 0).
constexpr Long kReplacePosition = 2;

struct rVertex {
    Int x, y;
};
struct rBuiltInPoint {
    Int kind;
    Int count;
    rVertex v[8];
};

// Vertices as (x, y) = (h, v), y growing downwards; the first is repeated at the end.
const rBuiltInPoint kPoints[kLastBuiltIn + 1] = {
    {0, 0, {}},
    {kPolygon, 4, {{0, -10}, {10, 10}, {-10, 10}, {0, -10}}},
    {kPolygon, 4, {{0, 10}, {10, -10}, {-10, -10}, {0, 10}}},
    {kOval, 0, {}},
    {kPolygon, 5, {{0, -10}, {10, 0}, {0, 10}, {-10, 0}, {0, -10}}},
    {kRectangle, 0, {}},
    {kPolygon, 8, {{12, 1}, {23, 13}, {18, 13}, {18, 23}, {6, 23}, {6, 13}, {1, 13}, {12, 1}}},
    {kPolygon, 8, {{12, 23}, {1, 11}, {6, 11}, {6, 1}, {18, 1}, {18, 11}, {23, 11}, {12, 23}}},
    {kPolygon, 4, {{12, 1}, {23, 12}, {12, 23}, {12, 1}}},
    {kPolygon, 4, {{12, 1}, {1, 12}, {12, 23}, {12, 1}}},
    {kPolygon, 6, {{1, 0}, {23, 0}, {23, 13}, {12, 23}, {1, 13}, {1, 0}}},
    {kPolygon, 5, {{9, 0}, {15, 0}, {15, 24}, {9, 24}, {9, 0}}},
    {kPolygon, 5, {{11, 2}, {13, 2}, {13, 22}, {11, 22}, {11, 2}}},
    {kHalfDisc, 0, {}},
    {kHalfDiscOther, 0, {}},
};

void PutInt(char* at, Int v) { std::memcpy(at, &v, 2); }

bool ValidId(Int id) { return id >= 1 && id <= kLastBuiltIn; }

}  // namespace

bool BuiltInBarPoint_Polygon(Int id, char out[64], Long* size) {
    *size = 0;
    if (!ValidId(id) || kPoints[id].count == 0) return false;
    const rBuiltInPoint& p = kPoints[id];
    Int top = p.v[0].y, left = p.v[0].x, bottom = top, right = left;
    for (Int i = 1; i < p.count; ++i) {
        top = std::min(top, p.v[i].y);
        bottom = std::max(bottom, p.v[i].y);
        left = std::min(left, p.v[i].x);
        right = std::max(right, p.v[i].x);
    }
    const Int bytes = Int(10 + 4 * p.count);
    PutInt(out, bytes);
    PutInt(out + 2, top);
    PutInt(out + 4, left);
    PutInt(out + 6, bottom);
    PutInt(out + 8, right);
    for (Int i = 0; i < p.count; ++i) {
        PutInt(out + 10 + 4 * i, p.v[i].y);
        PutInt(out + 12 + 4 * i, p.v[i].x);
    }
    *size = bytes;
    return true;
}

UInt VPlnDB_Build_App_BarPoint(cVPlnDB& db, Int id, bool pointListsOnly, bool replace) {
    if (!ValidId(id)) return 0;
    const Long position = replace ? kReplacePosition : 0;
    const rBuiltInPoint& p = kPoints[id];
    if (p.count == 0) {
        return pointListsOnly ? 0 : db.VPlnDB_Add_BarPoint(p.kind, nullptr, 0, 0, nullptr, position);
    }
    char polygon[64];
    Long size = 0;
    BuiltInBarPoint_Polygon(id, polygon, &size);
    // The first three polygons are kept as recorded shapes only; the others with their vertex
    // lists too, which are made whatever pointListsOnly says.
    if (id <= 4) {
        return pointListsOnly ? 0 : db.VPlnDB_Add_BarPoint(kPolygon, polygon, 0, size, nullptr, position);
    }
    auto list = ZOV::RetainPointer<cVLT>::Adopt(new cVLT(4));
    for (Int i = 0; i < p.count; ++i) {
        const Int vertex[2] = {p.v[i].y, p.v[i].x};
        list->Ins_LDataPtr(0, vertex);
    }
    return db.VPlnDB_Add_BarPoint(kPolygon, polygon, 0, size, list.get(), position);
}

void VPlnDB_Build_App_BarPoints(cVPlnDB& db, bool pointListsOnly, bool addNoPointEntry, bool replace,
                                rBuiltInPointIds* ids) {
    if (addNoPointEntry) {
        if (cVLT* order = db.VPlnDB_BarPointDisTbl()) {
            const UInt none = 0;
            order->Ins_LDataPtr(0, &none);
        }
    }
    rBuiltInPointIds made;
    if (replace) {
        for (Int id = kLastBuiltIn; id >= 1; --id)
            made.id[id] = VPlnDB_Build_App_BarPoint(db, id, pointListsOnly, true);
    } else {
        for (Int id = 1; id <= kLastBuiltIn; ++id)
            made.id[id] = VPlnDB_Build_App_BarPoint(db, id, pointListsOnly, false);
    }
    if (ids) *ids = made;
}

UInt BuiltInBarPoint_Newest(cVPlnDB& db, Int k) {
    if (!ValidId(k)) return 0;
    char polygon[64];
    Long size = 0;
    BuiltInBarPoint_Polygon(k, polygon, &size);
    const cVLT* order = db.VPlnDB_BarPointDisTbl();
    for (Long line = 1; order && line <= order->mNumLines; ++line) {
        const UInt point = db.VPlnDB_BarPointID_From_BarPointDisTbl_BarPointNum(line);
        if (point == 0) continue;
        Int shape = 0;
        char* data = nullptr;
        Long offset = 0, n = 0;
        // A line naming no record reads as shape 0 and matches nothing.
        db.VPlnDB_Get_BarPoint(point, nullptr, nullptr, true, &shape, &data, &offset, &n);
        if (shape != kPoints[k].kind) continue;
        if (size == 0 || (n == size && data && std::memcmp(data + offset, polygon, size_t(size)) == 0))
            return point;
    }
    return 0;
}
