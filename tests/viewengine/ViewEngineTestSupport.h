// The view-engine tests' shared pieces: the process set-up (shipped string collections, number
// and date settings), a view host that records what its view asks of it, and the shell's side
// of the command chain as a test scripts it.
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/host/IUtilViewHost.h"

// Copies the text out as UTF-8, so tests can compare it with plain string literals.
std::string Utf8(const class cStr& s);

// A view host at a fixed place: the window's content starts at global (100, 50), the view at
// (10, 20) of the window.
class cRecordingViewHost : public IUtilViewHost {
public:
    CommandHandler* window = nullptr;
    // The right and bottom values are edges, not sizes; they equal the size here because top and
    // left are 0.
    Rect usable{0, 0, 100, 200};  // top, left, bottom, right
    bool active = true;
    int invalidations = 0;
    int selectionInvalidations = 0;
    int trackingInvalidations = 0;
    std::vector<Rect> invalidatedRects;
    // Borrowed: the host neither deletes the function nor copies it, so whoever sets it must set
    // null before destroying it.
    ZOV::DrawingFunctionObject* tracking = nullptr;
    int trackingFunctionsSet = 0;
    DragTrackingHandler trackingHandler = nullptr;
    DragReceiveHandler receiveHandler = nullptr;
    void* trackingRefCon = nullptr;
    void* receiveRefCon = nullptr;
    int handlersRemoved = 0;

    // Distinct offsets for each axis and each step, so a conversion that swaps h and v or leaves
    // out a step gives a visibly wrong number.
    static constexpr Int kWindowH = 100, kWindowV = 50, kViewH = 10, kViewV = 20;

    CommandHandler* containingDocumentWindow() const override { return window; }
    Rect useableRect() const override { return usable; }
    bool isActive() const override { return active; }
    void invalidate() override { ++invalidations; }
    void invalidateRect(const Rect& r) const override {
        // The interface makes this method const, yet the record has to grow, hence the cast. It is
        // valid as long as the host object itself isn't declared const.
        const_cast<cRecordingViewHost*>(this)->invalidatedRects.push_back(r);
    }
    void invalidateSelectionOverlay() override { ++selectionInvalidations; }
    void invalidateTrackingOverlay() override { ++trackingInvalidations; }
    // Counts each call, even one that passes null or the same pointer again, so a test can show
    // that a repeated request never reached the host.
    void setTrackingDrawingFunction(ZOV::DrawingFunctionObject* f) override {
        tracking = f;
        ++trackingFunctionsSet;
    }
    ZOV::DrawingFunctionObject* trackingDrawingFunction() const override { return tracking; }
    void scrollContents(const Rect&, int, int) override {}
    Point globalPointToLocal(Point p) const override {
        // Subtracts the window's and the view's offsets together. Global v 100, h 300 becomes v
        // 100 - 50 - 20 = 30 and h 300 - 100 - 10 = 190; localPointToGlobal adds the same amounts
        // back.
        return Point{Int(p.v - kWindowV - kViewV), Int(p.h - kWindowH - kViewH)};
    }
    Point localPointToGlobal(Point p) const override {
        return Point{Int(p.v + kWindowV + kViewV), Int(p.h + kWindowH + kViewH)};
    }
    Rect localRectToGlobal(Rect r) const override {
        return Rect{Int(r.top + kWindowV + kViewV), Int(r.left + kWindowH + kViewH),
                    Int(r.bottom + kWindowV + kViewV), Int(r.right + kWindowH + kViewH)};
    }
    Point globalPointToWindow(Point p) const override {
        return Point{Int(p.v - kWindowV), Int(p.h - kWindowH)};
    }
    Point windowPointToLocal(Point p) const override { return Point{Int(p.v - kViewV), Int(p.h - kViewH)}; }
    void InstallTrackingHandler(DragTrackingHandler h, void* refCon) override {
        trackingHandler = h;
        trackingRefCon = refCon;
    }
    void InstallReceiveHandler(DragReceiveHandler h, void* refCon) override {
        receiveHandler = h;
        receiveRefCon = refCon;
    }
    void RemoveTrackingHandler(DragTrackingHandler h) override {
        // Clears the slot only for the handler that is installed, but counts the removal in any
        // case. The reference value stays as it was, so a test should look at the handler and not
        // at the refCon to see whether it is gone.
        if (h == trackingHandler) trackingHandler = nullptr;
        ++handlersRemoved;
    }
    void RemoveReceiveHandler(DragReceiveHandler h) override {
        if (h == receiveHandler) receiveHandler = nullptr;
        ++handlersRemoved;
    }
};

// The shell's side of the chain: one front window showing one view, and a record of what the
// views hand to the shell.
class cScriptedChainHost : public ICommandChainHost {
public:
    // These pointers are borrowed and may be null. A test that disposes of its view or window
    // early should clear the matching one first.
    CommandHandler* window = nullptr;
    CommandHandler* view = nullptr;
    CommandHandler* application = nullptr;
    std::vector<std::string> calls;
    // The front editor a dropped picture goes into; null for none.
    cEditorUtil* frontEditor = nullptr;
    bool importThrows = false;
    std::string importedPath;

    // Construction installs the object as the process-wide chain host and destruction puts null
    // there, not the previous host. Two of these should therefore not overlap in lifetime.
    cScriptedChainHost() { CommandChainHost_Set(this); }
    ~cScriptedChainHost() override { CommandChainHost_Set(nullptr); }

    CommandHandler* TextEditingHandler() override { return nullptr; }
    CommandHandler* FrontDocumentWindow() override { return window; }
    // Gives the view only for the scripted front window. A null window gives null even when the
    // window field is null too, so clearing window is enough to leave no view in front.
    CommandHandler* DisplayedMainUtil(CommandHandler* w) override {
        return w && w == window ? view : nullptr;
    }
    CommandHandler* ApplicationHandler() override { return application; }
    void registerCocoaCommand(const char*, ULong) override {}
    void UApp_Undo_Util_Sel(cUtil*) override { calls.push_back("UApp_Undo_Util_Sel"); }
    void DO_SEND_VIEW_AS_PICTURE(cVPlnDB*, cUtil*, Int mode) override {
        calls.push_back("DO_SEND_VIEW_AS_PICTURE " + std::to_string(mode));
    }
    void DO_SEND_FILE_AS_ICALENDAR(cVPlnDB*, cUtil*) override {
        calls.push_back("DO_SEND_FILE_AS_ICALENDAR");
    }
    void ShowFormatBarStyles() override { calls.push_back("ShowFormatBarStyles"); }
    void UApp_TE_Key(cTE*) override { calls.push_back("UApp_TE_Key"); }
    void UApp_TE_Mouse(cTE*) override { calls.push_back("UApp_TE_Mouse"); }
    void UApp_TE_Report_TEErrCd(cTE*, Int error) override {
        calls.push_back("UApp_TE_Report_TEErrCd " + std::to_string(error));
    }
    // Both outputs are written in either case; the preview is null throughout, and the return
    // value says whether there is an editor.
    bool Get_Front_Utils(cEditorUtil** editor, cUtil** preview) override {
        *editor = frontEditor;
        *preview = nullptr;
        return frontEditor != nullptr;
    }
    void ImportGraphicFile(cEditorUtil*, cUtil*, cFileInfo* file) override;
};
