// Byte-order conversion of record contents read from a writer of the other byte order. The
// stream's own primitives convert themselves; record values are raw bytes in the writer's order,
// so each stored layout is converted here by its format string (letters of cRWBf::Swap_Type).
#include <cstring>
#include <vector>

#include "core/log/W_Bug.h"
#include "core/stream/cRWBf.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "document/detail/RecordWalk.h"

namespace {

// The size in bytes of one record of a format.
Long FormatSize(cRWBf* stream, const char* fmt) {
    char scratch[256] = {};
    return Long(stream->Swap_Type(scratch, fmt) - scratch);
}

// Calls convert on a private copy of every non-empty value of the field and stores it back.
template <class F>
void ForEachValue(cVPlnDB* db, UInt file, UInt field, F convert) {
    cFld* fld = db->DB_Fld(file, field);
    if (!fld) return;
    ForEachRecord(db, file, [&](UInt rec) {
        std::vector<char> bytes = ValueBytes(fld->Fld_Get_Value(rec, true));
        if (bytes.empty() || !convert(rec, bytes)) return;
        fld->Fld_Put_Value(rec, rValue(bytes.data(), 0, Long(bytes.size())));
    });
}

// Every whole line of a table value converted by one format; a tail shorter than a line stays.
void SwapLines(cVPlnDB* db, cRWBf* stream, UInt file, UInt field, const char* fmt) {
    const Long size = FormatSize(stream, fmt);
    if (size <= 0) return;
    ForEachValue(db, file, field, [&](UInt, std::vector<char>& b) {
        for (size_t at = 0; at + size_t(size) <= b.size(); at += size_t(size))
            stream->Swap_Type(b.data() + at, fmt);
        return true;
    });
}

// One fixed-size record per value; values shorter than the record are left as they are.
void SwapRecord(cVPlnDB* db, cRWBf* stream, UInt file, UInt field, const char* fmt) {
    const Long size = FormatSize(stream, fmt);
    ForEachValue(db, file, field, [&](UInt, std::vector<char>& b) {
        if (Long(b.size()) < size) return false;
        stream->Swap_Type(b.data(), fmt);
        return true;
    });
}

UInt GetU16(const char* p) {
    UInt v;
    std::memcpy(&v, p, 2);
    return v;
}

}  // namespace

// Bar styles (file 5): component parts, point lists, header and data-display lines.
void cVPlnDB::VPlnDB_Swap_Bars(cRWBf* stream) {
    if (!stream->HasToSwapBytes()) return;
    for (UInt f : {3, 8, 13}) SwapRecord(this, stream, kBarStylesFile, f, "uiCiiCAA");
    for (UInt f : {2, 4, 7, 9, 12, 14}) VPlnDB_Swap_BarPoints(stream, DB_Fld(kBarStylesFile, f));
    SwapRecord(this, stream, kBarStylesFile, 16, "icccccc{iC}{uui}ccc");
    // Data-display line, 88 bytes: 0 "ii", 4 the cell's display format (the format of the
    // field named at 84/86), 14 Int, 16 text info, 40 "CuiCuiCAAA" (44 bytes), 84 file, 86 field.
    constexpr size_t kLine = 88;
    ForEachValue(this, kBarStylesFile, 17, [&](UInt, std::vector<char>& b) {
        for (size_t at = 0; at + kLine <= b.size(); at += kLine) {
            char* line = b.data() + at;
            stream->Swap_Type(line, "ii");
            stream->Swap_Type(line + 84, "uu");
            if (cFld* fld = DB_Fld(GetU16(line + 84), GetU16(line + 86))) {
                char fmt[16] = {};
                fld->Fld_Disp_SwapStr(fmt);
                if (fmt[0]) stream->Swap_Type(line + 4, fmt);
            }
            stream->Swap_Type(line + 14, "i");
            stream->Swap_Type(line + 16, "T");
            stream->Swap_Type(line + 40, "CuiCuiCAAA");
        }
        return true;
    });
}

// A point field holds one "uiCiiCuuAA" appearance (36 bytes), as styles are written, or the list
// form: blocks of a 16-bit count and that many appearances, which is never 36 bytes long.
void cVPlnDB::VPlnDB_Swap_BarPoints(cRWBf* stream, cFld* field) {
    if (!stream->HasToSwapBytes() || !field) return;
    const Long size = FormatSize(stream, "uiCiiCuuAA");
    ForEachValue(this, kBarStylesFile, field->Fld_ID(), [&](UInt, std::vector<char>& b) {
        if (Long(b.size()) == size) {
            stream->Swap_Type(b.data(), "uiCiiCuuAA");
            return true;
        }
        size_t at = 0;
        while (at + 2 <= b.size()) {
            stream->Swap_Type(b.data() + at, "i");
            Int count;
            std::memcpy(&count, b.data() + at, 2);
            at += 2;
            for (Int k = 0; k < count && at + size_t(size) <= b.size(); ++k, at += size_t(size))
                stream->Swap_Type(b.data() + at, "uiCiiCuuAA");
            if (count <= 0) break;
        }
        return true;
    });
}

// Item records (field 4) of text blocks and pictures.
void cVPlnDB::VPlnDB_Swap_Items(cRWBf* stream) {
    if (!stream->HasToSwapBytes()) return;
    const struct {
        UInt file;
        const char* fmt;
    } items[] = {{kTextBlocksFile, "{{CuiCuuCAAA}piiiuui}Tii"},
                 {kPicturesFile, "{{CiiCuuCAAA}piiiuui}i[10i]cc"}};
    for (const auto& it : items) {
        if (!DB_Fld(it.file, 1) || !DB_Fld(it.file, 3) || !DB_Fld(it.file, 4)) continue;
        SwapRecord(this, stream, it.file, 4, it.fmt);
    }
}

void cVPlnDB::VPlnDB_Swap_TableFlds(cRWBf* stream) {
    if (!stream->HasToSwapBytes()) return;
    const struct {
        UInt file, field;
        const char* fmt;
    } tables[] = {
        {kActivitiesFile, 3, "T"},  {kActivitiesFile, 4, "ii"},  {kActivitiesFile, 5, "i"},
        {kActivitiesFile, 6, "iu"}, {kBarsFile, 57, "ii{illl}"}, {kBarsFile, 58, "i{illl}"},
        {kResourcesFile, 11, "T"},
    };
    for (const auto& t : tables) SwapLines(this, stream, t.file, t.field, t.fmt);
}

// Every read: pictures of the two kinds this program cannot convert yet are kept as stored.
// Nothing is deleted: a record the program cannot show is still the user's.
void cVPlnDB::VPlnDB_Swap_Picts(cRWBf*) {
    constexpr Long kKindAt = 60;
    constexpr UInt kBitmapFile = 65534;
    constexpr UInt kComposite = 65436;
    cFld* item = DB_Fld(kPicturesFile, 4);
    if (!item) return;
    ForEachRecord(this, kPicturesFile, [&](UInt rec) {
        const rValue v = item->Fld_Get_Value(rec, true);
        if (v.size < kKindAt + 2) return;
        const UInt kind = GetU16(v.bytes() + kKindAt);
        if (kind == kBitmapFile)
            W_BUG("Picture record kept as a bitmap file: no picture converter", 1, Long(rec));
        else if (kind == kComposite)
            W_BUG("Composite picture record kept unchanged: no composite pictures yet", 1, Long(rec));
    });
}
