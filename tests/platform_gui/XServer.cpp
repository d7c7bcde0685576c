/*
 * Drives and observes the program under test from outside, as a second X client with its own
 * connection. Pixels are read from the root window, so they show what is on the screen, whichever
 * program drew it. Input is synthesized through XTest and merely flushed to the server: the
 * program reacts once its own event loop runs, so callers must turn that loop before they look at
 * the result. Drop and ReadClipboard need answers from the program in the middle of their work,
 * and for this they call the pump they are given between looks at their own event queue.
 */
#include "XServer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

// Connects to the display named by the DISPLAY variable. The pointer is null on failure, so check
// IsOpen before calling the others; ReadClipboard makes that check itself.
XServer::XServer() : mDisplay(XOpenDisplay(nullptr)) {}

XServer::~XServer() {
    if (mDisplay) XCloseDisplay(mDisplay);
}

int XServer::Width() const { return DisplayWidth(mDisplay, DefaultScreen(mDisplay)); }
int XServer::Height() const { return DisplayHeight(mDisplay, DefaultScreen(mDisplay)); }

// Looks at the direct children of the root and compares WM_NAME exactly. A window that a window
// manager has put inside a frame is no direct child and is not found. With equal titles the lowest
// in the stacking order wins, as XQueryTree lists from bottom to top.
unsigned long XServer::FindTopLevel(const char* name) const {
    Window root = DefaultRootWindow(mDisplay), parent, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(mDisplay, root, &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes a;
        char* title = nullptr;
        // The title is fetched for viewable windows only; for the others it stays null and there
        // is nothing to free.
        if (XGetWindowAttributes(mDisplay, children[i], &a) && a.map_state == IsViewable &&
            XFetchName(mDisplay, children[i], &title) && title && std::strcmp(title, name) == 0)
            found = children[i];
        if (title) XFree(title);
    }
    if (children) XFree(children);
    return found;
}

bool XServer::Geometry(unsigned long window, int* x, int* y, int* width, int* height) const {
    XWindowAttributes a;
    Window child;
    if (!XGetWindowAttributes(mDisplay, window, &a)) return false;
    // The attributes give a position relative to the parent, so the window's own origin is
    // translated to root coordinates instead. Width and height are written only when this
    // succeeds.
    if (!XTranslateCoordinates(mDisplay, window, DefaultRootWindow(mDisplay), 0, 0, x, y, &child))
        return false;
    *width = a.width;
    *height = a.height;
    return true;
}

// A failed read gives 0, which is also black; a caller waiting for a window to paint should wait
// for a colour other than black.
unsigned long XServer::PixelAt(int x, int y) const {
    XImage* image = XGetImage(mDisplay, DefaultRootWindow(mDisplay), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    // Drops what lies above the 24 colour bits: 0xFFB0B0B0 becomes 0xB0B0B0, so callers can
    // compare with plain colour values.
    const unsigned long p = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return p;
}

// Walks the whole screen once, copying each pixel for the PNG and collecting the distinct colours
// of the rectangle. Parts of the rectangle beyond the screen are not counted.
size_t XServer::Screenshot(const std::string& path, int rx, int ry, int rw, int rh) const {
    const int width = Width(), height = Height();
    XImage* image = XGetImage(mDisplay, DefaultRootWindow(mDisplay), 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) return 0;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    unsigned char* data = cairo_image_surface_get_data(s);
    // Rows are addressed by cairo's stride, which may be larger than width * 4.
    const int stride = cairo_image_surface_get_stride(s);
    std::set<unsigned long> colours;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned long p = XGetPixel(image, x, y) & 0xFFFFFF;
            *reinterpret_cast<uint32_t*>(data + y * stride + x * 4) = uint32_t(p);
            // The right and bottom edges are excluded: rx 10 and rw 5 take columns 10 to 14.
            if (x >= rx && x < rx + rw && y >= ry && y < ry + rh) colours.insert(p);
        }
    // Cairo must be told that the pixels were changed behind its back before it uses the surface
    // again.
    cairo_surface_mark_dirty(s);
    const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    XDestroyImage(image);
    return ok ? colours.size() : 0;
}

