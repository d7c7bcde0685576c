/*
 * Renders an editor or print preview offscreen for a file, the clipboard or another drawing, and
 * turns picture files and clipboard pictures into picture data or images. Rendering runs setup,
 * BeginOffscreen, draw, finish and cleanup in that order, and a preview takes precedence over an
 * editor. BeginOffscreen records an oversized bitmap in mRefusedTooLarge, which the export methods
 * read afterwards to choose their alert. File import tries PDF first and then the formats
 * GdkPixbuf recognises; both paths deliver a handle that the calling method releases.
 */
#include "graphics/exchange/cGraphicImportExport.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/clip/Scrap.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/Toolbox.h"
#include "core/platform/UZOVUtils.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/exchange/IPictureExchangeHost.h"
#include "graphics/exchange/cGraphicExportData.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/image/cPDFImage.h"
#include "graphics/image/cQuartzImage.h"
#include "graphics/legacy/PictWrapper.h"
#include "graphics/legacy/cLegacyImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"

namespace ZOV {

namespace {

// Not owned, so whoever installs a host has to set null before destroying it.
IPictureExchangeHost* gPictureExchangeHost = nullptr;

// The open dialog's kind of picture files.
constexpr Int kExchangePictureFileKind = 6;

void ExchangeAlert(Long item) { PromptHost().SHOW_OK_ALERT(0, cGraphicImportExport::kAlertCollection, item); }

Rectangle ExchangeRectangle(const rExportRect& r) {
    return Rectangle(float(r.left), float(r.top), float(r.right), float(r.bottom));
}

// The smallest rectangle around both: (40, 60, 560, 700) and (30, 20, 500, 760) give (30, 20, 560,
// 760). An empty rectangle is not special: its coordinates still stretch the result.
rExportRect UniteExportRects(const rExportRect& a, const rExportRect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

std::string ExchangeFilePath(cFileInfo* file) {
    cStr path;
    file->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
    const std::string utf8 = path.Str_Get_Path();
    return utf8;
}

// Writes beside the file and renames over it, so that a failed export leaves no half file.
bool WriteExportFile(const std::string& path, const char* bytes, Long size) {
    if (path.empty() || !bytes || size <= 0) return false;
    const std::string temp = path + ".part";
    {
        // The enclosing block closes the stream before the rename, which some platforms refuse for
        // an open file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes, std::streamsize(size));
        // Buffered bytes may fail only when they reach the disk, so the flush has to come before
        // the test of the stream.
        out.flush();
        if (!out) {
            out.close();
            std::remove(temp.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

bool IsExchangeBitmapFormat(Int format) {
    return format == cGraphicExportData::kFormatJPEG || format == cGraphicExportData::kFormatPNG;
}

// The file's bytes; none when it cannot be read or holds more than a heap block can.
std::optional<std::vector<char>> ReadExchangeFile(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // The error is tested first because file_size returns the largest uintmax_t value on failure.
    if (ec || size > uintmax_t(MaxL)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<char> bytes(static_cast<size_t>(size));
    in.read(bytes.data(), std::streamsize(bytes.size()));
    // A short read, as when the file shrinks after its size was taken, counts as unreadable. An
    // empty file gives an empty vector instead of nullopt, so callers test for that themselves.
    if (!in && !bytes.empty()) return std::nullopt;
    return bytes;
}

std::string ExchangeLowerExtension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    // The cast is needed because tolower is undefined for negative char values, which bytes above
    // 127 can be. The extension of "Plan.PDF" comes back as ".pdf", with its dot.
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

}  // namespace

void PictureExchangeHost_Set(IPictureExchangeHost* host) { gPictureExchangeHost = host; }
IPictureExchangeHost* PictureExchangeHost_Get() { return gPictureExchangeHost; }

bool BitmapSizeAllowed(double width, double height) {
    // Written as a negated test so that NaN is refused too, since each comparison with NaN is
    // false.
    if (!(width >= 1 && height >= 1)) return false;
    if (width > kMaxBitmapSide || height > kMaxBitmapSide) return false;
    // Sides are rounded up to whole pixels at four bytes each: 100.2 by 50 counts as 101 * 50 * 4
    // = 20200 bytes. The product is a double, so large sides cannot overflow an integer.
    return std::ceil(width) * std::ceil(height) * 4.0 <= kMaxBitmapBytes;
}

cGraphicImportExport::cGraphicImportExport(cGraphicExportData* data, IExportableView* editor,
                                           IExportableView* preview, bool ownsData, bool exportOnApply)
    : mData(data), mEditor(editor), mPreview(preview), mExportOnApply(exportOnApply), mOwnsData(ownsData) {}

// The data are released only when ownership was handed over at construction; otherwise they must
// outlive this object.
cGraphicImportExport::~cGraphicImportExport() {
    if (mOwnsData) DISP_Obj(mData);
}

bool cGraphicImportExport::Get_Front_Utils(IExportableView** editor, IExportableView** preview) {
    IPictureExchangeHost* host = gPictureExchangeHost;
    if (!host) {
        if (editor) *editor = nullptr;
        if (preview) *preview = nullptr;
        return false;
    }
    // The selection edit is settled before the front view is asked for, so that callers do not
    // work on a view with an edit half done.
    if (!host->finishPendingEdit()) return false;
    host->cancelPendingEdit();
    IExportableView* front = host->frontView();
    IExportableView* e = nullptr;
    IExportableView* p = nullptr;
    if (front) {
        // An editor is returned alone, while a preview comes with its associated editor, which may
        // be null. A view of any other type leaves both null, and the result is false.
        const Int type = front->utilityType();
        if (type == kUtilScheduleEditor || type == kUtilResourceEditor || type == kUtilCalendarView) {
            e = front;
        } else if (type == kUtilSREPrintPreview || type == kUtilCalendarPreview) {
            p = front;
            e = front->associatedEditor();
        }
    }
    if (editor) *editor = e;
    if (preview) *preview = p;
    return e || p;
}

bool cGraphicImportExport::Perform_Export_Graphic(cGraphicExportData* data, IExportableView* editor,
                                                  IExportableView* preview) {
    if (!data) return false;
    // The exporter borrows the caller's data, so its destructor leaves them alone.
    cGraphicImportExport exporter(data, editor, preview, false, true);
    if (data->destination() == cGraphicExportData::kDestinationFile) return exporter.Export_File();
    if (data->destination() == cGraphicExportData::kDestinationClipboard)
        return exporter.Export_Scrap(nullptr);
    return false;
}

bool cGraphicImportExport::BeginOffscreen(OffscreenDrawingContext& ctx, const rExportRect& r) {
    if (r.width() <= 0 || r.height() <= 0) return false;
    // The size limit applies to bitmap contexts only, whose memory grows with the area. A PDF
    // context passes with any positive size.
    if (dynamic_cast<BitmapQuartzDrawingContext*>(&ctx) && !BitmapSizeAllowed(r.width(), r.height())) {
        W_Bug("cGraphicImportExport: the picture is too large for a bitmap. Width, height: ", r.width(),
              r.height());
        // Lets the export methods tell an oversized picture from other failures once they receive
        // no image.
        mRefusedTooLarge = true;
        return false;
    }
    // The contexts are created with an empty rectangle because the real bounds are known only
    // after setup; they have to be set before drawing begins.
    ctx.setContextBounds(ExchangeRectangle(r));
    return ctx.beginDrawing();
}

cImage* cGraphicImportExport::exportToImageObject() {
    // Cleared for each export, so that an earlier refusal does not choose the alert for a later
    // failure.
    mRefusedTooLarge = false;
    // The font map has to come from the same view that is drawn below, hence the same preference
    // for the preview.
    const cFontMap* fontMap = mPreview ? mPreview->fontMap() : mEditor ? mEditor->fontMap() : nullptr;
    const Int format = mData ? mData->format() : cGraphicExportData::kFormatPDF;
    std::unique_ptr<OffscreenDrawingContext> ctx;
    // JPEG and PNG share the bitmap context and part only when Export_File sets the properties.
    // Any other format value, or no data at all, gives a PDF.
    if (IsExchangeBitmapFormat(format))
        ctx = std::make_unique<BitmapQuartzDrawingContext>(Rectangle::emptyRectangle, fontMap);
    else
        ctx = std::make_unique<PDFDrawingContext>(Rectangle::emptyRectangle, fontMap);
    if (mPreview)
        drawPageInOffscreenContext(*ctx, mData ? mData->area() : 1);
    else if (mEditor)
        drawDocInOffscreenContext(*ctx);
    // The caller receives a reference that it has to release, or null when there is no image.
    cImage* image = ctx->copyDrawnImage();
    ctx.reset();
    if (!image) W_Bug("cGraphicImportExport::exportToImageObject: Couldn't get an image to export.");
    return image;
}

// A true result means that the view's layout was changed for export, so the caller must run
// Doc_Cleanup even if no drawing follows. On false nothing was changed and no cleanup is due.
bool cGraphicImportExport::Doc_Setup(rExportRect* r) {
    if (!mEditor) return false;
    switch (mEditor->utilityType()) {
    case kUtilScheduleEditor:
    case kUtilResourceEditor:
        *r = mEditor->totalEnclosingRect();
        mEditor->layoutWhole();
        return true;
    case kUtilCalendarView: {
        mEditor->beforeExport();
        // Read after beforeExport, which may change the layout. The rectangle grows by 2 on each
        // side: (0, 0, 700, 500) becomes (-2, -2, 702, 502), a picture of 704 by 504.
        rExportRect local = mEditor->calendarLocalRect();
        *r = {local.left - 2, local.top - 2, local.right + 2, local.bottom + 2};
        return true;
    }
    default:
        return false;
    }
}

void cGraphicImportExport::Doc_Draw(DrawingContext& ctx, const rExportRect& r) {
    // Restores the state on leaving, so that the clip does not outlast this drawing.
    TextLayoutManager::StateSaver saver(ctx);
    ctx.clipToRectangle(ExchangeRectangle(r));
    mEditor->drawView(ctx);
}

void cGraphicImportExport::Doc_Cleanup() {
    // Undoes what Doc_Setup did for the same type: afterExport pairs with beforeExport,
    // layoutForScreen with layoutWhole.
    if (mEditor->utilityType() == kUtilCalendarView)
        mEditor->afterExport();
    else
        mEditor->layoutForScreen();
}

void cGraphicImportExport::drawDocInOffscreenContext(OffscreenDrawingContext& ctx) {
    rExportRect r;
    if (!Doc_Setup(&r)) return;
    if (BeginOffscreen(ctx, r)) {
        Doc_Draw(ctx, r);
        ctx.finishDrawing();
    }
    // Runs also when BeginOffscreen refuses, since the editor would otherwise stay in its export
    // layout.
    Doc_Cleanup();
}

bool cGraphicImportExport::Page_Setup(Int area, rExportRect* r) {
    // The area is checked before the layout is touched, so a bad value returns false with nothing
    // to clean up.
    if (!mPreview || area < 1 || area > 3) return false;
    const Int type = mPreview->utilityType();
    // A schedule preview qualifies only while its editor exists and shows a schedule document. A
    // calendar preview needs no such check.
    if (type == kUtilSREPrintPreview) {
        IExportableView* editor = mPreview->associatedEditor();
        if (!editor || !mPreview->editsScheduleDocument()) return false;
    } else if (type != kUtilCalendarPreview) {
        return false;
    }
    // The rectangles below are asked for only after this call because they describe the page as
    // laid out. From here on the result is true and Page_Cleanup is due.
    mPreview->layoutForCurrentPage();
    if (area == 3) {
        *r = mPreview->paperRect();
    } else {
        *r = mPreview->pageBodyRect();
        // Area 2 starts from the body and grows to hold the header and footer; a schedule preview
        // adds its page items, which may reach beyond both. Area 1 stays with the body alone.
        if (area == 2) {
            *r = UniteExportRects(*r, mPreview->headFootUsableRect());
            if (type == kUtilSREPrintPreview) *r = UniteExportRects(*r, mPreview->pageItemsUnionRect());
        }
    }
    return true;
}

void cGraphicImportExport::Page_Draw(DrawingContext& ctx, Int area, const rExportRect& r) {
    TextLayoutManager::StateSaver saver(ctx);
    const Rectangle rect = ExchangeRectangle(r);
    ctx.clipToRectangle(rect);
    // The page is painted white before anything else, with brush settings left by earlier drawing
    // cleared so that they do not affect the fill.
    ctx.resetBrushState();
    ctx.setColor(cColor::white);
    ctx.fillRectangle(rect);
    mPreview->drawView(ctx);
    // Areas 2 and 3 both draw the extras and differ only in the rectangle that clips them. Page
    // items exist only in schedule previews and go beneath the header and footer.
    if (area >= 2) {
        if (mPreview->utilityType() == kUtilSREPrintPreview) mPreview->drawPageItems(ctx);
        mPreview->drawHeaderFooter(ctx);
    }
}

void cGraphicImportExport::Page_Cleanup() { mPreview->cleanupAfterPage(); }

void cGraphicImportExport::drawPageInOffscreenContext(OffscreenDrawingContext& ctx, Int area) {
    rExportRect r;
    // No cleanup on this path, because Page_Setup fails only before it lays out the page.
    if (!Page_Setup(area, &r)) return;
    if (BeginOffscreen(ctx, r)) {
        Page_Draw(ctx, area, r);
        ctx.finishDrawing();
    }
    Page_Cleanup();
}

bool cGraphicImportExport::Export_File() {
    // The file is settled before rendering, so cancelling the dialog costs no drawing and raises
    // no alert.
    if (!mData || !mData->VDate_FileInfo()) return false;
    RetainPointer<cImage> image = RetainPointer<cImage>::Adopt(exportToImageObject());
    if (!image) {
        ExchangeAlert(mRefusedTooLarge ? kAlertBitmapTooLarge : kAlertExportFailed);
        return false;
    }
    // Only bitmap images take export properties; a PDF skips this block and is written as it is.
    if (auto* bitmap = dynamic_cast<cQuartzImage*>(image.get())) {
        cQuartzImage::ExportProperties properties;
        if (mData->format() == cGraphicExportData::kFormatJPEG) {
            properties.exportType = UZOVUtils::kTypeJPEG;
            // The stored percentage becomes a fraction, so quality 80 gives about 0.8.
            properties.lossyCompressionQuality = double(float(mData->quality()) / 100.0f);
        } else {
            properties.exportType = UZOVUtils::kTypePNG;
        }
        bitmap->setExportProperties(properties);
    }
    // The encoded bytes arrive in a handle of their own, released below whether or not the write
    // succeeded.
    char* bytes = image->writeToDataObject();
    const bool written = bytes && WriteExportFile(ExchangeFilePath(mData->file()), bytes, HDL_SIZE(bytes));
    DISP_HDL(bytes);
    if (!written) {
        W_Bug("cGraphicImportExport::Export_File - the picture could not be written.");
        ExchangeAlert(kAlertExportFailed);
    }
    return written;
}

bool cGraphicImportExport::Export_Scrap(IPasteboard* pasteboard) {
    // Emptying comes first, so nothing is rendered when the clipboard cannot be taken over.
    if (!EMPTY_SCRAP(pasteboard)) {
        Sys_Beep();
        W_Bug("cGraphicImportExport::Export_Scrap - EMPTY_SCRAP failed");
        return false;
    }
    RetainPointer<cImage> image = RetainPointer<cImage>::Adopt(exportToImageObject());
    if (!image) {
        ExchangeAlert(mRefusedTooLarge ? kAlertBitmapTooLarge : kAlertExportFailed);
        return false;
    }
    image->sendToPasteboard(pasteboard);
    return true;
}

void cGraphicImportExport::Draw_Schedule_Graphic(DrawingContext& ctx, const Rectangle& r) {
    // Drawn through a PDF whatever format the settings name, which avoids the bitmap size limit
    // and lets the picture scale into r.
    PDFDrawingContext pdf(Rectangle::emptyRectangle, mEditor ? mEditor->fontMap() : nullptr);
    if (mEditor) drawDocInOffscreenContext(pdf);
    if (cImage* image = pdf.copyDrawnImage()) {
        ctx.drawImage(*image, r, cImage::kKeepProportions);
        DISP_Obj(image);
    }
}

void cGraphicImportExport::Draw_Page_Graphic(DrawingContext& ctx, const Rectangle& r) {
    PDFDrawingContext pdf(Rectangle::emptyRectangle, mPreview ? mPreview->fontMap() : nullptr);
    if (mPreview) drawPageInOffscreenContext(pdf, mData ? mData->area() : 1);
    // Without an image r is left untouched, and no alert is shown.
    if (cImage* image = pdf.copyDrawnImage()) {
        ctx.drawImage(*image, r, cImage::kKeepProportions);
        DISP_Obj(image);
    }
}

void cGraphicImportExport::Draw_Not_Available_Graphic(DrawingContext& ctx, const Rectangle& r) {
    TextLayoutManager::StateSaver saver(ctx);
    rTInfo info;
    info.hAlign = kAlignCenter;
    info.vAlign = kAlignMiddle;
    // The raw call leaves the font number as it is, without the translation that setFontInfo makes
    // through a font map.
    ctx.setRawFontInfo(info);
    ctx.drawStringLineWithAlignment(cStr("XXXX"), r, kAlignCenter, kAlignMiddle);
}

bool cGraphicImportExport::importFileUsingQuartz(cFileInfo* file, char** data, Long* length, Int* kind,
                                                 bool showAlert, bool* refused) {
    // Cleared before any return, so a false result with refused still false means that another
    // importer may try the file.
    if (refused) *refused = false;
    if (!file || !data || !length) return false;
    const std::string path = ExchangeFilePath(file);
    std::optional<std::vector<char>> contents = ReadExchangeFile(path);
    // Either sign is enough: the five leading bytes or the extension. A PDF with another extension
    // is therefore accepted, and a .pdf file without the marker is still tried.
    const bool pdfMagic = contents && contents->size() >= 5 && std::string(contents->data(), 5) == "%PDF-";
    if (!contents || (!pdfMagic && ExchangeLowerExtension(path) != ".pdf")) return false;
    if (contents->empty() || contents->size() > size_t(MaxL)) return false;
    RetainPointer<cPDFImage> pdf = RetainPointer<cPDFImage>::Adopt(
        new cPDFImage(reinterpret_cast<const unsigned char*>(contents->data()), Long(contents->size())));
    // Covers contents that yield no pages, such as a damaged file; the file then goes on to the
    // next importer.
    if (pdf->pageCount() < 1) return false;
    pdf->setCurrentPage(1);
    const RectangleSize size = pdf->size();
    // Rounded up so that a fractional page keeps its last row and column: 612.5 by 792 needs a
    // bitmap of 613 by 792.
    const double w = std::ceil(double(size.width())), h = std::ceil(double(size.height()));
    if (!BitmapSizeAllowed(w, h)) {
        W_Bug("cGraphicImportExport::importFileUsingQuartz - the page is too large. Width, height: ", Long(w),
              Long(h));
        if (showAlert) ExchangeAlert(kAlertUnreadable);
        // Stops ReadPictureFile from trying the second importer, which could show another alert
        // for the same file.
        if (refused) *refused = true;
        return false;
    }
    const Rectangle bounds(Point2D::origin, RectangleSize(float(w), float(h)));
    BitmapQuartzDrawingContext bitmap(bounds, nullptr);
    if (!bitmap.beginDrawing()) return false;
    // Drawn at the exact page size inside the rounded bounds, so the page is not stretched to the
    // whole pixel.
    bitmap.drawImage(*pdf, Rectangle(Point2D::origin, size), 5);
    bitmap.finishDrawing();
    RetainPointer<cImage> drawn = RetainPointer<cImage>::Adopt(bitmap.copyDrawnImage());
    char* png = drawn ? drawn->writeToDataObject() : nullptr;
    if (!png) return false;
    // The PNG is copied out so that its handle can be released before the wrapping, which has a
    // failure return of its own.
    std::vector<char> bytes(png, png + HDL_SIZE(png));
    DISP_HDL(png);
    char* pict = UZOVUtils::wrapPictureDataInPICT(bytes, UZOVUtils::kTypePNG);
    if (!pict) return false;
    *data = pict;
    *length = HDL_SIZE(pict);
    if (kind) *kind = 2;
    return true;
}

bool cGraphicImportExport::Import_File_QuickTime(cFileInfo* file, char** data, Long* length, Int* kind,
                                                 bool showAlert) {
    if (!file || !data || !length) return false;
    const std::string path = ExchangeFilePath(file);
    if (path.empty()) return false;
    gint width = 0, height = 0;
    // Reads the type and size without decoding the picture. The returned format belongs to
    // GdkPixbuf and must not be freed, unlike the name taken from it below.
    GdkPixbufFormat* format = gdk_pixbuf_get_file_info(path.c_str(), &width, &height);
    if (!format) {
        W_Bug(cStr(
            ("Import_File_QuickTime - No Good importer for type " + ExchangeLowerExtension(path)).c_str()));
        if (showAlert) ExchangeAlert(kAlertUnreadable);
        return false;
    }
    // Refused from the header alone: an untrusted file is never decoded beyond the limits.
    if (!BitmapSizeAllowed(width, height)) {
        W_Bug("Import_File_QuickTime - the picture is too large. Width, height: ", Long(width), Long(height));
        if (showAlert) ExchangeAlert(kAlertUnreadable);
        return false;
    }
    gchar* name = gdk_pixbuf_format_get_name(format);
    const std::string type = name ? name : "";
    g_free(name);
    // Other types are only logged here; they go on to the wrapper like JPEG and PNG.
    if (type != "jpeg" && type != "png")
        W_Bug(cStr(
            ("cGraphicImportExport::Import_File_QuickTime - converting undesired image format to PNG from " +
             type)
                .c_str()));
    std::optional<std::vector<char>> contents = ReadExchangeFile(path);
    if (!contents || contents->empty() || contents->size() > size_t(MaxL)) return false;
    PictWrapper wrapper(contents->data(), ULong(contents->size()));
    ULong pictLength = 0;
    const char* pict = wrapper.GetPict(pictLength);
    // The length is checked against MaxL before the cast to Long, which a larger value would not
    // fit.
    if (!pict || pictLength == 0 || pictLength > ULong(MaxL)) return false;
    *data = DATA_TO_HDL(pict, 0, Long(pictLength));
    if (!*data) return false;
    *length = Long(pictLength);
    if (kind) *kind = 2;
    return true;
}

bool cGraphicImportExport::ReadPictureFile(cFileInfo* file, bool showAlert, char** data, Long* length,
                                           Int* kind) {
    bool refused = false;
    // PDF is tried first. A page refused for its size ends the search, while any other failure
    // passes the file on.
    if (importFileUsingQuartz(file, data, length, kind, showAlert, &refused)) return true;
    if (!refused && Import_File_QuickTime(file, data, length, kind, showAlert)) return true;
    W_Bug("Trying library ...");
    W_Bug("Not a valid file!");
    return false;
}

bool cGraphicImportExport::Import_File(cFileInfo* file) {
    if (!file)
        file = cFilePkg::FilePkg_SFGET_FileInfo(kExchangePictureFileKind, false, false);
    else
        file->retain();
    if (!file) return false;
    RetainPointer<cFileInfo> owned = RetainPointer<cFileInfo>::Adopt(file);
    SET_CURSOR(4);
    char* data = nullptr;
    Long length = 0;
    Int kind = 0;
    if (!ReadPictureFile(file, true, &data, &length, &kind)) return false;
    // addPictureItem copies the data, so the handle can be released straight after.
    Enter_Imported_Graphic(data, length, 2);
    DISP_HDL(data);
    return true;
}

void cGraphicImportExport::Enter_Imported_Graphic(char* data, Long length, Int kind) {
    // Kind 1 maps to item type -2 and kind 2 to -1; anything else gets NilI.
    const Int itemType = kind == 1 ? Int(-2) : kind == 2 ? Int(-1) : NilI;
    // A schedule preview wins over the editor. Any other preview falls through to the editor, and
    // with no schedule view the picture is dropped silently.
    if (mPreview && mPreview->utilityType() == kUtilSREPrintPreview)
        mPreview->addPictureItem(data, length, itemType);
    else if (mEditor && mEditor->utilityType() == kUtilScheduleEditor)
        mEditor->addPictureItem(data, length, itemType);
}

// Picks its target as Enter_Imported_Graphic does, but leaves reading the clipboard to the view.
void cGraphicImportExport::Import_Scrap(IPasteboard* pasteboard) {
    if (mPreview && mPreview->utilityType() == kUtilSREPrintPreview)
        mPreview->pastePictureScrap(pasteboard);
    else if (mEditor && mEditor->utilityType() == kUtilScheduleEditor)
        mEditor->pastePictureScrap(pasteboard);
}

cLegacyImage* cGraphicImportExport::ImportFileIntoImageObject(cFileInfo* file, bool showAlert) {
    if (!file)
        file = cFilePkg::FilePkg_SFGET_FileInfo(kExchangePictureFileKind, false, false);
    else
        file->retain();
    // Null covers a cancelled dialog as well as a failed read, so callers cannot tell the two
    // apart.
    if (!file) return nullptr;
    RetainPointer<cFileInfo> owned = RetainPointer<cFileInfo>::Adopt(file);
    SET_CURSOR(4);
    char* data = nullptr;
    Long length = 0;
    Int kind = 0;
    if (!ReadPictureFile(file, showAlert, &data, &length, &kind)) return nullptr;
    // The new image passes to the caller, who releases it; only the handle is given up here.
    auto* image = new cLegacyImage(data);
    DISP_HDL(data);
    return image;
}

cLegacyImage* cGraphicImportExport::ImportScrapIntoImageObject(IPasteboard* pasteboard) {
    if (!FIND_SCRAP_PICT(nullptr)) return nullptr;
    char* pict = GET_SCRAP_PICT(pasteboard);
    if (!pict) return nullptr;
    const Rect frame = GET_PICT_RECT(pict);
    cLegacyImage* image = nullptr;
    // An empty or inverted frame has a side below 1 and is refused with the same alert as an
    // oversized one.
    if (BitmapSizeAllowed(double(frame.right) - frame.left, double(frame.bottom) - frame.top))
        image = new cLegacyImage(pict);
    else
        ExchangeAlert(kAlertUnreadable);
    // Released on both paths, whether or not an image was made.
    DISP_PICT(pict);
    return image;
}

}  // namespace ZOV
