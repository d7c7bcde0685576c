/*
 * Maps small ids to font numbers and names with a use count per line, and carries them between
 * machines by name. Callers take a use with FontMap_Inc_FontNum or FontMap_Inc_ID and give it back
 * with FontMap_Dec_ID; a line whose count reaches 0 is cleared for reuse. An id is a line number,
 * so saving and loading must keep each used line in its place. Loading ends with FontMap_VDate,
 * which replaces the stored font numbers by those the names resolve to here.
 */
#include "viewmodel/fonts/cFontMap.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "core/log/W_Bug.h"
#include "core/stream/cRWBf.h"
#include "core/stream/rTInfo.h"
#include "graphics/text/FontFamilies.h"
#include "viewmodel/fonts/IFontNameHost.h"

namespace {

constexpr Int kLineSize = Int(sizeof(cFontMap::rLine));

// A stored map holds at most one line per 16-bit id.
constexpr Long kMaxLines = MaxI;

cFontMap::rLine ZeroLine() { return cFontMap::rLine{0, 0, nullptr}; }

// A line's bytes with the padding zero, so that only a free line is all zero.
struct LineBytes {
    // Built field by field in a zeroed buffer, because copying the struct itself could carry over
    // indeterminate padding bytes.
    char bytes[sizeof(cFontMap::rLine)];
    explicit LineBytes(const cFontMap::rLine& line) {
        std::memset(bytes, 0, sizeof bytes);
        std::memcpy(bytes + offsetof(cFontMap::rLine, font), &line.font, sizeof line.font);
        std::memcpy(bytes + offsetof(cFontMap::rLine, count), &line.count, sizeof line.count);
        std::memcpy(bytes + offsetof(cFontMap::rLine, name), &line.name, sizeof line.name);
    }
};

}  // namespace

// The virtual call runs this class's own version here, since no derived part exists yet during
// construction.
cFontMap::cFontMap() : cDynVLT(kLineSize) { FontMap_Set_DfltFont(static_cast<const cStr*>(nullptr)); }

// The lines hold bare pointers, so the names must be deleted while the table still has its lines.
cFontMap::~cFontMap() { cFontMap::Disp_Lines(); }

Int cFontMap::ObjectType() const { return kObjectType; }

cObj* cFontMap::NewSameClassObject() const { return new cFontMap; }

void cFontMap::Disp_Lines() {
    for (Long i = 1; i <= mNumLines; ++i) {
        auto* line = reinterpret_cast<rLine*>(L_Ptr(i));
        delete line->name;
        line->name = nullptr;
    }
    Set_NumLines(0);
}

cStr cFontMap::FontMap_FontName_From_FontNum(Int font) {
    cStr name;
    if (font == NilI) return name;
    name.Str_Cpy(ZOV::FontNameForNumber(font));
    return name;
}

// An unknown family gives 0 rather than NilI, so the result can be stored in a line, where 0 reads
// as the default font.
Int cFontMap::FontMap_FontNum_From_FontName(const cStr& name) {
    if (name.Str_Empty()) return 0;
    std::string utf8;
    name.Str_Get_UTF8string(utf8);
    Int font = ZOV::FontNumberForFamily(utf8);
    return font == NilI ? 0 : font;
}

cStr cFontMap::FontMap_DefaultFont_From_System() {
    // Looked up once, at the first call; every later call returns a copy of that same name.
    static const cStr name = [] {
        cStr text(505, 1, cStr::kXMLStrings);
        if (text.Str_Empty()) text.Str_Cpy(ZOV::kApplicationFontFamily);
        return text;
    }();
    return name;
}

// The name kept is not the one passed in: it is resolved to a number, and the Int overload then
// derives the name from that number.
void cFontMap::FontMap_Set_DfltFont(const cStr* name) {
    const cStr wanted = name && !name->Str_Empty() ? *name : FontMap_DefaultFont_From_System();
    FontMap_Set_DfltFont(FontMap_FontNum_From_FontName(wanted));
}

void cFontMap::FontMap_Set_DfltFont(Int font) {
    mDfltFontNum = font;
    mDfltFontName = FontMap_FontName_From_FontNum(font);
}

