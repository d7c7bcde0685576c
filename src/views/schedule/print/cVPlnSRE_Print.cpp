// The printed pages of the schedule-family views: the print job's hooks, the page items (text
// items, pictures and stamps) drawn on each page, the header and footer, the texts of stamps,
// the item-scrap head, and fitting the view to its contents.
#include <cstring>

#include "core/cTypes.h"
#include "core/date/cDateTime.h"
#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/host/IFilePkg.h"
#include "document/cVPlnDB.h"
#include "document/commands/SizeCmds.h"
#include "graphics/draw/DrawingContext.h"
#include "viewmodel/dateline/rDateLine.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/print/cHeadFoot.h"
#include "viewmodel/print/rPrintPreviewPageOptions.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/clip/ScrapHeads.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/graphics/GraphItems.h"
#include "views/schedule/graphics/GraphRecords.h"
#include "views/schedule/print/PageItems.h"

namespace {

// The progress meter of a print job: steps per page and its label (801/48).
constexpr Int kVPlnSREPrint_MeterSteps = 11;
constexpr Int kVPlnSREPrint_MeterCollection = 801;
constexpr Int kVPlnSREPrint_MeterIndex = 48;
// Page options bit: pages print from the last to the first; the print job's flag for it.
constexpr UInt kVPlnSREPrint_ReverseOption = 4;
constexpr Long kVPlnSREPrint_ReverseFlag = 1;
// Draw option of a page whose scale texts are centred (all kinds but the tiled chart).
constexpr Int kVPlnSREPrint_CenterScales = 1;

// Stamp texts: the default text of a text item, the page label and the "of" label of the page
// number (legacy list 380 of resource type 7), the name of a document without a file.
constexpr Long kVPlnSREPrint_DefaultTextCollection = 805;
constexpr Long kVPlnSREPrint_DefaultTextIndex = 85;
constexpr Int kVPlnSREPrint_PageLabelType = 7;
constexpr Int kVPlnSREPrint_PageLabelList = 380;
constexpr Int kVPlnSREPrint_PageLabelIndex = 10;
constexpr Int kVPlnSREPrint_OfLabelIndex = 11;
constexpr Int kVPlnSREPrint_UntitledList = 814;
constexpr Int kVPlnSREPrint_UntitledIndex = 2;

// Fitting: the undo label (805/33) and the progress message (801/65).
constexpr Int kVPlnSREPrint_FitUndoIndex = 33;
constexpr Int kVPlnSREPrint_FitMeterCollection = 801;
constexpr Int kVPlnSREPrint_FitMeterIndex = 65;
// The temporary layout of a fit after an import: the first column alone, locked left.
const char* const kVPlnSREPrint_FitLayoutName = "Auto Fitting Layout";
constexpr UInt kVPlnSREPrint_FitLayoutColumn = 1;
constexpr Char kVPlnSREPrint_FitHeadingFlags = Char(192);
constexpr Char kVPlnSREPrint_FitActionFlags = Char(191);

// One 4-byte line of a page-item visibility table: file id, record id.
void VPlnSREPrint_PgItm_Line(const cVLT* table, Long n, Int* file, UInt* record) {
    std::memcpy(file, table->L_Ptr(n), 2);
    std::memcpy(record, table->L_Ptr(n) + 2, 2);
}

}  // namespace

// ---- The print job ----

bool cVPlnSRE::Util_PrJob_VDate(Long* flags, Int* meterSteps, Int* meterCollection, Int* meterIndex) {
    cVPlnSRpt* report = VPlnSRpt();
    // A printed date or time stamp shows now, also where no heartbeat has run.
    if (report) SRE_Auto_Update_Date_Time();
    Rect paper, page;
    if (!report || !report->SRpt_Get_Paper_Page_Rects(&paper, &page, nullptr)) return false;
    const rPrintPreviewPageOptions options = report->SRpt_Curr_PrintPreviewPageOptions();
    if (flags) {
        if (options.mPageFlags & kVPlnSREPrint_ReverseOption)
            *flags |= kVPlnSREPrint_ReverseFlag;
        else
            *flags = 0;
    }
    Rect printable = page;
    if (!SRE_Build_PgBreaks(&paper, &printable, &page, rPrintOptions{})) return false;
    if (meterSteps) *meterSteps = kVPlnSREPrint_MeterSteps;
    if (meterCollection) *meterCollection = kVPlnSREPrint_MeterCollection;
    if (meterIndex) *meterIndex = kVPlnSREPrint_MeterIndex;
    return pageCount() > 0;
}

