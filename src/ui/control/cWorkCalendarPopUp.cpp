/*
 * Fills a popup menu with a document's work calendars and keeps the calendar ids of its entries in
 * a parallel list. SetupList empties both and refills them through AddEntry, so menu item n,
 * counted from 1, stands for mCalendarIds[n - 1]. SetControlValue turns an id into an item number,
 * and HandleEvent turns a clicked item back into an id before it reports the click under this
 * control's own message. Create has to run before SetupList if the strings are to reach a menu.
 */
#include "ui/control/cWorkCalendarPopUp.h"

#include <string>

#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "ui/control/PopUpSupport.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cViewObjectFactory.h"

namespace VADIZ {

namespace {

constexpr Long kCalendarTexts = 682;
constexpr Long kTextUndefined = 3;
constexpr Long kTextProjectLabel = 8;
constexpr Long kTextDefaultLag = 10;
constexpr Long kTextPredecessor = 11;
constexpr Long kTextSuccessor = 12;
constexpr Long kTextProject = 13;

// Indexed by the Mode numbers, so the words must stay in the order of the enum: "lag" is at index
// 2, the value of kModeLag.
const char* const kModeWords[] = {"schedule", "resource", "lag", "doclag", "base", "all"};

}  // namespace

// Falls back to a plain control when there is no factory or the factory makes nothing.
IXMLResource* cWorkCalendarPopUp::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    cWorkCalendarPopUp* made = factory ? factory->CreateWorkCalendarPopUpControl() : nullptr;
    return made ? made : new cWorkCalendarPopUp;
}

void cWorkCalendarPopUp::ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) {
    cControl::ReadAttributes(parser, element);
    std::string word;
    // A word that matches none of kModeWords leaves mMode as it was.
    if (cResourceParser::GetChildWord(element, "mode", word))
        for (Long m = kModeSchedule; m <= kModeAll; ++m)
            if (word == kModeWords[m]) mMode = m;
    cResourceParser::GetChildBool(element, "show_undefined", mShowUndefined);
    cResourceParser::GetChildBool(element, "label_project_calendar", mLabelProjectCalendar);
}

void cWorkCalendarPopUp::WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const {
    cControl::WriteAttributes(parser, element);
    // SetMode accepts any number, so one outside 0 to 5 is written as "all" instead of indexing
    // past the words.
    const Long mode = mMode >= kModeSchedule && mMode <= kModeAll ? mMode : kModeAll;
    cResourceParser::AddChildValue(element, "mode", kModeWords[mode]);
    if (mShowUndefined) cResourceParser::AddChildValue(element, "show_undefined", "true");
    if (mLabelProjectCalendar) cResourceParser::AddChildValue(element, "label_project_calendar", "true");
}

void cWorkCalendarPopUp::Create() {
    // A second call ends here, so there is one menu part and the base Create is not repeated.
    if (mMenu) return;
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    mMenu = factory ? factory->CreatePopUpMenuControl() : nullptr;
    if (mMenu) {
        PlacePart(*this, *mMenu);
        DisableSelf();
    }
    cControl::Create();
}

// This and the four methods below pass the state on to the menu part; before Create there is none
// and they do nothing.
void cWorkCalendarPopUp::EnableSelf() {
    if (mMenu) mMenu->Enable();
}

void cWorkCalendarPopUp::DisableSelf() {
    if (mMenu) mMenu->Disable();
}

void cWorkCalendarPopUp::ShowSelf() {
    if (mMenu) mMenu->Show();
}

void cWorkCalendarPopUp::HideSelf() {
    if (mMenu) mMenu->Hide();
}

void cWorkCalendarPopUp::InvalidateSelf() {
    if (mMenu) mMenu->Invalidate();
}

// The id is stored even without a menu. A string added to the menu by another route would shift
// the later items against their ids.
void cWorkCalendarPopUp::AddEntry(const cStr& text, Long value) {
    std::wstring wide;
    text.Str_Get(wide);
    if (mMenu) mMenu->AddString(wide, 0);
    mCalendarIds.push_back(value);
}

