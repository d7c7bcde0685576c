// The choice of one of a schedule document's work calendars (element "workcalendarpopup"): a
// popup menu part (id times 1000) whose entries stand for calendar ids, the undefined entry 0
// and the lag-calendar codes -1 to -4. Reports the choice (50), its setup (53) and asks its
// controller before listing each calendar (54).
#pragma once

#include <vector>

#include "ui/control/cControl.h"

class cVPlnDB;

namespace VADIZ {

class cPopUpMenu;

// Handed to the controller for each calendar a listing pass is about to add; clearing mOk
// leaves that calendar out.
class OkToAdd {
public:
    OkToAdd() = default;
    OkToAdd(Long id, bool ok) : mId(id), mOk(ok) {}
    virtual ~OkToAdd() = default;
    Long mId = 0;
    bool mOk = true;
};

class cWorkCalendarPopUp : public cControl {
public:
    // Which calendars are listed; the numbers are stored.
    enum Mode : Long {
        kModeSchedule = 0,
        kModeResource = 1,
        kModeLag = 2,
        kModeDocLag = 3,
        kModeBase = 4,
        kModeAll = 5,
    };

    static IXMLResource* CreateInstance();

    std::string GetXMLClass() const override { return "workcalendarpopup"; }
    ULong GetControlType() const override { return FOUR_CC("wcal"); }
    Long GetControlCrossHeight() const override { return 19; }
    Long GetControlWinHeight() const override { return 21; }
    Long GetControlMacHeight() const override { return 17; }
    bool IsWidgetObeyTextAlignment() const override { return true; }
    // "mode" (always written), "show_undefined" and "label_project_calendar" (written when set).
    void ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) override;
    void WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const override;
    void Create() override;
    void EnableSelf() override;
    void DisableSelf() override;
    void ShowSelf() override;
    void HideSelf() override;
    void InvalidateSelf() override;
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;

    // Lists the document's calendars by the mode, then chooses value; false without a document.
    bool SetupList(cVPlnDB* document, Long value);
    // Chooses the entry of the value; a value not listed changes nothing.
    bool SetControlValue(Long value) override;
    Long GetControlValue() const override { return mValue; }

    const std::vector<Long>& GetCalendarIds() const { return mCalendarIds; }
    cPopUpMenu* GetPopUpPart() const { return mMenu; }
    Long GetMode() const { return mMode; }
    void SetMode(Long mode) { mMode = mode; }
    bool mShowUndefined = false;
    bool mLabelProjectCalendar = true;

private:
    void AddEntry(const cStr& text, Long value);

    std::vector<Long> mCalendarIds;
    Long mValue = 0;
    cPopUpMenu* mMenu = nullptr;
    Long mMode = kModeAll;
};

}  // namespace VADIZ