const cFontMap::rLine* cFontMap::Line(Int id) const {
    if (id < 1 || id > mNumLines) return nullptr;
    return reinterpret_cast<const rLine*>(L_Ptr(id));
}

Int cFontMap::FontMap_FontNum(Int id) const {
    const rLine* line = Line(id);
    // An unresolved line holds 0, so text using it is shown in the default font while the line
    // keeps its count and name.
    if (!line || line->font == 0) return mDfltFontNum;
    return line->font;
}

Int cFontMap::FontMap_FontID(Int font) const {
    // Tested before the lines, so the default font gives 0 even when a line holds the same number.
    if (font == mDfltFontNum) return 0;
    for (Long i = 1; i <= mNumLines; ++i) {
        const rLine* line = Line(Int(i));
        // The count test keeps cleared lines from matching, since these hold font 0. After
        // FontMap_VDate two lines may hold one number; the first is returned.
        if (line->count > 0 && line->font == font) return Int(i);
    }
    return NilI;
}

// Reserves nothing: until the id is passed to FontMap_Inc_ID or FontMap_Add_New_TFont, a second
// unmapped font is offered the same free line.
Int cFontMap::FontMap_New_TFont_ID(Int font) const {
    Int id = FontMap_FontID(font);
    if (id != NilI) return id;
    Long free = DynVLT_First_Clear_Line();
    // An id has to fit in an Int, so a free line beyond kMaxLines counts as a full map.
    return free > kMaxLines ? NilI : Int(free);
}

Int cFontMap::FontMap_Add_New_TFont(Int id, Int font) {
    if (id == 0) return 0;
    if (id < 0) {
        Long free = DynVLT_First_Clear_Line();
        if (free > kMaxLines) return NilI;
        id = Int(free);
    }
    // The line is overwritten below along with its name pointer, so the old name has to be deleted
    // first.
    if (const rLine* old = Line(id)) delete old->name;
    rLine line = ZeroLine();
    line.font = font;
    line.count = 1;
    line.name = new cStr(FontMap_FontName_From_FontNum(font));
    const LineBytes bytes(line);
    Put_LDataPtr(id, bytes.bytes);
    return id;
}

// For a line in use the font argument is ignored; it matters only when the line is free or past
// the end and has to be filled.
Int cFontMap::FontMap_Inc_ID(Int id, Int font) {
    if (id == 0) return 0;
    if (id < 0 || id == NilI) return 0;
    if (id <= mNumLines) {
        auto* line = reinterpret_cast<rLine*>(L_Ptr(id));
        if (line->count > 0) {
            // The count stops at MaxI, because a wrapped, negative count would make the line read
            // as free.
            if (line->count < MaxI) ++line->count;
            return line->count;
        }
    }
    FontMap_Add_New_TFont(id, font);
    return 1;
}

Int cFontMap::FontMap_Dec_ID(Int id) {
    if (id < 1 || id > mNumLines) return 0;
    auto* line = reinterpret_cast<rLine*>(L_Ptr(id));
    // A count of 2 becomes 1 and the line stays; a count of 1 falls through, so the name is
    // deleted and the line cleared.
    if (line->count >= 2) return --line->count;
    delete line->name;
    Clr_LData(id);
    return 0;
}

Int cFontMap::FontMap_Inc_FontNum(Int font) {
    if (font == mDfltFontNum) return 0;
    Int id = FontMap_New_TFont_ID(font);
    if (id == NilI) return NilI;
    FontMap_Inc_ID(id, font);
    return id;
}

Int cFontMap::FontMap_Use_Count(Int id) const {
    const rLine* line = Line(id);
    return line ? line->count : 0;
}

void cFontMap::FontMap_VDate() {
    IFontNameHost* host = FontNameHost_Get();
    // A name this machine lacks takes the installed font that shares its first 8 characters.
    constexpr Int kPrefix = 8;
    Int font = host ? host->FontNum_From_FontName(mDfltFontName, kPrefix)
                    : FontMap_FontNum_From_FontName(mDfltFontName);
    // Without a match both default name and number are reset to the system font. With a match only
    // the number changes, so the next save still writes the original name.
    if (font < 1)
        FontMap_Set_DfltFont(static_cast<const cStr*>(nullptr));
    else
        mDfltFontNum = font;
    for (Long i = 1; i <= mNumLines; ++i) {
        auto* line = reinterpret_cast<rLine*>(L_Ptr(i));
        if (line->count <= 0 || !line->name) continue;
        if (!host) {
            line->font = FontMap_FontNum_From_FontName(*line->name);
            continue;
        }
        // Nothing found leaves 0, which reads as the default font; the line keeps its name.
        font = host->FontNum_From_FontName(*line->name, -1);
        // The whole name is tried before the prefix, so an installed "Helvetica Neue" is found as
        // itself and only a missing one falls back to the first font beginning with "Helvetic".
        if (font < 1) font = host->FontNum_From_FontName(*line->name, kPrefix);
        line->font = font < 1 ? Int(0) : font;
    }
}