bool cWorkCalendarPopUp::SetupList(cVPlnDB* document, Long value) {
    // Emptied before the document is checked, so a null document leaves an empty popup; mValue
    // keeps its earlier id.
    if (mMenu) mMenu->ClearStrings();
    mCalendarIds.clear();
    if (!document) return false;
    if (mShowUndefined) AddEntry(cStr(kCalendarTexts, kTextUndefined, cStr::kXMLStrings), 0);
    Long projectId = 0;
    document->getProjectWorkCalendarId(kThisFileGUID, projectId);
    const WorkCalendarDB& table = *document->getWorkCalendarDB();
    const Long defaultResourceBase = table.getDefaultResourceBaseCalendarId();

    // One pass over the table in ascending id order; the controller may leave a calendar out.
    auto pass = [&](auto&& test, bool label) {
        for (const auto& [id, calendar] : table.getWorkCalendars()) {
            if (!calendar || !test(*calendar, id)) continue;
            // Only mOk decides: the answer of the message itself is ignored, and a controller that
            // does nothing lets the calendar in.
            OkToAdd ok(id, true);
            SendPaneMessage(this, kMsgWorkCalendarPopUpOkToAdd, mPaneID, &ok);
            if (!ok.mOk) continue;
            cStr text = calendar->getCalendarName();
            if (label && mLabelProjectCalendar && id == projectId) {
                text.Str_Cat(u" ");
                text.Str_Cat(kCalendarTexts, kTextProjectLabel, cStr::kXMLStrings);
            }
            AddEntry(text, id);
        }
    };
    auto notResource = [](const cWrkCal& c, Long) {
        return c.getCalendarType() != cWrkCal::kResourceCalendarType;
    };
    // The document's default resource base calendar is kept out of the resource entries.
    auto resource = [&](const cWrkCal& c, Long id) {
        return c.getCalendarType() == cWrkCal::kResourceCalendarType && id != defaultResourceBase;
    };
    auto base = [](const cWrkCal& c, Long) { return c.isBaseCalendar(); };

    // The fixed entries come before the calendars. With mShowUndefined off, lag mode gives the ids
    // -4, -1, -2, -3 and then the calendars, so item 2 is -1; doclag mode has no -4, so item 2 is
    // -2.
    if (mMode == kModeLag || mMode == kModeDocLag) {
        if (mMode == kModeLag) AddEntry(cStr(kCalendarTexts, kTextDefaultLag, cStr::kXMLStrings), -4);
        AddEntry(cStr(kCalendarTexts, kTextPredecessor, cStr::kXMLStrings), -1);
        AddEntry(cStr(kCalendarTexts, kTextSuccessor, cStr::kXMLStrings), -2);
        AddEntry(cStr(kCalendarTexts, kTextProject, cStr::kXMLStrings), -3);
        pass(notResource, true);
    } else {
        // The two tests are opposite on the calendar type, so in mode "all" no calendar is listed
        // twice and the resource calendars follow the others.
        if (mMode == kModeSchedule || mMode == kModeAll) pass(notResource, true);
        if (mMode == kModeBase) pass(base, true);
        if (mMode == kModeResource || mMode == kModeAll) pass(resource, false);
    }
    // Comes last because it searches the ids just added. A value that is not among them does not
    // change the result of SetupList.
    SetControlValue(value);
    return true;
}

// With the ids {0, 5, 9}, value 9 is found at n = 2 and chooses menu item 3. The result is true
// without a match as well, so it does not tell whether the value is listed.
bool cWorkCalendarPopUp::SetControlValue(Long value) {
    for (size_t n = 0; n < mCalendarIds.size(); ++n)
        if (mCalendarIds[n] == value) {
            mValue = value;
            if (mMenu) mMenu->SetControlValue(Long(n + 1));
            return true;
        }
    return true;
}

bool cWorkCalendarPopUp::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    // Without the null test, a null source would count as the menu as long as mMenu is null.
    if (source && source == mMenu) {
        switch (msg) {
        case kMsgTooltip:
        case kMsgBalloon:
            return cControl::HandleEvent(this, msg, mPaneID, data);
        case kMsgPopUpMenuClick: {
            const Long item = mMenu->GetControlValue();
            // An item outside the list leaves the value alone, but the click is still reported.
            if (item >= 1 && item <= Long(mCalendarIds.size()))
                SetControlValue(mCalendarIds[size_t(item - 1)]);
            return cControl::HandleEvent(this, kMsgWorkCalendarPopUpClick, mPaneID, data);
        }
        case kMsgPopUpMenuGainFocus:
            return cControl::HandleEvent(this, kMsgWorkCalendarPopUpGainFocus, mPaneID, data);
        case kMsgPopUpMenuLoseFocus:
            return cControl::HandleEvent(this, kMsgWorkCalendarPopUpLoseFocus, mPaneID, data);
        // These three end here and do not reach cControl.
        case kMsgPopUpMenuSetup:
        case kMsgPopUpMenu147:
        case kMsgPopUpMenu148:
            return false;
        default:
            return cControl::HandleEvent(source, msg, id, data);
        }
    }
    switch (msg) {
    case kMsgClick:
        return cControl::HandleEvent(this, kMsgWorkCalendarPopUpClick, mPaneID, data);
    case kMsgSetup:
        return cControl::HandleEvent(this, kMsgWorkCalendarPopUpSetup, mPaneID, data);
    case kMsgGainFocus:
        return cControl::HandleEvent(this, kMsgWorkCalendarPopUpGainFocus, mPaneID, data);
    case kMsgLoseFocus:
        return cControl::HandleEvent(this, kMsgWorkCalendarPopUpLoseFocus, mPaneID, data);
    default:
        return cControl::HandleEvent(source, msg, id, data);
    }
}

}  // namespace VADIZ
