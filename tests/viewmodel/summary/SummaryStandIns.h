// Recording stand-ins of what the summaries ask of the views: a schedule editor with settable
// geometry and selection, the application-wide view host and a spelling manager.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/text/cStr.h"
#include "viewmodel/summary/ISummaryEditor.h"

namespace ZOV {
// A declaration is enough, as this header uses the class through a pointer only.
class TextLayoutManager;
}

// Fill the public fields first, then pass the object's address to a summary. Queries read the
// fields, and calls that would act on a real view are logged instead. The object has to stay in
// place while a summary still uses it.
class cStandInSummaryEditor : public ISummaryEditor {
public:
    bool SRE_Active() const override { return mActive; }
    ZOV::TextLayoutManager* asyncTextLayoutManager() override { return mLayout; }
    void invalidateRect(const Rect& r) override;

    bool SRE_Column_LRRect(Long col, bool flag, Int* left, Int* right) override;
    bool SRE_Section_LR(Int section, Int* left, Int* right) override;
    // There is no separate flag: adding a section's edges to mSections is what makes it visible.
    bool SRE_Shows_Section(Int section) override { return mSections.count(section) != 0; }
    bool SRE_Timeline_LR(Int* left, Int* right) override;
    bool SRE_LineArea_LR(Int* left, Int* right) override;
    Int SRE_VertOffset() override { return mVertOffset; }
    Int SRE_Timeline_HorizOffset() override { return mTimelineOffset; }
    Long SRE_First_Timeline_Col() override { return mFirstCol; }
    // Sections never scroll sideways here; only the timeline has a settable offset.
    Int SRE_Section_HorizOffset(Int) override { return 0; }
    bool SRE_Shows_TimePerSum() override { return true; }
    Rect SRE_Bounds() override { return mBounds; }
    void setDrawingContextForGridlineDrawing(ZOV::DrawingContext& dc) override;

    // Passes on the keys a test has set for modes 1 and 2. Any other mode reads as no keys held.
    UInt SRE_Set_SREA_KeyBits(Int mode) override { return mode == 1 || mode == 2 ? mKeyBits : UInt(0); }

    Int SRE_SelItemKind() const override { return mSelKind; }
    void SRE_Sel_Item(Int kind, Int mode, Long item, Long sub) override;
    void SRE_Mouse_Sel_Item(const Point& p, UInt modifiers, Int kind, Int mode, Long item, Long sub) override;
    void SRE_Set_Sel(Int kind, Int mode, Long item, Long sub) override;
    void SRE_Flag_Item_Sel(Int kind, bool on, bool redraw, Long item, Long sub) override;
    bool SRE_Get_Sel_Cell(Int kind, Long n, Long* item, Long* sub) override;
    // True for selection kinds 11, 12, 16 and 17 as set in mSelKind, whether or not mSel holds an
    // item.
    bool isAnySummaryGraphSelected() override;
    void SRE_Activate_Sel() override { Log("SRE_Activate_Sel"); }
    void SRE_VDate_Menus_For_Sel() override { Log("SRE_VDate_Menus_For_Sel"); }
    void SRE_SaveCurLayout() override { Log("SRE_SaveCurLayout"); }

    void SRE_Track_Sel_Item(const Point& p, UInt modifiers, Int kind, Long item, Long sub) override;
    void SRE_Track_SzRptCol(const Point& p, UInt modifiers, Int kind, Int action, Long col) override;
    void SRE_Track_HeaderHeight(bool bottom, const Point& p) override;
    void SRE_Track_TimePerSumHeight(Long line, const Point& p) override;
    bool SRE_Track_Rectangle(const Rect& r, const Point& p, Int kind, Point* release) override;
    void SRE_Show_ColumnFormat(Int tab) override;

    bool SRE_Has_TE() override { return mHasTE; }
    void SRE_New_TE(const Rect& cell, const cStr& text, const rTInfo& attrs, Long selStart,
                    Long selEnd) override;
    void SRE_TE_Reset_TEInfo(const rTInfo& attrs) override;
    void SRE_TE_Set_Rect(const Rect& r, bool activate) override;
    // Returns the text given to SRE_New_TE, or what a test has put into mTEText since to imitate
    // typing.
    void SRE_TE_Text(cStr* out) override { *out = mTEText; }
    void SRE_TE_Mouse(const Point&, UInt) override { Log("SRE_TE_Mouse"); }

