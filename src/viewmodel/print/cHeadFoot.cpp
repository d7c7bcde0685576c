/*
 * Keeps the cells of the header and footer, lays them out and draws them, evaluates their formulas
 * and stores them in a stream. Cells sit in one vector per part and column, while their texts sit
 * in mStrings, reached through a 1-based index that must stay valid when other cells go. Edits go
 * through insert, delete and trim steps that keep the two in line. Drawing works out the bands
 * from paper and margins, walks each column and passes formulas to mCalc, which calls back here to
 * resolve names and fetch values. Page number and page count come from the host, and 0 stands for
 * no particular page.
 */
#include "viewmodel/print/cHeadFoot.h"

#include <cmath>
#include <cstring>

#include "core/date/cDateTime.h"
#include "core/except/cZOVException.h"
#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "core/text/cStrLst.h"
#include "database/db/cDB.h"
#include "database/db/rValue.h"
#include "database/formula/cCalcAtom.h"
#include "database/host/IFilePkg.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "storage/file/cFileInfo.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/print/IHeadFootHosts.h"
#include "viewmodel/print/cHFCalc.h"
#include "viewmodel/print/cPrintObj.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/text/TInfoUtils.h"
#include "viewmodel/text/rCellEInfo.h"

namespace {

// The smallest stored cell: three Int, the 19 bytes of its text attributes and its text index.
constexpr Long kMinStoredCell = 3 * 2 + 19 + 2;
// Rows are addressed with 16 bits.
constexpr Long kMaxCells = MaxI;

// Guards each lookup through Column, because both values index the fixed array mColumns directly
// and pos may hold a number outside the enum.
bool ValidPlace(Int col, HeadFootPos pos) {
    return col >= 0 && col < cHeadFoot::kNumColumns && (pos == kHeadFootHeader || pos == kHeadFootFooter);
}

// Truncates toward zero and clamps, since converting an out-of-range double to Int is undefined:
// 0.5 gives 50 and 1.239 gives 123.
Int Hundredths(double margin) {
    const double v = std::trunc(margin * 100);
    // Only NaN differs from itself; it would pass both range checks below, so it becomes 0 here.
    if (!(v == v)) return 0;
    if (v > MaxI) return MaxI;
    if (v < -MaxI) return -MaxI;
    return Int(v);
}

}  // namespace

cHeadFoot::cHeadFoot() : cHeadFoot(nullptr) {}

// The calculator gets a plain pointer back to this object and calls it during parsing and
// evaluation, so it must not be used after this object is gone.
cHeadFoot::cHeadFoot(cSRpt* owner) : mOwner(owner), mCalc(new cHFCalc(this)) {}

cHeadFoot::~cHeadFoot() { DISP_Obj(mCalc); }

std::vector<rCellContent>* cHeadFoot::Column(Int col, HeadFootPos pos) {
    return ValidPlace(col, pos) ? &mColumns[pos][col] : nullptr;
}

const std::vector<rCellContent>* cHeadFoot::Column(Int col, HeadFootPos pos) const {
    return ValidPlace(col, pos) ? &mColumns[pos][col] : nullptr;
}

const cStr* cHeadFoot::TextOf(const rCellContent& cell) const {
    // Index 0 means no text, and index 3 is mStrings[2]. The result can also be null for an index
    // in range, because a released line stays in the table as a null pointer.
    if (cell.textIndex < 1 || size_t(cell.textIndex) > mStrings.size()) return nullptr;
    return mStrings[size_t(cell.textIndex - 1)].get();
}

// The line stays, empty, so that the other cells keep their indexes.
void cHeadFoot::ReleaseText(rCellContent& cell) {
    if (cell.textIndex >= 1 && size_t(cell.textIndex) <= mStrings.size())
        mStrings[size_t(cell.textIndex - 1)].reset();
    cell.textIndex = 0;
}

// Cells and strings go together, as an index left over from one would point into the other's new
// content. Margins, shown flags and the owner stay.
void cHeadFoot::Clear() {
    for (auto& part : mColumns)
        for (auto& column : part) column.clear();
    mStrings.clear();
}

// HeadFoot_Duplicate reads into the object made here, so a derived class has to override this to
// be duplicated as its own type.
cHeadFoot* cHeadFoot::HeadFoot_GetNewDupObj() { return new cHeadFoot(mOwner); }

