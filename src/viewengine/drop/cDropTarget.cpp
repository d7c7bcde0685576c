/*
 * Turns a drag over a window into calls on the view's drop hooks. The tracking handler decides on
 * entry whether the drag is acceptable and keeps the last point; the receive handler then copies
 * one item at a time into a static buffer, hands it on and empties the buffer. A file flavour is
 * tried first, then text, then a picture. The buffer and the web link bytes are shared by all drop
 * targets, so an item must be fully processed before another is fetched. Subclasses change the
 * outcome through the virtual file kind and picture methods.
 */
#include "viewengine/drop/cDropTarget.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/platform/Toolbox.h"
#include "core/text/cStr.h"
#include "storage/file/FileRefs.h"
#include "storage/file/cFileInfo.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/drop/IDragItems.h"
#include "viewengine/view/cUtil.h"

cDropTarget::rMacDropBuffer cDropTarget::mMacDropBuffer;
std::vector<char> cDropTarget::mDragWebURL;

namespace {

constexpr ULong kFlavorTypeHFS = FOUR_CC("hfs ");
constexpr ULong kFlavorTypePICT = FOUR_CC("PICT");
constexpr ULong kFlavorTypeText = FOUR_CC("TEXT");
constexpr ULong kFlavorTypeUTF8 = FOUR_CC("utf8");
// The largest text file read as text (a megabyte); larger ones are taken by their path.
constexpr std::uintmax_t kMaxDroppedTextBytes = 1024 * 1024;
// More than any list of links a browser drags.
constexpr Long kMaxWebURLBytes = 64 * 1024;

Int KindOfFlavorType(ULong type) {
    switch (type) {
    case kFlavorTypeHFS:
        return cDropTarget::kFlavorFile;
    case kFlavorTypePICT:
        return cDropTarget::kFlavorPict;
    case kFlavorTypeText:
        return cDropTarget::kFlavorText;
    case kFlavorTypeUTF8:
        return cDropTarget::kFlavorUTF8;
    default:
        return cDropTarget::kFlavorNone;
    }
}

const char* KindName(Int kind) {
    switch (kind) {
    case cDropTarget::OLE_ContextMenu_Text:
        return "OLE_ContextMenu_Text";
    case cDropTarget::OLE_ContextMenu_Graphic:
        return "OLE_ContextMenu_Graphic";
    case cDropTarget::OLE_ContextMenu_MacPict:
        return "OLE_ContextMenu_MacPict";
    case cDropTarget::OLE_ContextMenu_Clipping:
        return "OLE_ContextMenu_Clipping";
    default:
        return "NilI";
    }
}

Int LogHFSKind(Int kind) {
    W_Bug((std::string("DropTarget_HFS_FileType - returning ") + KindName(kind)).c_str());
    return kind;
}

// The last component of a path.
cStr LeafOf(const std::string& path) {
    const auto slash = path.rfind('/');
    cStr leaf;
    leaf.Str_Cpy(slash == std::string::npos ? path : path.substr(slash + 1));
    return leaf;
}

}  // namespace

cDropTarget::cDropTarget(cUtil* view) : mView(view) {}

cDropTarget::~cDropTarget() {
    // A buffer left pending must not reach a drop target that is gone.
    if (mMacDropBuffer.target == this) {
        DropTarget_Empty_Buffer();
        // Emptying leaves the target in place, so it is cleared here; otherwise the next
        // DropTarget_Process_Data could call through a dangling pointer.
        mMacDropBuffer.target = nullptr;
    }
}

// The type code decides when it is one of those listed. Any other code, including 0, falls back to
// the extension of the name found for the path. A path that yields no reference or no name gives
// NilI.
Int cDropTarget::DropTarget_HFS_FileType(const HFSFlavor& flavor) {
    switch (flavor.fileType) {
    case FOUR_CC("BMPf"):
    case FOUR_CC("GIFf"):
    case FOUR_CC("JPEG"):
    case FOUR_CC("PNGf"):
    case FOUR_CC("TIFF"):
    case FOUR_CC("qtif"):
        return LogHFSKind(OLE_ContextMenu_Graphic);
    case FOUR_CC("PICT"):
        return LogHFSKind(OLE_ContextMenu_MacPict);
    case FOUR_CC("TEXT"):
        return LogHFSKind(OLE_ContextMenu_Text);
    case FOUR_CC("clpp"):
    case FOUR_CC("clpt"):
        return LogHFSKind(OLE_ContextMenu_Clipping);
    default:
        break;
    }
    FSRef ref;
    cStr name;
    if (!FSRef::Make(flavor.path, ref) || cFileInfo::FileInfo_GetNameFromFSRef(ref, name) != 0) {
        W_Bug("DropTarget_HFS_FileType - everything else failed, returning NilI");
        return NilI;
    }
    return LogHFSKind(DropTarget_FileType_From_FileName(&name));
}

