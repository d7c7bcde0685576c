/*
 * Reads, writes, measures and draws a legend, a title above lines that pair a bar style with a
 * label. CompPict_Set_DataHdl parses a stored block into the members and CompPict_Get_DataHdl
 * writes them back in the same field order. Edits change the members in memory and reach the
 * record through CompPict_Enter_Data, which first drops the lines marked as deleted. The line
 * count noted at reading tells that method whether the pictures need resizing. Drawing gives each
 * line an equal row and passes its bar, cut to fit, to the bar host.
 */
#include "viewmodel/legend/cLegend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "database/buffer/cRBf.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/styles/rBarStyle.h"
#include "graphics/draw/DrawingContext.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/legend/ILegendHosts.h"

namespace {

// The title of a new legend: the string list's entry, else the collection's.
constexpr Int kLegendTitleList = 2050;
constexpr Long kLegendTitleCollection = 655;
constexpr Long kLegendTitleItem = 11;
// Legacy titles and labels: a Pascal string of 255 characters at most, always 256 bytes.
constexpr Long kLegendLegacyStrSize = 256;
// The fewest bytes a line takes: two Ints and an empty text (UInt version, Long length).
constexpr Long kLegendMinLineBytes = 2 + 2 + 2 + 4;

rTInfo LegendTInfo(Int size, Int hAlign) {
    rTInfo t;
    t.font = 0;
    t.size = size;
    t.style = 0;
    t.hAlign = hAlign;
    t.vAlign = 1;
    t.color = cZOVColor();
    return t;
}

// From version 3 the text carries its own length; older blocks are read at their full 256 bytes
// however short the text is, so that the stream stands at the next field.
Int ReadLegendText(cRWBf* s, Int version, cStr& out) {
    if (version >= 3) return out.Str_GetFrom_RWBf(s);
    unsigned char block[kLegendLegacyStrSize] = {};
    if (Int err = s->RWBf_Get_Blk(reinterpret_cast<char*>(block), 0, kLegendLegacyStrSize)) return err;
    out.Str_Cpy_Pascal(block);
    return 0;
}

void LegendFontsToIds(cFontMap* map, rTInfo& t) {
    if (map) t.font = map->FontMap_Inc_FontNum(t.font);
}

// The id is kept aside because t.font is overwritten, and the font is looked up before the id's
// use is given back. Ids of 0 or below are not counted down.
void LegendIdsToFonts(cFontMap* map, rTInfo& t) {
    if (!map) return;
    const Int id = t.font;
    t.font = map->FontMap_FontNum(id);
    if (id > 0) map->FontMap_Dec_ID(id);
}

// The size is the first two bytes of the appearance block; memcpy is used because a Char array
// need not be aligned for an Int.
Int LegendAppearanceSize(const Char* block) {
    Int v = 0;
    std::memcpy(&v, block, 2);
    return v;
}

void SetLegendAppearanceSize(Char* block, Int v) { std::memcpy(block, &v, 2); }

}  // namespace

cLegend::cLegend(cVPlnDB* db)
    : cCompPict(db), mTitleTInfo(LegendTInfo(10, 0)), mLineTInfo(LegendTInfo(9, -1)) {}

bool cLegend::CompPict_Responds(Int question) const {
    switch (question) {
    // The yes to question 0 makes CompPict_FromID parse the stored data instead of starting a new
    // legend.
    case 0:
    case 1:
    case 2:
    case 4:
    case 6:
    case 7:
        return true;
    default:
        return false;
    }
}

// Changes memory only; the line is stored by the next CompPict_Enter_Data.
void cLegend::addLine(UInt styleId, Int sampleKind, const cStr& label) {
    rLine line;
    line.styleId = styleId;
    line.sampleKind = sampleKind;
    line.label = label;
    mLines.push_back(std::move(line));
}