Int cHeadFoot::HeadFoot_AutoFunction_StringCollectionID() { return kVariableTexts; }
Int cHeadFoot::HeadFoot_Variable_StringCollectionID() { return kVariableTexts; }

// ---- Variables: codes 1 to 8 ----

namespace {

cStr BaseVariableName(Long entry) { return cStr(cHeadFoot::kVariableTexts, entry, cStr::kXMLTooltips); }

}  // namespace

bool cHeadFoot::HeadFoot_Add_Collection_Variable(cStr* name, cHFCalc* calc, Long collection, Int firstCode,
                                                 cStr (*nameOf)(Long entry)) {
    if (!name || !calc || !nameOf) return false;
    // Variable names are the tooltips of the collection.
    constexpr cStr::XML_StringCollections kNames = cStr::kXMLTooltips;
    Long count = 0;
    // An unreadable collection counts as holding no match, so the formula fails with its error
    // text instead of an exception leaving the parser.
    try {
        count = cStrLst::XML_StringCollection_NumStrings(collection, kNames);
    } catch (const VADIZ::cZOVException&) {
        return false;
    }
    // The first match wins, so of two entries with the same name only the lower one can be
    // reached.
    for (Long entry = 1; entry <= count; ++entry) {
        const cStr known = nameOf(entry);
        if (name->Str_Cmp(&known) != 0) continue;
        // With first code 9, entry 2 records code 10.
        calc->HFCalc_Set_Varbl_Code(Int(firstCode + entry - 1));
        return true;
    }
    return false;
}

bool cHeadFoot::HeadFoot_Date_Value(Long day, char* value, Int* length, Int* dataType) {
    // On entry *length is the room in value, on return the bytes used; on failure nothing is
    // written.
    if (!value || !length || *length < 4) return false;
    std::memcpy(value, &day, 4);
    *length = 4;
    if (dataType) *dataType = DTyp_Date;
    return true;
}

bool cHeadFoot::HeadFoot_Time_Value(Int minute, Int size, char* value, Int* length, Int* dataType) {
    if (!value || !length || *length < size) return false;
    // The minute fills just the first two bytes, so with size 4 the other two must be cleared.
    // Size must be at least 2.
    std::memset(value, 0, size_t(size));
    std::memcpy(value, &minute, 2);
    *length = size;
    if (dataType) *dataType = DTyp_Time;
    return true;
}

// Leaves the raw value and its length alone; the caller tells from DTyp_Text that the answer is in
// text.
bool cHeadFoot::HeadFoot_Text_Value(const cStr& in, Int* dataType, cStr* text) {
    if (!text) return false;
    text->Str_Cpy(&in);
    if (dataType) *dataType = DTyp_Text;
    return true;
}

bool cHeadFoot::HeadFoot_Add_Variables_To_Calc(cStr* name, cHFCalc* calc) {
    return HeadFoot_Add_Collection_Variable(name, calc, kVariableTexts, 1, BaseVariableName);
}

bool cHeadFoot::HeadFoot_GetCalcVar(Int code, char* value, Int* length, Int* dataType, cStr* text) {
    cDB* db = mOwner ? mOwner->Rpt_DB() : nullptr;
    cStr out;
    // The case numbers are the entry positions in collection 526, because
    // HeadFoot_Add_Variables_To_Calc starts at code 1. Reordering that collection would make names
    // fetch the wrong values.
    switch (code) {
    case 1:
        return HeadFoot_Date_Value(cDateTime::DateTime_Cur_Moment().day, value, length, dataType);
    case 2:
        return HeadFoot_Time_Value(cDateTime::DateTime_Cur_Moment().minute, 2, value, length, dataType);
    case 3:
        if (db) db->DB_Get_Display_FileName(&out, true);
        return HeadFoot_Text_Value(out, dataType, text);
    case 4:
        // Page number and page count are handed over as text, not as numbers.
        out.Str_Cpy_Long(HeadFoot_PageNum());
        return HeadFoot_Text_Value(out, dataType, text);
    case 5:
        out.Str_Cpy_Long(HeadFoot_NumPages());
        return HeadFoot_Text_Value(out, dataType, text);
    case 6:
    case 7: {
        // Without an owner or database the default moment is used, and the file variables give an
        // empty text; the call still succeeds.
        const rMoment m = db ? db->DB_Moment() : rMoment();
        return code == 6 ? HeadFoot_Date_Value(m.day, value, length, dataType)
                         : HeadFoot_Time_Value(m.minute, 4, value, length, dataType);
    }
    case 8: {
        IFilePkg* pkg = db ? db->DB_FilePkg() : nullptr;
        if (cFileInfo* file = pkg ? pkg->FilePkg_FileInfo() : nullptr) file->FileInfo_FullPathName(&out, 0);
        return HeadFoot_Text_Value(out, dataType, text);
    }
    default:
        return false;
    }
}