Int cDropTarget::DropTarget_FileType_From_FileName(const cStr* name) {
    if (!name || name->Str_Empty()) return NilI;
    // The last dot counts: "notes.old.txt" has it at offset 9 of 13 characters, so the four
    // characters ".txt" are compared, dot included. A name without a dot has no kind.
    const Long dot = name->Str_rChr(u'.');
    if (dot < 0) return NilI;
    cStr extension;
    extension.Str_Cpy(name, dot, name->Str_Length() - dot);
    struct rExtension {
        const char* text;
        Int kind;
    };
    static const rExtension kExtensions[] = {
        {".bmp", OLE_ContextMenu_Graphic},  {".gif", OLE_ContextMenu_Graphic},
        {".wmf", OLE_ContextMenu_Graphic},  {".jpg", OLE_ContextMenu_Graphic},
        {".tif", OLE_ContextMenu_Graphic},  {".tiff", OLE_ContextMenu_Graphic},
        {".jpeg", OLE_ContextMenu_Graphic}, {".png", OLE_ContextMenu_Graphic},
        {".pdf", OLE_ContextMenu_Graphic},  {".pct", OLE_ContextMenu_MacPict},
        {".pict", OLE_ContextMenu_MacPict}, {".txt", OLE_ContextMenu_Text},
        {".text", OLE_ContextMenu_Text},    {".textClipping", OLE_ContextMenu_Clipping},
    };
    for (const rExtension& e : kExtensions)
        if (extension.Str_iCmp(e.text) == 0) return e.kind;
    return NilI;
}

// The base class refuses pictures, so DropTarget_HandlePictFlavor fails unless a subclass
// overrides this.
bool cDropTarget::DropTarget_Enter_Imported_Graphic(char*, Long, Int, Point) { return false; }

Int cDropTarget::DropTarget_HandleTrackDrag(Int message, IUtilViewHost*, void* refCon, IDragItems* drag) {
    if (auto* target = static_cast<cDropTarget*>(refCon)) target->DropTarget_TrackDrag(message, drag);
    return 0;
}

Int cDropTarget::DropTarget_HandleReceive(IUtilViewHost*, void* refCon, IDragItems* drag) {
    auto* target = static_cast<cDropTarget*>(refCon);
    if (!target || !drag) return 0;
    target->DropTarget_Drop(drag, 1);
    DropTarget_Process_Data();
    // The link bytes belong to one item; they stay until its hooks have run so that
    // DropTarget_Take_WebURL can be called from them.
    mDragWebURL.clear();
    const UInt count = drag->CountDragItems();
    // The view is asked only after item 1 has been processed, and a true answer ends the drop
    // there. With three items and a false answer, items 2 and 3 go through the same cycle of
    // fetch, process and clear.
    if (count >= 2 && target->mView && !target->mView->Util_Drop_Interact()) {
        for (UInt item = 2; item <= count; ++item) {
            target->DropTarget_Drop(drag, item);
            DropTarget_Process_Data();
            mDragWebURL.clear();
        }
    }
    return 0;
}

bool cDropTarget::DropTarget_DataPending() { return mMacDropBuffer.pending != 0; }