// The -1 keeps the pointer on its current screen, and the delays of 0 send the events at once. The
// motion comes first because a button event happens wherever the pointer is.
void XServer::Click(int x, int y) const {
    XTestFakeMotionEvent(mDisplay, -1, x, y, 0);
    XTestFakeButtonEvent(mDisplay, 1, True, 0);
    XTestFakeButtonEvent(mDisplay, 1, False, 0);
    XFlush(mDisplay);
}

void XServer::RightClick(int x, int y) const {
    XTestFakeMotionEvent(mDisplay, -1, x, y, 0);
    XTestFakeButtonEvent(mDisplay, 3, True, 0);
    XTestFakeButtonEvent(mDisplay, 3, False, 0);
    XFlush(mDisplay);
}

// The button stays down on the server after the return, until Release.
void XServer::Press(int x, int y) const {
    XTestFakeMotionEvent(mDisplay, -1, x, y, 0);
    XTestFakeButtonEvent(mDisplay, 1, True, 0);
    XFlush(mDisplay);
}

void XServer::Move(int x, int y) const {
    XTestFakeMotionEvent(mDisplay, -1, x, y, 0);
    XFlush(mDisplay);
}

// Moves first, so a drag ends at this point and not at the last Move.
void XServer::Release(int x, int y) const {
    XTestFakeMotionEvent(mDisplay, -1, x, y, 0);
    XTestFakeButtonEvent(mDisplay, 1, False, 0);
    XFlush(mDisplay);
}

std::vector<unsigned long> XServer::Pixels(int x, int y, int width, int height) const {
    std::vector<unsigned long> pixels;
    XImage* image = XGetImage(mDisplay, DefaultRootWindow(mDisplay), x, y, unsigned(width), unsigned(height),
                              AllPlanes, ZPixmap);
    if (!image) return pixels;
    pixels.reserve(size_t(width) * size_t(height));
    // Row by row from the top left: with a width of 10, the pixel at column 3 of row 2 has index
    // 23.
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) pixels.push_back(XGetPixel(image, i, j) & 0xFFFFFF);
    XDestroyImage(image);
    return pixels;
}

size_t XServer::DarkPixels(int x, int y, int width, int height) const {
    XImage* image = XGetImage(mDisplay, DefaultRootWindow(mDisplay), x, y, unsigned(width), unsigned(height),
                              AllPlanes, ZPixmap);
    if (!image) return 0;
    size_t dark = 0;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            const unsigned long p = XGetPixel(image, i, j);
            const unsigned long sum = ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
            // The three channels together must stay below 384. 0x7F7F7F gives 381 and counts,
            // 0x808080 gives 384 and does not; pure blue, at 255, counts too.
            if (sum < 3 * 0x80) ++dark;
        }
    XDestroyImage(image);
    return dark;
}

// X requires the window to be viewable for this. Should it stop being so later, the focus falls
// back to the pointer root.
void XServer::Focus(unsigned long window) const {
    XSetInputFocus(mDisplay, window, RevertToPointerRoot, CurrentTime);
    XFlush(mDisplay);
}

void XServer::Key(const char* keysym, bool control, bool shift) const {
    // A key code names a key, not a character: "A" finds the same key as "a", and a capital needs
    // the shift argument.
    const KeyCode key = XKeysymToKeycode(mDisplay, XStringToKeysym(keysym));
    const KeyCode ctrl = XKeysymToKeycode(mDisplay, XK_Control_L);
    const KeyCode shiftKey = XKeysymToKeycode(mDisplay, XK_Shift_L);
    if (control) XTestFakeKeyEvent(mDisplay, ctrl, True, 0);
    if (shift) XTestFakeKeyEvent(mDisplay, shiftKey, True, 0);
    XTestFakeKeyEvent(mDisplay, key, True, 0);
    XTestFakeKeyEvent(mDisplay, key, False, 0);
    // Modifiers are let go after the key, in reverse order, so none stays held for the next call.
    // This would also end a hold begun with HoldShift.
    if (shift) XTestFakeKeyEvent(mDisplay, shiftKey, False, 0);
    if (control) XTestFakeKeyEvent(mDisplay, ctrl, False, 0);
    XFlush(mDisplay);
}