// Writes this object to memory and reads it into a new one, so only what the stored form holds is
// copied. The owner comes from HeadFoot_GetNewDupObj, and the text indexes are renumbered without
// the released lines.
cHeadFoot* cHeadFoot::HeadFoot_Duplicate() {
    auto stream =
        ZOV::RetainPointer<cRWBf>::Adopt(INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native));
    if (!stream || !stream->RWBf_Data() || Obj_ApndTo_RWBf(stream.get()) != 0) return nullptr;
    // Created only after writing has succeeded, so a failed write leaves no half-made copy behind.
    cHeadFoot* copy = HeadFoot_GetNewDupObj();
    if (!copy) return nullptr;
    cObj* read = stream->RWBf_Get_Obj(copy);
    return read ? static_cast<cHeadFoot*>(read) : nullptr;
}

void cHeadFoot::HeadFoot_SetTopMargin(double margin) { mHeaderMargin = Hundredths(margin); }
void cHeadFoot::HeadFoot_SetBottomMargin(double margin) { mFooterMargin = Hundredths(margin); }

Long cHeadFoot::HeadFoot_NumCells(Int col, HeadFootPos pos) const {
    const auto* column = Column(col, pos);
    return column ? Long(column->size()) : 0;
}

bool cHeadFoot::HeadFoot_GetCell(Long row, Int col, HeadFootPos pos, rCellContent* out, cStr** text) {
    auto* column = Column(col, pos);
    if (!column || row < 1 || row > Long(column->size())) return false;
    const rCellContent& cell = (*column)[size_t(row - 1)];
    if (out) *out = cell;
    // For a cell without text *text is left as it was, so the caller must set it to null
    // beforehand. The pointer is good only until the cell is replaced or deleted.
    if (text && cell.textIndex != 0) *text = const_cast<cStr*>(TextOf(cell));
    return true;
}

rCellContent* cHeadFoot::HeadFoot_GetCellContent(Long row, Int col, HeadFootPos pos, rCellContent* out) {
    auto* column = Column(col, pos);
    if (!column || !out || row < 1 || row > kMaxCells) return nullptr;
    // Asking for a row past the end changes the column: with 2 cells, row 5 adds blanks at rows 3,
    // 4 and 5. The column pointer survives this, since it points to the vector and not to its
    // elements.
    if (row > Long(column->size())) {
        rCellContent blank = HeadFoot_Build_CellContent(col, rCellContent::kBlank, nullptr);
        HeadFoot_AddCell(&blank, row, pos, nullptr);
    }
    *out = (*column)[size_t(row - 1)];
    return out;
}

bool cHeadFoot::HeadFoot_SetCellContent(Long row, HeadFootPos pos, const rCellContent* content) {
    if (!content) return false;
    auto* column = Column(content->column, pos);
    if (!column || row < 1 || row > Long(column->size())) return false;
    rCellContent& cell = (*column)[size_t(row - 1)];
    // The text belongs to the cell already there: a different index would share another cell's.
    const Int index = cell.textIndex;
    // Content fresh from HeadFoot_Build_CellContent carries index 0, which would cut the cell off
    // from its text if the saved index were not put back.
    cell = *content;
    cell.textIndex = index;
    return true;
}

rCellContent cHeadFoot::HeadFoot_Build_CellContent(Int col, Int kind, const rTInfo* attrs) {
    rCellContent cell;
    cell.column = col;
    cell.kind = kind;
    cell.pageOption = rCellContent::kEveryPage;
    cell.textIndex = 0;
    cell.attrs = attrs ? *attrs : Make_TInfo(0, 9, 0, -1, 0, cZOVColor::black);
    // Overrides the alignment in attrs. HeadFoot_Draw gives all three columns the same full-width
    // rectangle, so the alignment is what keeps left, centre and right apart.
    cell.attrs.hAlign = col == 0 ? -1 : col == 1 ? 0 : 1;
    return cell;
}

