// The print settings a printable view keeps: paper and page rectangles in points, the
// orientation and the flattened platform settings, with the page setup and the print job.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"

class cRWBf;

class cPrintObj : public cObj {
public:
    static constexpr Int kObjectType = 554;

    cPrintObj();
    cPrintObj(const cPrintObj&) = delete;
    cPrintObj& operator=(const cPrintObj&) = delete;
    ~cPrintObj() override;

    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cPrintObj; }

    // The stored rectangles, or the US Letter defaults for an empty one.
    void PrintObj_Page_Useable_Rects(Rect* paper, Rect* page) const;
    // The page rectangle inside paper and bounds left by margins in hundredths of the display
    // unit, at the given resolutions.
    static Rect PrintObj_PageR_From_Margins(Rect paper, Rect bounds, Int hRes, Int vRes, Long left,
                                            Long right, Long top, Long bottom);

protected:
    Rect mPaperRect{};
    Rect mPageRect{};
};

// Opens the application's printer session; false without a print manager.
bool OPEN_PRINTER();
