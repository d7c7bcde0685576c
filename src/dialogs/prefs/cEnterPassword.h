// The publication password dialog (layout 1705): before a published calendar is removed from its
// server, it shows the publication and asks for the password of its login. Nothing keeps the
// password after the removal.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "document/publish/cPublishLog.h"
#include "ui/pane/cPaneHelper.h"

namespace VADIZ {
class cEditText;
class cStaticText;
class cView;
}  // namespace VADIZ

class cEnterPassword : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kMainView = 1002,
        kFileName = 1004,
        kPasswordEdit = 1006,
        kServer = 1008,
        kLogin = 1010,
        kMoment = 1012,
    };
    static constexpr Long kLayout = 1705;

    // The text typed, however the dialog was closed; the empty text when it cannot be made.
    // confirmed, when given, tells whether OK closed it.
    static std::wstring Show(const cPublishLog::PublishLogEntry& entry, bool* confirmed = nullptr);
    // The dialog on screen, or null.
    static cEnterPassword* Shown();
    // The layout text with the name in place of its last "^" (appended without a mark); an empty
    // layout text stays empty.
    static std::wstring WithFileName(const std::wstring& layoutText, const std::wstring& name);

    explicit cEnterPassword(const cPublishLog::PublishLogEntry& entry);
    ~cEnterPassword() override;

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandleApplyButtonClick() override { return true; }

private:
    const cPublishLog::PublishLogEntry* mEntry = nullptr;
    std::wstring mEnteredPassword;
    VADIZ::cEditText* mPasswordEdit = nullptr;
};
