// The notice after a calendar was published (layout 1745): where it is, the address to
// subscribe to, and a button that writes an e-mail announcing it.
#pragma once

#include <string>

#include "document/publish/cPublishLog.h"
#include "ui/pane/cPaneHelper.h"

namespace VADIZ {
class cDialogWindow;
}

class ciCalendarPublishNotice : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 1745;
    enum : ULong { kPicture = 1003, kText = 1004, kWebPageButton = 1007, kMailButton = 1008 };

    static void Show(const cPublishLog::PublishLogEntry& entry);
    static ciCalendarPublishNotice* Shown();
    VADIZ::cDialogWindow* Window() const { return mWindow; }

    ciCalendarPublishNotice(VADIZ::cDialogWindow* window, const cPublishLog::PublishLogEntry& entry);

    // Dialog string first with the file name at its mark, the file's address, (for services
    // with a web page) string second and the page's address, then string third and the
    // subscription address, paragraphs apart.
    std::wstring BuildSuccessText(Long first, Long second, Long third) const;
    // The "mailto:" address of the announcement.
    std::wstring MailAddress() const;
    const std::wstring& FileURL() const { return mFileURL; }
    const std::wstring& WebcalURL() const { return mWebcalURL; }

    Long GetHelpIndex() override { return kLayout; }
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandleWindowPreShow(VADIZ::cPane* pane, ULong id) override;
    bool HandleCustomControlSetup(VADIZ::cCustomControl* control, ULong id) override;
    bool HandleCustomControlDraw(VADIZ::cDrawInfo& info, VADIZ::cCustomControl* control, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* text, ULong id) override;
    bool HandleApplyButtonClick() override { return true; }

private:
    std::wstring DialogString(Long id) const;

    VADIZ::cDialogWindow* mWindow;
    cPublishLog::PublishLogEntry mEntry;
    std::wstring mFileURL, mWebPageURL, mWebcalURL;
};
