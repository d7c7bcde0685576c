// The header and footer of a report's printed pages: three columns of cells each, with texts
// and formulas evaluated per page.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"

class cRWBf;
class cFontMap;

class cHeadFoot : public cObj {
public:
    static constexpr Int kObjectType = 534;

    cHeadFoot();
    cHeadFoot(const cHeadFoot&) = delete;
    cHeadFoot& operator=(const cHeadFoot&) = delete;
    ~cHeadFoot() override;

    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cHeadFoot; }

    // Mode 1 turns every cell's font-map id into a font number (one use less with adjustUse),
    // mode 2 a font number into an id of map.
    void HeadFoot_VDate_Fontmap(Int mode, bool adjustUse, cFontMap* map);
    // The area between the header and the footer of a page.
    void HeadFoot_Get_UsableRect(Rect paper, Rect page, Rect content, Rect* out);
};