void cLegend::CompPict_New() {
    mDataVersion = kDataVersion;
    mTitleShown = true;
    mTitle.Str_Get_From_XML_StringCollection(kLegendTitleCollection, kLegendTitleItem, cStr::kXMLStrings);
    cStr fromList;
    fromList.Str_Get_From_Res(kLegendTitleList, 1);
    // The string list wins over the collection's title set above, but only when its entry is not
    // empty.
    if (fromList.Str_Length() > 0) mTitle = fromList;
    mLines.clear();
    mTitleTInfo = LegendTInfo(10, 0);
    mLineTInfo = LegendTInfo(9, -1);
    mLinesRead = 0;
    // Must come last: the base clears the record id and the set-up flag and enters the data at
    // once, so title, lines and styles have to be in place.
    cCompPict::CompPict_New();
}

Int cLegend::CompPict_Set_DataHdl(const char* data, Long offset, Long size, cRWBf* swap) {
    // Four bytes are the kind and version words, the least needed to recognise a block.
    if (!data || size < 4 || offset < 0) return -1;
    auto s = ZOV::RetainPointer<cExpRWBf>::Adopt(new cExpRWBf);
    INIT_NEW_RWBf(s.get(), 512, false, MachineType_Native);
    char* copy = DATA_TO_HDL(data, offset, size);
    if (!copy) return -1;
    s->RWBf_Set_DataHdl(copy, size);
    if (swap) s->RWBf_Set_Ver_From_RWBf(swap);

    // Read whole, then kept: a block that fails half way leaves the legend as it was.
    Int kind = 0, version = 0;
    cStr title;
    bool shown = false, setUp = false;
    Long count = 0;
    std::vector<rLine> lines;
    rTInfo titleInfo, lineInfo;
    Int err = 0;
    if ((err = s->RWBf_Get_Int(kind)) || (err = s->RWBf_Get_Int(version))) return err;
    if (kind != kKindID) return -1;
    if ((err = ReadLegendText(s.get(), version, title)) || (err = s->RWBf_Get_Bool(shown)) ||
        (err = s->RWBf_Get_Bool(setUp)) || (err = s->RWBf_Get_Long(count)))
        return err;
    // A count the bytes left cannot hold is damage, not a reason to allocate.
    const Long minLine = version >= 3 ? kLegendMinLineBytes : 4 + kLegendLegacyStrSize;
    // Dividing avoids the overflow a product could have. With 35 bytes left and 10 bytes a line, 3
    // lines pass and 4 are refused. The two text styles that follow are not counted, so their own
    // reads still have to succeed.
    if (count < 0 || count > s->RWBf_Bytes_Left() / minLine) return -1;
    lines.resize(size_t(count));
    for (rLine& line : lines) {
        Int style = 0;
        if ((err = s->RWBf_Get_Int(style)) || (err = s->RWBf_Get_Int(line.sampleKind)) ||
            (err = ReadLegendText(s.get(), version, line.label)))
            return err;
        // Style ids travel as signed words; the cast restores large ones, so a stored -1 becomes
        // 65535.
        line.styleId = UInt(style);
    }
    if ((err = s->RWBf_Get_TInfo(titleInfo)) || (err = s->RWBf_Get_TInfo(lineInfo))) return err;

    mDataVersion = version;
    mTitle = title;
    mTitleShown = shown;
    // Blocks older than version 2 count as set up whatever their flag says, or
    // CompPict_VDate_For_Inited would delete them.
    mSetUp = version < 2 ? true : setUp;
    mLines = std::move(lines);
    mTitleTInfo = titleInfo;
    mLineTInfo = lineInfo;
    mLinesRead = count;
    return 0;
}

