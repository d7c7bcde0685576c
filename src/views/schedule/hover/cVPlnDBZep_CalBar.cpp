/*
 * Adds a small picture of the bar to a calendar bar's hover box. The constructor loads the style
 * into mBar and sets preview sizes for its markers and body; DBDataZep_Calc_Free then measures
 * that record, and DBDataZep_Draw_Free lays it out in the cell and paints it. The overrides act on
 * the picture's pseudo-field alone, so other fields get text cells and no drawing.
 */
#include "views/schedule/hover/cVPlnDBZep_CalBar.h"

#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "views/schedule/graphics/BarGraphics.h"

namespace {
constexpr Long kCalBarZep_HoverStrings = 810;
constexpr Long kCalBarZep_BarPictureLabel = 2;
// The preview's markers and body, and how far below the bar its revised component sits.
constexpr Int kCalBarZep_PointSize = 9;
constexpr Int kCalBarZep_BodyHeight = 7;
constexpr int8_t kCalBarZep_RevisedOffset = -6;
// The preview keeps at least this width between its insets.
constexpr Int kCalBarZep_MinBarWidth = 10;
}  // namespace

cVPlnDBZep_CalBar::cVPlnDBZep_CalBar(cRezuzuveMon* monitor, UInt masterFile, UInt record, bool revised,
                                     UInt styleID)
    : cVPlnDBZep_Bar(monitor, masterFile, record), mRevised(revised), mStyleID(styleID) {
    // A cleared record: its coordinates at 0, so that its frame is the room its markers need.
    mBar.startX = mBar.finishX = mBar.centreY = 0;
    mBar.revStartX = mBar.revFinishX = 0;
    if (cVPlnDB* db = DBDataZep_DB()) db->VPlnDB_Get_BarStyle(styleID, &mBar.style, true, false);
    rCOMPONENTPARTDef& scheduled = mBar.style.parts[0];
    // Appearances are stored as blocks, so each is unpacked, changed and packed again. Only the
    // size or height is replaced; the rest of the style's look is kept.
    rBarPoint start = BarPoint_From_Block(scheduled.startAppearance);
    start.size = kCalBarZep_PointSize;
    BarPoint_To_Block(start, scheduled.startAppearance);
    rBarPoint finish = BarPoint_From_Block(scheduled.endAppearance);
    finish.size = kCalBarZep_PointSize;
    BarPoint_To_Block(finish, scheduled.endAppearance);
    rBar body = Bar_From_Block(scheduled.bodyAppearance);
    body.height = kCalBarZep_BodyHeight;
    Bar_To_Block(body, scheduled.bodyAppearance);
    // Header byte 3: the revised component's offset above the bar's centre.
    mBar.style.header[3] = Char(kCalBarZep_RevisedOffset);
}

bool cVPlnDBZep_CalBar::DBDataZep_Get_Label(UInt file, UInt field, cStr* out) {
    if (file != kPictureFile || field != kPictureField || !out) return false;
    out->Str_Get_From_XML_StringCollection(kCalBarZep_HoverStrings, kCalBarZep_BarPictureLabel,
                                           cStr::kXMLStrings);
    return true;
}

Int cVPlnDBZep_CalBar::DBDataZep_CellType(Int, Int column, UInt file, UInt field) {
    // Column 1 of the picture line stays text, for its label; only column 2 is drawn freely.
    return column == 2 && file == kPictureFile && field == kPictureField ? kCellFree : kCellText;
}

Rect cVPlnDBZep_CalBar::DBDataZep_Calc_Free(Int, Int, UInt file, UInt field) {
    Rect r{0, 0, 0, 0};
    if (file != kPictureFile || field != kPictureField) return r;
    // Measuring works on a copy, so mBar keeps its layout whatever BAR_FRAME_RECT does to its
    // argument.
    rGraphBar asMade = mBar;
    if (!BAR_FRAME_RECT(&asMade, &r)) return Rect{0, 0, 0, 0};
    return r;
}

void cVPlnDBZep_CalBar::DBDataZep_Draw_Free(ZOV::DrawingContext& dc, Int, Int, UInt file, UInt field,
                                            const Rect& cell) {
    if (file != kPictureFile || field != kPictureField) return;
    Rect r = cell;
    // Two marker sizes, 18 units, stay free on each side. A cell from 0 to 100 gives a bar from 18
    // to 82; a cell from 0 to 40 would leave 18 to 22, so the right edge moves to 28.
    r.left = Int(r.left + 2 * kCalBarZep_PointSize);
    r.right = Int(r.right - 2 * kCalBarZep_PointSize);
    if (r.right - r.left <= 9) r.right = Int(r.left + kCalBarZep_MinBarWidth);
    // The layout goes into mBar and must come before the drawing, which reads it; graphBar()
    // returns the same result afterwards.
    GET_GraphBar_FOR_RECT(&mBar, mRevised ? 2 : 1, r, 0, NilD);
    DRAW_GRAPH_BAR(dc, &mBar, kLabelMode_All);
}
