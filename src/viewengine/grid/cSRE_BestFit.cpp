// Best fit of report columns, display lines and cells to their contents. Text is measured with
// the editor's text layout and the text editor's line breaking; one operation keeps a cache of
// measures keyed by the text, its attributes and the width it is laid out in.
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/cDB.h"
#include "database/field/cFld.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/grid/cSRE.h"
#include "viewengine/grid/cSRECellTE.h"
#include "viewengine/status/WaitMeter.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/report/rColTL.h"

// Works out the row heights and column widths that fit the displayed values, and stores them in
// the report. The entry points choose by mSelType (6 cells, 5 lines, 1 columns, otherwise the
// whole schedule). Line heights come from RecommendedCellHeightForRowColumn, which TallestOfLine
// runs over a line's report columns; widths are measured in SRE_Best_Fit_Column_Width. A
// MeasureScope puts this cache in mMeasureCache, where nested calls find it, so a text met again
// under the same key is not laid out twice. After a batch of heights is stored, one
// SRpt_VDate_SREs_For_TopDisLNum call is made with the lowest line number concerned.
struct cSRE::MeasureCache {
    std::unordered_map<std::string, Int> values;
};

// Holds a cache for the length of one best-fit operation; a nested operation shares it.
struct MeasureScope {
    // The cast lets const methods open a scope, since the cache pointer and counters are changed
    // through mEditor. If a cache is already there, the constructor leaves mOwner false and the
    // counters alone, so hits and misses add up over the outermost operation.
    explicit MeasureScope(const cSRE& e) : mEditor(const_cast<cSRE&>(e)) {
        if (mEditor.mMeasureCache) return;
        mEditor.mMeasureCache = new cSRE::MeasureCache;
        mEditor.mMeasureHits = mEditor.mMeasureMisses = 0;
        mOwner = true;
    }
    // The cache dies with the scope that created it; an inner scope must leave it to its owner.
    // Clearing the pointer matters as much as the delete, because Cached and later scopes test it
    // for null.
    ~MeasureScope() {
        if (!mOwner) return;
        delete mEditor.mMeasureCache;
        mEditor.mMeasureCache = nullptr;
    }
    // A copied scope would carry mOwner along and delete the same cache a second time.
    MeasureScope(const MeasureScope&) = delete;
    MeasureScope& operator=(const MeasureScope&) = delete;
    cSRE& mEditor;
    bool mOwner = false;
};

namespace {

// Bottom of the box texts are measured in: tall enough to leave the width as the practical limit,
// yet below the 32767 bound that grid coordinates are clamped to elsewhere.
constexpr Int kMeasureTall = 32000;
constexpr Int kBestFitFldTypImage = 10;

void KeyAppend(std::string& key, const void* p, size_t n) { key.append(static_cast<const char*>(p), n); }

// The leading kind letter keeps three results for one text apart: 'h' is a wrapped height, 'w' a
// one-line width, 'W' the widest line after wrapping. Colour and alignment are left out, so cells
// differing just in those share a measure. An attribute that starts to influence layout has to be
// added here, or a stale measure is returned. The text comes last because it alone varies in
// length; the fixed-size fields before it need no separators.
std::string MeasureKey(char kind, const cStr& text, const rTInfo& attrs, const rEInfo& info, Int width) {
    std::string key(1, kind);
    KeyAppend(key, &attrs.font, sizeof attrs.font);
    KeyAppend(key, &attrs.size, sizeof attrs.size);
    KeyAppend(key, &attrs.style, sizeof attrs.style);
    KeyAppend(key, &attrs.lineSpacing, sizeof attrs.lineSpacing);
    KeyAppend(key, &info.lineBreaks, sizeof info.lineBreaks);
    KeyAppend(key, &info.hInset, sizeof info.hInset);
    KeyAppend(key, &width, sizeof width);
    std::string utf8;
    text.Str_Get_UTF8string(utf8);
    key += utf8;
    return key;
}

}  // namespace

namespace {
// A measure through the operation's cache when one is open.
template <class F>
Int Cached(cSRE::MeasureCache* cache, Long& hits, Long& misses, const std::string& key, F&& measure) {
    // Without an open scope the measure is taken directly and neither counter moves.
    if (!cache) return measure();
    auto it = cache->values.find(key);
    if (it != cache->values.end()) {
        ++hits;
        return it->second;
    }
    ++misses;
    const Int v = measure();
    cache->values.emplace(key, v);
    return v;
}
}  // namespace