// Writes kDataVersion whatever version was read, so an old legend is upgraded when stored. The
// length stays 0 until the block is complete, and a failed append returns null.
char* cLegend::CompPict_Get_DataHdl(Long* length) {
    if (length) *length = 0;
    auto s = ZOV::RetainPointer<cExpRWBf>::Adopt(new cExpRWBf);
    INIT_NEW_RWBf(s.get(), 512, true, MachineType_Native);
    Int err = 0;
    if ((err = s->RWBf_Apnd_Int(kKindID)) || (err = s->RWBf_Apnd_Int(kDataVersion)) ||
        (err = mTitle.Str_ApndTo_RWBf(s.get())) || (err = s->RWBf_Apnd_Bool(Bool(mTitleShown))) ||
        (err = s->RWBf_Apnd_Bool(Bool(mSetUp))) || (err = s->RWBf_Apnd_Long(Long(mLines.size()))))
        return nullptr;
    for (const rLine& line : mLines)
        if ((err = s->RWBf_Apnd_Int(Int(line.styleId))) || (err = s->RWBf_Apnd_Int(line.sampleKind)) ||
            (err = line.label.Str_ApndTo_RWBf(s.get())))
            return nullptr;
    rTInfo title = mTitleTInfo, line = mLineTInfo;
    if ((err = s->RWBf_Apnd_TInfo(title)) || (err = s->RWBf_Apnd_TInfo(line))) return nullptr;
    const Long n = s->RWBf_Length();
    // Copied out because the stream is released when this method returns.
    char* data = n > 0 ? DATA_TO_HDL(s->RWBf_Data(), 0, n) : nullptr;
    if (data && length) *length = n;
    return data;
}

bool cLegend::CompPict_Format(UInt recordId, Int mode) {
    // The base call loads the record id and item first, so that the dialog finds them in the
    // legend.
    cCompPict::CompPict_Format(recordId, mode);
    return mView ? mView->showLegendFormat(*this, mode) : false;
}

void cLegend::CompPict_Get_Rect(ZOV::TextLayoutManager& layout, Rect* out) {
    if (!out) return;
    // The view's own layout is preferred to the one passed in, so that sizes match the text the
    // editor shows.
    ZOV::TextLayoutManager* measure = mView && mView->textLayout() ? mView->textLayout() : &layout;
    ZOV::TextLayoutManager::StateSaver saver(*measure);
    Long width = 10, height = 10;
    if (mTitleShown) {
        const rCellEInfo e = CALC_EInfo(*measure, mTitleTInfo);
        measure->setFontInfo(mTitleTInfo);
        height = e.lineHeight + 20;
        width =
            std::max<Long>(10, Long(measure->stringLineWidth(mTitle, 0, ULong(mTitle.Str_Length()))) + 10);
    }
    const rCellEInfo e = CALC_EInfo(*measure, mLineTInfo);
    measure->setFontInfo(mLineTInfo);
    for (const rLine& line : mLines) {
        height += e.lineHeight + 10;
        const float label = measure->stringLineWidth(line.label, 0, ULong(line.label.Str_Length()));
        width = std::max<Long>(width, Long(2 * label + 10));
    }
    *out = Rect{0, 0, Int(std::min<Long>(height, MaxI)), Int(std::min<Long>(width, MaxI))};
}

