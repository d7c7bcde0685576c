// The font map of a report: a small id for each font its text attributes use, with a use
// count and the font's name, so that stored attributes keep their fonts on another machine.
// Id 0 is the map's default font and is never a line; NilI means a font the map lacks.
#pragma once

#include "core/cTypes.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"

class cFontMap : public cDynVLT {
public:
    static constexpr Int kObjectType = 529;
    static constexpr ULong kStreamVersion = 1;

    // One line: the font number as resolved here, its uses and its name (owned while used).
    struct rLine {
        Int font;
        Int count;
        cStr* name;
    };

    // The default font is the system default.
    cFontMap();
    // The registry's maker (the line table's own would make a plain table).
    static cObj* NewUnreadObject() { return new cFontMap; }
    ~cFontMap() override;

    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;
    // Releases every line's name and empties the map.
    void Disp_Lines() override;

    // The default font from a name (null: the system default name).
    virtual void FontMap_Set_DfltFont(const cStr* name);
    virtual void FontMap_Set_DfltFont(Int font);
    Int FontMap_DfltFontNum() const { return mDfltFontNum; }
    const cStr& FontMap_DfltFontName() const { return mDfltFontName; }

    // The font number under an id: the default font for 0, a missing line or a line holding 0.
    Int FontMap_FontNum(Int id) const;
    // 0 for the default font, else the first line holding the number; NilI when none.
    Int FontMap_FontID(Int font) const;
    // FontMap_FontID, or the first free line when the font is not mapped.
    Int FontMap_New_TFont_ID(Int font) const;
    // Stores {font, 1, its name} at id (the first free line for a negative id); nothing for 0.
    Int FontMap_Add_New_TFont(Int id, Int font);
    // One use more: 0 for id 0, the new count for a used line, 1 after adding a missing one.
    Int FontMap_Inc_ID(Int id, Int font);
    // One use less: the count left; the line is freed when it reaches 0.
    Int FontMap_Dec_ID(Int id);
    // One use of a font number: 0 for the default font, else its id.
    Int FontMap_Inc_FontNum(Int font);
    // The uses of an id, 0 for a free or missing line.
    Int FontMap_Use_Count(Int id) const;
    // Re-resolves every name on this machine after reading.
    void FontMap_VDate();

    // The font number of a family name through the drawing layer (which keeps a family this
    // machine lacks under a number of its own, so its name survives the next save); 0 for none.
    static Int FontMap_FontNum_From_FontName(const cStr& name);
    // The display name of a font number, empty for none.
    static cStr FontMap_FontName_From_FontNum(Int font);
    // The system default font's name: text 505/1, else the drawing layer's application family.
    static cStr FontMap_DefaultFont_From_System();

private:
    const rLine* Line(Int id) const;

    cStr mDfltFontName;
    Int mDfltFontNum = 0;
};
