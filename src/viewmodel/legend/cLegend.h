// The legend: a box listing bar styles, each with a sample bar and a label, under an optional
// title. A composite picture of kind 1.
#pragma once

#include <memory>
#include <vector>

#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "viewmodel/legend/cCompPict.h"

struct rBarStyle;

class cLegend : public cCompPict {
public:
    static constexpr Int kObjectType = 714;
    static constexpr Int kKindID = 1;
    static constexpr Int kDataVersion = 3;
    // The bar-style id of a deleted line, dropped when the data are next entered.
    static constexpr UInt kDeletedStyle = 0xFFFF;

    struct rLine {
        UInt styleId = 0;  // 0 the document's default style
        Int sampleKind = 1;
        cStr label;
    };

    explicit cLegend(cVPlnDB* db);
    Int ObjectType() const override { return kObjectType; }

    bool CompPict_Responds(Int question) const override;
    // Data block, writer's byte order:
    //   0  Int    kind id 1
    //   2  Int    data version 3
    //   4  cStr   title (versions 1 and 2: a 256-byte Pascal string in the script's encoding)
    //      Bool   title shown
    //      Bool   set up (versions below 2: forced true)
    //      Long   line count n
    //      n x    Int bar-style id, Int sample kind, label as the title
    //      TInfo  title attributes (19 bytes), TInfo line attributes
    Int CompPict_Set_DataHdl(const char* data, Long offset, Long size, cRWBf* swap) override;
    char* CompPict_Get_DataHdl(Long* length) override;
    void CompPict_New() override;
    Int CompPict_ID() const override { return kKindID; }
    bool CompPict_Format(UInt recordId, Int mode) override;
    void CompPict_Get_Rect(ZOV::TextLayoutManager& layout, Rect* out) override;
    void CompPict_Draw(ZOV::DrawingContext& ctx, const Rect& frame, const Rect& clip) override;
    void CompPict_Enter_Data(bool setItem, bool resize, bool invalidate, cRBf* buffer) override;
    void CompPict_VDate_TInfo_For_OldVal(cFontMap* map, UInt recordId) override;
    void CompPict_VDate_TInfo_For_Delete(cFontMap* map, UInt recordId) override;
    void CompPict_VDate_TInfo_For_Scrap(cFontMap* map, cRBf* buffer, Int mode) override;
    // The line attributes are the legend's share of the selection's text style.
    bool CompPict_VDate_FontMgr(cFontMgr* fontMgr, cFontMap* map) override;
    void CompPict_Set_TInfo(const rTInfo& change, cFontMgr* fontMgr, cFontMap* map, UInt recordId,
                            Int mode) override;

    // After the bar style was deleted: its lines show the default style.
    void Legend_VDate_For_BarDel(UInt styleId, UInt recordId);
    void Legend_Delete_All_Lines();
    // The sample bar's style for a line in r, with its sizes capped to fit, and the percent
    // complete it shows; false when the style cannot be had.
    bool Legend_Get_GraphBar(UInt styleId, Int kind, const Rect& r, rBarStyle* style, Double* percent);
    // Draws one sample bar through the installed bar host; nothing without one.
    void Legend_Draw_Sample(ZOV::DrawingContext& ctx, UInt styleId, Int kind, const Rect& r);

    std::vector<rLine>& lines() { return mLines; }
    void addLine(UInt styleId, Int sampleKind, const cStr& label);
    cStr& title() { return mTitle; }
    bool titleShown() const { return mTitleShown; }
    void setTitleShown(bool on) { mTitleShown = on; }
    rTInfo& titleAttributes() { return mTitleTInfo; }
    rTInfo& lineAttributes() { return mLineTInfo; }
    Long linesRead() const { return mLinesRead; }

private:
    Int mDataVersion = kDataVersion;
    bool mTitleShown = true;
    cStr mTitle;
    std::vector<rLine> mLines;
    rTInfo mTitleTInfo;
    rTInfo mLineTInfo;
    Long mLinesRead = 0;
};
