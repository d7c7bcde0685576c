// Exports the front view or the previewed page as a PNG, JPEG or PDF picture to a file or the
// clipboard, and imports picture files and clipboard pictures as picture items or images.
// Works for one editor and one print preview at a time.
#pragma once

#include "core/cTypes.h"
#include "graphics/geometry/Geometry.h"

class IPasteboard;
class cFileInfo;
class cGraphicExportData;

namespace ZOV {

class DrawingContext;
class IExportableView;
class OffscreenDrawingContext;
class cImage;
class cLegacyImage;
struct rExportRect;

// The largest bitmap export or import makes: a side of 32,767 pixels and 256 MB of pixels.
inline constexpr Long kMaxBitmapSide = 32767;
inline constexpr double kMaxBitmapBytes = 256.0 * 1024 * 1024;
// Whether a bitmap of that many pixels each way stays within the limits (and is not empty).
bool BitmapSizeAllowed(double width, double height);

class cGraphicImportExport {
public:
    // Alerts of string collection 500.
    static constexpr Long kAlertCollection = 500;
    static constexpr Long kAlertUnreadable = 43;
    static constexpr Long kAlertExportFailed = 44;
    static constexpr Long kAlertBitmapTooLarge = 45;

    cGraphicImportExport(cGraphicExportData* data, IExportableView* editor, IExportableView* preview,
                         bool ownsData, bool exportOnApply);
    virtual ~cGraphicImportExport();
    cGraphicImportExport(const cGraphicImportExport&) = delete;
    cGraphicImportExport& operator=(const cGraphicImportExport&) = delete;

    // The front view as (editor, preview): false, outputs untouched, when the pending edit
    // cannot be finished, and false with both null when the front view exports nothing.
    static bool Get_Front_Utils(IExportableView** editor, IExportableView** preview);
    // One export of a macro step: to the file or the clipboard as the data say. False when
    // nothing was exported.
    static bool Perform_Export_Graphic(cGraphicExportData* data, IExportableView* editor,
                                       IExportableView* preview);

    // True only when the file was written; every failure but a cancelled save dialog is alerted.
    bool Export_File();
    // True when the picture went on the clipboard (null: the system clipboard).
    bool Export_Scrap(IPasteboard* pasteboard);
    // A new image of the export (the caller owns it), or null.
    cImage* exportToImageObject();

    virtual void drawDocInOffscreenContext(OffscreenDrawingContext& ctx);
    virtual void drawPageInOffscreenContext(OffscreenDrawingContext& ctx, Int area);
    // Each setup gives the area to draw and false when there is nothing to export.
    bool Doc_Setup(rExportRect* r);
    void Doc_Draw(DrawingContext& ctx, const rExportRect& r);
    void Doc_Cleanup();
    bool Page_Setup(Int area, rExportRect* r);
    void Page_Draw(DrawingContext& ctx, Int area, const rExportRect& r);
    void Page_Cleanup();

    // The previews of the export dialog.
    void Draw_Page_Graphic(DrawingContext& ctx, const Rectangle& r);
    void Draw_Schedule_Graphic(DrawingContext& ctx, const Rectangle& r);
    void Draw_Not_Available_Graphic(DrawingContext& ctx, const Rectangle& r);

    // Without a file the open dialog asks for one; the file is released in any case. True when
    // a picture was added.
    bool Import_File(cFileInfo* file);
    void Import_Scrap(IPasteboard* pasteboard);
    // Kind 1 a device-independent bitmap (item type -2), 2 a picture block (-1), else NilI.
    virtual void Enter_Imported_Graphic(char* data, Long length, Int kind);

    // On success *data is a new picture block wrapping a PNG of the PDF's first page at its own
    // size; false for any other file, and for a page beyond the bitmap limits (alerted when
    // showAlert is set, and then *refused is set).
    static bool importFileUsingQuartz(cFileInfo* file, char** data, Long* length, Int* kind, bool showAlert,
                                      bool* refused = nullptr);
    // Other image files as a picture block, PNG and JPEG unchanged, other formats as PNG.
    static bool Import_File_QuickTime(cFileInfo* file, char** data, Long* length, Int* kind, bool showAlert);
    static cLegacyImage* ImportFileIntoImageObject(cFileInfo* file, bool showAlert);
    // Null, without reading the pasteboard, unless the system clipboard holds a picture.
    static cLegacyImage* ImportScrapIntoImageObject(IPasteboard* pasteboard);

    cGraphicExportData* data() const { return mData; }

private:
    static bool ReadPictureFile(cFileInfo* file, bool showAlert, char** data, Long* length, Int* kind);
    bool BeginOffscreen(OffscreenDrawingContext& ctx, const rExportRect& r);

    cGraphicExportData* mData;
    IExportableView* mEditor;
    IExportableView* mPreview;
    bool mExportOnApply;
    bool mOwnsData;
    // Set when the last export was refused for its size (already alerted).
    bool mRefusedTooLarge = false;
};

}  // namespace ZOV
