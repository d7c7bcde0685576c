// The small outline picture of the filter editor's Options page: eleven sample rows indented by
// their outline level, red where a filter at the chosen activity level would show the row and
// light grey where it would not; the row that stands for a matching row carries an arrow.
#pragma once

#include "core/cTypes.h"
#include "core/color/cZOVColor.h"
#include "core/obj/cObj.h"

class cVLT;
namespace ZOV {
class DrawingContext;
}

class cActLevelPanelManager : public cObj {
public:
    static constexpr Int kObjectType = 765;
    static constexpr Long kSampleRows = 11;
    // The sample row that stands for a matching row.
    static constexpr Long kMatchingRow = 5;

    // One sample row, 4 bytes: Int outline level, Char shown flag, Char marker flag.
    struct rRow {
        Int level = 0;
        Char shown = 0;
        Char marker = 0;
    };

    cActLevelPanelManager();
    ~cActLevelPanelManager() override;
    cActLevelPanelManager(const cActLevelPanelManager&) = delete;
    cActLevelPanelManager& operator=(const cActLevelPanelManager&) = delete;

    Int ObjectType() const override { return kObjectType; }

    // Sample rows, colours, indent, margin and shown rows for an activity level (0 to 4).
    void ActLevUtil_Set_Default(Int level);
    // Drawing area and row height for a control frame; nothing while there are no rows.
    void ActLevUtil_Validate(Rect frame);
    // Right after ActLevUtil_Validate for the current frame.
    void ActLevUtil_Draw(ZOV::DrawingContext& context) const;

    Long NumRows() const;
    // Row n (1-based); a zero row outside.
    rRow Row(Long n) const;
    Int RowHeight() const { return mRowHeight; }
    const Rect& DrawingArea() const { return mArea; }

private:
    cVLT* mRows;
    cZOVColor mHiddenColor;
    cZOVColor mShownColor;
    Int mIndent = 0;
    Int mRowHeight = 0;
    Int mSideMargin = 0;
    Rect mArea{0, 0, 0, 0};
};
