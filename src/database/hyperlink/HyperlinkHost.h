// What hyperlink values need of the layers above the database: the holding document's folders,
// message boxes and the link dialog, the desktop opener, and the text drawing and mouse
// tracking of views. The shell installs its implementation at start-up; without one nothing
// is asked or drawn, every question is answered no, and only web and mail addresses open.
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

class cHyperlinkHost {
public:
    virtual ~cHyperlinkHost() = default;

    // The document's hyperlink base (empty when not set) and the full POSIX path of its file
    // (empty when it has none).
    virtual void DocumentPaths(const cDB* document, cStr* hyperlinkBase, cStr* filePath);
    // A modal message box: the button pressed, 0 for no.
    virtual Int QwikBox_SHOW(const cStr& text, Int buttonSet, Int icon);
    // An OK message box with text index of string collection collection (list id 0).
    virtual void SHOW_OK_ALERT(Long listId, Long collection, Long index);
    // The hyperlink properties dialog on the link; true when confirmed, with the link edited.
    virtual bool ShowPropertiesDialog(cURLObj& link);
    // Asks whether to open a target that is neither a web nor a mail address (a file, a
    // folder, another scheme); true to open it.
    virtual bool ConfirmOpen(const cStr& target);
    // Hands an address or a file path to the desktop; 0 when it was opened. The default is
    // the platform launcher.
    virtual Int OpenURL(const cStr& target);
    // The names of the mounted volumes, the start-up volume first.
    virtual std::vector<cStr> MountedVolumes();
    // Draws one line of cell text with the attributes into the text rectangle, clipped.
    virtual void DrawText(ZOV::DrawingContext& context, const rTInfo& text, const Rect& textRect,
                          const Rect& clip, const cStr& string);
    // Waits for the mouse to move while the button is held: false once it is released; the
    // mouse position in view coordinates.
    virtual bool MouseTracking(cUtil& view, Point* where);
    virtual void InvalidateRect(cUtil& view, const Rect& r);
};

// Installs the host (not owned); null goes back to the default host.
void HyperlinkHost_Set(cHyperlinkHost* host);
// The installed host, or the default one; never null.
cHyperlinkHost* HyperlinkHost_Get();
