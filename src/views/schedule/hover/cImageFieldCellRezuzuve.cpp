/*
 * Shows an image and its measurements in a grid of two rows and two columns. Row 1, column 2 is
 * the free cell: TableZep_Calc_Free asks for its room and TableZep_Draw_Free centres the image in
 * the rectangle it is given. Row 2, column 2 holds the size text, and column 1 stays empty.
 * Without an image no room is requested and nothing is drawn.
 */
#include "views/schedule/hover/cImageFieldCellRezuzuve.h"

#include "core/color/cZOVColor.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/legacy/cLegacyImage.h"

namespace {
constexpr Long kImageZep_HoverStrings = 810;
constexpr Long kImageZep_SizeLabel = 7;
constexpr Int kImageZep_Margin = 5;
// Image options of the preview: drawn into the rectangle as it is.
constexpr unsigned int kImageZep_ImageOptions = 5;
}  // namespace

cImageFieldCellRezuzuve::cImageFieldCellRezuzuve(cRezuzuveMon* monitor, ZOV::cLegacyImage* image)
    : cTableZep(monitor), mImage(image) {}

// Defined here because the header only declares cLegacyImage, and releasing mImage needs the full
// type.
cImageFieldCellRezuzuve::~cImageFieldCellRezuzuve() = default;

cVLT* cImageFieldCellRezuzuve::CreateDataTableObject() { return new cVLT(4); }

// Expects mTable to exist already. The zeros are filler: no cell method here reads them, as row
// and column alone decide the content.
bool cImageFieldCellRezuzuve::TableZep_Build_Table() {
    const Long zero = 0;
    for (int i = 0; i < 3; ++i) mTable->Ins_LDataPtr(mTable->mNumLines + 1, &zero);
    return true;
}

void cImageFieldCellRezuzuve::GridZep_VDate_Dim() {
    mRows = 2;
    mColumns = 2;
}

Int cImageFieldCellRezuzuve::TableZep_CellType(Int row, Int column) {
    return row == 1 && column == 2 ? kCellFree : kCellText;
}

bool cImageFieldCellRezuzuve::TableZep_Get_Value(Int row, Int column, cStr* out) {
    if (!out) return false;
    out->Str_Cpy();
    if (column == 1) return true;
    // The picture cell has no text, so it reports false.
    if (column != 2 || row != 2) return false;
    const ZOV::RectangleSize size = mImage ? mImage->size() : ZOV::RectangleSize();
    out->Str_Get_From_XML_StringCollection(kImageZep_HoverStrings, kImageZep_SizeLabel, cStr::kXMLStrings);
    out->Str_Cat(": ");
    out->Str_Cat_Long(Long(size.width()));
    out->Str_Cat(" x ");
    out->Str_Cat_Long(Long(size.height()));
    return true;
}

void cImageFieldCellRezuzuve::TableZep_VDate_Color(Int, Int, cZOVColor& colour) { colour = cZOVColor::blue; }

Rect cImageFieldCellRezuzuve::TableZep_Calc_Free(Int, Int) {
    if (!mImage) return Rect{0, 0, 0, 0};
    const ZOV::RectangleSize size = mImage->size();
    // The bottom edge comes before the right one: an image 640 wide and 480 high gives {0, 0, 490,
    // 650}.
    return Rect{0, 0, Int(Int(size.height()) + 2 * kImageZep_Margin),
                Int(Int(size.width()) + 2 * kImageZep_Margin)};
}

void cImageFieldCellRezuzuve::TableZep_Draw_Free(ZOV::DrawingContext& dc, Int, Int, const Rect& r) {
    if (!mImage) return;
    // Saved and restored so that the alpha set here does not carry over into later drawing.
    dc.saveState();
    dc.setGlobalAlpha(1.0f);
    ZOV::Rectangle room(r);
    room.inset(float(kImageZep_Margin), float(kImageZep_Margin));
    ZOV::Rectangle picture(ZOV::Point2D(0, 0), mImage->size());
    picture.setCenterPoint(room.centerPoint());
    dc.drawImage(*mImage, picture, kImageZep_ImageOptions);
    dc.restoreState();
}
