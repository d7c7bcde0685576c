// The options of a mind-map import (layout 2725): the work calendar that becomes the document's
// project calendar and whether a topic with subtopics keeps only its summary bar. Importing into
// a new document shows group box 1003, into the current one group box 1004; each holds its own
// copy of the check box, and both edit the same option.
#pragma once

#include "exchange/mindmap/Importer.h"
#include "ui/pane/cPaneHelper.h"

class cVPlnDB;

namespace VADIZ {
class cCheckBox;
class cDialogWindow;
class cGroupBox;
class cView;
class cWorkCalendarPopUp;
}  // namespace VADIZ

class cMindManager : public VADIZ::cPaneHelper {
public:
    enum DialogMode : Int { NewDocument = 1, IntoDocument = 2 };
    enum : ULong {
        kView = 1002,
        kGroupNew = 1003,
        kGroupInto = 1004,
        kCalendarPopUp = 1005,
        kCheckBoxNew = 1006,
        kCheckBoxInto = 1007
    };
    static constexpr Long kLayout = 2725;

    // Runs the dialog modally on a copy of the options: OK (end code 8) stores the copy into
    // options and answers true; Cancel, a failure or a layout that cannot be built leave the
    // caller's options as they were and answer false.
    static bool Show(cVPlnDB* db, MindManagerXML::Importer::Options& options, DialogMode mode);
    // The controller of the dialog on screen, or null.
    static cMindManager* Shown();

    // Throws cZOVException for a null document. Starts checked on the document's project
    // calendar, whatever the options held.
    cMindManager(cVPlnDB* db, MindManagerXML::Importer::Options& options, DialogMode mode);
    ~cMindManager() override = default;

    VADIZ::cDialogWindow* Window() const { return m_window; }
    void SetWindow(VADIZ::cDialogWindow* window) { m_window = window; }

    Long GetHelpIndex() override { return kLayout + m_mode; }
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleWorkCalendarPopUpClick(VADIZ::cWorkCalendarPopUp* popUp, ULong id) override;
    bool HandleWorkCalendarPopUpSetup(VADIZ::cWorkCalendarPopUp* popUp, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;
    bool HandleApplyButtonClick() override { return true; }

private:
    MindManagerXML::Importer::Options* m_options;
    DialogMode m_mode;
    cVPlnDB* m_db;
    VADIZ::cWorkCalendarPopUp* m_calendarPopUp = nullptr;
    VADIZ::cCheckBox* m_checkBoxNew = nullptr;
    VADIZ::cCheckBox* m_checkBoxInto = nullptr;
    VADIZ::cGroupBox* m_groupNew = nullptr;
    VADIZ::cGroupBox* m_groupInto = nullptr;
    VADIZ::cView* m_view = nullptr;
    VADIZ::cDialogWindow* m_window = nullptr;
};
