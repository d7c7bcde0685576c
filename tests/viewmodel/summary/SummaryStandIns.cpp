#include "viewmodel/summary/SummaryStandIns.h"

#include "core/color/cZOVColor.h"
#include "core/stream/rTInfo.h"
#include "graphics/draw/DrawingContext.h"
#include "viewmodel/text/rCellEInfo.h"

namespace {
// Writes top, left, bottom, right, the order of the Rect fields: a cell from x 1 to 99 and y 101
// to 139 reads "101,1,139,99".
std::string RectStr(const Rect& r) {
    return std::to_string(r.top) + "," + std::to_string(r.left) + "," + std::to_string(r.bottom) + "," +
           std::to_string(r.right);
}
}  // namespace

std::string Utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

void cStandInSummaryEditor::invalidateRect(const Rect& r) { Log("invalidateRect(" + RectStr(r) + ")"); }

// An unknown column answers false and leaves both outputs untouched, so a caller must not use them
// then. The flag has no influence.
bool cStandInSummaryEditor::SRE_Column_LRRect(Long col, bool, Int* left, Int* right) {
    auto it = mColumns.find(col);
    if (it == mColumns.end()) return false;
    *left = it->second.first;
    *right = it->second.second;
    return true;
}

// Answers from the same map as SRE_Shows_Section, so a section has edges exactly when it is shown.
bool cStandInSummaryEditor::SRE_Section_LR(Int section, Int* left, Int* right) {
    auto it = mSections.find(section);
    if (it == mSections.end()) return false;
    *left = it->second.first;
    *right = it->second.second;
    return true;
}

bool cStandInSummaryEditor::SRE_Timeline_LR(Int* left, Int* right) {
    if (!mHasTimeline) return false;
    *left = mTimeline.first;
    *right = mTimeline.second;
    return true;
}

// Unlike the other edge queries this one cannot fail: an area that was never set reads as 0 to 0.
bool cStandInSummaryEditor::SRE_LineArea_LR(Int* left, Int* right) {
    *left = mLineArea.first;
    *right = mLineArea.second;
    return true;
}

void cStandInSummaryEditor::setDrawingContextForGridlineDrawing(ZOV::DrawingContext& dc) {
    dc.setLegacyColor(cZOVColor::black, 1.0f);
    dc.setLineWidth(1.0f);
}

// Replaces the whole selection by this one item. The sub-item is stored but not logged, so a test
// has to read it from mSel.
void cStandInSummaryEditor::SRE_Sel_Item(Int kind, Int mode, Long item, Long sub) {
    mSelKind = kind;
    mSel = {{item, sub}};
    Log("SRE_Sel_Item(" + std::to_string(kind) + "," + std::to_string(mode) + "," + std::to_string(item) +
        ")");
}

// Selects like SRE_Sel_Item but leaves the mode and the modifiers out of the log.
void cStandInSummaryEditor::SRE_Mouse_Sel_Item(const Point&, UInt, Int kind, Int, Long item, Long sub) {
    mSelKind = kind;
    mSel = {{item, sub}};
    Log("SRE_Mouse_Sel_Item(" + std::to_string(kind) + "," + std::to_string(item) + ")");
}

// Also logs the sub-item, which the two calls above leave out.
void cStandInSummaryEditor::SRE_Set_Sel(Int kind, Int, Long item, Long sub) {
    mSelKind = kind;
    mSel = {{item, sub}};
    Log("SRE_Set_Sel(" + std::to_string(kind) + "," + std::to_string(item) + "," + std::to_string(sub) + ")");
}

// Only logs: flagging an item does not change what SRE_Get_Sel_Cell returns.
void cStandInSummaryEditor::SRE_Flag_Item_Sel(Int kind, bool on, bool, Long item, Long) {
    Log("SRE_Flag_Item_Sel(" + std::to_string(kind) + "," + (on ? "1" : "0") + "," + std::to_string(item) +
        ")");
}

bool cStandInSummaryEditor::SRE_Get_Sel_Cell(Int kind, Long n, Long* item, Long* sub) {
    // n counts from 1, so n = 1 reads mSel[0]. The test for n < 1 is needed because 0 would pass
    // the size check and then wrap around to a huge index.
    if (kind != mSelKind || n < 1 || size_t(n) > mSel.size()) return false;
    *item = mSel[size_t(n - 1)].first;
    *sub = mSel[size_t(n - 1)].second;
    return true;
}

bool cStandInSummaryEditor::isAnySummaryGraphSelected() {
    return mSelKind == 11 || mSelKind == 12 || mSelKind == 16 || mSelKind == 17;
}

void cStandInSummaryEditor::SRE_Track_Sel_Item(const Point&, UInt, Int kind, Long item, Long) {
    Log("SRE_Track_Sel_Item(" + std::to_string(kind) + "," + std::to_string(item) + ")");
}

