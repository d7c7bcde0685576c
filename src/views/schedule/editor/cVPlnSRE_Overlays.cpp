/*
 * Paints the highlights over the current selection and tells whether that selection glows. The
 * selection type and table, both read from the editor, decide the path: items, summary rows and
 * columns go to their own routines, whole lines and single cells are painted in place, and the
 * rest goes to the base class. Throughout, a selected neighbour suppresses the frame edge between
 * the two, so that adjoining parts read as one block.
 */
#include <cstring>

#include "core/table/cVLT.h"
#include "document/commands/EditCmdView.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/overlay/SelectionOverlay.h"
#include "views/schedule/actions/cActnColView.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {
// The column number is split over two fields, low 16 bits in a and the rest in b: a = 4464 with b
// = 1 gives 65536 + 4464 = 70000.
Long VPlnSREOverlays_Column(const rSelTL& l) { return Long(ULong(l.a) | (ULong(l.b) << 16)); }

bool VPlnSREOverlays_HasCell(const cVLT* table, Long line, Long column) {
    for (Long i = 1; i <= table->mNumLines; ++i) {
        const rSelTL l = SelTable_Line(table, i);
        if (l.line == line && VPlnSREOverlays_Column(l) == column) return true;
    }
    return false;
}
}  // namespace

// An empty table or type 0 answers false without asking the base class, which decides only for
// types not listed here.
bool cVPlnSRE::hasGlowingSelection() const {
    const cVLT* table = SRE_SelTbl();
    if (!table || table->mNumLines == 0 || SRE_Sel_Type() == 0) return false;
    switch (SRE_Sel_Type()) {
    case 1:
    case 5:
    case 6:
    case 8:
    case 11:
    case 16:
    case 17:
        return true;
    default:
        return cSRE::hasGlowingSelection();
    }
}

// The action column paints its own overlays first, whatever the editor's selection is. An empty
// selection still reaches the base class.
void cVPlnSRE::drawSelectionOverlays(ZOV::DrawingContext& dc) const {
    if (VPlnSRE_ActnCol_Shown()) VPlnSRE_ActnColView()->drawSelectionOverlays(dc);
    const cVLT* table = SRE_SelTbl();
    const Int type = SRE_Sel_Type();
    if (table && table->mNumLines > 0 && type == 8) {
        VPlnSRE_Draw_Item_Overlays(dc);
        return;
    }
    if (table && table->mNumLines > 0 && (type == 11 || type == 16 || type == 17)) {
        VPlnSRE_Draw_Summary_Overlays(dc);
        return;
    }
    if (table && table->mNumLines > 0 && type == 1) {
        VPlnSRE_Draw_Column_Overlays(dc);
        return;
    }
    if (!table || table->mNumLines == 0 || (type != 5 && type != 6)) {
        cSRE::drawSelectionOverlays(dc);
        return;
    }
    const Rect lines = SRE_ContRect();
    dc.saveState();
    dc.clipToRectangle(ZOV::Rectangle(lines));
    for (Long i = 1; i <= table->mNumLines; ++i) {
        const rSelTL l = SelTable_Line(table, i);
        Int top = 0, bottom = 0;
        SRE_Line_TBRect(l.line, &top, &bottom);
        if (type == 5) {
            if (bottom <= lines.top || top >= lines.bottom) continue;
            const bool below = SelTable_HasLine(table, l.line + 1);
            // The edge pixel shared with a selected neighbour is filled once, by the neighbour.
            const Rect r{top, lines.left, Int(below ? bottom - 1 : bottom), lines.right};
            ZOV::fillSelectionOverlay(dc, ZOV::Rectangle(r), isActive(), !SelTable_HasLine(table, l.line - 1),
                                      !below, true, true);
            continue;
        }
        const Long column = VPlnSREOverlays_Column(l);
        // Takes the first section whose column range holds the column; a range starting below 1
        // doesn't count. A column found in no section is skipped before any state is saved, which
        // keeps saves and restores paired.
        Int section = -1;
        for (Int s = kSectLockedLeft; s <= kSectLockedRight && section < 0; ++s) {
            Long lo = 0, hi = 0;
            SRE_Get_Sect_Min_Max_ActCNums(s, column, &lo, &hi);
            if (lo >= 1 && column >= lo && column <= hi) section = s;
        }
        if (section < 0) continue;
        Int left = 0, right = 0;
        SRE_Column_LRRect(column, section, false, &left, &right);
        Rect sect = SRE_ColSectRect(section);
        // Saved per cell because clips accumulate: without the restore, a cell in one section
        // would stay clipped to the section of the cell before it.
        dc.saveState();
        dc.clipToRectangle(ZOV::Rectangle(
            Rect{Int(sect.top + 1), Int(sect.left + 1), Int(sect.bottom - 1), Int(sect.right - 1)}));
        const bool below = VPlnSREOverlays_HasCell(table, l.line + 1, column);
        const bool after = VPlnSREOverlays_HasCell(table, l.line, column + 1);
        const Rect r{top, left, Int(below ? bottom - 1 : bottom), Int(after ? right - 1 : right)};
        ZOV::fillSelectionOverlay(dc, ZOV::Rectangle(r), isActive(),
                                  !VPlnSREOverlays_HasCell(table, l.line - 1, column), !below,
                                  !VPlnSREOverlays_HasCell(table, l.line, column - 1), !after);
        dc.restoreState();
    }
    dc.restoreState();
}