// Gives the height one cell asks for, by one of three routes: the record's own text is measured;
// for a linked file with lineBreaks 1, the first linked record's text is measured; for other
// linked fields, the cell's lines are counted. A line without a record, a column that is not type
// 1 and a missing field fall back to the default height, and a missing report gives 0.
Int cSRE::RecommendedCellHeightForRowColumn(Long line, Long column) const {
    if (!mSRpt) return 0;
    cSRpt& r = *mSRpt;
    const Int dflt = r.SRpt_HthDfltLine();
    const UInt rec = SRE_RecDisTbl_RecID(line);
    Long own = 0;
    // SRpt_ColType does two jobs: it classifies the combined column number and writes the column's
    // index among the report columns to own, which the calls below need.
    if (rec == 0 || rec == NilUI || r.SRpt_ColType(column, &own) != 1) return dflt;
    const rColTL* col = r.SRpt_ColDisTbl_ColPtr(own);
    cDB* db = r.Rpt_DB();
    UInt file = 0, fld = 0;
    r.SRpt_ColDis_FileID_FldID(own, &file, &fld);
    cFld* field = db ? db->DB_Fld(file, fld) : nullptr;
    if (!col || !field) return dflt;
    // Pictures keep the default height: the fitted picture size is the picture cells' own.
    if (field->FieldType() == kBestFitFldTypImage) return dflt;
    cSRE& self = const_cast<cSRE&>(*this);
    const rTInfo attrs = r.SRpt_Column_TInfo(own, rec, line);
    ZOV::TextLayoutManager& layout = self.asyncTextLayoutManager();
    const rCellEInfo info = r.SRpt_EInfo(layout, attrs, field);
    // Rect lists top, left, bottom, right, so a column 80 wide gives a box from 0 to 81.
    Rect box{0, 0, kMeasureTall, Int(r.SRpt_Rpt_ColWth(own) + 1)};
    // Must come before measure is called: the lambda holds box by reference, and both the key and
    // the line breaking use the width left after the outline adjustment.
    self.SRE_VDate_TE_Cell_Rect_For_Outline(line, column, &box);
    auto measure = [&](const cStr& text) {
        const std::string key = MeasureKey('h', text, attrs, info, Int(box.right - box.left));
        return Cached(mMeasureCache, self.mMeasureHits, self.mMeasureMisses, key,
                      [&] { return cTE::TE_Calc_Hth(layout, &attrs, &info, box, &text); });
    };
    Int h = 0;
    if (file == r.Rpt_FileID()) {
        cStr text;
        db->DB_Cpy_ValueStr(file, file, fld, rec, &col->mFldDisp, &text);
        h = measure(text);
    } else if (info.lineBreaks == 1) {
        // SRE_Draw_Cell hands the first linked record the whole cell when lineBreaks is 1, so that
        // record alone decides the height. With no links the empty text is measured instead.
        cVLT links(2);
        r.SRpt_Build_DisCol_RevLinkTbl(line, own, &links);
        cStr text;
        if (links.mNumLines >= 1) {
            UInt linked = 0;
            links.Get_LData(1, &linked);
            db->DB_Cpy_ValueStr(file, file, fld, linked, &col->mFldDisp, &text);
        }
        h = measure(text);
    } else {
        // At least one line is counted, so a cell without links still gets a line's height. Three
        // lines of 12 give 3 * 12 + 1 = 37.
        const Long n = std::max<Long>(1, self.SRE_Get_NumCellLines(line, column));
        h = Int(n * info.lineHeight + 1);
    }
    // Measured and counted heights both pass through this last step; the early default returns do
    // not.
    return SRE_Vdate_Hth_Cell(h);
}

// Finds the tallest cell of a line while leaving one column out. exceptColumn is compared with the
// report column number r, not with the combined number that SRpt_ActCRptCNum_ColNum makes of it.
// NilI comes back when no column is left to measure.
Int cSRE::SRE_TE_Line_Hth(Long line, Long exceptColumn) const {
    if (!mSRpt || mSRpt->SRpt_NumRptColumns() < 1) return NilI;
    Int best = NilI;
    for (Long r = 1; r <= mSRpt->SRpt_NumRptColumns(); ++r) {
        if (r == exceptColumn) continue;
        const Int h = RecommendedCellHeightForRowColumn(line, mSRpt->SRpt_ActCRptCNum_ColNum(r));
        if (best == NilI || h > best) best = h;
    }
    return best;
}