void cDropTarget::DropTarget_TrackDrag(Int message, IDragItems* drag) {
    switch (message) {
    case kDragTrackingEnterWindow:
        // The decision made on entry holds until the drag leaves or enters again; DropTarget_Drop
        // relies on it.
        mAccept = DropTarget_FlavorAvailable(drag);
        W_Bug("DropTarget_TrackDrag - kDragTrackingEnterWindow; AcceptDrag = ", Long(mAccept));
        break;
    case kDragTrackingInWindow:
        // The receive handler takes no point of its own, so the last one tracked here is where the
        // data lands.
        if (mAccept && drag && mView) mDropPoint = mView->host().globalPointToWindow(drag->GetDragMouse());
        break;
    case kDragTrackingLeaveWindow:
        mAccept = false;
        W_Bug("DropTarget_TrackDrag - kDragTrackingLeaveWindow");
        break;
    default:
        break;
    }
}

bool cDropTarget::DropTarget_FlavorAvailable(IDragItems* drag) const {
    if (!drag || drag->CountDragItems() < 1) return false;
    // Only item 1 is examined, and utf8 alone does not count: text is recognised by its TEXT
    // flavour.
    for (ULong type : {kFlavorTypeHFS, kFlavorTypeText, kFlavorTypePICT})
        if (drag->ItemHasFlavor(1, type)) return true;
    return false;
}

void cDropTarget::DropTarget_Drop(IDragItems* drag, UInt item) {
    if (!mAccept) return;
    // Set before any flavour is fetched, because DropTarget_Process_Data finds its receiver
    // through the buffer. A refused drag returns earlier and leaves the buffer as it was.
    mMacDropBuffer.target = this;
    DropTarget_Keep_WebURL(drag, item);
    // The first handler to answer true leaves its data in the buffer. One that fetches data but
    // turns it down empties the buffer, so the next can fill it afresh.
    if (DropTarget_HandleFileFlavor(drag, item)) return;
    W_Bug("DropTarget_Drop - Can't handle File Flavor");
    if (DropTarget_HandleTextFlavor(drag, item)) return;
    W_Bug("DropTarget_Drop - Can't handle Text Flavor");
    if (DropTarget_HandlePictFlavor(drag, item)) return;
    W_Bug("DropTarget_Drop - Can't handle Pict Flavor");
}

void cDropTarget::DropTarget_Keep_WebURL(IDragItems* drag, UInt item) {
    // Cleared first so that an item without a link cannot inherit the link of the item before.
    mDragWebURL.clear();
    if (!drag->ItemHasFlavor(item, kDragFlavorWebURL)) return;
    Long size = 0;
    if (drag->GetFlavorDataSize(item, kDragFlavorWebURL, &size) != 0 || size <= 0 || size > kMaxWebURLBytes) {
        W_Bug("DropTarget_Drop - web link data ignored; size: ", size);
        return;
    }
    mDragWebURL.resize(size_t(size));
    Long copied = size;
    if (drag->GetFlavorData(item, kDragFlavorWebURL, mDragWebURL.data(), &copied) != 0 || copied < 0 ||
        copied > size) {
        W_Bug("DropTarget_Drop - web link data could not be copied");
        mDragWebURL.clear();
        return;
    }
    // Fewer bytes may be copied than the size announced; cutting the vector to the real count lets
    // the reader's length checks see the true end.
    mDragWebURL.resize(size_t(copied));
}

bool cDropTarget::DropTarget_Take_WebURL(cStr* address, cStr* title) {
    if (mDragWebURL.empty()) return false;
    WebURLFlavorLink link;
    const bool read = WebURLFlavor_First(mDragWebURL.data(), Long(mDragWebURL.size()), &link);
    // Cleared whether or not the read succeeded, so a second call for the same item answers false.
    // The link already holds its own strings.
    mDragWebURL.clear();
    if (!read) {
        W_Bug("DropTarget_Take_WebURL - the dropped web link cannot be read");
        return false;
    }
    if (address) address->Str_Cpy(link.address);
    if (title) title->Str_Cpy(link.title);
    return true;
}

void cDropTarget::DropTarget_Empty_Buffer() {
    DISP_HDL(mMacDropBuffer.data);
    mMacDropBuffer.data = nullptr;
    mMacDropBuffer.size = 0;
    mMacDropBuffer.kind = kFlavorNone;
    mMacDropBuffer.pending = 0;
}