void cStandInSummaryEditor::SRE_Track_SzRptCol(const Point&, UInt, Int kind, Int action, Long col) {
    Log("SRE_Track_SzRptCol(" + std::to_string(kind) + "," + std::to_string(action) + "," +
        std::to_string(col) + ")");
}

void cStandInSummaryEditor::SRE_Track_HeaderHeight(bool bottom, const Point&) {
    // The explicit std::string is needed since two character pointers cannot be added.
    Log(std::string("SRE_Track_HeaderHeight(") + (bottom ? "1" : "0") + ")");
}

void cStandInSummaryEditor::SRE_Track_TimePerSumHeight(Long line, const Point&) {
    Log("SRE_Track_TimePerSumHeight(" + std::to_string(line) + ")");
}

// The release point is written even when the answer is false, that is, when no drag took place.
bool cStandInSummaryEditor::SRE_Track_Rectangle(const Rect& r, const Point&, Int kind, Point* release) {
    Log("SRE_Track_Rectangle(" + RectStr(r) + "," + std::to_string(kind) + ")");
    *release = mRelease;
    return mDrags;
}

void cStandInSummaryEditor::SRE_Show_ColumnFormat(Int tab) {
    Log("SRE_Show_ColumnFormat(" + std::to_string(tab) + ")");
}

// Keeps text and cell, so SRE_Has_TE and SRE_TE_Text answer as if an editor were open. Nothing in
// this class closes it again; a test resets mHasTE itself.
void cStandInSummaryEditor::SRE_New_TE(const Rect& cell, const cStr& text, const rTInfo&, Long selStart,
                                       Long selEnd) {
    mHasTE = true;
    mTEText = text;
    mTERect = cell;
    Log("SRE_New_TE(" + RectStr(cell) + "," + Utf8(text) + "," + std::to_string(selStart) + "," +
        std::to_string(selEnd) + ")");
}

void cStandInSummaryEditor::SRE_TE_Reset_TEInfo(const rTInfo& attrs) {
    Log("SRE_TE_Reset_TEInfo(" + std::to_string(attrs.size) + ")");
}

// Moves the cell without touching the text or opening an editor.
void cStandInSummaryEditor::SRE_TE_Set_Rect(const Rect& r, bool activate) {
    mTERect = r;
    Log("SRE_TE_Set_Rect(" + RectStr(r) + "," + (activate ? "1" : "0") + ")");
}

std::vector<std::string> cStandInSummaryEditor::Take() {
    std::vector<std::string> calls;
    // Swapping with an empty vector returns the calls and clears the log in one step, so the next
    // Take starts from here.
    calls.swap(mCalls);
    return calls;
}

void cStandInViewHost::TE_Draw_TE_Text(ZOV::DrawingContext& dc, const rTInfo& attrs, const rCellEInfo&,
                                       const Rect& r, const Rect& clip, bool, const cStr& text) {
    mCalls.push_back("TE_Draw_TE_Text(" + RectStr(r) + "," + RectStr(clip) + "," + Utf8(text) + ")");
    // Has to be a named variable: the state is kept until the end of the function, so the font set
    // below does not stay with the caller's context.
    ZOV::TextLayoutManager::StateSaver saved(dc);
    dc.setFontInfo(attrs);
    dc.drawStringLine(text, ZOV::Rectangle(r));
}

// Looks at the size alone and copies it whatever it is. A change in font or colour is neither
// reported nor applied.
bool cStandInViewHost::FontMgr_Compare_and_Set_TInfo(const rTInfo& change, rTInfo* target, cFontMap*, Int) {
    const bool changed = change.size != target->size;
    target->size = change.size;
    return changed;
}

bool cStandInSpellMgr::SpellMgr_Check(cStr& text, cStr& result, ISpellCallbacks* callbacks) {
    const std::string t = Utf8(text);
    mChecked.push_back(t);
    std::string fixed;
    size_t at = 0;
    // The <= lets an empty text or one ending in a space make a last pass with an empty word,
    // which the check below skips.
    while (at <= t.size()) {
        size_t end = t.find(' ', at);
        if (end == std::string::npos) end = t.size();
        std::string word = t.substr(at, end - at);
        if (!word.empty() && word.back() == 'x') {
            // Reported before the "x" is removed, with position and length in bytes of the
            // original text. For "ax bx" that gives 0 and 2, then 3 and 2, and the result is "a
            // b".
            callbacks->Spell_Problem(Long(at), Long(word.size()));
            word.pop_back();
        }
        fixed += word;
        // Puts a space back only where one was found, so the spacing of the text is kept and no
        // space is added at the end.
        if (end < t.size()) fixed += ' ';
        at = end + 1;
    }
    result.Str_Cpy(fixed);
    // The result is filled in either way, but a replacement is announced only if the text changed,
    // and after all problems were reported.
    if (fixed != t) callbacks->Spell_Replace(result);
    // The whole text has been checked by now; the flag merely turns the answer into false.
    return !mStopAfterFirst;
}