bool cVPlnSRE::Util_PrJob_Draw_Page(ZOV::DrawingContext& dc, Int page, Long* jobState, bool) {
    cVPlnSRpt* report = VPlnSRpt();
    if (!report || page < 1 || page > pageCount()) return false;
    Rect view;
    const rPrintDrawOptions options{report->SRpt_Center_Scales() ? kVPlnSREPrint_CenterScales : Int(0)};
    SRE_VDate_Page(mPrTileRect, &view, options, page);
    if (jobState) ++*jobState;
    if (!SRE_Draw(dc, nullptr)) return false;
    // The page frame is the sheet at the origin: it lands on the sheet the context draws on.
    SRE_Draw_PgItems(dc, mPrPaperRect, mPrPaperRect, 0, 0);
    Rect header = NullRect, footer = NullRect;
    if (cHeadFoot* hf = report->SRpt_HeadFoot())
        hf->HeadFoot_Get_Bands(mPrPaperRect, mPrPageRect, mPrTileRect, &header, &footer);
    VPlnSRE_Draw_HeaderFooter(dc, mPrPaperRect, header, footer);
    return true;
}

bool cVPlnSRE::VPlnSRE_Draw_HeaderFooter(ZOV::DrawingContext& dc, Rect page, Rect header, Rect footer) const {
    cVPlnSRpt* report = VPlnSRpt();
    if (!report || !report->SRpt_Curr_PrintPreviewPageOptions_Supports_HeaderFooter()) return false;
    SRE_Draw_HeaderFooter(dc, page, header, footer);
    return true;
}

// ---- Page items ----

namespace {

// Calls each(text, picture) for every page item that the page drawing would draw, its record
// mapped from the page frame onto dest (one of the two is null).
template <class Each>
void VPlnSREPrint_For_PgItems(const cVPlnSRE& view, Rect dest, Rect clip, UInt file, UInt record, bool texts,
                              bool pictures, bool stamps, Each each) {
    const cVPlnSRpt* report = view.VPlnSRpt();
    if (!report) return;
    const Int kind = report->SRpt_PageOptionsType();
    const cVLT* table = report->VPlnSRpt_PgItmsVisTbl(kind);
    if (!table) return;
    const Rect frame = view.SRE_PageFrame();
    Rect editorView;
    MAP_RECT(clip, dest, frame, &editorView);
    W_Bug_Hex("aPgItmVisTbl, SRpt->PageOptionsType = ", Long(reinterpret_cast<intptr_t>(table)), kind);
    W_Bug("aPgItmVisTbl");
    W_Bug("FileID, RecID");
    for (Long i = 1; i <= table->mNumLines; ++i) {
        Int itemFile = 0;
        UInt itemRecord = 0;
        VPlnSREPrint_PgItm_Line(table, i, &itemFile, &itemRecord);
        W_BUG_LINE(i, 2, itemFile, itemRecord);
        if (UInt(itemFile) == file && itemRecord == record) continue;
        if (itemFile == Int(kPicturesFile)) {
            if (!pictures) continue;
            rGraphPict p;
            if (!view.VPlnSRE_Get_GraphPict(itemRecord, NilI, NilI, true, &p)) continue;
            MAP_GRAPH_PICT(&p, frame, dest);
            each(nullptr, &p);
        } else if (itemFile == Int(kTextBlocksFile)) {
            rGraphTxt t;
            if (!view.VPlnSRE_Get_GraphTxt(itemRecord, NilI, NilI, true, &t, &editorView)) continue;
            if (!(PgItem_StampKind(t.item) == kPgStamp_None ? texts : stamps)) continue;
            MAP_GRAPH_TXT(&t, frame, dest);
            each(&t, nullptr);
        }
    }
}

}  // namespace

bool cVPlnSRE::VPlnSRE_Item_On_Page(const rSchdlItem* item, Int page) const {
    if (!item) return false;
    const cVPlnSRpt* report = VPlnSRpt();
    if (report && report->SRpt_PageOptionsType() == 1) return true;
    const Int first = PgItem_FirstPage(*item), last = PgItem_LastPage(*item);
    if (first == kPgItem_AllPages) return true;
    if (first == kPgItem_OnePage) return page == last;
    return first <= page && page <= last;
}

void cVPlnSRE::SRE_Draw_PgItems(ZOV::DrawingContext& dc, Rect dest, Rect clip, UInt file, UInt record) const {
    VPlnSRE_Draw_PgItems(dc, dest, clip, file, record, true, true, true);
}

void cVPlnSRE::VPlnSRE_Draw_PgItems(ZOV::DrawingContext& dc, Rect dest, Rect clip, UInt file, UInt record,
                                    bool texts, bool pictures, bool stamps) const {
    cVPlnDB* db = utilDB();
    VPlnSREPrint_For_PgItems(*this, dest, clip, file, record, texts, pictures, stamps,
                             [&](rGraphTxt* t, rGraphPict* p) {
                                 if (p) {
                                     DRAW_GRAPH_PICT(dc, p, clip, db);
                                     return;
                                 }
                                 ZOV::TextLayoutManager::StateSaver saved(dc);
                                 dc.clipToRectangle(ZOV::Rectangle(clip));
                                 DRAW_GRAPH_TXT(dc, t);
                             });
}

void cVPlnSRE::VPlnSRE_Get_PgUnionRect(Rect* out, Rect dest, Rect clip, bool texts, bool pictures,
                                       bool stamps) const {
    if (!out) return;
    Rect r = SRE_ViewRect();
    VPlnSREPrint_For_PgItems(
        *this, dest, clip, 0, 0, texts, pictures, stamps,
        [&](rGraphTxt* t, rGraphPict* p) { r = ENCLOSING_RECT(r, t ? t->rect : p->rect); });
    *out = r;
}

