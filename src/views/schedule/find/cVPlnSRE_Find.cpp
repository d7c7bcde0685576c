// The search of the schedule-family editor: the locations it visits (the cells of the report
// columns, a cell of bar fields once per visible bar, and the text blocks of each row's
// timeline), the comparison of one text, and the actions that select or replace a match.
#include <algorithm>
#include <string>

#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "core/undo/cCmndTxt.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "viewengine/text/cTE.h"
#include "viewengine/text/cTxtEdit.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/find/cFindParams.h"
#include "views/schedule/find/rFindInfo.h"

namespace {

// Every search stops after this many passes beyond one full cycle of the view's locations:
// a safety net for a view whose lines change under the search.
constexpr Long kVPlnSREFind_SparePasses = 100000;
constexpr Int kVPlnSREFind_EscapeKey = 53;
constexpr Int kVPlnSREFind_ShiftKey = 56;
constexpr Int kVPlnSREFind_BusyCursor = 4;
constexpr Int kVPlnSREFind_ArrowCursor = 0;
constexpr Int kVPlnSREFind_TextTool = 6;
constexpr UInt kVPlnSREFind_TextFld = 5;
// Under these two mSelType values the search also reads the text editor: its selection gives the
// character offset to go on from, and for the cell value mEditTextLine says which bar's line is
// open.
constexpr Int kVPlnSREFind_EditedCell = 7;
constexpr Int kVPlnSREFind_EditedItem = 10;
// The editors select by 16-bit character positions: a match ending later cannot be selected.
constexpr Long kVPlnSREFind_MaxEditorPos = 32767;

// Copies the text into 16-bit units so that all later offsets are plain array indices. A length of
// zero or less gives an empty string, and Str_Get is then not called at all.
std::u16string VPlnSREFind_Units(const cStr& s) {
    std::u16string u(size_t(std::max<Long>(0, s.Str_Length())), u'\0');
    if (!u.empty()) s.Str_Get(u.data(), Long(u.size()), false);
    return u;
}

// Printable ASCII and the white-space controls: texts in which the collation's equality is
// plain equality (after folding A to Z when case is ignored), so they are compared directly.
bool VPlnSREFind_Plain(const std::u16string& s) {
    for (char16_t c : s)
        if (!((c >= 0x20 && c <= 0x7E) || (c >= 0x09 && c <= 0x0D))) return false;
    return true;
}

// Folds only A to Z, which is enough because direct comparison is used only when both texts passed
// VPlnSREFind_Plain. With 'Q' and ignoreCase the result is 'q'; digits and punctuation come back
// unchanged.
char16_t VPlnSREFind_Fold(char16_t c, bool ignoreCase) {
    return ignoreCase && c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

// Both pointers must have n readable units. With n of 0 nothing is read and the answer is true,
// which the search relies on for a one-character pattern once its first character has matched.
bool VPlnSREFind_EqualUnits(const char16_t* a, const char16_t* b, size_t n, bool ignoreCase) {
    for (size_t i = 0; i < n; ++i)
        if (VPlnSREFind_Fold(a[i], ignoreCase) != VPlnSREFind_Fold(b[i], ignoreCase)) return false;
    return true;
}

// The first place at or after from in text where the pattern is found; npos for none.
size_t VPlnSREFind_Search(const std::u16string& text, size_t from, const std::u16string& pattern, bool plain,
                          bool ignoreCase) {
    // The order of these tests matters: the subtraction is unsigned and is valid only once from is
    // known not to exceed the text's size. With a text of 5 units, from 3 and a pattern of 3, the
    // 2 units left are too few.
    if (pattern.empty() || from > text.size() || text.size() - from < pattern.size())
        return std::u16string::npos;
    if (plain) {
        // The last start at which the pattern still fits, itself included in the loop: 5 units of
        // text and a pattern of 3 give 2, so starts up to 2 are tried and no comparison reads past
        // the end.
        const size_t last = text.size() - pattern.size();
        const char16_t first = VPlnSREFind_Fold(pattern[0], ignoreCase);
        for (size_t at = from; at <= last; ++at)
            if (VPlnSREFind_Fold(text[at], ignoreCase) == first &&
                VPlnSREFind_EqualUnits(text.data() + at + 1, pattern.data() + 1, pattern.size() - 1,
                                       ignoreCase))
                return at;
        return std::u16string::npos;
    }
    Long byteOffset = 0;
    if (!cStr::Str_Find_Chars(reinterpret_cast<const char*>(pattern.data()), Long(pattern.size()) * 2,
                              reinterpret_cast<const char*>(text.data() + from), Long(text.size() - from) * 2,
                              3, ignoreCase, &byteOffset))
        return std::u16string::npos;
    // The offset found is in bytes and counts from the place where the search began, so it is
    // halved and added to from. With from 4 and a byte offset of 6 the match is at unit 7.
    return from + size_t(byteOffset / 2);
}

// Whether text[at, at + pattern length) is the pattern (at the start or end of the rest).
bool VPlnSREFind_At(const std::u16string& text, size_t at, const std::u16string& pattern, bool plain,
                    bool ignoreCase) {
    // The size test comes first so that the unsigned subtraction cannot wrap around, and it
    // guarantees that both comparisons below have a full pattern length of text to read.
    if (at > text.size() || text.size() - at < pattern.size()) return false;
    if (plain) return VPlnSREFind_EqualUnits(text.data() + at, pattern.data(), pattern.size(), ignoreCase);
    return cStr::Str_Equal_Data(reinterpret_cast<const char*>(text.data() + at), Long(pattern.size()) * 2,
                                reinterpret_cast<const char*>(pattern.data()), Long(pattern.size()) * 2,
                                ignoreCase);
}

// The user's way to stop a long search: escape held, or shift while the debug log is on.
bool VPlnSREFind_Cancelled() {
    return KEY_DOWN(kVPlnSREFind_EscapeKey) || (BUG_Inited() && KEY_DOWN(kVPlnSREFind_ShiftKey));
}

Long VPlnSREFind_FindLength() { return wFindParams ? wFindParams->FindParams_FindText().Str_Length() : 0; }

// The cell a location lies in, whatever bar or text block of it.
bool VPlnSREFind_SameCell(const rFindInfo& a, const rFindInfo& b) {
    return a.kind == b.kind && a.line == b.line && a.column == b.column;
}

// Where in its cell a location is: the bar's ordinal, the text block's table position.
Long VPlnSREFind_SubPlace(const rFindInfo& f) {
    // The numbers are comparable only between two locations of the same cell, so callers test
    // VPlnSREFind_SameCell first or know it from the flag they keep.
    return f.kind == rFindInfo::kTimelineColumn ? f.itemPos : f.counter;
}

// The next text block in the item table after position from (1-based); false when none.
bool VPlnSREFind_Next_TextBlock(const cVPlnDB* db, UInt activity, Long from, UInt* id, Long* position) {
    Long count = 0;
    const rRowItemTL* items =
        db && activity != 0 && activity != NilUI ? db->getActivityItemLines(activity, count) : nullptr;
    // A 1-based position is also the 0-based index of the item after it, so passing the position
    // of the current block resumes just behind it: from 2 looks first at index 2, which is
    // reported as position 3. From 0 scans the whole table. The outputs are written only on
    // success.
    for (Long i = std::max<Long>(from, 0); items && i < count; ++i)
        if (items[i].file == Int(kTextBlocksFile)) {
            *id = items[i].id;
            *position = i + 1;
            return true;
        }
    return false;
}

}  // namespace

// ---- Locations ----

namespace {

// A location at the column's cell of the line, its counters not yet set up.
void VPlnSREFind_At_Column(const cSRpt* report, Long column, rFindInfo* info) {
    Long index = 0;
    const Int kind = report ? report->SRpt_ColType(column, &index) : 0;
    info->kind = kind;
    // Whichever displayed column of the timeline was asked for, the location is stored under the
    // first one. The timeline of a line thus counts as a single cell, which keeps the same-cell
    // test and the step to the next column correct.
    info->column = kind == rFindInfo::kTimelineColumn ? report->SRpt_First_Sched_ColNum() : column;
    info->cellColumn = kind == rFindInfo::kReportColumn ? column : 0;
    info->itemKind = 0;
    info->itemNum = 0;
    info->counter = 0;
    info->itemPos = 0;
}

}  // namespace

void cVPlnSRE::VPlnSRE_Get_First_Column_Find_Info(rFindInfo* info) {
    VPlnSREFind_At_Column(SRE_SRpt(), 1, info);
}

// Turns a line and column into a concrete place by choosing the bar or text block to look at. It
// is used for a start taken from the selection as well as for a cell just entered, so a counter or
// item position already set is respected where it applies.
void cVPlnSRE::VPlnSRE_Setup_Find_Info_Counters(rFindInfo* info) {
    cVPlnDB* db = utilDB();
    cSRpt* report = SRE_SRpt();
    if (!db || !report) return;
    const UInt activity = SRE_RecDisTbl_RecID(info->line);
    const bool hasRecord = activity != 0 && activity != NilUI;
    if (info->kind == rFindInfo::kReportColumn) {
        UInt file = 0, field = 0;
        SRE_Get_Column_FileID_FldID(info->column, &file, &field);
        // A column that shows the row's own record, or does not show bars, holds one value. Its
        // counter is cleared, even one taken over from an open editor, and the cell is visited
        // once.
        if (file != kBarsFile || file == report->Rpt_FileID()) {
            info->counter = 0;
            info->itemPos = 0;
            return;
        }
        if (info->counter < 1) info->counter = 1;
        info->itemPos = hasRecord ? db->VPlnDB_VisBarNum_ItemNum(activity, info->counter) : 0;
        // A cell without visible bars gets counter 0. A higher counter whose bar does not exist
        // stays as it is with item position 0; such a place is never matched, and the next step
        // leaves the cell.
        if (info->itemPos == 0 && info->counter == 1) info->counter = 0;
        return;
    }
    if (info->kind != rFindInfo::kTimelineColumn || info->itemPos != 0) return;
    UInt id = 0;
    Long position = 0;
    if (VPlnSREFind_Next_TextBlock(db, activity, 0, &id, &position)) {
        info->itemKind = Int(kTextBlocksFile);
        info->itemNum = id;
        info->itemPos = position;
    } else {
        // A timeline without text blocks remains a location of its own, but with no item kind, so
        // VPlnSRE_Find_Text_In_Item rejects it and the search simply moves on.
        info->itemKind = 0;
        info->itemNum = 0;
    }
}

// Derives the place to start from the current selection. The first line and column are the
// defaults, and a selection that cannot be read leaves them in force. The result is false when the
// view has no line or no column to search.
bool cVPlnSRE::VPlnSRE_Get_Start_Find_Info(rFindInfo* info) {
    *info = rFindInfo{};
    cSRpt* report = SRE_SRpt();
    cVPlnDB* db = utilDB();
    const Long lines = mRecDisTbl ? mRecDisTbl->mNumLines : 0;
    if (!report || !db || lines < 1 || report->SRpt_NumDisColumns() < 1) return false;
    Long line = 1, column = 1, counter = 0;
    bool item = false;
    Int itemKind = 0;
    UInt itemNum = 0;
    // Selection types 1 and 2 supply only a column and type 5 only a line, so the other coordinate
    // stays 1. The cell types supply both, and the item types supply a line and an item within the
    // timeline.
    switch (mSelType) {
    case 1:
    case 2: {
        Long l = 0, c = 0;
        if (SRE_Get_Sel_Cell(mSelType, MaxL, &l, &c) && c >= 1) column = c;
        break;
    }
    case 5: {
        Long l = 0, c = 0;
        if (SRE_Get_Sel_Cell(5, MaxL, &l, &c) && l >= 1) line = l;
        break;
    }
    case 6:
    case kVPlnSREFind_EditedCell: {
        Long l = 0, c = 0;
        if (SRE_Get_Sel_Cell(mSelType, MaxL, &l, &c) && l >= 1 && c >= 1) {
            line = l;
            column = c;
            if (mSelType == kVPlnSREFind_EditedCell) counter = mEditTextLine;
        }
        break;
    }
    case 8:
    case kVPlnSREFind_EditedItem: {
        Long l = 0;
        Int kind = 0;
        UInt id = 0;
        if (SRE_Get_Sel_Item(mSelType, MaxL, &l, &kind, &id) && l >= 1 &&
            report->SRpt_First_Sched_ColNum() > 0) {
            line = l;
            column = report->SRpt_First_Sched_ColNum();
            item = true;
            itemKind = kind;
            itemNum = id;
        }
        break;
    }
    default:
        break;
    }
    if (line > lines) {
        // Below the last line: the search starts with the last location, so that a cycle (or,
        // without wrap around, the rest of the view) is what it looks at.
        line = lines;
        item = false;
        counter = 0;
        if (!(wFindParams && wFindParams->mCurrentColumnOnly && report->SRpt_ColType(column, nullptr) == 1))
            column = report->SRpt_NumDisColumns();
    }
    info->line = line;
    VPlnSREFind_At_Column(report, column, info);
    // The column has no searchable kind, so the first column is used instead. That call does not
    // set the line, hence the assignment after it.
    if (info->kind == 0) {
        VPlnSRE_Get_First_Column_Find_Info(info);
        info->line = line;
    }
    if (item && info->kind == rFindInfo::kTimelineColumn) {
        const UInt activity = SRE_RecDisTbl_RecID(line);
        const Long position = activity != 0 && activity != NilUI
                                  ? db->VPlnDB_Activity_VisItem_ItemNum(activity, itemKind, itemNum)
                                  : 0;
        info->itemPos = position;
        if (itemKind == Int(kTextBlocksFile)) {
            info->itemKind = itemKind;
            info->itemNum = itemNum;
        } else {
            // The selected item is not a text block, so the search starts with the next block
            // behind it in the item table: from an item at position 3 with a block at position 5,
            // the start becomes 5. If no block follows, the item's own position stays; being
            // nonzero, it keeps the counters' setup from going back to the first block.
            UInt id = 0;
            Long next = 0;
            if (VPlnSREFind_Next_TextBlock(db, activity, position, &id, &next)) {
                info->itemKind = Int(kTextBlocksFile);
                info->itemNum = id;
                info->itemPos = next;
            }
        }
    } else if (info->kind == rFindInfo::kReportColumn) {
        info->counter = counter;
    }
    VPlnSRE_Setup_Find_Info_Counters(info);
    return info->kind != 0;
}

// Steps to the next cell in reading order and prepares its first bar or text block. When it
// returns false, next has not been written.
bool cVPlnSRE::VPlnSRE_Increment_Find_Cell_Location(const rFindInfo* current, rFindInfo* next,
                                                    bool wrapAround) {
    cSRpt* report = SRE_SRpt();
    const Long lines = mRecDisTbl ? mRecDisTbl->mNumLines : 0;
    if (!report || lines < 1) return false;
    Long line = current->line, column = current->column;
    if (wFindParams && wFindParams->mCurrentColumnOnly && current->kind == rFindInfo::kReportColumn) {
        // Confined to its column the search always comes back to its start.
        line = line >= lines ? 1 : line + 1;
    } else {
        column = current->kind == rFindInfo::kTimelineColumn ? report->SRpt_First_ColNum_After_Sched()
                                                             : column + 1;
        if (column < 1 || column > report->SRpt_NumDisColumns()) {
            column = 1;
            if (++line > lines) {
                if (!wrapAround) return false;
                line = 1;
            }
        }
    }
    *next = rFindInfo{};
    next->line = line;
    VPlnSREFind_At_Column(report, column, next);
    VPlnSRE_Setup_Find_Info_Counters(next);
    return true;
}

// Advances by the smallest step: first to the next text block or visible bar in the same cell, and
// only when there is none to the next cell. The copied location keeps its line and column, so just
// the fields of the place inside the cell change.
bool cVPlnSRE::VPlnSRE_Increment_Find_Info(const rFindInfo* current, rFindInfo* next, bool wrapAround) {
    cVPlnDB* db = utilDB();
    const UInt activity = SRE_RecDisTbl_RecID(current->line);
    if (current->kind == rFindInfo::kTimelineColumn && current->itemPos > 0) {
        UInt id = 0;
        Long position = 0;
        if (VPlnSREFind_Next_TextBlock(db, activity, current->itemPos, &id, &position)) {
            *next = *current;
            next->itemKind = Int(kTextBlocksFile);
            next->itemNum = id;
            next->itemPos = position;
            return true;
        }
    } else if (current->kind == rFindInfo::kReportColumn && current->counter >= 1 && current->itemPos > 0 &&
               db && activity != 0 && activity != NilUI) {
        // Position 0 means there is no such visible bar. Asking for counter + 1 works because
        // visible bars are numbered from 1 without gaps for hidden ones, unlike the positions in
        // the item table.
        if (const Long position = db->VPlnDB_VisBarNum_ItemNum(activity, current->counter + 1)) {
            *next = *current;
            ++next->counter;
            next->itemPos = position;
            return true;
        }
    }
    return VPlnSRE_Increment_Find_Cell_Location(current, next, wrapAround);
}

// ---- Testing a location ----

bool cVPlnSRE::VPlnSRE_Find_VDate_Found(const cStr* text, Long position) {
    if (!text) return false;
    const Long length = VPlnSREFind_FindLength();
    // The whole-word test: neither neighbour of the match may be of character type 1, and an edge
    // of the text counts as a boundary. A match at 3 of length 4 looks at characters 2 and 7; in a
    // text of 7 characters there is no character 7, so only the left side matters.
    if (position > 0 && cTxtEdit::TxtEdit_CharType(text->Str_Chr_At_Pos(position - 1)) == 1) return false;
    const Long after = position + length;
    return after >= text->Str_Length() || cTxtEdit::TxtEdit_CharType(text->Str_Chr_At_Pos(after)) != 1;
}

// Tests one text from offset on, according to the match mode, and reports the place found as an
// index into the whole text rather than relative to the offset. Missing parameters, an empty text
// or an empty pattern never match.
bool cVPlnSRE::VPlnSRE_Find_Chars(const cStr* text, Long offset, Long* position) {
    const cFindParams* p = wFindParams;
    if (!p || !text || text->Str_Empty() || p->FindParams_FindText().Str_Empty()) return false;
    const std::u16string all = VPlnSREFind_Units(*text),
                         pattern = VPlnSREFind_Units(p->FindParams_FindText());
    const size_t from = size_t(std::max<Long>(offset, 0));
    // Besides ending the search at the end of the text, this keeps the unsigned subtractions of
    // from below from wrapping around.
    if (from >= all.size()) return false;
    const bool ignoreCase = !p->mMatchCase;
    // Both texts must be plain: a single other character in either one sends the comparison to
    // cStr, whose equality may differ from unit-by-unit equality.
    const bool plain = VPlnSREFind_Plain(pattern) && VPlnSREFind_Plain(all);
    auto accept = [&](size_t at) {
        if (p->mWholeWords && !VPlnSRE_Find_VDate_Found(text, Long(at))) return false;
        if (position) *position = Long(at);
        return true;
    };
    switch (p->mMatchMode) {
    case cFindParams::kMatchContains:
        // Each occurrence in turn: one that touches a word character does not hide a later one.
        for (size_t at = VPlnSREFind_Search(all, from, pattern, plain, ignoreCase);
             at != std::u16string::npos; at = VPlnSREFind_Search(all, at + 1, pattern, plain, ignoreCase))
            if (accept(at)) return true;
        return false;
    case cFindParams::kMatchStarts:
        return VPlnSREFind_At(all, from, pattern, plain, ignoreCase) && accept(from);
    case cFindParams::kMatchEnds:
        // The match must lie wholly behind the offset. With 10 units, a pattern of 4 and an offset
        // of 7, only 3 units remain and the ending at 6 is refused, although the text does end
        // with the pattern.
        return all.size() - from >= pattern.size() &&
               VPlnSREFind_At(all, all.size() - pattern.size(), pattern, plain, ignoreCase) &&
               accept(all.size() - pattern.size());
    default: {
        const bool equal =
            plain ? all.size() - from == pattern.size() &&
                        VPlnSREFind_EqualUnits(all.data() + from, pattern.data(), pattern.size(), ignoreCase)
                  : cStr::Str_Equal_Data(
                        reinterpret_cast<const char*>(all.data() + from), Long(all.size() - from) * 2,
                        reinterpret_cast<const char*>(pattern.data()), Long(pattern.size()) * 2, ignoreCase);
        return equal && accept(from);
    }
    }
}

// Recognises a match that is already selected in the open editor, so that repeating a search does
// not stop on it again. The selection must span exactly the match, and the editor must belong to
// this cell and bar line, or to this text block.
bool cVPlnSRE::VPlnSRE_Found_Is_Sel(const rFindInfo* info, Long position) const {
    cTE* te = utilTE();
    if (!te || !info) return false;
    Int start = 0, end = 0;
    te->TE_Get_Sel(&start, &end);
    if (start != position || end != position + VPlnSREFind_FindLength()) return false;
    if (info->kind == rFindInfo::kReportColumn && mSelType == kVPlnSREFind_EditedCell) {
        Long line = 0, column = 0;
        return SRE_Get_Sel_Cell(kVPlnSREFind_EditedCell, 1, &line, &column) && line == info->line &&
               column == info->column && (info->counter < 1 || mEditTextLine == info->counter);
    }
    if (info->kind == rFindInfo::kTimelineColumn && mSelType == kVPlnSREFind_EditedItem) {
        Long line = 0;
        Int kind = 0;
        UInt id = 0;
        return SRE_Get_Sel_Item(kVPlnSREFind_EditedItem, 1, &line, &kind, &id) && kind == info->itemKind &&
               id == info->itemNum;
    }
    return false;
}

bool cVPlnSRE::VPlnSRE_Find_Record(rFindInfo* info, UInt file, UInt field, UInt record,
                                   const rFldDisp* display, Long offset, Long* position) {
    cVPlnDB* db = utilDB();
    if (!db || record == 0 || record == NilUI) return false;
    cStr text;
    db->DB_Cpy_ValueStr(file, file, field, record, display, &text);
    const Long length = VPlnSREFind_FindLength();
    // A rejected match is followed by a try one character later, so overlapping occurrences are
    // not lost. Searching "a" in "aaa" from 0 with the first letter selected rejects 0, restarts
    // at 1 and reports 1.
    for (Long from = offset, at = 0; VPlnSRE_Find_Chars(&text, from, &at); from = at + 1) {
        // Finding again moves on from the text already selected.
        if (!VPlnSRE_Found_Is_Sel(info, at) && at + length <= kVPlnSREFind_MaxEditorPos) {
            if (position) *position = at;
            return true;
        }
        // Only the contains mode may try again. The other modes tie the match to the offset or to
        // the end of the text, so a later offset would ask a different question instead of finding
        // another occurrence.
        if (!wFindParams || wFindParams->mMatchMode != cFindParams::kMatchContains) break;
    }
    return false;
}

bool cVPlnSRE::VPlnSRE_Find_Text_In_Cell(rFindInfo* info, Long offset, Long* position) {
    cSRpt* report = SRE_SRpt();
    cVPlnDB* db = utilDB();
    const UInt activity = SRE_RecDisTbl_RecID(info->line);
    if (!report || !db || activity == 0 || activity == NilUI) return false;
    Long index = 0;
    if (report->SRpt_ColType(info->column, &index) != rFindInfo::kReportColumn) return false;
    const rColTL* col = report->SRpt_ColDisTbl_ColPtr(index);
    if (!col || col->mFileID == 0 || col->mFldID == 0) return false;
    // A column of the report's own file reads the row's record. Otherwise the value belongs to the
    // bar that the location's item position names.
    UInt record = activity;
    if (col->mFileID != report->Rpt_FileID()) {
        Long count = 0;
        const rRowItemTL* items = db->getActivityItemLines(activity, count);
        if (!items || info->itemPos < 1 || info->itemPos > count) return false;
        const rRowItemTL& bar = items[info->itemPos - 1];
        // The position was determined earlier, so the entry is checked again here: it must still
        // be a bar and must not be hidden before its id is used as the record.
        if (bar.file != Int(kBarsFile) || db->VPlnDB_Bar_Hidden(bar.id)) return false;
        record = bar.id;
    }
    return VPlnSRE_Find_Record(info, col->mFileID, col->mFldID, record, &col->mFldDisp, offset, position);
}

bool cVPlnSRE::VPlnSRE_Find_Text_In_Item(rFindInfo* info, Long offset, Long* position) {
    if (info->itemKind != Int(kTextBlocksFile) || info->itemNum == NilUI || info->itemNum == 0) return false;
    return VPlnSRE_Find_Record(info, kTextBlocksFile, kVPlnSREFind_TextFld, info->itemNum, nullptr, offset,
                               position);
}

bool cVPlnSRE::VPlnSRE_Find_Text(rFindInfo* info, Long offset, Long* position) {
    const cFindParams* p = wFindParams;
    if (!p || !info) return false;
    if (info->kind == rFindInfo::kReportColumn)
        return p->mSearchCells && VPlnSRE_Find_Text_In_Cell(info, offset, position);
    if (info->kind == rFindInfo::kTimelineColumn)
        return p->mSearchTextBlocks && VPlnSRE_Find_Text_In_Item(info, offset, position);
    return false;
}

// ---- The loop ----

bool cVPlnSRE::VPlnSRE_Find_LoopThroughTheStuff(bool (*action)(cVPlnSRE*, rFindInfo*, Long, bool*)) {
    // Runs from the start place through the view and calls the action on each match. The action
    // decides through its stop flag whether the search ends there, and only then does its result
    // become the result of the search. An empty search text returns at once, without a beep.
    const cFindParams* p = wFindParams;
    if (!p || !action || p->FindParams_FindText().Str_Empty()) return false;
    rFindInfo start;
    if (!VPlnSRE_Get_Start_Find_Info(&start)) return false;
    Long offset = 0;
    if (cTE* te = utilTE();
        te && (mSelType == kVPlnSREFind_EditedCell || mSelType == kVPlnSREFind_EditedItem)) {
        Int s = 0, e = 0;
        te->TE_Get_Sel(&s, &e);
        // An open editor makes the search continue behind its selection rather than at the
        // beginning of the text.
        offset = e;
    }
    // The cycle's length bounds the passes (plus a spare for the passes of matches).
    const cSRpt* report = SRE_SRpt();
    const cVPlnDB* db = utilDB();
    const Long lines = mRecDisTbl ? mRecDisTbl->mNumLines : 0;
    const Long columns = report ? report->SRpt_NumRptColumns() : 0;
    const cFileObj* bars = db ? db->DB_File(kBarsFile) : nullptr;
    const cFileObj* blocks = db ? db->DB_File(kTextBlocksFile) : nullptr;
    // Each line has its report columns plus one timeline, each bar may appear once in every
    // column, and each block once. With 10 lines, 3 columns, 20 bars and 4 blocks that is 40 + 60
    // + 4 = 104 passes, to which the spare is added.
    const Long cycle = lines * (columns + 1) + (bars ? Long(bars->File_NumRecords()) : 0) * columns +
                       (blocks ? Long(blocks->File_NumRecords()) : 0);
    const Long passLimit = cycle + kVPlnSREFind_SparePasses;

    SET_CURSOR(kVPlnSREFind_BusyCursor);
    rFindInfo current = start;
    // Whether the search has come round to the start's cell again.
    bool back = false;
    for (Long passes = 0; passes < passLimit && !VPlnSREFind_Cancelled(); ++passes) {
        Long position = 0;
        // In whole-text mode an offset above 0 would compare only the rest of the text, so a text
        // merely ending in the pattern could pass as equal. The remainder is therefore not tested.
        if (!(p->mMatchMode == cFindParams::kMatchWhole && offset > 0) &&
            VPlnSRE_Find_Text(&current, offset, &position)) {
            bool stop = false;
            const bool result = action(this, &current, position, &stop);
            if (stop) {
                SET_CURSOR(kVPlnSREFind_ArrowCursor);
                return result;
            }
            if (cTE* te = utilTE()) {
                Int s = 0, e = 0;
                te->TE_Get_Sel(&s, &e);
                // The action let the search go on, so the same location is tried again behind the
                // selection as the action left it, as long as text remains there. Otherwise
                // control falls through to the next location.
                if (e < te->TE_Engine().TxtEdit_NumChars()) {
                    offset = e;
                    continue;
                }
            }
        }
        rFindInfo next;
        if (!VPlnSRE_Increment_Find_Info(&current, &next, p->mWrapAround)) break;
        // Staying in the cell requires real progress within it. When the cycle consists of one
        // cell, the next location is that cell again without progress, which must count as having
        // left and returned, or the end would not be noticed.
        const bool sameCell =
            VPlnSREFind_SameCell(next, current) && VPlnSREFind_SubPlace(next) > VPlnSREFind_SubPlace(current);
        if (!sameCell) {
            // Leaving the start's cell a second time: its places from the start on were all
            // passed (a bar or text block the start named may be gone).
            if (back) break;
            back = VPlnSREFind_SameCell(next, start);
        }
        current = next;
        offset = 0;
        // Back in the start's cell, the places before the start are still searched, and the loop
        // ends on reaching the start's own place. If it started at bar 3, bars 1 and 2 are tested
        // after the wrap and bar 3 ends it.
        if (back && VPlnSREFind_SubPlace(current) >= VPlnSREFind_SubPlace(start)) break;
    }
    // Reached when no action stopped the search: the cycle is complete, the view ended without
    // wrap around, the user cancelled or the pass limit was hit. The false result therefore does
    // not mean that nothing matched.
    Sys_Beep();
    SET_CURSOR(kVPlnSREFind_ArrowCursor);
    return false;
}

// ---- Actions ----

bool Select_Found_Stuff(cVPlnSRE* view, rFindInfo* info, Long position, bool* stop) {
    *stop = true;
    // The stop flag is already set, so a pending edit that cannot be ended stops the whole search
    // and not just this match.
    if (!view || !info || !cVPlnSRE::VPlnSRE_End_Pending_Edit()) return false;
    // The narrowing is harmless because VPlnSRE_Find_Record only reports matches that end within
    // the editor's position limit.
    const Int start = Int(position), end = Int(position + VPlnSREFind_FindLength());
    if (info->kind == rFindInfo::kReportColumn) {
        view->SRE_Show_Cell(info->line, info->column, info->counter);
        return view->SRE_TE_Select_Cell(info->line, info->column, info->counter, start, end);
    }
    // A text block that cannot be shown is passed over: clearing the flag lets the loop look for
    // the next match instead of ending with this one.
    if (!view->VPlnSRE_Show_Item(Int(kTextBlocksFile), info->itemNum, cSRE::kSectMain)) {
        *stop = false;
        return false;
    }
    if (!view->VPlnSRE_TE_Select_TxtBlk(info->line, cSRE::kSectMain, info->itemNum, start, end)) return false;
    if (cVPlnSRpt* report = view->VPlnSRpt()) report->VPlnSRpt_Set_ToolID(kVPlnSREFind_TextTool);
    return true;
}

bool Replace_All_Stuff(cVPlnSRE* view, rFindInfo* info, Long position, bool* stop) {
    if (!Select_Found_Stuff(view, info, position, stop)) return false;
    view->VPlnSRE_Replace_Sel(false, false);
    // The result of the replacement itself is not consulted; what counts is whether this check
    // still holds afterwards. If it does, the loop continues behind the editor's selection,
    // otherwise the run ends with false.
    if (ENT_CUR_Util_SEL()) {
        view->invalidate();
        *stop = false;
        return true;
    }
    *stop = true;
    return false;
}

// Replaces whatever is selected in the open editor, so the caller must have set the selection. The
// permission check comes before the undo command is loaded, so a refused cell leaves no undo entry
// behind.
bool cVPlnSRE::VPlnSRE_Replace_Sel(bool undoable, bool alert) {
    cTE* te = utilTE();
    if (!te || !wFindParams) return false;
    // A cell the user may not type into is not changed by a replacement either.
    if (mSelType == kVPlnSREFind_EditedCell && !SRE_Sel_OK_To_Edit(alert)) return false;
    if (undoable) LOAD_UNDO(new cCmndTxt, SRE_UndoWindow(), this, kUndoLabelCollection, kUndoLabelReplace);
    return te->TE_Replace_Sel_String(&wFindParams->FindParams_ReplaceText());
}

// Replaces the current selection without searching. The edited cell or item is first brought into
// view so the user sees the change; under any other selection type nothing happens.
void cVPlnSRE::VPlnSRE_Do_Replace(bool undoable) {
    if (!ENT_CUR_Util_SEL()) return;
    if (mSelType == kVPlnSREFind_EditedCell) {
        Long line = 0, column = 0;
        if (!SRE_Get_Sel_Cell(kVPlnSREFind_EditedCell, 1, &line, &column)) return;
        SRE_Show_Cell(line, column, mEditTextLine);
    } else if (mSelType == kVPlnSREFind_EditedItem) {
        Long line = 0;
        Int kind = 0;
        UInt id = 0;
        if (!SRE_Get_Sel_Item(kVPlnSREFind_EditedItem, 1, &line, &kind, &id)) return;
        VPlnSRE_Show_Item(kind, id, kSectMain);
    } else {
        return;
    }
    VPlnSRE_Replace_Sel(undoable, true);
}

bool cVPlnSRE::VPlnSRE_Do_Find() { return VPlnSRE_Find_LoopThroughTheStuff(Select_Found_Stuff); }

bool cVPlnSRE::VPlnSRE_Do_Replace_All() {
    // Every match of the open text counts, not only those after the caret.
    if (cTE* te = utilTE();
        te && (mSelType == kVPlnSREFind_EditedCell || mSelType == kVPlnSREFind_EditedItem))
        te->TE_Set_Sel(0, 0);
    // The loop takes its offset from the end of the editor's selection, which is now 0. It still
    // starts at the open place: without wrap around, and unless confined to one column, earlier
    // cells are left as they are.
    return VPlnSRE_Find_LoopThroughTheStuff(Replace_All_Stuff);
}