namespace {
// The tallest recommended height of every report column of a line, and the row's own minimum.
Int TallestOfLine(const cSRE& e, Long line) {
    // Starting from the row's own minimum makes it a floor, which also stands when there is no
    // report or no report column.
    Int best = const_cast<cSRE&>(e).SRE_Row_Hth(line);
    const cSRpt* r = e.SRE_SRpt();
    for (Long c = 1; r && c <= r->SRpt_NumRptColumns(); ++c)
        best = std::max(best, e.RecommendedCellHeightForRowColumn(line, r->SRpt_ActCRptCNum_ColNum(c)));
    return best;
}
// Table entries are numbered from 1. The entry is copied out, so the result does not depend on the
// table afterwards.
rSelTL LineOf(const cVLT* t, Long i) {
    rSelTL l;
    t->Get_LData(i, &l);
    return l;
}
}  // namespace

// Moves a line's height in one direction: with grow it can only rise, without it only fall. From
// 20 with 32 wanted, grow sets 32 and the other direction leaves 20. The return value is the
// height before the call, changed or not, or NilI when the call could not start.
Int cSRE::SRE_Best_Fit_Column(Long line, Long column, bool grow, bool entryLine) {
    if (!ENT_CUR_Util_SEL() || !mSRpt) return NilI;
    MeasureScope scope(*this);
    const Int before = SRE_LineHth(line);
    Int wanted = RecommendedCellHeightForRowColumn(line, column);
    if (entryLine) {
        Int top = 0, bottom = 0;
        UInt file = 0, field = 0;
        SRE_Get_Column_FileID_FldID(column, &file, &field);
        mSRpt->SRpt_Center_Line_Text(asyncTextLayoutManager(), line, field, &top, &bottom);
        // An entry line replaces the measured height with one line more than the cell holds, at a
        // pitch of at least 1: two lines at a pitch of 11 give 33.
        wanted = Int((SRE_Get_NumCellLines(line, column) + 1) * std::max<Int>(1, Int(bottom - top)));
    }
    if ((grow && wanted > before) || (!grow && wanted < before)) {
        mSRpt->SRpt_Set_LineHth(line, wanted, false);
        mSRpt->SRpt_VDate_SREs_For_TopDisLNum(line);
    }
    return before;
}

void cSRE::SRE_Best_Fit_Line_Height(Long line, Int l1, Int l2, Int l3) {
    if (!ENT_CUR_Util_SEL() || !mSRpt) return;
    MeasureScope scope(*this);
    // NilL stands for the selected lines, which SRE_Best_Fit_Lines takes from mSelTbl; the scope
    // opened above is shared with it.
    if (line == NilL) {
        SRE_Best_Fit_Lines(l1, l2, l3);
        return;
    }
    const Int h = TallestOfLine(*this, line);
    if (h != SRE_LineHth(line)) mSRpt->SRpt_Set_LineHth(line, h, false);
    mSRpt->SRpt_VDate_SREs_For_TopDisLNum(line);
}

void cSRE::SRE_Best_Fit_Lines(Int l1, Int l2, Int l3) {
    if (!mSRpt || mSelType != 5) return;
    MeasureScope scope(*this);
    WaitMeter meter(l1, l2, mSelTbl->mNumLines);
    Long lowest = 0;
    for (Long i = 1; i <= mSelTbl->mNumLines; ++i) {
        const Long line = LineOf(mSelTbl, i).line;
        const Int h = TallestOfLine(*this, line);
        if (h != SRE_LineHth(line)) {
            mSRpt->SRpt_Set_LineHth(line, h, false);
            if (lowest == 0 || line < lowest) lowest = line;
        }
        meter.Set(i);
    }
    (void)l3;
    if (lowest != 0) mSRpt->SRpt_VDate_SREs_For_TopDisLNum(lowest);
}

