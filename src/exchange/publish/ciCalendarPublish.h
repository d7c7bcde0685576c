// The publish dialog (layout 1735): the document is exported to a temporary iCalendar file,
// uploaded to a web server by an HTTP PUT, announced, and recorded in the document's publish log.
// The password lives only in the open dialog.
#pragma once

#include <string>

#include "document/publish/cPublishLog.h"
#include "ui/pane/cPaneHelper.h"

class cFileInfo;
class cVPlnDB;

namespace VADIZ {
class cDialogWindow;
}

class ciCalendarPublish : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 1735;
    enum : ULong {
        kFileName = 1004,
        kServerPopUp = 1006,
        kServerLabel = 1007,
        kServerURL = 1008,
        kLoginLabel = 1009,
        kLogin = 1010,
        kPasswordLabel = 1011,
        kPassword = 1012,
        kFirstOption = 1013,
        kLastOption = 1018,
        kHiddenButton = 1019,
        kStatus = 1020,
        kDotMacNote = 1022,
        kHostedNote = 1023,
    };
    // The destination of the popup: a web server address, the only one offered.
    static constexpr Long kWebServer = 1;

    // Runs the dialog modally on the document.
    static void Show(cVPlnDB* document, Long mode);
    // The controller of the dialog on screen, or null.
    static ciCalendarPublish* Shown();
    VADIZ::cDialogWindow* Window() const { return mWindow; }

    ciCalendarPublish(VADIZ::cDialogWindow* window, cVPlnDB* document, Long mode);

    // The address the file goes to: "https://" before an address without a scheme, a '/'
    // after it, then the name.
    static std::wstring PublishAddress(const std::wstring& server, const std::wstring& name);
    // Uploads the file to the entry's address; true after the notice was shown.
    bool PublishCalendar(cPublishLog::PublishLogEntry& entry, cFileInfo& file) const;

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandleWindowPreShow(VADIZ::cPane* pane, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* text, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* text, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleApplyButtonClick() override;

    // What an accepted OK leaves for the next opening in this run of the program.
    static std::wstring mCachedLogin;
    static Long mCachedServer;
    static bool mCachedLocalDotMac;

private:
    std::wstring DialogString(Long id) const;

    VADIZ::cDialogWindow* mWindow;
    cVPlnDB* mDocument;
    Long mMode;
    std::wstring mFileName;
    std::wstring mServerURL;
    std::wstring mLogin;
    std::wstring mPassword;
    Long mServer;
    bool mOptions[6];
};
