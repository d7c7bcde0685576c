// The shell's answers for hyperlink values: the document's hyperlink base and file, the
// program's message boxes, a yes/no question naming the target before anything but a web, mail
// or calendar address is opened, the desktop opener, and the drawing and mouse tracking of the
// views.
#pragma once

#include "database/hyperlink/IHyperlinkHost.h"

class cShellHyperlinkHost : public IHyperlinkHost {
public:
    static cShellHyperlinkHost& Shared();

    void DocumentPaths(const cDB* document, cStr* hyperlinkBase, cStr* filePath) override;
    Int QwikBox_SHOW(const cStr& text, Int buttonSet, Int icon) override;
    void SHOW_OK_ALERT(Long listId, Long collection, Long index) override;
    // The link dialog is not built yet: nothing is edited.
    bool ShowPropertiesDialog(cURLObj& link) override;
    bool ConfirmOpen(const cStr& target) override;
    Int OpenURL(const cStr& target) override;
    // The volume names that old Mac paths begin with; Linux volumes carry none.
    std::vector<cStr> MountedVolumes() override;
    void DrawText(ZOV::DrawingContext& context, const rTInfo& text, const Rect& textRect, const Rect& clip,
                  const cStr& string) override;
    bool MouseTracking(cUtil& view, Point* where) override;
    void InvalidateRect(cUtil& view, const Rect& r) override;
};
