// The test's own connection to the X server, apart from the backend's: it finds windows, reads
// pixels, takes screenshots and synthesizes clicks. Xlib's macros stay in XServer.cpp.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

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
    // The same with the secondary button: a contextual click.
    void RightClick(int x, int y) const;
    // The two halves of a click, for a drag or a press held while something is looked at.
    void Press(int x, int y) const;
    // Moves the pointer there without a button.
    void Move(int x, int y) const;
    void Release(int x, int y) const;
    // The rectangle's pixels, 0xRRGGBB each, to tell whether the screen there has changed; empty
    // when the rectangle cannot be read.
    std::vector<unsigned long> Pixels(int x, int y, int width, int height) const;
    // How many pixels of the rectangle are darker than mid grey.
    size_t DarkPixels(int x, int y, int width, int height) const;
    // Gives the keyboard focus to the window.
    void Focus(unsigned long window) const;
    // Presses and releases the key of that key symbol name ("a", "space"), with Control and
    // Shift held as asked, through XTest.
    void Key(const char* keysym, bool control = false, bool shift = false) const;
    // Presses (down) or lets go of the Shift key, for a drag made with Shift held.
    void HoldShift(bool down) const;

    // What an XDND drop made by Drop saw of the target.
    struct DropResult {
        bool status = false;     // the target answered a position
        bool accepted = false;   // ... and would take the drop
        bool finished = false;   // the target ended the drop
        bool succeeded = false;  // ... and took it
        bool dataAsked = false;  // the target asked for the data
    };
    // Drags data of one type (a MIME type or "UTF8_STRING") over the top-level window to the
    // screen point and drops it there, as another program does (XDND version 5). Between its
    // steps, pump runs a turn of the program's loop.
    DropResult Drop(unsigned long topLevel, int x, int y, const char* type, const std::string& data,
                    const std::function<void()>& pump) const;

    // Asks the owner of the CLIPBOARD selection for the target (a MIME type or "UTF8_STRING"), as
    // another program does, running pump between looks; false when it is not given in time.
    bool ReadClipboard(const char* target, std::string* data, const std::function<void()>& pump) const;

private:
    struct _XDisplay* mDisplay;
};