void cLegend::CompPict_Draw(ZOV::DrawingContext& ctx, const Rect& frame, const Rect& clip) {
    if ((!mTitleShown && mLines.empty()) || !mDB) return;
    ZOV::TextLayoutManager::StateSaver saver(ctx);
    Rect inner = clip;
    inner.top += 1, inner.left += 1, inner.bottom -= 1, inner.right -= 1;
    ctx.clipToRectangle(ZOV::Rectangle(inner));
    ctx.resetBrushState();
    Long start = frame.top;
    if (mTitleShown) {
        const rCellEInfo e = CALC_EInfo(ctx, mTitleTInfo);
        const Long bottom = Long(frame.top) + e.lineHeight + 10;
        // This saver ends with the block and lifts the title's clip, which would otherwise cut
        // away the rows below.
        ZOV::TextLayoutManager::StateSaver titleSaver(ctx);
        const ZOV::Rectangle row(float(frame.left), float(frame.top), float(frame.right), float(bottom));
        ctx.clipToRectangle(ZOV::Rectangle(row.minX() + 1, row.minY() + 1, row.maxX() - 1, row.maxY() - 1));
        ctx.setFontInfo(mTitleTInfo);
        ctx.drawStringLineWithAlignment(mTitle, row, ZOV::HorizontalAlignment(mTitleTInfo.hAlign),
                                        ZOV::VerticalAlignment(mTitleTInfo.vAlign));
        start = bottom;
    }
    // A title without lines is drawn alone.
    if (mLines.empty()) return;
    const Long n = Long(mLines.size());
    // n is at least 1 after the return above. In a frame from 0 to 74 with the title ending at 22,
    // two lines get (74 - 2 - 22) / 2 = 25 each; a remainder is left blank at the bottom.
    const Long rowHeight = (Long(frame.bottom) - 2 - start) / n;
    const Long middle = (Long(frame.left) + frame.right) / 2;
    for (Long i = 0; i < n; ++i) {
        const rLine& line = mLines[size_t(i)];
        const Long top = start + i * rowHeight, bottom = top + rowHeight;
        const Rect sample{Int(top), frame.left, Int(bottom), Int(middle)};
        // Drawn before the label's clip is set, which covers only the right half.
        Legend_Draw_Sample(ctx, line.styleId, line.sampleKind, sample);
        ZOV::TextLayoutManager::StateSaver labelSaver(ctx);
        const ZOV::Rectangle label(float(middle + 1), float(top + 1), float(frame.right - 1),
                                   float(bottom - 1));
        ctx.clipToRectangle(label);
        ctx.setFontInfo(mLineTInfo);
        ctx.drawStringLineWithAlignment(line.label, label, ZOV::HorizontalAlignment(mLineTInfo.hAlign),
                                        ZOV::VerticalAlignment(mLineTInfo.vAlign));
    }
}

bool cLegend::Legend_Get_GraphBar(UInt styleId, Int kind, const Rect& r, rBarStyle* style, Double* percent) {
    if (!style || !mDB) return false;
    // A third of the row limits the end points and the rest limits the bars, both brought to an
    // odd number. A height of 30 gives q 10 and rest 20, so the limits are 17 and 9; a height of
    // 31 gives 19 and 9.
    const Int h = Int(r.bottom - r.top);
    const Int q = Int(h / 3);
    const Int rest = Int(h - q);
    const Int componentLimit = Int(rest % 2 != 0 ? rest - 2 : rest - 3);
    const Int endLimit = Int((q - 1) % 2 != 0 ? q - 1 : q - 2);
    *style = rBarStyle();
    if (!mDB->VPlnDB_Get_BarStyle(styleId, style, true, false)) return false;
    if (percent) {
        *percent = NilD;
        // Only kind 3 carries a percentage, chosen by the style's completion byte: 1 gives 100, 2
        // gives 50, any other value 0. Other kinds keep NilD.
        if (kind == 3) {
            const Char completion = style->header[4];
            *percent = completion == 1 ? 100.0 : completion == 2 ? 50.0 : 0.0;
        }
    }
    // Changes the caller's copy of the style; sizes within the limit stay as they are.
    for (rCOMPONENTPARTDef& part : style->parts)
        if (LegendAppearanceSize(part.bodyAppearance) > componentLimit)
            SetLegendAppearanceSize(part.bodyAppearance, componentLimit);
    // The start and finish points of the scheduled and revised components.
    for (int p = 0; p < 2; ++p) {
        for (Char* block : {style->parts[p].startAppearance, style->parts[p].endAppearance}) {
            const Int size = LegendAppearanceSize(block);
            // End point sizes may be negative, so the magnitude is compared and the sign kept:
            // with a limit of 9, -14 becomes -9. Widening to Long lets abs take the smallest Int.
            if (std::abs(Long(size)) > endLimit)
                SetLegendAppearanceSize(block, Int(size < 0 ? -endLimit : endLimit));
        }
    }
    return true;
}

void cLegend::Legend_Draw_Sample(ZOV::DrawingContext& ctx, UInt styleId, Int kind, const Rect& r) {
    ILegendBarHost* host = LegendBarHost_Get();
    if (!host) return;
    rBarStyle style;
    Double percent = NilD;
    if (!Legend_Get_GraphBar(styleId, kind, r, &style, &percent)) return;
    host->Legend_Draw_GraphBar(ctx, style, kind, r, percent);
}

