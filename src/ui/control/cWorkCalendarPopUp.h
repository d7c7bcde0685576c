// The choice of one of the document's work calendars (element "workcalendarpopup"): a popup
// menu of the calendars' names. This one lists them and reports the choice (50) and its setup
// (53); the preferences dialogs register their own in its place.
#pragma once

#include <vector>

#include "ui/control/cControl.h"

class IEngineDocument;

namespace VADIZ {

class cPopUpMenu;

// Asks the controller before a calendar is added to the document from the popup (54).
class OkToAdd {
public:
    virtual ~OkToAdd() = default;
    bool mOk = true;
};

class cWorkCalendarPopUp : public cControl {
public:
    static IXMLResource* CreateInstance();

    std::string GetXMLClass() const override { return "workcalendarpopup"; }
    ULong GetControlType() const override { return FOUR_CC("wcpu"); }
    void Create() override;
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;

    // Lists the document's calendars, the current one chosen; false without a document.
    bool SetupList(IEngineDocument* document, Long currentId);
    // The id of the chosen calendar; 0 when none.
    Long GetCalendarId() const;
    const std::vector<Long>& GetCalendarIds() const { return mIds; }
    cPopUpMenu* GetPopUpPart() const { return mPopUp; }

private:
    cPopUpMenu* mPopUp = nullptr;
    std::vector<Long> mIds;
};

}  // namespace VADIZ
