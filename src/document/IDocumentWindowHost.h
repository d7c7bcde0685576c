// What the document asks of the windows that show it: the file icon in the title bar and the
// modified mark. The application shell installs its implementation; without one nothing is done.
#pragma once

class cDB;
class cDocumentWindow;
class cFileInfo;

class IDocumentWindowHost {
public:
    virtual ~IDocumentWindowHost() = default;
    // The front document window that shows the document; null when none does.
    virtual cDocumentWindow* frontDocumentWindow(cDB* document) = 0;
    virtual void setWindowProxyFile(cDocumentWindow* window, cFileInfo* file) = 0;
    virtual void setWindowModified(cDocumentWindow* window, bool modified) = 0;
    // Shows the document in the given window or a new one, in the view it last showed; the
    // window is shown when show is set. False when there is no window.
    virtual bool showDocument(cDB* /*document*/, bool /*show*/, cDocumentWindow* /*window*/) { return false; }
};

// Installs the host (not owned); null removes it.
void DocumentWindowHost_Set(IDocumentWindowHost* host);
IDocumentWindowHost* DocumentWindowHost_Get();