// Works as a delete followed by an insert. The text must not be the stored string of the cell
// being replaced, because the delete frees it before it is copied.
void cHeadFoot::HeadFoot_AddCell(rCellContent* content, Long row, HeadFootPos pos, const cStr* text) {
    if (!content) return;
    auto* column = Column(content->column, pos);
    if (!column || row < 1 || row > kMaxCells) return;
    if (row <= Long(column->size())) HeadFoot_DelCell(row, content->column, pos);
    // Also needed after a replacement, as the delete trims trailing blanks. With text in rows 1
    // and 3 and row 2 blank, replacing row 3 first shrinks the column to 1 row, and this loop puts
    // row 2 back.
    while (Long(column->size()) < row - 1) {
        rCellContent blank = HeadFoot_Build_CellContent(content->column, rCellContent::kBlank, nullptr);
        HeadFoot_InsCell(&blank, Long(column->size()) + 1, pos, nullptr);
    }
    cStr formula;
    if (text && text->Str_Length() > 0 && text->Str_Chr_At_Pos(0) == '=') {
        // Written into the caller's content, which therefore reports the final kind after the
        // call.
        content->kind = rCellContent::kCalc;
        Long start = 1;
        while (start < text->Str_Length() && text->Str_Chr_At_Pos(start) == ' ') ++start;
        // Stores the formula without its sign and leading spaces: "=  1+2" has start 3 and gives
        // "1+2". A lone "=" gives an empty formula.
        if (start < text->Str_Length()) text->Str_Get(&formula, start, text->Str_Length() - 1);
        text = &formula;
    }
    HeadFoot_InsCell(content, row, pos, text);
}

// Moves the cells from row on down by one, and returns the new text index in content.
void cHeadFoot::HeadFoot_InsCell(rCellContent* content, Long row, HeadFootPos pos, const cStr* text) {
    if (!content) return;
    auto* column = Column(content->column, pos);
    if (!column || row < 1 || Long(column->size()) >= kMaxCells) return;
    // A row beyond the end appends without a gap: row 9 in a column of 2 becomes row 3. Callers
    // that want blanks in between add them first.
    if (row > Long(column->size()) + 1) row = Long(column->size()) + 1;
    if (content->kind == rCellContent::kBlank) {
        content->textIndex = 0;
    } else {
        // Text always goes into a new line at the end, so existing indexes keep their meaning. A
        // null text still gets an empty string, which lets TextOf find one for every cell inserted
        // as text or formula.
        mStrings.push_back(std::make_unique<cStr>(text ? cStr(*text) : cStr()));
        content->textIndex = Int(mStrings.size());
    }
    column->insert(column->begin() + (row - 1), *content);
}

void cHeadFoot::HeadFoot_DelCell(Long row, Int col, HeadFootPos pos) {
    auto* column = Column(col, pos);
    if (!column || row < 1 || row > Long(column->size())) return;
    // Must come before the erase, since the cell holds the only index to its string.
    ReleaseText((*column)[size_t(row - 1)]);
    column->erase(column->begin() + (row - 1));
    // More than one row can go: deleting row 3 when row 2 is blank leaves only row 1.
    HeadFoot_TrimBlanks(col, pos);
}

// The cell is taken out before the gap is filled, so that it lands on toRow also when it moves
// down past the end.
bool cHeadFoot::HeadFoot_MoveCell(Long fromRow, Int col, HeadFootPos pos, Long toRow) {
    auto* column = Column(col, pos);
    if (!column || fromRow < 1 || fromRow > Long(column->size()) || toRow < 1 || toRow > kMaxCells)
        return false;
    // Copied because the erase destroys the element. The text is not released, as the copy takes
    // its index along.
    const rCellContent cell = (*column)[size_t(fromRow - 1)];
    column->erase(column->begin() + (fromRow - 1));
    // Moving row 1 of 3 to row 5 leaves 2 cells, adds blanks at rows 3 and 4, and the cell then
    // lands on row 5.
    while (Long(column->size()) < toRow - 1) {
        rCellContent blank = HeadFoot_Build_CellContent(col, rCellContent::kBlank, nullptr);
        HeadFoot_InsCell(&blank, Long(column->size()) + 1, pos, nullptr);
    }
    column->insert(column->begin() + (toRow - 1), cell);
    // The move can leave blanks at the end: moving row 3 to row 1 in text, blank, text ends with
    // the blank last.
    HeadFoot_TrimBlanks(col, pos);
    return true;
}

