// The installed fonts: one line per font family of this machine, in the order of the standard
// font menu, with the recent fonts above them; built once at start-up. Also the converters
// between font pop-up items and font numbers or line-spacing values.
#pragma once

#include "core/cTypes.h"
#include "core/table/cVLT.h"

class cRecentFontMgr;
class cStr;
struct rChangeTInfo;

class cFontTbl : public cVLT {
public:
    static constexpr Int kObjectType = 531;

    // One line: a font family number and its display name (owned by the line).
    struct rLine {
        Int font;
        cStr* name;
    };

    cFontTbl();
    ~cFontTbl() override;
    Int ObjectType() const override;
    // Releases every line's name and empties the table.
    void Disp_Lines() override;

    // The global table, null before INIT_FontMgr.
    static cFontTbl* FontTbl();
    // The font and size change that the document writers apply while the user asks to change
    // the fonts of the document being saved.
    static rChangeTInfo& mChangeTInfo_OnSave();

    // Makes a new global table of fontconfig's families in name order (the standard font menu).
    static void FontTbl_Build();
    static void FontTbl_Add_Font(Int font, const cStr* name);
    // 0 when the font is not listed.
    static Long FontTbl_LineNum_From_FontNum(Int font);
    // NilI out of range.
    static Int FontTbl_FontNum_From_LineNum(Long line);
    // A length below 1: the exact name on this machine first, then the first line of the whole
    // name; else the first line whose name begins with the name's first length characters.
    // 0 when nothing matches, or for a null name or no table.
    static Int FontTbl_FontNum_From_FontName(const cStr* name, Int length);
    // Empty out of range.
    static void FontTbl_Get_DisplayFontName(Long line, cStr* out);
    // From the table, else the family's own name; empty for none.
    static void FontTbl_Get_DisplayFontName_From_FontNum(Long font, cStr* out);
    // The recent fonts plus 1 for the separator line; 0 when there are none.
    static Int FontTbl_Num_RecentFonts();
    static cRecentFontMgr* FontTbl_RecentFontMgr();

private:
    cRecentFontMgr* mRecentFontMgr = nullptr;
};

// The font number of a font pop-up item (recent fonts first when asked for); NilI for none.
Int FontNum_From_ITEMNUM(Int item, bool withRecent);
// Line spacing to its pop-up item: NilI 0, single 1, one and a half 2, double 3, other 4.
Int ITEMNUM_From_SPACING(Int spacing);
// Item 1 single, 2 one and a half, 3 double, 4 VoidI (other); any other item NilI.
Int SPACING_From_ITEMNUM(Int item);
