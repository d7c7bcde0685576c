/*
 * Reads, writes, deletes and transfers bar styles and the bar points they name. A style record
 * holds three parts, each with a start and an end point id, plus a header and a block of 88-byte
 * data-display lines. New styles and points get a record with a GUID first and are then placed in
 * an order table, mBarStyleOrdTbl or mBarPointDisTbl, which sets their position. Deletion goes the
 * other way: references are cleared before the record is removed. The transfer methods at the end
 * write a style with its six points to a stream and read it back in the same sequence, reusing
 * points the document already has.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/clip/GUID.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "database/field/cIntFld.h"
#include "database/field/rFldDisp.h"
#include "database/file/cFileObj.h"
#include "database/report/cRpt.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "document/detail/RecordWalk.h"
#include "document/items/rSchdlItem.h"
#include "document/styles/rBarStyle.h"

using ZOV::RetainPointer;

namespace {

constexpr UInt kBarStyleFld = 26;
// Fields 1 to 15 of the bar-style file belong to the three parts, five for each, so the style's
// own fields start at 16.
constexpr UInt kStyleHeaderFld = 16;
constexpr UInt kStyleDataDispFld = 17;
constexpr UInt kStyleGUIDFld = 18;
constexpr UInt kPointShapeFld = 1;
constexpr UInt kPointDataFld = 2;
constexpr UInt kPointPolyFld = 3;
constexpr UInt kPointGUIDFld = 4;
// Built-in points fill the first display positions; custom points come after them.
constexpr Long kFirstCustomPointId = 15;
constexpr Long kFirstCustomPointPos = 16;
constexpr Long kSearchFromPos = 15;
// One polygon point is a pair of 16-bit values, hence 4 bytes.
constexpr Long kPolyPointSize = 4;

// Data-display line (88 bytes): the text info at 16 (font first), file id at 84, field id at 86.
constexpr Long kDataDispFontAt = 16;
constexpr Long kDataDispFileAt = 84;
constexpr Long kDataDispFieldAt = 86;

// The part that fields describe: from its start point-id field (5k + 1) when it is known, else
// by which of the document's cached part-field sets it is.
int PartIndex(const rComponentPartFlds& fields, const rComponentPartFlds (&cached)[3]) {
    // Start fields are 1, 6 and 11, so field 6 gives (6 - 1) / 5 = 1, the second part. The clamp
    // keeps an unexpected field id from indexing past the three parts.
    if (fields.startPointId) return std::clamp((fields.startPointId->Fld_ID() - 1) / 5, 0, 2);
    // This compares addresses, not contents: it works only when the caller passes an element of
    // mCompPartFlds itself, not a copy.
    for (int i = 0; i < 3; ++i)
        if (&fields == &cached[i]) return i;
    return 0;
}

// The point-id field of part k: start (5k + 1) or end (5k + 5).
UInt PointIdFld(int k, bool end) { return UInt(5 * k + (end ? 5 : 1)); }

rValue Value(const cDB* db, UInt file, UInt field, UInt id) {
    rValue v;
    db->DB_Get_Value(file, file, field, id, false, v);
    return v;
}

// Fills a fixed-size buffer from a stored value of any length. A shorter value leaves zeros at the
// end and a longer one is cut at n, so the caller's buffer is fully set even when the field is
// empty.
void CopyInto(Char* dst, Long n, const rValue& v) {
    std::memset(dst, 0, size_t(n));
    if (!v.empty()) std::memcpy(dst, v.bytes(), size_t(std::min(n, v.size)));
}

// Returns 0 when the file is missing or gives no new id; callers take 0 as failure and write
// nothing. The GUID is stored at once, so a record made here has one before its other fields are
// filled.
UInt NewRecord(cDB* db, UInt file, UInt guidField) {
    cFileObj* f = db->DB_File(file);
    if (!f) return 0;
    const UInt id = f->File_New_RecID();
    if (id != 0) {
        cStr guid;
        CreateNewGUID(guid);
        db->DB_Put_ValueStr(file, guidField, id, nullptr, &guid);
    }
    return id;
}

// The table is made on the first insert, with lines of 2 bytes for one id each. Until then it is
// null, which is why the readers below test for that.
cVLT* OrderTable(RetainPointer<cVLT>& table) {
    if (!table) table = RetainPointer<cVLT>::Adopt(new cVLT(2));
    return table.get();
}

// Positions are 1-based. With 5 lines, position 3 is passed on as it is, while 0 and 6 both become
// 0.
void InsertId(cVLT* table, UInt id, Long position) {
    if (position < 1 || position > table->mNumLines)
        table->Ins_LDataPtr(0, &id);
    else
        table->Ins_LDataPtr(position, &id);
}

void RemoveId(cVLT* table, UInt id) {
    if (!table) return;
    // Running from the last line down means a deletion shifts only lines already visited, so
    // repeated ids are all removed and none is skipped.
    for (Long i = table->mNumLines; i >= 1; --i)
        if (VLT_UInt(table, i) == id) table->Del_Line(i);
}

// The kind is the first 2 bytes of the style header. A missing or shorter header reads as kind 0.
Int StyleKind(const cDB* db, UInt style) {
    const rValue v = Value(db, kBarStylesFile, kStyleHeaderFld, style);
    Int kind = 0;
    if (v.size >= 2) std::memcpy(&kind, v.bytes(), 2);
    return kind;
}

// A style's point id; an empty field (NilI) is no point.
UInt PointId(const cDB* db, UInt field, UInt style) {
    const Int v = db->DB_Get_Int(kBarStylesFile, kBarStylesFile, field, style);
    return v > 0 ? UInt(v) : 0;
}

// Lines sit in plain char buffers with no alignment promise, so the font is copied out with memcpy
// instead of being read through a cast pointer.
Int LineFont(const char* line) {
    Int f;
    std::memcpy(&f, line + kDataDispFontAt, 2);
    return f;
}

// Rewrites the font of each whole line in place. Mode 1 turns this document's font ids into font
// numbers and mode 2 turns numbers back into ids. Without a view model the lines stay as they are,
// and bytes after the last whole line are not touched.
void ConvertFonts(IDocumentViewModel* vm, Int mode, std::vector<char>& lines) {
    if (!vm) return;
    for (size_t at = 0; at + kDataDispLineSize <= lines.size(); at += kDataDispLineSize) {
        const Int f = vm->convertFont(mode, LineFont(lines.data() + at));
        std::memcpy(lines.data() + at + kDataDispFontAt, &f, 2);
    }
}

}  // namespace

// ---- Styles ----

void cVPlnDB::VPlnDB_Get_BarStyleHeader(UInt id, Char* header) const {
    CopyInto(header, kBarStyleHeaderSize, Value(this, kBarStylesFile, kStyleHeaderFld, id));
}

bool cVPlnDB::VPlnDB_Get_BarStyle(UInt id, rBarStyle* style, bool withPointData, bool milestone) {
    if (!style) return false;
    *style = rBarStyle();
    // Id 0 falls back in two steps: first to the document's default style, then to the view
    // model's built-in default. The milestone flag matters only in that last step, and the result
    // is false if there is no view model to ask.
    if (id == 0) id = UInt(mDefaultBarStyleId);
    if (id == 0) {
        IDocumentViewModel* vm = VPlnDB_SchedViewModel();
        return vm && vm->getDefaultBarStyle(milestone, style);
    }
    for (int k = 0; k < 3; ++k)
        VPlnDB_Get_COMPONENTPARTDef(id, mCompPartFlds[k], &style->parts[k], withPointData);
    VPlnDB_Get_BarStyleHeader(id, style->header);
    const rValue disp = Value(this, kBarStylesFile, kStyleDataDispFld, id);
    if (!disp.empty()) {
        // No bytes are copied: dataDisp is the stored value's own pointer and must be read at
        // dataDispOffset. Copy the lines before changing the record if they are needed afterwards.
        style->dataDisp = disp.data;
        style->dataDispOffset = disp.offset;
        style->dataDispSize = Int(std::min<Long>(disp.size, MaxI));
        // Only whole lines count: 200 bytes give 200 / 88 = 2 lines.
        style->numDataDisp = Int(style->dataDispSize / kDataDispLineSize);
    }
    return true;
}

// The part is told by its fields: the first one is the part's start point-id field.
void cVPlnDB::VPlnDB_Get_COMPONENTPARTDef(UInt id, const rComponentPartFlds& fields, rCOMPONENTPARTDef* part,
                                          bool withPointData) {
    if (id == 0) {
        GET_DEFAULT_COMPONENTPARTDef(part);
        return;
    }
    *part = rCOMPONENTPARTDef();
    const int k = PartIndex(fields, mCompPartFlds);
    // For the second part, k = 1, first is 6: the start, body and end appearances are then fields
    // 7, 8 and 9, and the end point id is field 10.
    const UInt first = PointIdFld(k, false);
    CopyInto(part->startAppearance, kPointAppearanceSize, Value(this, kBarStylesFile, UInt(first + 1), id));
    CopyInto(part->bodyAppearance, kBodyAppearanceSize, Value(this, kBarStylesFile, UInt(first + 2), id));
    CopyInto(part->endAppearance, kPointAppearanceSize, Value(this, kBarStylesFile, UInt(first + 3), id));
    cFld* shapeFld = DB_Fld(kBarPointsFile, kPointShapeFld);
    cFld* dataFld = DB_Fld(kBarPointsFile, kPointDataFld);
    char* data = nullptr;
    // Without withPointData the shape is still read, but the data pointer comes back null with
    // offset and size 0.
    VPlnDB_Get_BarPoint(PointId(this, first, id), shapeFld, dataFld, withPointData, &part->startShape, &data,
                        &part->startOffset, &part->startSize);
    part->startData = data;
    VPlnDB_Get_BarPoint(PointId(this, PointIdFld(k, true), id), shapeFld, dataFld, withPointData,
                        &part->endShape, &data, &part->endOffset, &part->endSize);
    part->endData = data;
}

// Writes a whole style and returns its id, or 0 on failure. Id 0 makes a new record, any other id
// overwrites that one. The new style is not put in mBarStyleOrdTbl here; VPlnDB_Add_BarStyle does
// that.
UInt cVPlnDB::VPlnDB_Enter_BarStyle(rBarStyle* style, const Int pointIds[6], UInt id, bool convertFonts) {
    if (!style) return 0;
    if (id == 0) id = NewRecord(this, kBarStylesFile, kStyleGUIDFld);
    if (id == 0) return 0;
    // pointIds holds start and end in turn, so the second part uses entries 2 and 3. A null array
    // passes -1, which leaves the stored point ids alone.
    for (int k = 0; k < 3; ++k)
        VPlnDB_Enter_COMPONENTPARTDef(id, mCompPartFlds[k], &style->parts[k], pointIds ? pointIds[2 * k] : -1,
                                      pointIds ? pointIds[2 * k + 1] : -1);
    DB_Put_Value(kBarStylesFile, kStyleHeaderFld, id, rValue(style->header, 0, kBarStyleHeaderSize));
    // The lines are copied because the font conversion below works in place; the caller's style
    // keeps its own bytes.
    std::vector<char> lines;
    if (style->dataDisp && style->dataDispSize > 0)
        lines.assign(style->dataDisp + style->dataDispOffset,
                     style->dataDisp + style->dataDispOffset + style->dataDispSize);
    // The labels' fonts go to font numbers and back to ids of this document's font map, so each
    // label holds a use of its font there.
    if (convertFonts) {
        IDocumentViewModel* vm = VPlnDB_SchedViewModel();
        ConvertFonts(vm, 1, lines);
        ConvertFonts(vm, 2, lines);
    }
    DB_Put_Value(kBarStylesFile, kStyleDataDispFld, id,
                 lines.empty() ? rValue() : rValue(lines.data(), 0, Long(lines.size())));
    DB_Flag_Mod(true, nullptr);
    // The views keep measures of each style: both view models forget this one.
    if (IDocumentViewModel* vm = VPlnDB_SchedViewModel()) vm->dropBarStyle(id);
    // One view model can serve as both, so the second is told only when it differs from the first.
    if (IDocumentViewModel* vm = VPlnDB_RsrcViewModel(); vm && vm != VPlnDB_SchedViewModel())
        vm->dropBarStyle(id);
    return id;
}

void cVPlnDB::VPlnDB_Enter_COMPONENTPARTDef(UInt id, const rComponentPartFlds& fields,
                                            const rCOMPONENTPARTDef* part, Int startPointId, Int endPointId) {
    const int k = PartIndex(fields, mCompPartFlds);
    const UInt first = PointIdFld(k, false);
    DB_Put_Value(kBarStylesFile, UInt(first + 1), id, rValue(part->startAppearance, 0, kPointAppearanceSize));
    DB_Put_Value(kBarStylesFile, UInt(first + 2), id, rValue(part->bodyAppearance, 0, kBodyAppearanceSize));
    DB_Put_Value(kBarStylesFile, UInt(first + 3), id, rValue(part->endAppearance, 0, kPointAppearanceSize));
    // A negative id means "keep what is stored", while 0 is written and means no point.
    if (startPointId >= 0) DB_Set_Int(kBarStylesFile, first, id, startPointId);
    if (endPointId >= 0) DB_Set_Int(kBarStylesFile, PointIdFld(k, true), id, endPointId);
}

// The order table is touched only after the record was written, so a failed write leaves no id in
// it that names nothing.
UInt cVPlnDB::VPlnDB_Add_BarStyle(rBarStyle* style, const Int pointIds[6], Long position, bool convertFonts) {
    const UInt id = VPlnDB_Enter_BarStyle(style, pointIds, 0, convertFonts);
    if (id != 0) InsertId(OrderTable(mBarStyleOrdTbl), id, position);
    return id;
}

void cVPlnDB::VPlnDB_Delete_BarStyle(UInt id, bool) {
    if (id == 0) return;
    // Bars that use the style are set to 0 first. getBarStyleID then returns 0 for them, and
    // isMilestoneBarStyle judges them by the default style.
    if (cFileObj* bars = DB_File(kBarsFile)) {
        const Int none = 0;
        ForEachRecord(this, kBarsFile, [&](UInt bar) {
            if (DB_Get_UInt(kBarsFile, kBarsFile, kBarStyleFld, bar) == id)
                bars->File_Put_Value(kBarStyleFld, bar, rValue(&none, 0, 2));
        });
    }
    // The id leaves the order table and the legends are updated while the style record still
    // exists. The two view models are told last, when the record has been deleted.
    RemoveId(mBarStyleOrdTbl.get(), id);
    VPlnDB_VDate_Legends_For_BarDel(id);
    DB_Delete_Record(kBarStylesFile, id, nullptr, nullptr);
    DB_Flag_Mod(true, nullptr);
    for (Long report : {1, 2})
        if (IDocumentViewModel* vm = VPlnDB_ViewModel(report)) vm->barStyleDeleted(id);
}

// Takes the first style in display order whose kind is not milestone, so the result changes when
// the order table does. Returns 0 when the table is missing or holds no such style.
UInt cVPlnDB::VPlnDB_Get_First_BarStyleID() {
    const cVLT* t = mBarStyleOrdTbl.get();
    for (Long i = 1; t && i <= t->mNumLines; ++i)
        if (StyleKind(this, VLT_UInt(t, i)) != kBarStyle_Milestone) return VLT_UInt(t, i);
    return 0;
}

UInt cVPlnDB::VPlnDB_Get_First_MilestoneStyleID() {
    const cVLT* t = mBarStyleOrdTbl.get();
    for (Long i = 1; t && i <= t->mNumLines; ++i)
        if (StyleKind(this, VLT_UInt(t, i)) == kBarStyle_Milestone) return VLT_UInt(t, i);
    return 0;
}

// Answers for a bar, not for a style id. A bar without a style is judged by the default style, and
// with no default either the answer is false. Kinds other than kBarStyle_Bar count as milestones.
bool cVPlnDB::isMilestoneBarStyle(UInt bar) {
    UInt style = 0;
    getBarStyleID(bar, style);
    if (style == 0) style = UInt(mDefaultBarStyleId);
    if (style == 0) return false;
    if (mBarFieldHolds <= 0) return StyleKind(this, style) != kBarStyle_Bar;
    // While the bar fields are held (a pass or a summary update) each style's kind is read once:
    // both ask it of every bar. A write to the bar-style file or a removal forgets them.
    if (style >= mHeldStyleKinds.size()) mHeldStyleKinds.resize(size_t(style) + 1, kStyleKindUnread);
    // The reference is taken after the resize, since growing the vector may move its elements.
    int32_t& kind = mHeldStyleKinds[style];
    if (kind == kStyleKindUnread) kind = StyleKind(this, style);
    return kind != kBarStyle_Bar;
}

// Prefers the held copy of the field while there is one and reads the database otherwise. An empty
// or negative value becomes 0, no style.
void cVPlnDB::getBarStyleID(UInt bar, UInt& id) {
    rValue held;
    const Int v = heldBarValue(kBarStyleFld, bar, false, held)
                      ? Fld_Value_Int(held)
                      : DB_Get_Int(kBarsFile, kBarsFile, kBarStyleFld, bar);
    id = v > 0 ? UInt(v) : 0;
}

UInt cVPlnDB::getCurrentBarStyleId() {
    IDocumentViewModel* vm = VPlnDB_SchedViewModel();
    const UInt id = vm ? vm->getCurrentBarStyleId() : 0;
    return id != 0 ? id : UInt(mDefaultBarStyleId);
}

// Id 0 selects the default style, matching getCurrentBarStyleId, which also falls back to it. Both
// view models get the same id so that they stay in step.
void cVPlnDB::setCurrentBarStyleId(UInt id) {
    if (id == 0) id = UInt(mDefaultBarStyleId);
    for (Long report : {1, 2})
        if (IDocumentViewModel* vm = VPlnDB_ViewModel(report)) vm->setCurrentBarStyleId(id);
}

// Removes from each style in the order table the labels that show the deleted column, matching on
// both file id and field id.
void cVPlnDB::VPlnDB_VDate_BarStyles_For_Deleted_Col(UInt file, UInt field) {
    const cVLT* t = mBarStyleOrdTbl.get();
    IDocumentViewModel* vm = VPlnDB_SchedViewModel();
    for (Long i = 1; t && i <= t->mNumLines; ++i) {
        const UInt style = VLT_UInt(t, i);
        const std::vector<char> lines = ValueBytes(Value(this, kBarStylesFile, kStyleDataDispFld, style));
        std::vector<char> kept;
        for (size_t at = 0; at + kDataDispLineSize <= lines.size(); at += kDataDispLineSize) {
            const char* line = lines.data() + at;
            UInt f, d;
            std::memcpy(&f, line + kDataDispFileAt, 2);
            std::memcpy(&d, line + kDataDispFieldAt, 2);
            if (f == file && d == field) {
                // A label holds a use of its font in the document's font map, so dropping the line
                // gives that use back.
                if (vm) vm->releaseFont(LineFont(line));
            } else {
                kept.insert(kept.end(), line, line + kDataDispLineSize);
            }
        }
        // Writes only if something changed. Three lines are 264 bytes; dropping one keeps 176,
        // which differs and is stored. A value of 180 bytes has a 4-byte tail, so it is rewritten
        // as 176 even when no line matched.
        if (kept.size() != lines.size() - lines.size() % kDataDispLineSize ||
            lines.size() % kDataDispLineSize)
            DB_Put_Value(kBarStylesFile, kStyleDataDispFld, style,
                         kept.empty() ? rValue() : rValue(kept.data(), 0, Long(kept.size())));
    }
}

// A temporary change around writing a style out: stored straight, without old values.
void cVPlnDB::VPlnDB_VDate_BarDataDisp(Int mode, UInt id) {
    // Changes the fonts inside the stored record and does not flag the document as modified. A
    // mode 1 call must be followed by a mode 2 call, as in VPlnDB_Appnd_BarStyle_To_RWBf, or the
    // record is left holding font numbers.
    IDocumentViewModel* vm = VPlnDB_SchedViewModel();
    cFileObj* styles = DB_File(kBarStylesFile);
    if (!vm || !styles) return;
    std::vector<char> lines = ValueBytes(Value(this, kBarStylesFile, kStyleDataDispFld, id));
    if (lines.empty()) return;
    ConvertFonts(vm, mode, lines);
    styles->File_Put_Value(kStyleDataDispFld, id, rValue(lines.data(), 0, Long(lines.size())));
}

void cVPlnDB::VPlnDB_VDate_Legends_For_BarDel(UInt id) {
    IDocumentViewModel* vm = VPlnDB_SchedViewModel();
    if (!vm) return;
    ForEachRecord(this, kPicturesFile, [&](UInt p) {
        rPictItem item;
        // Only composite pictures are passed on; the other kinds are skipped.
        if (VPlnDB_Get_PictItem(p, &item) && item.kind == kPict_Composite)
            vm->updateLegendForBarDelete(p, id);
    });
}

void GET_VPlnDB_DATACELL_STR(char* source, rBarDataCell* cell, cStr* text) {
    if (!text) return;
    // The text is emptied before the checks, so a missing source, cell, document or record yields
    // an empty string and not the caller's old text.
    text->Str_Cpy("");
    const auto* bar = reinterpret_cast<const rBarTextSource*>(source);
    if (!bar || !cell || !bar->document || bar->record == NilUI) return;
    rFldDisp format;
    std::memcpy(format.bytes, cell->displayFormat, sizeof format.bytes);
    bar->document->DB_Cpy_ValueStr(kBarsFile, cell->file, cell->field, bar->record, &format, text);
}

// ---- Points ----

Int cVPlnDB::VPlnDB_Get_BarPoint(UInt id, cFld* shapeField, cFld* dataField, bool wantData, Int* shape,
                                 char** data, Long* offset, Long* size) {
    // Each output pointer may be null. The shape is returned as well, with negative or empty
    // values read as 0.
    Int s = 0;
    if (id != 0) {
        const UInt sf = shapeField ? shapeField->Fld_ID() : kPointShapeFld;
        s = std::max<Int>(DB_Get_Int(kBarPointsFile, kBarPointsFile, sf, id), 0);
    }
    if (shape) *shape = s;
    rValue v;
    // Data is fetched only for shapes that carry it. The pointer leads into the stored value, so
    // its bytes begin at data + offset and must not be freed or written through.
    if (id != 0 && wantData && BarPointHasCustomData(s))
        v = Value(this, kBarPointsFile, dataField ? dataField->Fld_ID() : kPointDataFld, id);
    if (data) *data = v.empty() ? nullptr : const_cast<char*>(v.data);
    if (offset) *offset = v.empty() ? 0 : v.offset;
    if (size) *size = v.empty() ? 0 : v.size;
    return s;
}

// Returns a new table that the caller must release, or null when not even one point is stored. A
// tail is cut off: 10 bytes become 10 - 10 % 4 = 8, two points.
cVLT* cVPlnDB::VPlnDB_Get_PolyPtTbl(UInt id) {
    const rValue v = Value(this, kBarPointsFile, kPointPolyFld, id);
    if (v.size < kPolyPointSize) return nullptr;
    auto* t = new cVLT(Int(kPolyPointSize));
    t->Set_LinesHdl_Data(v.data, v.offset, v.size - v.size % kPolyPointSize);
    return t;
}

UInt cVPlnDB::VPlnDB_Enter_BarPoint(Int shape, const char* data, Long offset, Long size, const cVLT* points,
                                    UInt id) {
    if (id == 0) id = NewRecord(this, kBarPointsFile, kPointGUIDFld);
    if (id == 0) return 0;
    DB_Set_Int(kBarPointsFile, kPointShapeFld, id, shape);
    // Custom data takes precedence: the polygon is written only when no data is given and the
    // shape has one. An empty point table clears the stored polygon, while a null table leaves it
    // unchanged.
    if (data && size > 0)
        DB_Put_Value(kBarPointsFile, kPointDataFld, id, rValue(data, offset, size));
    else if (points && BarPointHasPolygon(shape))
        DB_Put_Value(kBarPointsFile, kPointPolyFld, id,
                     points->mNumLines > 0
                         ? rValue(points->mLinesHdl, 0, points->mNumLines * points->mSizeLine)
                         : rValue());
    DB_Flag_Mod(true, nullptr);
    return id;
}

UInt cVPlnDB::VPlnDB_Add_BarPoint(Int shape, const char* data, Long offset, Long size, const cVLT* points,
                                  Long position) {
    const UInt id = VPlnDB_Enter_BarPoint(shape, data, offset, size, points, 0);
    if (id != 0) InsertId(OrderTable(mBarPointDisTbl), id, position);
    return id;
}

void cVPlnDB::VPlnDB_Delete_BarPoint(UInt id) {
    if (id == 0) return;
    // All six point fields of each style are checked, since one point may serve as start and end
    // of several parts. They are set to 0 before the record goes, so no style is left naming a
    // deleted point.
    ForEachRecord(this, kBarStylesFile, [&](UInt s) {
        for (int k = 0; k < 3; ++k)
            for (bool end : {false, true})
                if (PointId(this, PointIdFld(k, end), s) == id)
                    DB_Set_Int(kBarStylesFile, PointIdFld(k, end), s, 0);
    });
    RemoveId(mBarPointDisTbl.get(), id);
    DB_Delete_Record(kBarPointsFile, id, nullptr, nullptr);
    DB_Flag_Mod(true, nullptr);
}

bool cVPlnDB::VPlnDB_Search_BarPoint(Int shape, const char* data, Long offset, Long size, UInt* id) {
    if (id) *id = 0;
    const cVLT* t = mBarPointDisTbl.get();
    for (Long i = kSearchFromPos; t && i <= t->mNumLines; ++i) {
        const UInt p = VLT_UInt(t, i);
        if (p == 0 || DB_Get_Int(kBarPointsFile, kBarPointsFile, kPointShapeFld, p) != shape) continue;
        const rValue v = Value(this, kBarPointsFile, kPointDataFld, p);
        const Long n = v.empty() ? 0 : v.size;
        const Long m = data ? size : 0;
        // The lengths are compared first, so memcmp runs only over bytes both sides have.
        if (n != m || (n > 0 && std::memcmp(v.bytes(), data + offset, size_t(n)) != 0)) continue;
        if (id) *id = p;
        return true;
    }
    return false;
}

Long cVPlnDB::VPlnDB_BarPointNum_From_BarPointDisTbl_BarPointID(UInt id) {
    const cVLT* t = mBarPointDisTbl.get();
    if (id == 0 || !t) return 0;
    // The search runs from the end, so an id listed twice gives its last position. Positions start
    // at 1, which leaves 0 free for "not in the table".
    for (Long i = t->mNumLines; i >= 1; --i)
        if (VLT_UInt(t, i) == id) return i;
    return 0;
}

UInt cVPlnDB::VPlnDB_BarPointID_From_BarPointDisTbl_BarPointNum(Long n) {
    const cVLT* t = mBarPointDisTbl.get();
    return t && n >= 1 && n <= t->mNumLines ? VLT_UInt(t, n) : 0;
}

// ---- Transfer form ----
// A style: the 450-byte block (rBarStyle_To_Block), a sized block of its data-display lines,
// then the six points in the order start and end of the scheduled, revised and actual parts.
// A point: UInt id as a 2-byte block, Bool data follows; with data: Int shape, a sized block
// of the custom data, Bool a point table follows, the table as an object record.
// Data follows exactly for the sender's custom points (id 15 or more at display position 16 or
// later), so the receiver never guesses from its own tables; a custom point without custom data
// sends a length of 0.

namespace {

// Used as the filter for RWBf_Read_Obj, so that the cast of the object to cVLT is valid.
bool IsLineTable(const cObj* obj) { return dynamic_cast<const cVLT*>(obj) != nullptr; }

}  // namespace

Int cVPlnDB::VPlnDB_Appnd_BarStyle_To_RWBf(UInt id, bool convertFonts, cRWBf* stream) {
    if (!stream) return RWBf_Err_Param;
    // The stored lines are switched to font numbers before they are read for the stream, since
    // font ids mean something only in this document. The switch back below is also reached after a
    // stream error, so no early return may be put between the two.
    if (convertFonts) VPlnDB_VDate_BarDataDisp(1, id);
    rBarStyle style;
    VPlnDB_Get_BarStyle(id, &style, false, false);
    char block[kBarStyleBlockSize];
    rBarStyle_To_Block(style, block);
    Int err = stream->RWBf_Appnd_Blk(block, 0, kBarStyleBlockSize);
    if (err == 0) {
        const rValue disp = Value(this, kBarStylesFile, kStyleDataDispFld, id);
        err = stream->RWBf_Appnd_Sz_Blk(disp.empty() ? "" : disp.data, disp.offset,
                                        disp.empty() ? 0 : disp.size);
    }
    for (int k = 0; err == 0 && k < 3; ++k)
        for (bool end : {false, true})
            if (err == 0) err = VPlnDB_Appnd_BarPoint_To_RWBf(PointId(this, PointIdFld(k, end), id), stream);
    if (convertFonts) VPlnDB_VDate_BarDataDisp(2, id);
    return err;
}

Int cVPlnDB::VPlnDB_Appnd_BarPoint_To_RWBf(UInt pointId, cRWBf* stream) {
    Int err = stream->RWBf_Appnd_Blk(reinterpret_cast<const char*>(&pointId), 0, 2);
    Int shape = 0;
    char* data = nullptr;
    Long offset = 0, size = 0;
    // Both tests must hold. Id 20 at position 17 is sent with its data; id 20 at position 12 is
    // sent as an id and a false flag only.
    const bool custom = pointId >= kFirstCustomPointId &&
                        VPlnDB_BarPointNum_From_BarPointDisTbl_BarPointID(pointId) >= kFirstCustomPointPos;
    if (custom) VPlnDB_Get_BarPoint(pointId, nullptr, nullptr, true, &shape, &data, &offset, &size);
    if (err == 0) err = stream->RWBf_Apnd_Bool(Bool(custom ? 1 : 0));
    if (err != 0 || !custom) return err;
    err = stream->RWBf_Apnd_Int(shape);
    if (err == 0) err = data ? stream->RWBf_Appnd_Sz_Blk(data, offset, size) : stream->RWBf_Apnd_Long(0);
    // VPlnDB_Get_PolyPtTbl hands over a new table; adopting it here releases it on each return
    // path.
    auto table = RetainPointer<cVLT>::Adopt(VPlnDB_Get_PolyPtTbl(pointId));
    if (err == 0) err = stream->RWBf_Apnd_Bool(Bool(table ? 1 : 0));
    if (err == 0 && table) err = table->Obj_ApndTo_RWBf(stream);
    return err;
}

// Reads what VPlnDB_Appnd_BarPoint_To_RWBf wrote, in the same order, and gives back the id this
// document uses. For a custom point that is the id of an equal point found here or of a newly
// added one, not the sender's id.
Long cVPlnDB::VPlnDB_Enter_BarPoint_From_RWBf(cRWBf* stream, UInt* pointId) {
    UInt id = 0;
    Int err = stream->RWBf_Get_Blk(reinterpret_cast<char*>(&id), 0, 2);
    if (err == 0) stream->Swap_UInt16(&id);
    bool follows = false;
    if (err == 0) err = stream->RWBf_Get_Bool(follows);
    if (err != 0) return err;
    if (!follows) {
        // A built-in point this document does not have is dropped.
        if (pointId) *pointId = VPlnDB_BarPointNum_From_BarPointDisTbl_BarPointID(id) > 0 ? id : 0;
        return 0;
    }
    Int shape = 0;
    Long size = 0;
    err = stream->RWBf_Get_Int(shape);
    // A null handle can mean length 0 or a failed read. Clearing the last error first makes the
    // two distinguishable, and the earlier error is put back when the read went well.
    const Int before = stream->RWBf_Last_Err();
    stream->RWBf_Set_Last_Err(0);
    char* data = err == 0 ? stream->RWBf_Get_Sz_Hdl(&size) : nullptr;
    // No data (length 0) is a point with a point table only.
    if (err == 0 && !data) {
        err = stream->RWBf_Last_Err();
        size = 0;
    }
    if (err == 0) stream->RWBf_Set_Last_Err(before);
    bool hasTable = false;
    if (err == 0) err = stream->RWBf_Get_Bool(hasTable);
    RetainPointer<cVLT> table;
    if (err == 0 && hasTable) {
        table = RetainPointer<cVLT>::Adopt(static_cast<cVLT*>(stream->RWBf_Read_Obj(IsLineTable)));
        if (!table) err = stream->RWBf_Last_Err() != 0 ? stream->RWBf_Last_Err() : RWBf_Err_BadClass;
    }
    // Custom data (a polygon or picture) is carried as written; the point table's lines are pairs
    // of 16-bit values.
    if (err == 0 && table && stream->HasToSwapBytes()) table->VLT_Swap_LineData(stream, "ii");
    UInt found = 0;
    if (err == 0 && !VPlnDB_Search_BarPoint(shape, data, 0, size, &found))
        found = VPlnDB_Add_BarPoint(shape, data, 0, size, table.get(), 0);
    // The handle belongs to this method and is released before the error check, so failed reads
    // free it too.
    DISP_HDL(data);
    if (err != 0) return err;
    if (pointId) *pointId = found;
    return 0;
}

Long cVPlnDB::VPlnDB_Enter_BarStyle_From_RWBf(cRWBf* stream, UInt id, bool convertFonts) {
    if (!stream) return RWBf_Err_Param;
    char block[kBarStyleBlockSize];
    Int err = stream->RWBf_Get_Blk(block, 0, kBarStyleBlockSize);
    if (err != 0) return err;
    // The block must be in this machine's byte order before it is unpacked into the style.
    rBarStyle_Swap_Block(stream, block);
    rBarStyle style;
    rBarStyle_From_Block(block, style);
    Long size = 0;
    char* lines = stream->RWBf_Get_Sz_Hdl(&size);
    if (!lines && stream->RWBf_Last_Err() != 0) return stream->RWBf_Last_Err();
    if (lines && stream->HasToSwapBytes()) {
        // The fixed parts of each line; the value at 4 has the form of the field it shows and is
        // converted when the document's records are.
        for (Long at = 0; at + kDataDispLineSize <= size; at += kDataDispLineSize) {
            char* line = lines + at;
            stream->Swap_Type(line, "ii");
            stream->Swap_Type(line + 14, "iT");
            stream->Swap_Type(line + 40, "CuiCuiCAAA");
            stream->Swap_Type(line + kDataDispFileAt, "uu");
        }
    }
    // The points arrive as start and end of each part in turn, the very layout
    // VPlnDB_Enter_BarStyle expects in pointIds. An entry of 0 stores no point.
    Int ids[6] = {};
    for (int n = 0; n < 6 && err == 0; ++n) {
        UInt p = 0;
        const Long r = VPlnDB_Enter_BarPoint_From_RWBf(stream, &p);
        if (r != 0) err = Int(r);
        ids[n] = Int(p);
    }
    std::vector<char> kept;
    if (err == 0 && lines) {
        // Keeps whole lines only, and no more than an Int can count. With MaxI at 32767 the limit
        // is 32767 - 31 = 32736 bytes, or 372 lines.
        const Long n = std::min<Long>(size - size % kDataDispLineSize, MaxI - MaxI % kDataDispLineSize);
        kept.assign(lines, lines + n);
    }
    DISP_HDL(lines);
    if (err != 0) return err;
    // The sender wrote its labels' fonts as font numbers: they become ids of this document.
    if (convertFonts) ConvertFonts(VPlnDB_SchedViewModel(), 2, kept);
    // The style only borrows these bytes, so kept must live until VPlnDB_Enter_BarStyle has stored
    // them. That call gets false because the fonts were already converted above.
    style.dataDisp = kept.empty() ? nullptr : kept.data();
    style.dataDispOffset = 0;
    style.dataDispSize = Int(kept.size());
    style.numDataDisp = Int(kept.size() / kDataDispLineSize);
    return Long(VPlnDB_Enter_BarStyle(&style, ids, id, false));
}
