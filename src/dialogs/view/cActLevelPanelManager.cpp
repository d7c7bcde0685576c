#include "dialogs/view/cActLevelPanelManager.h"

#include "core/table/cVLT.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/cGeometry.h"

namespace {

constexpr Int kActLevelIndent = 10;
constexpr Int kActLevelSideMargin = 5;
constexpr Int kActLevelInset = 3;
// The outline of the samples: a matching row (5) under two ancestors (1, 3) with two children
// (6, 7), three more rows of its top-level branch (8-10) and the next branch (11).
constexpr Int kActLevelOutline[cActLevelPanelManager::kSampleRows] = {0, 1, 1, 2, 2, 3, 4, 2, 3, 4, 0};

}  // namespace

cActLevelPanelManager::cActLevelPanelManager() : mRows(new cVLT(Int(sizeof(rRow)))) {}

cActLevelPanelManager::~cActLevelPanelManager() { DISP_Obj(mRows); }

Long cActLevelPanelManager::NumRows() const { return mRows->mNumLines; }

cActLevelPanelManager::rRow cActLevelPanelManager::Row(Long n) const {
    rRow row;
    if (n >= 1 && n <= mRows->mNumLines) mRows->Get_LData(n, &row);
    return row;
}

void cActLevelPanelManager::ActLevUtil_Set_Default(Int level) {
    mRows->Set_NumLines(0);
    for (Int outline : kActLevelOutline) {
        rRow row;
        row.level = outline;
        mRows->Ins_LDataPtr(0, &row);
    }
    mHiddenColor = cZOVColor::lightGray;
    mShownColor = cZOVColor::red;
    mIndent = kActLevelIndent;
    mSideMargin = kActLevelSideMargin;
    // Shown rows by level, bit n - 1 for row n: 1 the ancestors, 2 the children, 3 both, 4 the
    // whole top-level branch; any other level the matching row alone.
    unsigned shown = 1u << (kMatchingRow - 1);
    switch (level) {
    case 1:
        shown = 0b00000010101;
        break;
    case 2:
        shown = 0b00001110000;
        break;
    case 3:
        shown = 0b00001110101;
        break;
    case 4:
        shown = 0b01111111111;
        break;
    default:
        break;
    }
    for (Long n = 1; n <= kSampleRows; ++n)
        if (shown & (1u << (n - 1))) reinterpret_cast<rRow*>(mRows->Line_Ptr(n))->shown = 1;
    reinterpret_cast<rRow*>(mRows->Line_Ptr(kMatchingRow))->marker = 1;
}

void cActLevelPanelManager::ActLevUtil_Validate(Rect frame) {
    const Long rows = mRows->mNumLines;
    if (rows < 1) return;
    frame.top = Int(frame.top + kActLevelInset);
    frame.left = Int(frame.left + kActLevelInset);
    frame.bottom = Int(frame.bottom - kActLevelInset);
    frame.right = Int(frame.right - kActLevelInset);
    const Long height = Long(frame.bottom) - Long(frame.top);
    mRowHeight = Int(height / rows);
    const Long remainder = height % rows;
    if (remainder > 0) frame.top = Int(frame.top + remainder / 2);
    mArea = Rect{frame.top, Int(frame.left + mSideMargin), frame.bottom, Int(frame.right - mSideMargin)};
}

void cActLevelPanelManager::ActLevUtil_Draw(ZOV::DrawingContext& context) const {
    context.saveState();
    context.resetBrushState();
    float y = mArea.top;
    for (Long n = 1; n <= mRows->mNumLines; ++n) {
        const rRow row = Row(n);
        float left = float(row.level) * float(mIndent) + float(mArea.left);
        const float right = mArea.right;
        // Rows too deep for the frame stay a short bar at its right edge.
        if (left >= right) left = right - float(mIndent);
        const float top = y, bottom = y + float(mRowHeight) + 1;
        if (row.marker && context.osContext()) {
            // A left-pointing arrow beside the bar's end, as wide as the margin plus 2.
            const ZOV::Rectangle box(right - 1, top - 3, right + 7, bottom + 4);
            ZOV::cPolygon arrow;
            const float mid = (box.minY() + box.maxY()) / 2;
            const float half = 4.5f;
            arrow.addPoint(ZOV::Point2D(box.minX(), mid));
            arrow.addPoint(ZOV::Point2D(box.maxX(), mid - half));
            arrow.addPoint(ZOV::Point2D(box.maxX(), mid + half));
            context.setLegacyColor(cZOVColor::black, 1);
            context.fillGeometry(arrow);
        }
        const ZOV::Rectangle bar(left, top, right, bottom);
        context.setLegacyColor(row.shown ? mShownColor : mHiddenColor, 1);
        context.fillRectangle(ZOV::Rectangle(left + 1, top + 1, right - 1, bottom - 1));
        context.setLegacyColor(cZOVColor::black, 1);
        context.strokeRectangle(bar);
        y = bottom - 1;
    }
    context.restoreState();
}