// Returns -1 when no section holds the column; callers must test for it before asking for a
// section rectangle.
Int cVPlnSRE::VPlnSRE_Column_Section(Long column) const {
    for (Int s = kSectLockedLeft; s <= kSectLockedRight; ++s) {
        Long lo = 0, hi = 0;
        SRE_Get_Sect_Min_Max_ActCNums(s, column, &lo, &hi);
        if (lo >= 1 && column >= lo && column <= hi) return s;
    }
    return -1;
}

// Relies on the caller having checked that the table exists and has entries.
void cVPlnSRE::VPlnSRE_Draw_Column_Overlays(ZOV::DrawingContext& dc) const {
    const cVLT* table = SRE_SelTbl();
    const Rect lines = SRE_ContRect();
    for (Long i = 1; i <= table->mNumLines; ++i) {
        const Long column = VPlnSREOverlays_Column(SelTable_Line(table, i));
        const Int section = VPlnSRE_Column_Section(column);
        if (section < 0) continue;
        Int left = 0, right = 0;
        SRE_Column_LRRect(column, section, false, &left, &right);
        // A neighbour in another section keeps the frame line on that side.
        auto joined = [&](Long other) {
            return VPlnSREOverlays_HasCell(table, 0, other) && VPlnSRE_Column_Section(other) == section;
        };
        // If columns 3 and 4 are selected in one section, 3 gives up its last pixel and right
        // edge, and 4 its left edge.
        const bool before = joined(column - 1), after = joined(column + 1);
        dc.saveState();
        dc.clipToRectangle(ZOV::Rectangle(SRE_ColSectRect(section)));
        drawReportColumnTopHeader(dc, column, true);
        const Rect r{lines.top, left, lines.bottom, Int(after ? right - 1 : right)};
        ZOV::fillSelectionOverlay(dc, ZOV::Rectangle(r), isActive(), true, true, !before, !after);
        dc.restoreState();
    }
}

void cVPlnSRE::VPlnSRE_Draw_Summary_Overlays(ZOV::DrawingContext& dc) const {
    const cVLT* table = SRE_SelTbl();
    const Int type = SRE_Sel_Type();
    auto* self = const_cast<cVPlnSRE*>(this);
    for (Long i = 1; i <= table->mNumLines; ++i) {
        const rSelTL l = SelTable_Line(table, i);
        const Rect r =
            self->SRE_Cell_Rect(type, kSectMain, l.line, 0, 0, SRE_ViewRect(), false, false, false);
        // A row without a visible area yields an empty rectangle and is passed over.
        if (r.right <= r.left || r.bottom <= r.top) continue;
        ZOV::fillSelectionOverlay(dc, ZOV::Rectangle(r), isActive(), !SelTable_HasLine(table, l.line - 1),
                                  !SelTable_HasLine(table, l.line + 1), true, true);
    }
}
