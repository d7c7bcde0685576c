// The iCalendar export dialog (layout 1730): the export goes into a file chosen in the save
// dialog, or into the desktop's calendar program, opened on a new temporary file.
#pragma once

#include <string>

#include "ui/pane/cPaneHelper.h"

class cVPlnDB;

namespace VADIZ {
class cDialogWindow;
}

class ciCalendarImportExport : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 1730;
    static constexpr Long kExportMode = 10;
    enum : ULong {
        kPicture = 1003,
        kGroup = 1004,
        kChoices = 1005,
        kToFile = 1006,
        kToCalendar = 1007,
        kThird = 1008
    };
    enum Choice : Long { kChoiceFile = 1, kChoiceCalendar = 2, kChoiceThird = 3 };

    // Runs the dialog modally on the document; the choice it was accepted with, 0 when cancelled.
    static Long Show(cVPlnDB* document, Long mode);
    static ciCalendarImportExport* Shown();
    VADIZ::cDialogWindow* Window() const { return mWindow; }

    ciCalendarImportExport(VADIZ::cDialogWindow* window, cVPlnDB* document, Long mode);

    Long GetHelpIndex() override { return mMode == kExportMode ? 1731 : 0; }
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandleWindowPreShow(VADIZ::cPane* pane, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleCustomControlSetup(VADIZ::cCustomControl* control, ULong id) override;
    bool HandleCustomControlDraw(VADIZ::cDrawInfo& info, VADIZ::cCustomControl* control, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;
    bool HandleRadioButtonSetup(VADIZ::cRadioButton* button, ULong id) override;
    bool HandleApplyButtonClick() override;

    // The exported file's name: the document's display name with ".ics" in place of its
    // extension.
    static std::wstring ProposedName(cVPlnDB& document);

private:
    std::wstring DialogString(Long id) const;
    void ExportToCalendar();
    void ExportToFile();

    VADIZ::cDialogWindow* mWindow;
    cVPlnDB* mDocument;
    Long mMode;
    Long mChoice = kChoiceFile;
    bool mAccepted = false;
};
