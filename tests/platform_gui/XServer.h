// The test's own connection to the X server, apart from the backend's: it finds windows, reads
// pixels, takes screenshots and synthesizes clicks. Xlib's macros stay in XServer.cpp.
#pragma once

#include <cstddef>
#include <string>

class XServer {
public:
    XServer();
    ~XServer();
    bool IsOpen() const { return mDisplay != nullptr; }
    int Width() const;
    int Height() const;
    // The shown top-level window of that title, 0 when there is none.
    unsigned long FindTopLevel(const char* title) const;
    // The window's position on the screen and its size.
    bool Geometry(unsigned long window, int* x, int* y, int* width, int* height) const;
    // 0xRRGGBB at a screen point.
    unsigned long PixelAt(int x, int y) const;
    // Writes the screen as PNG; answers how many colours the rectangle shows, 0 on failure.
    size_t Screenshot(const std::string& path, int x, int y, int width, int height) const;
    // Moves the pointer there and clicks the primary button, through XTest.
    void Click(int x, int y) const;

private:
    struct _XDisplay* mDisplay;
};