// Only blanks at the end go; those between other cells hold the lines below them in place.
void cHeadFoot::HeadFoot_TrimBlanks(Int col, HeadFootPos pos) {
    auto* column = Column(col, pos);
    if (!column) return;
    while (!column->empty() && column->back().kind == rCellContent::kBlank) {
        // A blank can still own a string, because HeadFoot_SetCellContent may change the kind
        // while keeping the index.
        ReleaseText(column->back());
        column->pop_back();
    }
}

void cHeadFoot::HeadFoot_Trim_AllCols_Blanks() {
    for (HeadFootPos pos : {kHeadFootHeader, kHeadFootFooter})
        for (Int col = 0; col < kNumColumns; ++col) HeadFoot_TrimBlanks(col, pos);
}

void cHeadFoot::HeadFoot_GetCellDisplayText(Long row, Int col, HeadFootPos pos, cStr* out) {
    rCellContent cell;
    if (!out || !HeadFoot_GetCell(row, col, pos, &cell, nullptr)) return;
    if (cell.kind == rCellContent::kBlank) {
        out->Str_Cpy("");
        return;
    }
    const cStr* text = TextOf(cell);
    // A missing cell or string leaves out unchanged, unlike a blank cell, which empties it.
    if (!text) return;
    if (cell.kind == rCellContent::kCalc) {
        // HeadFoot_AddCell takes this form back: it drops the sign and the space and stores the
        // same formula.
        out->Str_Cpy("= ");
        out->Str_Cat(text);
    } else {
        out->Str_Cpy(text);
    }
}

bool cHeadFoot::HeadFoot_IsEmpty() const {
    for (const auto& part : mColumns)
        for (const auto& column : part)
            for (const rCellContent& cell : column)
                if (cell.kind != rCellContent::kBlank) return false;
    return true;
}

// The two modes undo each other and must alternate, because font holds either an id or a number
// and nothing in the cell tells which. Blank cells are converted too, as their height depends on
// the font.
void cHeadFoot::HeadFoot_VDate_Fontmap(Int mode, bool adjustUse, cFontMap* map) {
    if (!map || (mode != 1 && mode != 2)) return;
    for (auto& part : mColumns)
        for (auto& column : part)
            for (rCellContent& cell : column) {
                const Int font = cell.attrs.font;
                if (mode == 1) {
                    cell.attrs.font = map->FontMap_FontNum(font);
                    // Gives back the use of the old id, which is why font was read before the cell
                    // was overwritten.
                    if (adjustUse) map->FontMap_Dec_ID(font);
                } else {
                    const Int id = map->FontMap_New_TFont_ID(font);
                    if (adjustUse) map->FontMap_Inc_ID(id, font);
                    cell.attrs.font = id;
                }
            }
}

bool cHeadFoot::checkSpelling(ISpellChecker& manager) {
    // A pending edit has to be finished first, as the check reads and replaces the stored cells.
    if (!HeadFoot_End_Selection_Edit()) return false;
    HeadFoot_Undo_Selection_Edit();
    for (HeadFootPos pos : {kHeadFootHeader, kHeadFootFooter})
        for (Int col = 0; col < kNumColumns; ++col)
            for (Long row = 1; row <= HeadFoot_NumCells(col, pos); ++row) {
                // A copy, because HeadFoot_AddCell deletes the stored cell before it inserts this
                // one.
                rCellContent cell = mColumns[pos][col][size_t(row - 1)];
                const cStr* text = TextOf(cell);
                if (cell.kind != rCellContent::kText || !text) continue;
                cStr result;
                manager.SpellMgr_Check(*text, result);
                HeadFoot_AddCell(&cell, row, pos, &result);
                // Tested after storing, so the result for the cell at which the user stops is
                // kept.
                if (manager.SpellMgr_Stopped()) return false;
            }
    return true;
}