void cSRE::SRE_Best_Fit_Cells(Int l1, Int l2, Int) {
    if (!mSRpt || mSelType != 6 || mSelTbl->mNumLines == 0) return;
    MeasureScope scope(*this);
    WaitMeter meter(l1, l2, mSelTbl->mNumLines);
    Long lowest = 0, step = 0;
    // The outer loop has no step of its own; the inner one moves i past the run of entries on the
    // same line. This relies on a line's cells being adjacent in the table, since a second run of
    // that line would set its height again from its own cells.
    for (Long i = 1; i <= mSelTbl->mNumLines;) {
        const Long line = LineOf(mSelTbl, i).line;
        Int h = 0;
        for (; i <= mSelTbl->mNumLines && LineOf(mSelTbl, i).line == line; ++i) {
            const rSelTL e = LineOf(mSelTbl, i);
            // A combined column number is split over two fields, a with the low 16 bits and b with
            // the high ones: a = 5 and b = 1 make 65541.
            h = std::max(h, RecommendedCellHeightForRowColumn(line, Long(ULong(e.a) | (ULong(e.b) << 16))));
        }
        // The selected cells alone decide this height; the unselected columns and the row minimum
        // used by TallestOfLine do not enter.
        mSRpt->SRpt_Set_LineHth(line, h, false);
        if (lowest == 0 || line < lowest) lowest = line;
        meter.Set(++step);
    }
    if (lowest != 0) mSRpt->SRpt_VDate_SREs_For_TopDisLNum(lowest);
}

void cSRE::SRE_Best_Fit_Schedule(Int, Int, Int) {
    if (!mSRpt || !ENT_CUR_Util_SEL()) return;
    UNDO_CUR_Util_SEL();
    MeasureScope scope(*this);
    const Long n = mRecDisTbl ? mRecDisTbl->mNumLines : 0;
    WaitMeter meter(nullptr, n);
    for (Long line = 1; line <= n; ++line) {
        const Int h = TallestOfLine(*this, line);
        if (h != SRE_LineHth(line)) mSRpt->SRpt_Set_LineHth(line, h, false);
        meter.Set(line);
    }
    mSRpt->SRpt_VDate_SREs_For_TopDisLNum(1);
}

void cSRE::SRE_Best_Fit(Int l1, Int l2, Int l3) {
    if (!ENT_CUR_Util_SEL()) return;
    // Opened here so that both schedule passes below use one cache; the second pass then finds the
    // measures whose text, attributes and width are unchanged.
    MeasureScope scope(*this);
    switch (mSelType) {
    case 6:
        SRE_Best_Fit_Cells(l1, l2, l3);
        break;
    case 5:
        SRE_Best_Fit_Lines(l1, l2, l3);
        break;
    case 1:
        SRE_Best_Fit_Column_Width(NilL, l1, l2, l3);
        break;
    default:
        // A second pass settles lines whose wrapping changed with the first.
        SRE_Best_Fit_Schedule(l1, l2, l3);
        SRE_Best_Fit_Schedule(l1, l2, l3);
        break;
    }
}