// Stored form, after the object header:
//   ULong  stream version (1)
//   cStr   default font name
//   Int    default font number
//   Long   line count n
//   n x    Int font number, Int use count, and when the count is above 0 the font name (cStr)
Int cFontMap::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    const rChangeTInfo& change = ChangeTInfo_OnSave();
    // This changes the map itself and not just the stored copy: the new default font stays in
    // force after the save.
    if (change.on && change.font != NilI) FontMap_Set_DfltFont(change.font);
    if ((err = stream->RWBf_Apnd_ULong(kStreamVersion))) return err;
    if ((err = mDfltFontName.Str_ApndTo_RWBf(stream))) return err;
    if ((err = stream->RWBf_Apnd_Int(mDfltFontNum))) return err;
    if ((err = stream->RWBf_Apnd_Long(mNumLines))) return err;
    // Free lines are written too, as two Ints, because the reader takes each line's id from its
    // position.
    for (Long i = 1; i <= mNumLines; ++i) {
        const rLine* line = Line(Int(i));
        if ((err = stream->RWBf_Apnd_Int(line->font))) return err;
        if ((err = stream->RWBf_Apnd_Int(line->count))) return err;
        if (line->count > 0) {
            // A used line without a name still writes an empty string, since the reader expects
            // one after every count above 0.
            const cStr empty;
            if ((err = (line->name ? *line->name : empty).Str_ApndTo_RWBf(stream))) return err;
        }
    }
    return 0;
}

Int cFontMap::Obj_GetFrom_RWBf(cRWBf* stream) {
    ULong version = 0;
    Int err = stream->RWBf_Get_ULong(version);
    if (err) return err;
    // Only version 1 exists: a later one may lay out its lines in a way this reader cannot know.
    if (version != kStreamVersion) {
        W_Bug("cFontMap::Obj_GetFrom_RWBf - unknown version", Long(version));
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    cStr name;
    if ((err = name.Str_GetFrom_RWBf(stream))) return err;
    Int font = 0;
    if ((err = stream->RWBf_Get_Int(font))) return err;
    Long count = 0;
    if ((err = stream->RWBf_Get_Long(count))) return err;
    // Every line takes at least its two Ints.
    if (count < 0 || count > kMaxLines || count > stream->RWBf_Bytes_Left() / 4) {
        W_Bug("cFontMap::Obj_GetFrom_RWBf - bad line count", count);
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    // The old lines are dropped only now, so a bad version or line count leaves the map as it was.
    // A failure further down leaves it partly filled.
    Disp_Lines();
    mDfltFontName = name;
    mDfltFontNum = font;
    for (Long i = 1; i <= count; ++i) {
        rLine line = ZeroLine();
        if ((err = stream->RWBf_Get_Int(line.font))) return err;
        if ((err = stream->RWBf_Get_Int(line.count))) return err;
        if (line.count > 0) {
            auto* text = new cStr;
            if ((err = text->Str_GetFrom_RWBf(stream))) {
                // The text is not in the table yet, so nothing else would delete it.
                delete text;
                return err;
            }
            line.name = text;
        } else {
            // A line without uses is free, whatever number it carried.
            line = ZeroLine();
        }
        if (line.count <= 0) continue;
        if (Long(mNumLines) < i) Set_NumLines(i);
        const LineBytes bytes(line);
        std::memcpy(L_Ptr(i), bytes.bytes, sizeof bytes.bytes);
    }
    Compact();
    // Runs last, because it needs the names of all lines in place to replace the numbers just
    // read.
    FontMap_VDate();
    return 0;
}