void cHeadFoot::HeadFoot_Get_EInfo(rCellEInfo* out, const rTInfo* attrs) {
    if (!out) return;
    const cFontMap* map = mOwner ? mOwner->SRpt_FontMap() : nullptr;
    // The layout manager is kept between calls and rebuilt only when the owner's font map is a
    // different object, for instance after a change of owner.
    if (!mLayout || mLayoutFontMap != map) {
        mLayout = std::make_unique<ZOV::ATSUITextLayoutManager>(map);
        mLayoutFontMap = map;
    }
    *out = CALC_EInfo(*mLayout, attrs ? *attrs : Make_TInfo(0, 9, 0, -1, 0, cZOVColor::black));
}

// The height is one line in the cell's font, whatever its kind or text. A row past the end is
// created by the lookup, so callers that only measure stay within HeadFoot_NumCells.
Int cHeadFoot::HeadFoot_GetCellHeight(Long row, Int col, HeadFootPos pos) {
    rCellContent cell;
    if (!HeadFoot_GetCellContent(row, col, pos, &cell)) return 0;
    rCellEInfo info;
    HeadFoot_Get_EInfo(&info, &cell.attrs);
    return Calc_EInfo_LineHth(&info, 1);
}

// The part is as high as its tallest column: sums of 30, 12 and 45 give 45. Page options are not
// considered, so the height stays the same from page to page. Summing in Long lets the result be
// clamped before it is narrowed to Int.
Int cHeadFoot::PartHeight(HeadFootPos pos) {
    Long tallest = 0;
    for (Int col = 0; col < kNumColumns; ++col) {
        Long sum = 0;
        for (Long row = 1; row <= HeadFoot_NumCells(col, pos); ++row)
            sum += HeadFoot_GetCellHeight(row, col, pos);
        if (sum > tallest) tallest = sum;
    }
    return tallest > MaxI ? MaxI : Int(tallest);
}

Int cHeadFoot::HeadFoot_GetHeaderHeight() { return PartHeight(kHeadFootHeader); }
Int cHeadFoot::HeadFoot_GetFooterHeight() { return PartHeight(kHeadFootFooter); }

void cHeadFoot::HeadFoot_Get_UsableRect(Rect paper, Rect page, Rect content, Rect* out) {
    if (!out) return;
    // An empty page rectangle stands for the whole paper.
    if (Empty_Rect(page)) page = paper;
    *out = cPrintObj::PrintObj_PageR_From_Margins(paper, page, iScrnRes, iScrnRes, 0, 0, mHeaderMargin,
                                                  mFooterMargin);
    // The margins settle only top and bottom; the sides follow the content, which is why zero side
    // margins were passed above.
    out->left = content.left;
    out->right = content.right;
}

// The header grows down from the top margin and the footer up from the bottom one. With a usable
// area from 36 to 756, a header 24 high takes 36 to 60 and a footer 20 high takes 736 to 756.
void cHeadFoot::HeadFoot_Get_Bands(Rect paper, Rect page, Rect content, Rect* header, Rect* footer) {
    Rect usable;
    HeadFoot_Get_UsableRect(paper, page, content, &usable);
    if (header)
        *header = mHeaderShown ? Rect{usable.top, usable.left, Int(usable.top + HeadFoot_GetHeaderHeight()),
                                      usable.right}
                               : NullRect;
    if (footer)
        *footer = mFooterShown ? Rect{Int(usable.bottom - HeadFoot_GetFooterHeight()), usable.left,
                                      usable.bottom, usable.right}
                               : NullRect;
}

void cHeadFoot::HeadFoot_Draw(ZOV::DrawingContext& context, Rect paper, Rect page, Rect content) {
    Rect header, footer;
    HeadFoot_Get_Bands(paper, page, content, &header, &footer);
    ZOV::TextLayoutManager::StateSaver saved(context);
    context.clipToRectangle(ZOV::Rectangle(paper));
    if (mHeaderShown) HeadFoot_Draw(context, header, kHeadFootHeader);
    if (mFooterShown) HeadFoot_Draw(context, footer, kHeadFootFooter);
}

