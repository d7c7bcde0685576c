// The confirmation before published calendars are removed from their servers (layout 1740):
// the names of the files, or the text for all of them.
#pragma once

#include <string>
#include <vector>

#include "core/text/cStr.h"
#include "ui/pane/cPaneHelper.h"

namespace VADIZ {
class cDialogWindow;
}

class ciCalendarUnPublish : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 1740;
    enum : ULong { kPicture = 1003, kNames = 1004, kNote = 1005 };

    // True when the user confirmed; an empty list asks about every publication.
    static bool Show(const std::vector<cStr>& names);
    static ciCalendarUnPublish* Shown();
    VADIZ::cDialogWindow* Window() const { return mWindow; }

    ciCalendarUnPublish(VADIZ::cDialogWindow* window, const std::vector<cStr>& names);

    Long GetHelpIndex() override { return kLayout; }
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandleWindowPreShow(VADIZ::cPane* pane, ULong id) override;
    bool HandleCustomControlSetup(VADIZ::cCustomControl* control, ULong id) override;
    bool HandleCustomControlDraw(VADIZ::cDrawInfo& info, VADIZ::cCustomControl* control, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleApplyButtonClick() override;

private:
    std::wstring DialogString(Long id) const;

    VADIZ::cDialogWindow* mWindow;
    std::vector<cStr> mNames;
    bool mConfirmed = false;
    // The text of 1004 as laid out, with its mark; kept from the first setup.
    std::wstring mLaidOut;
    bool mHaveLaidOut = false;
};
