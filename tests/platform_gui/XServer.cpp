#include "XServer.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <set>

XServer::XServer() : mDisplay(XOpenDisplay(nullptr)) {}

XServer::~XServer() {
    if (mDisplay) XCloseDisplay(mDisplay);
}

int XServer::Width() const { return DisplayWidth(mDisplay, DefaultScreen(mDisplay)); }
int XServer::Height() const { return DisplayHeight(mDisplay, DefaultScreen(mDisplay)); }

unsigned long XServer::FindTopLevel(const char* name) const {
    Window root = DefaultRootWindow(mDisplay), parent, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(mDisplay, root, &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes a;
        char* title = nullptr;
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
    if (!XTranslateCoordinates(mDisplay, window, DefaultRootWindow(mDisplay), 0, 0, x, y, &child))
        return false;
    *width = a.width;
    *height = a.height;
    return true;
}

unsigned long XServer::PixelAt(int x, int y) const {
    XImage* image = XGetImage(mDisplay, DefaultRootWindow(mDisplay), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    const unsigned long p = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return p;
}

size_t XServer::Screenshot(const std::string& path, int rx, int ry, int rw, int rh) const {
    const int width = Width(), height = Height();
    XImage* image = XGetImage(mDisplay, DefaultRootWindow(mDisplay), 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) return 0;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    std::set<unsigned long> colours;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned long p = XGetPixel(image, x, y) & 0xFFFFFF;
            *reinterpret_cast<uint32_t*>(data + y * stride + x * 4) = uint32_t(p);
            if (x >= rx && x < rx + rw && y >= ry && y < ry + rh) colours.insert(p);
        }
    cairo_surface_mark_dirty(s);
    const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    XDestroyImage(image);
    return ok ? colours.size() : 0;
}

void XServer::Click(int x, int y) const {
    XTestFakeMotionEvent(mDisplay, -1, x, y, 0);
    XTestFakeButtonEvent(mDisplay, 1, True, 0);
    XTestFakeButtonEvent(mDisplay, 1, False, 0);
    XFlush(mDisplay);
}
