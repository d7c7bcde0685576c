// The project information dialog (layout 6240): the start and work calendar of one project of a
// document (its own, or a consolidated sub-project's, named by the file GUID) and its finish as
// last calculated. OK writes what changed and recalculates only then.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "core/date/rMoment.h"
#include "ui/pane/cPaneHelper.h"

class cVPlnDB;

namespace VADIZ {
class cClock;
class cDialogWindow;
class cGroupBox;
class cStaticText;
class cView;
class cWorkCalendarPopUp;
}  // namespace VADIZ

class cProjectInformation : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kMainView = 1002,
        kStartGroup = 1003,
        kStartDate = 1005,
        kStartTime = 1007,
        kFinishGroup = 1008,
        kFinishDate = 1010,
        kFinishTime = 1012,
        kCalendarPopUp = 1014,
    };
    static constexpr Long kLayout = 6240;

    static void Show(cVPlnDB* db, const std::wstring& fileGUID);
    // The dialog on screen, or null.
    static cProjectInformation* Shown();

    // Throws cZOVException without a document.
    cProjectInformation(cVPlnDB* db, const std::wstring& fileGUID);
    ~cProjectInformation() override;

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleClockSetup(VADIZ::cClock* clock, ULong id) override;
    bool HandleClockClick(VADIZ::cClock* clock, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox*, ULong id) override {
        return id == kStartGroup || id == kFinishGroup;
    }
    bool HandleViewSetup(VADIZ::cView*, ULong id) override { return id == kMainView; }
    bool HandleWorkCalendarPopUpSetup(VADIZ::cWorkCalendarPopUp* popup, ULong id) override;
    bool HandleWorkCalendarPopUpClick(VADIZ::cWorkCalendarPopUp* popup, ULong id) override;
    bool HandleWorkCalendarPopUpOkToAdd(VADIZ::cWorkCalendarPopUp* popup, ULong id,
                                        VADIZ::OkToAdd& ok) override;
    bool HandleApplyButtonClick() override;

    const rMoment& Start() const { return mStart; }
    Long CalendarId() const { return mCalendarID; }
    VADIZ::cDialogWindow* Window() const;

private:
    cVPlnDB* mDB = nullptr;
    std::wstring mFileGUID;
    rMoment mStart;
    rMoment mFinish;
    Long mCalendarID = 0;
};