    // The calls so far, then forgotten.
    std::vector<std::string> Take();

    bool mActive = true;
    // Not owned. It is null until a test sets it, and what it points to has to exist for as long
    // as the summary may measure text.
    ZOV::TextLayoutManager* mLayout = nullptr;
    // Combined column -> left and right edges.
    std::map<Long, std::pair<Int, Int>> mColumns;
    // Section number -> left and right edges.
    std::map<Int, std::pair<Int, Int>> mSections;
    // When false, SRE_Timeline_LR fails whatever mTimeline holds.
    bool mHasTimeline = true;
    std::pair<Int, Int> mTimeline{0, 0};
    std::pair<Int, Int> mLineArea{0, 0};
    Int mVertOffset = 0;
    Int mTimelineOffset = 0;
    Long mFirstCol = 1;
    // Top, left, bottom, right: 400 high and 600 wide.
    Rect mBounds{0, 0, 400, 600};
    UInt mKeyBits = 0;
    // SRE_Get_Sel_Cell compares its kind with this one, so a test that fills mSel by hand has to
    // set both.
    Int mSelKind = 0;
    // The selected items of the current kind: (item, sub-item).
    std::vector<std::pair<Long, Long>> mSel;
    bool mHasTE = false;
    cStr mTEText;
    Rect mTERect{0, 0, 0, 0};
    // What SRE_Track_Rectangle answers.
    bool mDrags = false;
    // Handed out as the point where the mouse was let go, even if mDrags is false.
    Point mRelease{0, 0};
    std::vector<std::string> mCalls;

private:
    // Keeps the calls in the order they were made, which tests compare as well as the text.
    void Log(const std::string& call) { mCalls.push_back(call); }
};

// Stands in for the one view host of the application. Creating it registers it and destroying it
// leaves no host, so a test should have just one alive: a second would take over, and the end of
// either would unregister both.
class cStandInViewHost : public ISummaryViewHost {
public:
    // Registers the object's own address, so it must not be copied in place of the original or
    // moved.
    cStandInViewHost() { SummaryViewHost_Set(this); }
    ~cStandInViewHost() override { SummaryViewHost_Set(nullptr); }
    bool CurEvent_Is_ContextClick() override { return mContextClick; }
    bool App_Blocks_Row_Resize() override { return mBlocksResize; }
    // Logs the question and answers with mSelectionEnds, so a test can play a selection that
    // refuses to end.
    bool ENT_CUR_Util_SEL() override {
        mCalls.push_back("ENT_CUR_Util_SEL");
        return mSelectionEnds;
    }
    void UNDO_CUR_Util_SEL() override { mCalls.push_back("UNDO_CUR_Util_SEL"); }
    void TE_Draw_TE_Text(ZOV::DrawingContext& dc, const rTInfo& attrs, const rCellEInfo& info, const Rect& r,
                         const Rect& clip, bool flag, const cStr& text) override;
    // Handles the text size only, which is enough for tests that change nothing else.
    bool FontMgr_Compare_and_Set_TInfo(const rTInfo& change, rTInfo* target, cFontMap*, Int) override;

    bool mContextClick = false;
    bool mBlocksResize = false;
    // True by default, so tests that do not care about an open selection are not held up by it.
    bool mSelectionEnds = true;
    std::vector<std::string> mCalls;
};

// Reports every word that ends in "x" as a problem and replaces it by the word without it.
class cStandInSpellMgr : public ISpellMgr {
public:
    bool SpellMgr_Check(cStr& text, cStr& result, ISpellCallbacks* callbacks) override;
    // The texts as they came in, before any correction, in the order of the calls.
    std::vector<std::string> mChecked;
    // Makes SpellMgr_Check answer false, so a caller going through several texts can be seen to
    // stop after the first.
    bool mStopAfterFirst = false;
};

// Turns a cStr into a std::string, so tests can compare it with literals and print it when a check
// fails.
std::string Utf8(const cStr& s);