Rect cVPlnSRE::VPlnSRE_TxtBlk_MaxVRect(Int section) const {
    Rect r = NullRect;
    SECT_RECT(SRE_ContRect(), SRE_ColSectRect(section), &r);
    return r;
}

// ---- Stamp texts ----

void cVPlnSRE::VPlnSRE_Get_PageItem_Str(Int kind, rTxtIDispBits bits, cStr* out) const {
    if (!out) return;
    out->Str_Cpy();
    const cVPlnSRpt* report = VPlnSRpt();
    const rMoment now = report ? report->SRpt_DateLine(kSchedMomDateLine).moment : rMoment();
    switch (kind) {
    case kPgStamp_None:
        out->Str_Get_From_XML_StringCollection(kVPlnSREPrint_DefaultTextCollection,
                                               kVPlnSREPrint_DefaultTextIndex, cStr::kXMLStrings);
        break;
    case kPgStamp_PageNumber:
        VPlnSRE_Get_PgNum_Str(bits, out);
        break;
    case kPgStamp_Date:
        cDateTime::DateTime_DateStr_From_DayNum(now.day, out, bits.High(), bits.Low());
        break;
    case kPgStamp_Time:
        cDateTime::DateTime_TimeStr_From_MinNum(now.minute, out, bits.Low());
        break;
    case kPgStamp_FileName:
        VPlnSRE_Get_FName_Str(bits, out);
        break;
    default:
        break;
    }
}

void cVPlnSRE::VPlnSRE_Get_PgNum_Str(rTxtIDispBits bits, cStr* out) const {
    if (!out) return;
    out->Str_Cpy();
    const Int page = mCurPage;
    if (bits.Low() == 0) {
        out->Str_Cpy_Long(page);
        return;
    }
    cStr label;
    label.Str_Get_From_Res(kVPlnSREPrint_PageLabelType, kVPlnSREPrint_PageLabelList,
                           kVPlnSREPrint_PageLabelIndex);
    out->Str_Cpy(&label);
    out->Str_Cat(" ");
    out->Str_Cat_Long(page);
    if (bits.Low() & ~1) {
        cStr of;
        of.Str_Get_From_Res(kVPlnSREPrint_PageLabelType, kVPlnSREPrint_PageLabelList,
                            kVPlnSREPrint_OfLabelIndex);
        out->Str_Cat(" ");
        out->Str_Cat(&of);
        out->Str_Cat_Long(pageCount());
    }
}

void cVPlnSRE::VPlnSRE_Get_FName_Str(rTxtIDispBits, cStr* out) const {
    if (!out) return;
    out->Str_Cpy();
    const cVPlnDB* db = utilDB();
    const IFilePkg* package = db ? db->DB_FilePkg() : nullptr;
    if (package && package->mHasFile)
        db->DB_Get_Display_FileName(out, false);
    else
        out->Str_Get_From_Res(kVPlnSREPrint_UntitledList, kVPlnSREPrint_UntitledIndex);
}

// ---- The item-scrap head ----

char* cVPlnSRE::VPlnSRE_New_VPTIScrapHdl(Int kind) {
    char* head = NEW_HDL(rVPTIScrap::kSize);
    if (!head) return nullptr;
    rVPTIScrap fields;
    fields.rect = NullRect;
    fields.kind = kind;
    VPTIScrap_Write(fields, head);
    return head;
}

// ---- Fitting ----

void cVPlnSRE::VPlnSRE_Best_Fit() {
    LOAD_UNDO(new cCmdAutoFit(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection,
              kVPlnSREPrint_FitUndoIndex);
    SRE_Best_Fit(0, kVPlnSREPrint_FitMeterCollection, kVPlnSREPrint_FitMeterIndex);
}

void cVPlnSRE::VPlnSRE_Best_FitImportMPXXML() {
    cVPlnSRpt* report = VPlnSRpt();
    cVPlnLayoutTbl* layouts = report ? report->VPlnSRpt_LayoutTbl() : nullptr;
    if (!layouts) return;
    const Long previous = report->VPlnSRpt_CurLayoutID();
    const cStr name(kVPlnSREPrint_FitLayoutName);
    Long temporary = 0;
    if (!VPlnLayoutTbl_Build_Layout(layouts, &temporary, &name, MaxI, 1, 0, false,
                                    kVPlnSREPrint_FitHeadingFlags, kVPlnSREPrint_FitActionFlags,
                                    {kVPlnSREPrint_FitLayoutColumn}, {}))
        return;
    layouts->VPlnLayoutTbl_Apply_Layout(temporary, report, true, true);
    SRE_Best_Fit(0, kVPlnSREPrint_FitMeterCollection, kVPlnSREPrint_FitMeterIndex);
    layouts->VPlnLayoutTbl_Delete_VPlnLayout(temporary);
    layouts->VPlnLayoutTbl_Apply_Layout(previous, report, true, true);
}