// Fits one column to its widest non-empty value, or with NilL calls itself for the selected
// columns. Pictures, columns that are not type 1 and columns without a field keep their width.
void cSRE::SRE_Best_Fit_Column_Width(Long column, Int l1, Int l2, Int l3) {
    if (!mSRpt) return;
    if (column == NilL) {
        if (mSelType != 1) return;
        // The loop runs over its own copy, so setting a width cannot disturb the entries still to
        // come. The copy belongs to this function and is given up through DISP_Obj.
        cVLT* copy = static_cast<cVLT*>(mSelTbl->Clone());
        for (Long i = 1; i <= copy->mNumLines; ++i) {
            const rSelTL e = LineOf(copy, i);
            SRE_Best_Fit_Column_Width(Long(ULong(e.a) | (ULong(e.b) << 16)), l1, l2, l3);
        }
        DISP_Obj(copy);
        return;
    }
    if (!ENT_CUR_Util_SEL()) return;
    MeasureScope scope(*this);
    cSRpt& r = *mSRpt;
    Long own = 0;
    if (r.SRpt_ColType(column, &own) != 1) return;
    const rColTL* col = r.SRpt_ColDisTbl_ColPtr(own);
    cDB* db = r.Rpt_DB();
    UInt file = 0, fld = 0;
    r.SRpt_ColDis_FileID_FldID(own, &file, &fld);
    cFld* field = db ? db->DB_Fld(file, fld) : nullptr;
    if (!col || !field || field->FieldType() == kBestFitFldTypImage) return;
    const Long n = mRecDisTbl ? mRecDisTbl->mNumLines : 0;
    std::unique_ptr<WaitMeter> meter;
    // Equal l1 and l2 mean no progress meter; the double-click handlers pass NilI for both.
    if (l1 != l2) meter = std::make_unique<WaitMeter>(l1, l2, n);
    ZOV::ATSUITextLayoutManager& layout = asyncTextLayoutManager();
    Int best = NilI, margin = 0;
    // Read once before the loop, so wrapped values are measured against the width the column had
    // at the start.
    const Int width = r.SRpt_Rpt_ColWth(own);
    for (Long line = 1; line <= n; ++line) {
        const UInt rec = SRE_RecDisTbl_RecID(line);
        if (rec == 0 || rec == NilUI) continue;
        const rTInfo attrs = r.SRpt_Column_TInfo(own, rec, line);
        const rCellEInfo info = r.SRpt_EInfo(layout, attrs, field);
        margin = Int(2 * info.hInset);
        // Width of a text on one line, rounded up so that 41.2 becomes 42 and the last glyph fits.
        // The layout object is the editor's own, so its font is changed between saveState and
        // restoreState. The key uses width 0 because no wrapping width plays a part.
        auto single = [&](const cStr& text) {
            return Cached(
                mMeasureCache, mMeasureHits, mMeasureMisses, MeasureKey('w', text, attrs, info, 0), [&] {
                    layout.saveState();
                    layout.setFontInfo(attrs);
                    const Int w = Int(std::ceil(layout.stringLineWidth(text, 0, ULong(text.Str_Length()))));
                    layout.restoreState();
                    return w;
                });
        };
        if (file == r.Rpt_FileID()) {
            cStr text;
            db->DB_Cpy_ValueStr(file, file, fld, rec, &col->mFldDisp, &text);
            if (!text.Str_Empty()) {
                Int w = 0;
                if (info.lineBreaks == 0) {
                    w = single(text);
                } else {
                    // A wrapping field is broken at the present width and its widest resulting
                    // line is taken, so the fit trims slack beside the lines instead of unrolling
                    // the text. The box starts at left 0, so box.left after the outline call is
                    // the indent to add back.
                    Rect box{0, 0, kMeasureTall, Int(width + 1)};
                    SRE_VDate_TE_Cell_Rect_For_Outline(line, column, &box);
                    const Int indent = Int(box.left);
                    w = Cached(mMeasureCache, mMeasureHits, mMeasureMisses,
                               MeasureKey('W', text, attrs, info, Int(box.right - box.left)), [&] {
                                   cSRECellTE te(*this, layout, attrs, info, box, box, &text, 0, 0);
                                   Int widest = 0;
                                   for (Int k = 1; k <= te.TE_NumTxtLines(); ++k)
                                       widest = std::max(widest, te.TE_Line_Text_Width(k));
                                   return Int(widest + indent);
                               });
                }
                best = best == NilI ? w : std::max(best, w);
            }
        } else {
            // Linked records are stacked one to a line, so each is measured unwrapped and the
            // widest counts.
            cVLT links(2);
            r.SRpt_Build_DisCol_RevLinkTbl(line, own, &links);
            for (Long i = 1; i <= links.mNumLines; ++i) {
                UInt linked = 0;
                links.Get_LData(i, &linked);
                cStr text;
                db->DB_Cpy_ValueStr(file, file, fld, linked, &col->mFldDisp, &text);
                if (!text.Str_Empty()) best = best == NilI ? single(text) : std::max(best, single(text));
            }
        }
        if (meter) meter->Set(line);
    }
    // best is still NilI if no value had text, and then the width stays. Otherwise the insets of
    // both sides are added once: a widest text of 64 with hInset 3 gives 70.
    if (best != NilI) r.SRpt_Set_Rpt_ColWth(own, Int(best + margin), true, true);
}

// A double click on a heading inside a column selection fits the selected columns together;
// elsewhere it fits the clicked column alone.
void cSRE::SRE_SzRptCol_Double_Click(Point, const rSREA& a) {
    rSelTL heading{};
    heading.a = UInt(a.column);
    if (SRE_Item_Selected(1, nullptr, heading))
        SRE_Best_Fit_Column_Width(NilL, NilI, NilI, NilI);
    else
        SRE_Best_Fit_Column_Width(a.column, NilI, NilI, NilI);
}

// The same choice for lines: a selected line passes NilL, which leads to SRE_Best_Fit_Lines.
void cSRE::SRE_SzRptLine_Double_Click(Point, Long line) {
    rSelTL row{};
    row.line = line;
    SRE_Best_Fit_Line_Height(SRE_Item_Selected(5, nullptr, row) ? NilL : line, NilI, NilI, NilI);
}