void cHeadFoot::HeadFoot_Draw(ZOV::DrawingContext& context, Rect band, HeadFootPos pos) {
    // Kept so that HeadFoot_Band can answer while the cells are drawn.
    mBand = band;
    const Int page = HeadFoot_PageNum();
    for (Int col = 0; col < kNumColumns; ++col) {
        Long top = band.top;
        // Height of the last cell shown in this column, added only when another one follows. A
        // cell left out on this page takes no room: with three cells of 12 and the second skipped,
        // the third starts at 12, not 24.
        Int step = 0;
        for (Long row = 1; row <= HeadFoot_NumCells(col, pos); ++row) {
            if (!HeadFoot_EvalPageOption(row, col, pos, page)) continue;
            top += step;
            const rCellContent cell = mColumns[pos][col][size_t(row - 1)];
            rCellEInfo info;
            HeadFoot_Get_EInfo(&info, &cell.attrs);
            const Rect r{Int(top), band.left, band.bottom, band.right};
            const cStr* text = TextOf(cell);
            if (cell.kind == rCellContent::kText && text) {
                HeadFoot_Draw_Cell_Text(context, cell.attrs, info, r, r, *text);
            } else if (cell.kind == rCellContent::kCalc && text) {
                cStr shown;
                // The result is not checked, because on failure shown already holds the error
                // text.
                HeadFoot_Text_FromCalc(&shown, text);
                HeadFoot_Draw_Cell_Text(context, cell.attrs, info, r, r, shown);
            }
            // Blank cells reach this line too, which is how they take up their height.
            step = HeadFoot_GetCellHeight(row, col, pos);
        }
    }
}

// Parses the formula anew on each call, so page variables give the values of the moment. The
// string must be set before the token table is built, and the table built before the evaluation.
bool cHeadFoot::HeadFoot_Text_FromCalc(cStr* out, const cStr* formula) {
    if (!out) return false;
    bool ok = false;
    cCalcAtom atom(false);
    if (formula && mCalc) {
        mCalc->Calculation_Set_Str(formula);
        if (mCalc->Calculation_Build_TokenTbl() == 0) {
            mCalc->Calculation_Reset_Evaluate_Vars();
            rPosRange range;
            // An evaluation that returns true can still have recorded errors, so both conditions
            // must hold.
            ok =
                mCalc->Calculation_Eval_BoolExpression(&atom, &range) && mCalc->Calculation_Has_Errors() == 0;
        }
    }
    if (ok) {
        atom.CalcAtom_Get_Str(out);
        return true;
    }
    W_Bug("HeadFoot_Text_FromCalc - Calculation Error!!!");
    out->Str_Get_From_XML_StringCollection(kCalcErrorTexts, 1, cStr::kXMLStrings);
    return false;
}

bool cHeadFoot::HeadFoot_EvalPageOption(Long row, Int col, HeadFootPos pos, Int page) {
    rCellContent cell;
    if (!HeadFoot_GetCell(row, col, pos, &cell, nullptr)) return false;
    // With no current page every existing cell shows; without this test a first-page cell would be
    // hidden.
    if (page == 0) return true;
    // On page 1 of 1 both the first-page and the last-page option show the cell. A value outside
    // the known options counts as every page.
    switch (cell.pageOption) {
    case rCellContent::kFirstPageOnly:
        return page == 1;
    case rCellContent::kAllButFirst:
        return page != 1;
    case rCellContent::kLastPageOnly:
        return page == HeadFoot_NumPages();
    default:
        return true;
    }
}

Int cHeadFoot::HeadFoot_PageNum() {
    // Stays 0 when the host sets no page, which HeadFoot_EvalPageOption takes as showing all
    // cells.
    Int page = 0;
    HeadFoot_Host_Pages(mOwner, &page, nullptr);
    return page;
}

Long cHeadFoot::HeadFoot_NumPages() {
    Long count = 0;
    HeadFoot_Host_Pages(mOwner, nullptr, &count);
    return count;
}

ISRE* cHeadFoot::HeadFoot_FrontSRE() const {
    return mOwner && mOwner->SRpt_Num_SREs() >= 1 ? mOwner->SRpt_SRE(1) : nullptr;
}

