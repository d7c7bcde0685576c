// The new work calendar dialog (layout 1020): a copy of one of the document's calendars under a
// new name that no calendar has. The caller gets the new calendar's id, 0 when none was made.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cVPlnDB;

namespace VADIZ {
class cEditText;
class cStaticText;
class cView;
class cWorkCalendarPopUp;
}  // namespace VADIZ

class cNewWorkCalendar : public VADIZ::cPaneHelper {
public:
    enum : ULong { kMainView = 1002, kLabel = 1003, kNameEdit = 1004, kSourcePopUp = 1006 };
    static constexpr Long kLayout = 1020;
    // String collection 682: 7 the name offered, 9 follows a name that is taken.
    static constexpr Long kCalendarTexts = 682, kOfferedName = 7, kNameTaken = 9;

    // newCalendarId gets the made calendar's id, 0 after Cancel; unchanged when the dialog could
    // not be made.
    static void Show(cVPlnDB* document, Long& newCalendarId);
    // The dialog on screen, or null.
    static cNewWorkCalendar* Shown();

    // Throws cZOVException without a document.
    explicit cNewWorkCalendar(cVPlnDB* document);
    ~cNewWorkCalendar() override;

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandleWorkCalendarPopUpSetup(VADIZ::cWorkCalendarPopUp* popup, ULong id) override;
    bool HandleWorkCalendarPopUpClick(VADIZ::cWorkCalendarPopUp* popup, ULong id) override;
    bool HandleWorkCalendarPopUpOkToAdd(VADIZ::cWorkCalendarPopUp* popup, ULong id,
                                        VADIZ::OkToAdd& ok) override;
    bool HandleApplyButtonClick() override;

    // The name, or the name with the first number that no calendar has (typo kept from the
    // names the callers know).
    void setUnigueName(std::wstring name);
    // True when no calendar of the document has the name.
    bool isUnigueName(std::wstring name);

    const std::wstring& Name() const { return mName; }
    Long SourceCalendarId() const { return mSourceCalendarId; }
    Long NewCalendarId() const { return mNewCalendarId; }

private:
    VADIZ::cEditText* mNameEdit = nullptr;
    VADIZ::cWorkCalendarPopUp* mSourcePopUp = nullptr;
    VADIZ::cStaticText* mLabel = nullptr;
    VADIZ::cView* mMainView = nullptr;
    cVPlnDB* m_vplnDB = nullptr;
    Long mSourceCalendarId = 0;
    Long mNewCalendarId = 0;
    std::wstring mName;
};