void cLegend::CompPict_Enter_Data(bool setItem, bool resize, bool invalidate, cRBf* buffer) {
    mLines.erase(std::remove_if(mLines.begin(), mLines.end(),
                                [](const rLine& line) { return line.styleId == kDeletedStyle; }),
                 mLines.end());
    // A changed line count forces a resize even if the caller asked for none: 3 lines read and one
    // dropped gives 2. Swapping one line for another keeps the count and forces nothing.
    if (Long(mLines.size()) != mLinesRead) resize = true;
    cCompPict::CompPict_Enter_Data(setItem, resize, invalidate, buffer);
}

void cLegend::CompPict_VDate_TInfo_For_OldVal(cFontMap* map, UInt recordId) {
    // Both styles are converted before the base call, which writes the block at once.
    LegendFontsToIds(map, mTitleTInfo);
    LegendFontsToIds(map, mLineTInfo);
    cCompPict::CompPict_VDate_TInfo_For_OldVal(map, recordId);
}

void cLegend::CompPict_VDate_TInfo_For_Delete(cFontMap* map, UInt recordId) {
    LegendIdsToFonts(map, mTitleTInfo);
    LegendIdsToFonts(map, mLineTInfo);
    cCompPict::CompPict_VDate_TInfo_For_Delete(map, recordId);
}

void cLegend::CompPict_VDate_TInfo_For_Scrap(cFontMap* map, cRBf* buffer, Int mode) {
    if (mode == 2) {
        LegendFontsToIds(map, mTitleTInfo);
        LegendFontsToIds(map, mLineTInfo);
    } else if (mode == 1) {
        LegendIdsToFonts(map, mTitleTInfo);
        LegendIdsToFonts(map, mLineTInfo);
    }
    // Without a buffer, or when its database is not a cVPlnDB, the style ids are left alone.
    auto* target = buffer ? dynamic_cast<cVPlnDB*>(buffer->RBf_DB()) : nullptr;
    if (target) {
        // A style id with no live record in the target is set to 0, and without a styles file so
        // is every id; the line and its label remain.
        cFileObj* styles = target->DB_File(kBarStylesFile);
        for (rLine& line : mLines)
            if (line.styleId != 0 && (!styles || styles->File_Record_Free(line.styleId, nullptr)))
                line.styleId = 0;
    }
    cCompPict::CompPict_VDate_TInfo_For_Scrap(map, buffer, mode);
}

bool cLegend::CompPict_VDate_FontMgr(cFontMgr* fontMgr, cFontMap* map) {
    // Only the line style is reported, not the title's; the answer is true even without a host.
    if (ILegendFontHost* host = LegendFontHost_Get())
        host->Legend_FontMgr_Set_TInfo(fontMgr, mLineTInfo, map);
    return true;
}

void cLegend::CompPict_Set_TInfo(const rTInfo& change, cFontMgr* fontMgr, cFontMap* map, UInt recordId,
                                 Int mode) {
    // The result is not used: the base call stores the data and asks for a resize even when
    // nothing changed. The title style is not touched.
    if (ILegendFontHost* host = LegendFontHost_Get())
        host->Legend_FontMgr_Compare_and_Set_TInfo(change, &mLineTInfo, map, mode);
    cCompPict::CompPict_Set_TInfo(change, fontMgr, map, recordId, mode);
}

void cLegend::Legend_VDate_For_BarDel(UInt styleId, UInt recordId) {
    // Several lines may use the same style, so the loop runs through them all.
    for (rLine& line : mLines)
        if (line.styleId == styleId) line.styleId = 0;
    mRecordId = recordId;
    CompPict_Enter_Data(false, false, true, nullptr);
}

// Nothing is stored here; mLinesRead keeps its value, so the next CompPict_Enter_Data can notice
// the changed count.
void cLegend::Legend_Delete_All_Lines() {
    while (!mLines.empty()) mLines.pop_back();
}
