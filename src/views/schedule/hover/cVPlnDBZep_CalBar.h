// The hover box of a calendar-view bar: the calendar bar kind's lines, with the pseudo-field
// line (0, 1) showing the bar drawn small in its own style.
#pragma once

#include "views/schedule/graphics/GraphRecords.h"
#include "views/schedule/hover/cVPlnDBZep_Bar.h"

class cVPlnDBZep_CalBar : public cVPlnDBZep_Bar {
public:
    static constexpr UInt kCustomID = 103;
    // The pseudo-field of the bar picture.
    static constexpr UInt kPictureFile = 0, kPictureField = 1;

    cVPlnDBZep_CalBar(cRezuzuveMon* monitor, UInt masterFile, UInt record, bool revised, UInt styleID);

    UInt DBDataZep_ZCI() override { return kCustomID; }
    bool DBDataZep_Get_Label(UInt file, UInt field, cStr* out) override;
    Int DBDataZep_CellType(Int row, Int column, UInt file, UInt field) override;
    Rect DBDataZep_Calc_Free(Int row, Int column, UInt file, UInt field) override;
    void DBDataZep_Draw_Free(ZOV::DrawingContext& dc, Int row, Int column, UInt file, UInt field,
                             const Rect& r) override;

    // The bar as last laid out for drawing.
    const rGraphBar& graphBar() const { return mBar; }
    bool revised() const { return mRevised; }
    UInt styleID() const { return mStyleID; }

private:
    rGraphBar mBar;
    bool mRevised;
    UInt mStyleID;
};