void XServer::HoldShift(bool down) const {
    XTestFakeKeyEvent(mDisplay, XKeysymToKeycode(mDisplay, XK_Shift_L), down ? True : False, 0);
    XFlush(mDisplay);
}

namespace {

// With an empty event mask the server delivers the event to the client that created the window,
// whatever events that client selected.
void SendClientMessage(Display* d, Window to, Atom type, long l0, long l1, long l2, long l3, long l4) {
    XEvent e;
    std::memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.display = d;
    e.xclient.window = to;
    e.xclient.message_type = type;
    e.xclient.format = 32;
    e.xclient.data.l[0] = l0;
    e.xclient.data.l[1] = l1;
    e.xclient.data.l[2] = l2;
    e.xclient.data.l[3] = l3;
    e.xclient.data.l[4] = l4;
    XSendEvent(d, to, False, NoEventMask, &e);
    XFlush(d);
}

}  // namespace

// Plays the source side of XDND: enter, position, wait for the status, then drop and wait for the
// end, or leave. A target that does not answer in time leaves the matching flags false.
XServer::DropResult XServer::Drop(unsigned long topLevel, int x, int y, const char* type,
                                  const std::string& data, const std::function<void()>& pump) const {
    Display* d = mDisplay;
    auto atom = [d](const char* name) { return XInternAtom(d, name, False); };
    const Atom aware = atom("XdndAware"), enter = atom("XdndEnter"), position = atom("XdndPosition"),
               status = atom("XdndStatus"), drop = atom("XdndDrop"), finished = atom("XdndFinished"),
               selection = atom("XdndSelection"), copy = atom("XdndActionCopy"), leave = atom("XdndLeave"),
               kind = atom(type);
    DropResult r;
    {
        Atom actual = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* prop = nullptr;
        // A missing property also reads as Success, with a count of 0, so the count decides.
        // Without XdndAware nothing is sent and all flags stay false.
        const bool isAware = XGetWindowProperty(d, topLevel, aware, 0, 1, False, XA_ATOM, &actual, &format,
                                                &count, &after, &prop) == Success &&
                             count == 1;
        if (prop) XFree(prop);
        if (!isAware) return r;
    }
    // Not mapped; it serves as the address for the target's replies and as owner of the selection.
    // It must own the selection before the enter message, since the target may ask for the data
    // from then on.
    const Window source = XCreateSimpleWindow(d, DefaultRootWindow(d), -10, -10, 1, 1, 0, 0, 0);
    XSetSelectionOwner(d, selection, source, CurrentTime);
    // Until the condition holds, answering the target's requests for the data meanwhile.
    auto runUntil = [&](const std::function<bool()>& done) {
        // At most 300 turns. The pump lets the target act, then the queue of this connection is
        // emptied; XPending keeps XNextEvent from blocking.
        for (int turn = 0; turn < 300 && !done(); ++turn) {
            pump();
            while (XPending(d)) {
                XEvent e;
                XNextEvent(d, &e);
                if (e.type == ClientMessage && e.xclient.message_type == status) {
                    r.status = true;
                    // Bit 0 of the second value says whether the target would take the drop; in
                    // the finished message below it says whether it did.
                    r.accepted = (e.xclient.data.l[1] & 1) != 0;
                } else if (e.type == ClientMessage && e.xclient.message_type == finished) {
                    r.finished = true;
                    r.succeeded = (e.xclient.data.l[1] & 1) != 0;
                } else if (e.type == SelectionRequest) {
                    const XSelectionRequestEvent& q = e.xselectionrequest;
                    XEvent answer;
                    std::memset(&answer, 0, sizeof answer);
                    answer.xselection.type = SelectionNotify;
                    answer.xselection.requestor = q.requestor;
                    answer.xselection.selection = q.selection;
                    answer.xselection.target = q.target;
                    answer.xselection.time = q.time;
                    // None means refused, and it stands for any type but the offered one. For that
                    // type the data is stored first and the property named afterwards, so it is
                    // there when the target hears of it.
                    answer.xselection.property = None;
                    if (q.target == kind) {
                        r.dataAsked = true;
                        XChangeProperty(d, q.requestor, q.property, kind, 8, PropModeReplace,
                                        reinterpret_cast<const unsigned char*>(data.data()),
                                        int(data.size()));
                        answer.xselection.property = q.property;
                    }
                    XSendEvent(d, q.requestor, False, NoEventMask, &answer);
                    XFlush(d);
                }
            }
        }
    };
    // The protocol version sits in the top byte, 5 << 24 being 0x05000000. Bit 0 is clear, so the
    // types are those listed in the message itself, here one.
    SendClientMessage(d, topLevel, enter, long(source), 5L << 24, long(kind), 0, 0);
    // The screen point is packed into one value, x in the upper 16 bits: 300, 200 becomes
    // 0x012C00C8.
    SendClientMessage(d, topLevel, position, long(source), 0, (long(x) << 16) | long(y), CurrentTime,
                      long(copy));
    runUntil([&] { return r.status; });
    if (r.accepted) {
        SendClientMessage(d, topLevel, drop, long(source), 0, CurrentTime, 0, 0);
        runUntil([&] { return r.finished; });
    } else {
        // Also taken when no status came. It tells the target that the drag is over, and the one
        // pump lets it handle that.
        SendClientMessage(d, topLevel, leave, long(source), 0, 0, 0, 0);
        pump();
    }
    XDestroyWindow(d, source);
    XFlush(d);
    return r;
}

