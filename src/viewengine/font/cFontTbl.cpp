/*
 * Keeps the application's table of installed fonts, pairing font numbers with display names, and
 * translates between numbers, names, table lines and menu items. FontTbl_Build makes the single
 * static table that the lookups read, with lines counted from 1. Each line owns a heap copy of its
 * name, which Disp_Lines deletes. The table also owns the recent fonts manager, whose entries come
 * before the table lines in menus that show them.
 */
#include "viewengine/font/cFontTbl.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/log/W_Bug.h"
#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "graphics/text/FontFamilies.h"
#include "viewengine/font/cRecentFontMgr.h"

namespace {

// Main thread only, like the menus that use it.
cFontTbl* sFontTbl = nullptr;

const cFontTbl::rLine* TblLine(Long line) {
    // Null covers both a missing table and a line outside 1 to mNumLines, so a caller with an
    // unchecked line number must test the result.
    if (!sFontTbl || line < 1 || line > sFontTbl->mNumLines) return nullptr;
    return reinterpret_cast<const cFontTbl::rLine*>(sFontTbl->L_Ptr(line));
}

}  // namespace

cFontTbl::cFontTbl() : cVLT(Int(sizeof(rLine))), mRecentFontMgr(new cRecentFontMgr) {}

cFontTbl::~cFontTbl() {
    cFontTbl::Disp_Lines();
    DISP_Obj(mRecentFontMgr);
}

Int cFontTbl::ObjectType() const { return kObjectType; }

void cFontTbl::Disp_Lines() {
    // The lines hold plain pointers, so the names must be deleted before the count is reset and
    // the lines are out of reach.
    for (Long i = 1; i <= mNumLines; ++i) {
        auto* line = reinterpret_cast<rLine*>(L_Ptr(i));
        delete line->name;
        line->name = nullptr;
    }
    Set_NumLines(0);
}

cFontTbl* cFontTbl::FontTbl() { return sFontTbl; }

rChangeTInfo& cFontTbl::mChangeTInfo_OnSave() { return ChangeTInfo_OnSave(); }

void cFontTbl::FontTbl_Build() {
    // A second start-up in one process replaces the table.
    if (sFontTbl) DISP_Obj(sFontTbl);
    // Assigned before the loop because FontTbl_Add_Font does nothing without a table.
    sFontTbl = new cFontTbl;
    for (const std::string& family : ZOV::InstalledFontFamilies()) {
        const Int font = ZOV::FontNumberForFamily(family);
        if (font == NilI) continue;
        cStr name;
        name.Str_Cpy(family);
        FontTbl_Add_Font(font, &name);
    }
}

void cFontTbl::FontTbl_Add_Font(Int font, const cStr* name) {
    if (!sFontTbl) return;
    // The new string passes to the table; a null name is stored as an empty string.
    rLine line{font, new cStr(name ? *name : cStr())};
    sFontTbl->Ins_LDataPtr(0, &line);
}

Long cFontTbl::FontTbl_LineNum_From_FontNum(Int font) {
    for (Long i = 1; sFontTbl && i <= sFontTbl->mNumLines; ++i)
        if (TblLine(i)->font == font) return i;
    return 0;
}

Int cFontTbl::FontTbl_FontNum_From_LineNum(Long line) {
    const rLine* l = TblLine(line);
    return l ? l->font : NilI;
}

Int cFontTbl::FontTbl_FontNum_From_FontName(const cStr* name, Int length) {
    if (!name || !sFontTbl) {
        W_Bug("FontTbl_FontNum_From_FontName - aFontName param is NULL!");
        return 0;
    }
    // Without a length, the installed families are asked for the whole name first. If that fails,
    // or a length is given, the table is searched by prefix: "Cour" with length 4 finds the first
    // line that starts with those letters.
    if (length < 1) {
        std::string utf8;
        name->Str_Get_UTF8string(utf8);
        const Int font = ZOV::InstalledFontNumberForFamily(utf8);
        if (font != NilI && font > 0) return font;
    }
    const Long n = length < 1 ? name->Str_Length() : std::min<Long>(length, name->Str_Length());
    if (n < 1) return 0;
    for (Long i = 1; i <= sFontTbl->mNumLines; ++i) {
        const rLine* line = TblLine(i);
        // The line's name must begin with the n characters: a shorter line name does not match.
        if (line->name && line->name->Str_Length() >= n && line->name->Str_nCmp(name, n) == 0)
            return line->font;
    }
    return 0;
}

void cFontTbl::FontTbl_Get_DisplayFontName(Long line, cStr* out) {
    if (!out) return;
    const rLine* l = TblLine(line);
    *out = l && l->name ? *l->name : cStr();
}

void cFontTbl::FontTbl_Get_DisplayFontName_From_FontNum(Long font, cStr* out) {
    if (!out) return;
    // The table's own name wins; a number without a line can still get one from the font families
    // below.
    if (const Long line = FontTbl_LineNum_From_FontNum(Int(font))) {
        FontTbl_Get_DisplayFontName(line, out);
        return;
    }
    *out = cStr();
    if (font == NilI || font < -32768 || font > MaxI) return;
    out->Str_Cpy(ZOV::FontNameForNumber(Int(font)));
}

cRecentFontMgr* cFontTbl::FontTbl_RecentFontMgr() { return sFontTbl ? sFontTbl->mRecentFontMgr : nullptr; }

Int cFontTbl::FontTbl_Num_RecentFonts() {
    const cRecentFontMgr* recent = FontTbl_RecentFontMgr();
    const Int n = recent ? recent->RecentFontMgr_Count() : 0;
    // One more than the number of recent fonts, so an extra item precedes the table lines; with no
    // recent fonts there is no extra item.
    return n > 0 ? Int(n + 1) : 0;
}

Int FontNum_From_ITEMNUM(Int item, bool withRecent) {
    if (item < 1) return NilI;
    // A pop-up without the recent fonts starts with table line 1.
    const Int recent = withRecent ? cFontTbl::FontTbl_Num_RecentFonts() : Int(0);
    if (recent > 0 && item <= recent) return cFontTbl::FontTbl_RecentFontMgr()->RecentFontMgr_FontNum(item);
    return cFontTbl::FontTbl_FontNum_From_LineNum(Long(item) - recent);
}

Int ITEMNUM_From_SPACING(Int spacing) {
    switch (spacing) {
    case NilI:
        return 0;
    case 0:
        return 1;
    case -1:
        return 2;
    case -2:
        return 3;
    // The remaining spacings share item 4, which SPACING_From_ITEMNUM turns into VoidI, so the
    // exact value does not survive a round trip: 14 gives 4, and 4 gives VoidI.
    default:
        return 4;
    }
}

Int SPACING_From_ITEMNUM(Int item) {
    switch (item) {
    case 1:
        return 0;
    case 2:
        return -1;
    case 3:
        return -2;
    case 4:
        return VoidI;
    default:
        return NilI;
    }
}
