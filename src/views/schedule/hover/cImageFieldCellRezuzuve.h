// The hover box of a picture cell: the picture at its own size above a line giving that size.
#pragma once

#include "core/obj/RetainPointer.h"
#include "viewengine/hover/cRezuzuve.h"

namespace ZOV {
class cLegacyImage;
}

class cImageFieldCellRezuzuve : public cTableZep {
public:
    // The box keeps the picture alive while it lives, since the cell may be given a new one.
    cImageFieldCellRezuzuve(cRezuzuveMon* monitor, ZOV::cLegacyImage* image);
    ~cImageFieldCellRezuzuve() override;

    cVLT* CreateDataTableObject() override;
    bool TableZep_Build_Table() override;
    void GridZep_VDate_Dim() override;
    Int TableZep_CellType(Int row, Int column) override;
    bool TableZep_Get_Value(Int row, Int column, cStr* out) override;
    void TableZep_VDate_Color(Int row, Int column, cZOVColor& colour) override;
    Rect TableZep_Calc_Free(Int row, Int column) override;
    void TableZep_Draw_Free(ZOV::DrawingContext& dc, Int row, Int column, const Rect& r) override;

    ZOV::cLegacyImage* image() const { return mImage.get(); }

private:
    ZOV::RetainPointer<ZOV::cLegacyImage> mImage;
};
