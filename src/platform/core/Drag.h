// A drag that another program brings over our windows, and the drop that ends it. The view under
// the pointer hears of it through its drag events: 'cntl' 18 (entered), 19 (moved within),
// 20 (left) and 21 (dropped), each with the drag in 'drag' (type 'drag'); the first three answer
// in 'cldg' (Boolean) whether the view would take the drop, 21 answers noErr when it took it.
// Events go to the view first and then up through its parents while they are not handled.
#pragma once

#include <string>
#include <vector>

#include "core/clip/IPasteboard.h"
#include "platform/core/PlatTypes.h"

namespace plat {

class View;
class Window;

// A link dragged from a web browser: its address, and its page title when the browser gave one.
struct WebLink {
    std::string address;
    std::u16string title;
};

// The links of "text/x-moz-url" data: address and title lines in turn, in UTF-16 (as browsers
// give it: a byte-order mark, or a zero second byte, tells) or else UTF-8. Only the first 64 KiB
// and the first 64 links are read; damaged data gives what could be read before it.
std::vector<WebLink> WebLinksFromMozURL(const char* data, size_t size);
// The addresses of "text/uri-list" data (lines ending in CR LF or LF, "#" lines comments), without
// titles; only the first megabyte and the first 10000 addresses are read.
std::vector<WebLink> WebLinksFromURIList(const char* data, size_t size);

class Drag {
public:
    // What the other program offers; known from the start of the drag.
    Drag(bool offersFiles, bool offersText);
    Drag(const Drag&) = delete;
    Drag& operator=(const Drag&) = delete;

    bool OffersFiles() const { return mOffersFiles; }
    bool OffersText() const { return mOffersText; }

    // The dropped things, known once the drop is made: absolute file paths, or one text.
    const std::vector<std::string>& Files() const { return mFiles; }
    const std::u16string& Text() const { return mText; }
    // Links from a web browser; known once the drop is made.
    const std::vector<WebLink>& WebLinks() const { return mWebLinks; }
    // A local file, with the URI the other program gave for it.
    void AddFile(std::string path, std::string uri);
    void SetText(std::u16string text);
    // A web link; while the drag has no text, its address is the text too.
    void AddWebLink(WebLink link);
    // The same as pasteboard items, one per file ("text/uri-list": its URI) or one for the text
    // ("text/plain;charset=utf-16" and "text/plain"), for readers of pasteboards.
    IPasteboard* Pasteboard() { return &mPasteboard; }

    // Global position of the pointer and the modifier keys, as last seen.
    const HIPoint& Mouse() const { return mMouse; }
    ULong Modifiers() const { return mModifiers; }
    // The view the drag is over now (null outside every view that takes part), and whether it
    // said it would take the drop.
    View* CurrentView() const;
    bool Accepted() const { return mAccepted; }

private:
    friend bool TrackDrag(Drag*, Window*, const HIPoint&, ULong);
    friend void ExitDrag(Drag*);
    friend OSStatus DropDrag(Drag*, Window*, const HIPoint&);

    bool mOffersFiles, mOffersText;
    std::vector<std::string> mFiles;
    std::u16string mText;
    std::vector<WebLink> mWebLinks;
    cMemPasteboard mPasteboard;
    HIPoint mMouse;
    ULong mModifiers = 0;
    Window* mWindow = nullptr;
    // The view last entered; kept after the pointer leaves it, for the drop that may follow.
    View* mView = nullptr;
    bool mInside = false;
    bool mAccepted = false;
};

using DragRef = Drag*;

// The drag moved to a global point over the window (null: over none of ours): the view under it
// is told it was entered or moved within, the view it left that it was left. Answers whether the
// view under the pointer would take the drop. Nothing takes it in a window that the modal state
// blocks, nor in a disabled or hidden view.
bool TrackDrag(Drag* drag, Window* window, const HIPoint& global, ULong modifiers);
// The drag left our windows or was cancelled: the view it was over is told it was left.
void ExitDrag(Drag* drag);
// The drop at a global point over the window, with the data already set: the view under it, when
// it last said it would take the drop, is told it was left and then gets the drop. Answers the
// view's status, or -1857 (not accepted) when nothing took it.
OSStatus DropDrag(Drag* drag, Window* window, const HIPoint& global);

}  // namespace plat
