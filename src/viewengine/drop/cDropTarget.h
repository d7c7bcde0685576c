// Receives drag and drop onto a document view: dropped files, text and pictures are copied
// one item at a time into the application's one drop buffer and then handed to the view's
// drop hooks or to the graphic import. Subclasses decide file kinds and how pictures enter.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "viewengine/host/IUtilViewHost.h"

class cFileInfo;
class cStr;
class cUtil;
class IDragItems;
struct HFSFlavor;

class cDropTarget {
public:
    // Kinds of dropped files; NilI for anything else.
    enum : Int {
        OLE_ContextMenu_Text = 2,
        OLE_ContextMenu_Graphic = 3,
        OLE_ContextMenu_MacPict = 5,
        OLE_ContextMenu_Clipping = 6,
    };
    // Kinds of the flavour held by the drop buffer.
    enum : Int { kFlavorNone = 0, kFlavorFile = 1, kFlavorPict = 2, kFlavorText = 3, kFlavorUTF8 = 4 };

    // The application's one drop buffer; the data is a heap block it owns.
    struct rMacDropBuffer {
        char* data = nullptr;
        Long size = 0;
        cDropTarget* target = nullptr;
        Int kind = kFlavorNone;
        Char pending = 0;
    };
    static rMacDropBuffer mMacDropBuffer;

    explicit cDropTarget(cUtil* view);
    // Empties the buffer when it still names this drop target.
    virtual ~cDropTarget();
    cDropTarget(const cDropTarget&) = delete;
    cDropTarget& operator=(const cDropTarget&) = delete;

    virtual Int DropTarget_HFS_FileType(const HFSFlavor& flavor);
    virtual Int DropTarget_FileType_From_FileName(const cStr* name);
    // Enters a dropped picture; with no data it answers whether the view takes pictures.
    virtual bool DropTarget_Enter_Imported_Graphic(char* data, Long size, Int kind, Point where);

    // Installed on the window with the drop target as refCon; both answer 0.
    static Int DropTarget_HandleTrackDrag(Int message, IUtilViewHost* window, void* refCon, IDragItems* drag);
    static Int DropTarget_HandleReceive(IUtilViewHost* window, void* refCon, IDragItems* drag);
    static bool DropTarget_DataPending();
    // Hands the buffer to its drop target and empties it.
    static void DropTarget_Process_Data();

    // Whether the drag's first item offers a file, text or picture flavour.
    bool DropTarget_FlavorAvailable(IDragItems* drag) const;
    // Reads a text file (Finder type "TEXT" or a text name) into out as UTF-8; false otherwise,
    // and for a file over a megabyte.
    bool DropTarget_Str_From_TextFile(cFileInfo* file, cStr* out);
    // Imports a picture file into the front view; false when there is none or it failed.
    bool DropTarget_Import_Graphic(cFileInfo* file, Int kind, cStr* name, Point where);
    // The web link that the item being dropped carries beside its text, taken once: its first
    // address and title. False when it carries none, or data that cannot be read (logged).
    static bool DropTarget_Take_WebURL(cStr* address, cStr* title);
    // A new file information (the caller releases it) of a dropped file: by its reference when
    // the file exists, else by its name alone.
    static cFileInfo* DropTarget_FileInfo_From_Flavor(const HFSFlavor& flavor);

    cUtil* view() const { return mView; }
    bool accepts() const { return mAccept; }
    // The last drop point, in the window's coordinates; the hooks get it in the view's.
    Point dropPoint() const { return mDropPoint; }

private:
    void DropTarget_TrackDrag(Int message, IDragItems* drag);
    void DropTarget_Drop(IDragItems* drag, UInt item);
    Long DropTarget_DataFromFlavor(IDragItems* drag, UInt item, ULong flavor);
    bool DropTarget_HandleFileFlavor(IDragItems* drag, UInt item);
    bool DropTarget_HandleTextFlavor(IDragItems* drag, UInt item);
    bool DropTarget_HandlePictFlavor(IDragItems* drag, UInt item);
    void DropTarget_Process_File();
    Point DropPointInView() const;
    static void DropTarget_Empty_Buffer();
    void DropTarget_Keep_WebURL(IDragItems* drag, UInt item);

    // The web links of the item being dropped, while its data is handled.
    static std::vector<char> mDragWebURL;

    cUtil* mView;
    Point mDropPoint{0, 0};
    bool mAccept = false;
};