// Stored form, after the object header (whose tag is the object's own type):
//   Int   class version (5)
//   Bool  header shown
//   Bool  footer shown
//   Int   header margin, hundredths of the display unit
//   Int   footer margin
//   6 x   column: header left, centre, right, then footer left, centre, right
// Column: Long cell count n, then n cells in row order. Cell: Int column, Int kind, Int page
// option, text attributes (19 bytes), Int text index, then the text as a string record when the
// index is not 0. Indexes are given anew on reading; only zero or not zero counts.
Int cHeadFoot::Obj_ApndTo_RWBf(cRWBf* stream) {
    if (!stream) return NilI;
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_Int(kClassVersion))) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(mHeaderShown)))) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(mFooterShown)))) return err;
    if ((err = stream->RWBf_Apnd_Int(mHeaderMargin))) return err;
    if ((err = stream->RWBf_Apnd_Int(mFooterMargin))) return err;
    for (HeadFootPos pos : {kHeadFootHeader, kHeadFootFooter})
        for (Int col = 0; col < kNumColumns; ++col) {
            const auto& column = mColumns[pos][col];
            if ((err = stream->RWBf_Apnd_Long(Long(column.size())))) return err;
            for (const rCellContent& stored : column) {
                // Changed for writing only; the stored cell keeps its index.
                rCellContent cell = stored;
                const cStr* text = TextOf(cell);
                // A reader expects a text record after any index other than 0, so an index without
                // a string must be written as 0.
                if (!text) cell.textIndex = 0;
                if ((err = stream->RWBf_Apnd_Int(cell.column))) return err;
                if ((err = stream->RWBf_Apnd_Int(cell.kind))) return err;
                if ((err = stream->RWBf_Apnd_Int(cell.pageOption))) return err;
                if ((err = stream->RWBf_Apnd_TInfo(cell.attrs))) return err;
                if ((err = stream->RWBf_Apnd_Int(cell.textIndex))) return err;
                if (cell.textIndex != 0 && (err = text->Str_ApndTo_RWBf(stream))) return err;
            }
        }
    return 0;
}

Int cHeadFoot::ReadColumn(cRWBf* stream, Int col, HeadFootPos pos) {
    Long n = 0;
    Int err = stream->RWBf_Get_Long(n);
    if (err) return err;
    // Refuses an impossible count before any cell is read. A cell takes at least 27 bytes, so with
    // 100 bytes left 3 cells may be read and a count of 4 fails. Dividing avoids the overflow that
    // multiplying n could cause.
    if (n < 0 || n > kMaxCells || n > stream->RWBf_Bytes_Left() / kMinStoredCell) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    for (Long row = 1; row <= n; ++row) {
        rCellContent cell;
        if ((err = stream->RWBf_Get_Int(cell.column))) return err;
        if ((err = stream->RWBf_Get_Int(cell.kind))) return err;
        if ((err = stream->RWBf_Get_Int(cell.pageOption))) return err;
        if ((err = stream->RWBf_Get_TInfo(cell.attrs))) return err;
        if ((err = stream->RWBf_Get_Int(cell.textIndex))) return err;
        cStr text;
        // Noted now because HeadFoot_InsCell overwrites the index.
        const bool hasText = cell.textIndex != 0;
        // The record is read for a blank cell as well, although HeadFoot_InsCell drops its text;
        // otherwise the next cell would be read from the wrong place.
        if (hasText && (err = text.Str_GetFrom_RWBf(stream))) return err;
        // A cell naming another column, or none, stays in the column it was stored in.
        if (cell.column != col) cell.column = col;
        // Inserted as stored: a formula keeps its text even when it begins with "=".
        HeadFoot_InsCell(&cell, row, pos, hasText ? &text : nullptr);
    }
    return 0;
}

// Starts at the class version, so the object header that Obj_ApndTo_RWBf writes first must already
// have been consumed. The fields are read in exactly the order they were written, and an error
// leaves those read so far in place.
Int cHeadFoot::Obj_GetFrom_RWBf(cRWBf* stream) {
    if (!stream) return NilI;
    // HeadFoot_InsCell adds to what is there, so old cells would otherwise remain behind the ones
    // read.
    Clear();
    Int err = stream->RWBf_Get_Int(mClassVersion);
    if (err) return err;
    if ((err = stream->RWBf_Get_Bool(mHeaderShown))) return err;
    if ((err = stream->RWBf_Get_Bool(mFooterShown))) return err;
    if ((err = stream->RWBf_Get_Int(mHeaderMargin))) return err;
    if ((err = stream->RWBf_Get_Int(mFooterMargin))) return err;
    for (HeadFootPos pos : {kHeadFootHeader, kHeadFootFooter})
        for (Int col = 0; col < kNumColumns; ++col)
            if ((err = ReadColumn(stream, col, pos))) return err;
    // From here the object is in the current form, which is also the version Obj_ApndTo_RWBf
    // writes.
    mClassVersion = kClassVersion;
    return 0;
}