// Refills the buffer with one flavour, dropping whatever it held. On success kind, size and
// pending describe the copied bytes. Besides the platform's errors, a negative size, a failed
// allocation or an impossible byte count also gives a nonzero result. The target is not touched.
Long cDropTarget::DropTarget_DataFromFlavor(IDragItems* drag, UInt item, ULong flavor) {
    DropTarget_Empty_Buffer();
    Long size = 0;
    Long error = drag->GetFlavorDataSize(item, flavor, &size);
    W_Bug("DropTarget_DataFromFlavor - Flavor Data Size: ", size);
    if (error == 0 && size < 0) error = -1;
    if (error == 0) {
        mMacDropBuffer.data = NEW_HDL(size);
        if (!mMacDropBuffer.data) error = -108;
    }
    if (error == 0) {
        Long copied = size;
        error = drag->GetFlavorData(item, flavor, mMacDropBuffer.data, &copied);
        if (error == 0 && (copied < 0 || copied > size)) error = -1;
        if (error == 0) mMacDropBuffer.size = copied;
    }
    // Half-copied data is never handed on: the buffer stays empty and not pending.
    if (error != 0) {
        DropTarget_Empty_Buffer();
        return error;
    }
    mMacDropBuffer.kind = KindOfFlavorType(flavor);
    mMacDropBuffer.pending = 1;
    return 0;
}

bool cDropTarget::DropTarget_HandleFileFlavor(IDragItems* drag, UInt item) {
    if (!drag->ItemHasFlavor(item, kFlavorTypeHFS)) return false;
    if (DropTarget_DataFromFlavor(drag, item, kFlavorTypeHFS) != 0) return false;
    HFSFlavor flavor;
    // Decoded here only to check the bytes and find the file's kind; the raw bytes stay in the
    // buffer and DropTarget_Process_File decodes them again.
    if (!HFSFlavor_From_Bytes(mMacDropBuffer.data, mMacDropBuffer.size, &flavor)) {
        DropTarget_Empty_Buffer();
        return false;
    }
    // Answering false for a clipping lets DropTarget_Drop go on to the item's text and picture
    // flavours, so the clipping is not imported as a file.
    if (DropTarget_HFS_FileType(flavor) == OLE_ContextMenu_Clipping) {
        DropTarget_Empty_Buffer();
        W_Bug(
            "DropTarget_HandleFileFlavor - OLE_ContextMenu_Clipping detected, abandoning handling as a file; "
            "returning false now");
        return false;
    }
    return true;
}

bool cDropTarget::DropTarget_HandleTextFlavor(IDragItems* drag, UInt item) {
    // A drag that offers both text flavours is taken as utf8; TEXT is used only when utf8 is
    // absent.
    if (drag->ItemHasFlavor(item, kFlavorTypeUTF8)) {
        W_Bug("DropTarget_HandleTextFlavor - processing typeUTF8Text");
        return DropTarget_DataFromFlavor(drag, item, kFlavorTypeUTF8) == 0;
    }
    if (drag->ItemHasFlavor(item, kFlavorTypeText)) {
        W_Bug("DropTarget_HandleTextFlavor - processing kScrapFlavorTypeText");
        return DropTarget_DataFromFlavor(drag, item, kFlavorTypeText) == 0;
    }
    return false;
}

bool cDropTarget::DropTarget_HandlePictFlavor(IDragItems* drag, UInt item) {
    if (!drag->ItemHasFlavor(item, kFlavorTypePICT)) return false;
    if (DropTarget_DataFromFlavor(drag, item, kFlavorTypePICT) != 0) return false;
    // A call with null data only asks whether pictures are taken; the real bytes are passed later
    // by DropTarget_Process_Data.
    if (DropTarget_Enter_Imported_Graphic(nullptr, 0, kFlavorPict, DropPointInView())) return true;
    DropTarget_Empty_Buffer();
    W_Bug("DropTarget_HandlePictFlavor - DropTarget_Enter_Imported_Graphic FAILED - buffer emptied, "
          "returning false "
          "now");
    return false;
}