bool XServer::ReadClipboard(const char* target, std::string* data, const std::function<void()>& pump) const {
    Display* d = mDisplay;
    if (!d || !data) return false;
    // Cleared up front, so a false answer leaves an empty string.
    data->clear();
    const Window requestor = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(d, "CLIPBOARD", False);
    const Atom kind = XInternAtom(d, target, False);
    const Atom property = XInternAtom(d, "VANTREL_TEST_CLIPBOARD", False);
    // The owner is asked to put the data into a property of the requestor window and then to send
    // SelectionNotify. The flush gets the request out before the first pump.
    XConvertSelection(d, clipboard, kind, property, requestor, CurrentTime);
    XFlush(d);
    bool answered = false, got = false;
    for (int i = 0; i < 400 && !answered; ++i) {
        pump();
        XEvent e;
        // Takes this window's SelectionNotify alone and leaves other events in the queue.
        while (XCheckTypedWindowEvent(d, requestor, SelectionNotify, &e)) {
            answered = true;
            // The owner refused or there is none: the wait ends at once, with false.
            if (e.xselection.property == None) break;
            Atom type = None;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* bytes = nullptr;
            // Small flavours only: no incremental transfer is followed.
            if (XGetWindowProperty(d, requestor, property, 0, 1L << 24, True, AnyPropertyType, &type, &format,
                                   &count, &after, &bytes) == Success &&
                bytes && format == 8) {
                // Format 8 makes count a number of bytes; passing it keeps zero bytes inside the
                // data.
                data->assign(reinterpret_cast<const char*>(bytes), count);
                got = true;
            }
            if (bytes) XFree(bytes);
        }
    }
    XDestroyWindow(d, requestor);
    XFlush(d);
    return got;
}
