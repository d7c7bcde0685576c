// What the heartbeat asks of the document windows: the front window's main view, the front
// schedule or resource editor, whether a document window shows, and the toolbar refresh. The
// document windows install it; without them there is no window and nothing is found.
#pragma once

class cDB;
class cSRE;
class cUtil;

class IShellWindowsHost {
public:
    virtual ~IShellWindowsHost() = default;
    // Whether a visible document window exists.
    virtual bool visibleDocumentWindowExists() = 0;
    // The main view displayed in the frontmost visible document window, or null.
    virtual cUtil* frontDisplayedMainUtil() = 0;
    // The editor of the front schedule or resource view, or null.
    virtual cSRE* frontSRE() = 0;
    // Refreshes the toolbar items of the document's visible front window, when it has one.
    virtual void refreshToolbarItems(cDB* document) = 0;
};

// Installs the host (not owned); null removes it.
void ShellWindowsHost_Set(IShellWindowsHost* host);
IShellWindowsHost* ShellWindowsHost_Get();
