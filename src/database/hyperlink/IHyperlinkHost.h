// What hyperlink values need of the layers above the database: the holding document's folders,
// message boxes and the link dialog, the desktop opener, and the text drawing and mouse
// tracking of views. The shell installs its implementation at start-up; without one the
// default host answers: nothing is asked or drawn, every question is answered no, and only
// web and mail addresses open.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "core/text/cStr.h"

class cDB;
class cURLObj;
class cUtil;
struct rTInfo;
namespace ZOV {
class DrawingContext;
}

class IHyperlinkHost {
public:
    virtual ~IHyperlinkHost() = default;

    // The document's hyperlink base (empty when not set) and the full POSIX path of its file
    // (empty when it has none).
    virtual void DocumentPaths(const cDB* document, cStr* hyperlinkBase, cStr* filePath) = 0;
    // A modal message box: the button pressed, 0 for no.
    virtual Int QwikBox_SHOW(const cStr& text, Int buttonSet, Int icon) = 0;
    // An OK message box with text index of string collection collection (list id 0).
    virtual void SHOW_OK_ALERT(Long listId, Long collection, Long index) = 0;
    // The hyperlink properties dialog on the link; true when confirmed, with the link edited.
    virtual bool ShowPropertiesDialog(cURLObj& link) = 0;
    // Asks whether to open a target that is neither a web nor a mail address (a file, a
    // folder, another scheme); true to open it.
    virtual bool ConfirmOpen(const cStr& target) = 0;
    // Hands an address or a file path to the desktop; 0 when it was opened.
    virtual Int OpenURL(const cStr& target) = 0;
    // The names of the mounted volumes, the start-up volume first.
    virtual std::vector<cStr> MountedVolumes() = 0;
    // Draws one line of cell text with the attributes into the text rectangle, clipped.
    virtual void DrawText(ZOV::DrawingContext& context, const rTInfo& text, const Rect& textRect,
                          const Rect& clip, const cStr& string) = 0;
    // Waits for the mouse to move while the button is held: false once it is released; the
    // mouse position in view coordinates.
    virtual bool MouseTracking(cUtil& view, Point* where) = 0;
    virtual void InvalidateRect(cUtil& view, const Rect& r) = 0;
};

// The answers without a host; OpenURL is the platform launcher.
class cDefaultHyperlinkHost : public IHyperlinkHost {
public:
    void DocumentPaths(const cDB* document, cStr* hyperlinkBase, cStr* filePath) override;
    Int QwikBox_SHOW(const cStr& text, Int buttonSet, Int icon) override;
    void SHOW_OK_ALERT(Long listId, Long collection, Long index) override;
    bool ShowPropertiesDialog(cURLObj& link) override;
    bool ConfirmOpen(const cStr& target) override;
    Int OpenURL(const cStr& target) override;
    std::vector<cStr> MountedVolumes() override;
    void DrawText(ZOV::DrawingContext& context, const rTInfo& text, const Rect& textRect, const Rect& clip,
                  const cStr& string) override;
    bool MouseTracking(cUtil& view, Point* where) override;
    void InvalidateRect(cUtil& view, const Rect& r) override;
};

// Installs the host (not owned); null goes back to the default host.
void HyperlinkHost_Set(IHyperlinkHost* host);
// The installed host, or null.
IHyperlinkHost* HyperlinkHost_Get();
// The installed host, or the default one.
IHyperlinkHost& HyperlinkHost();