void cDropTarget::DropTarget_Process_Data() {
    cDropTarget* target = mMacDropBuffer.target;
    if (!target) return;
    // Cleared before the hooks run, so DropTarget_DataPending already answers false while the view
    // works with the data.
    mMacDropBuffer.pending = 0;
    switch (mMacDropBuffer.kind) {
    case kFlavorFile:
        target->DropTarget_Process_File();
        break;
    case kFlavorPict:
        target->DropTarget_Enter_Imported_Graphic(mMacDropBuffer.data, mMacDropBuffer.size, kFlavorPict,
                                                  target->DropPointInView());
        break;
    case kFlavorText:
    case kFlavorUTF8: {
        cStr text;
        text.Str_Cpy(
            std::string(mMacDropBuffer.data ? mMacDropBuffer.data : "", size_t(mMacDropBuffer.size)));
        W_Bug("DropTarget_HandleTextFlavor - Text File String (UTF8): ", text);
        if (!text.Str_Empty() && target->mView)
            target->mView->Util_Drop_Import_MoveStr(&text, target->DropPointInView());
        break;
    }
    default:
        break;
    }
    // The data pointer given to a picture hook ends here, so an override must copy what it keeps.
    // The target stays set, but with the kind back to none a repeated call reaches no hook.
    DropTarget_Empty_Buffer();
}

void cDropTarget::DropTarget_Process_File() {
    HFSFlavor flavor;
    if (!HFSFlavor_From_Bytes(mMacDropBuffer.data, mMacDropBuffer.size, &flavor)) return;
    cFileInfo* file = DropTarget_FileInfo_From_Flavor(flavor);
    const Int kind = DropTarget_HFS_FileType(flavor);
    W_BUG_OSType("DropTarget_Process_Data - file type: ", flavor.fileType);
    W_Bug((std::string("DropTarget_Process_Data - file kind: ") + KindName(kind)).c_str());
    if (mView) mView->Util_Drop_Import(file, kind, DropPointInView());
    DISP_Obj(file);
}

cFileInfo* cDropTarget::DropTarget_FileInfo_From_Flavor(const HFSFlavor& flavor) {
    FSRef ref;
    if (FSRef::Make(flavor.path, ref)) return new cFileInfo(ref);
    // No reference can be made for the path, so the object carries just its last component.
    const cStr leaf = LeafOf(flavor.path);
    return new cFileInfo(0, 0, &leaf);
}

// Every drop hook analyses the point as the view's own, whatever was dropped.
Point cDropTarget::DropPointInView() const {
    return mView ? mView->host().windowPointToLocal(mDropPoint) : mDropPoint;
}

bool cDropTarget::DropTarget_Str_From_TextFile(cFileInfo* file, cStr* out) {
    if (!file || !out) return false;
    cStr path;
    file->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
    const std::string utf8 = path.Str_Get_Path();
    const cStr leaf = LeafOf(utf8);
    // Either test is enough: the TEXT type, or a name whose extension maps to text, such as
    // "readme.txt".
    const bool text = file->FileInfo_Check_Type(nullptr, FOUR_CC("TEXT")) ||
                      DropTarget_FileType_From_FileName(&leaf) == OLE_ContextMenu_Text;
    if (!text) return false;
    // A text file larger than any text a cell or text block holds is taken by its path.
    std::error_code error;
    const auto bytes = std::filesystem::file_size(std::filesystem::path(utf8), error);
    // The limit is inclusive: 1048576 bytes are read, 1048577 are not. When the size cannot be
    // determined, error is set and the limit does not apply.
    if (!error && bytes > kMaxDroppedTextBytes) {
        W_Bug("DropTarget_Str_From_TextFile - the text file is too large to read; bytes: ",
              Long(std::min<std::uintmax_t>(bytes, std::uintmax_t(MaxL))));
        return false;
    }
    out->Str_Cpy_FileContents(file, true);
    return true;
}

bool cDropTarget::DropTarget_Import_Graphic(cFileInfo* file, Int, cStr*, Point) {
    if (!file) return false;
    try {
        SET_CURSOR(4);
        ICommandChainHost* host = CommandChainHost_Get();
        cEditorUtil* editor = nullptr;
        cUtil* preview = nullptr;
        // The picture goes to the front editor or preview that the command chain host reports, not
        // to mView; either one is enough.
        if (!host || !host->Get_Front_Utils(&editor, &preview) || (!editor && !preview)) return false;
        host->ImportGraphicFile(editor, preview, file);
        return true;
    } catch (...) {
        // Anything thrown during the import stops here, so callers see only true or false.
        W_Bug("DropTarget_Import_Graphic - unknown thrown error caught and swallowed, returning false");
        return false;
    }
}
