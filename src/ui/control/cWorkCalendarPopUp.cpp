#include "ui/control/cWorkCalendarPopUp.h"

#include "core/text/cStr.h"
#include "engine/IEngineDocument.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/window/cViewObjectFactory.h"

namespace VADIZ {

IXMLResource* cWorkCalendarPopUp::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    cWorkCalendarPopUp* made = factory ? factory->CreateWorkCalendarPopUpControl() : nullptr;
    return made ? made : new cWorkCalendarPopUp;
}

void cWorkCalendarPopUp::Create() {
    if (!mPopUp) {
        cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
        mPopUp = factory ? factory->CreatePopUpMenuControl() : nullptr;
        if (mPopUp) {
            cPaneInfo info = GetPaneInfo();
            info.mID = mPaneID * 1000;
            info.mLocation = cPoint(0, 0);
            mPopUp->SetPaneInfo(info);
            mPopUp->PutInside(this);
        }
    }
    cControl::Create();
}

bool cWorkCalendarPopUp::SetupList(IEngineDocument* document, Long currentId) {
    WorkCalendarDB* table = document ? document->getWorkCalendarDB() : nullptr;
    if (!table) return false;
    mIds.clear();
    if (mPopUp) mPopUp->ClearStrings();
    Long chosen = 0, index = 0;
    for (const auto& [id, calendar] : table->getWorkCalendars()) {
        if (!calendar || !calendar->isBaseCalendar()) continue;
        mIds.push_back(id);
        std::wstring name;
        calendar->getCalendarName().Str_Get(name);
        if (mPopUp) mPopUp->AddString(name, 0);
        ++index;
        if (id == currentId) chosen = index;
    }
    if (mPopUp && chosen) mPopUp->SetControlValue(chosen);
    return true;
}

Long cWorkCalendarPopUp::GetCalendarId() const {
    const Long item = mPopUp ? mPopUp->GetControlValue() : 0;
    return item >= 1 && item <= Long(mIds.size()) ? mIds[size_t(item - 1)] : 0;
}

bool cWorkCalendarPopUp::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    if (source && source == mPopUp) {
        switch (msg) {
        case kMsgPopUpMenuClick:
            return SendPaneMessage(this, kMsgWorkCalendarPopUpClick, mPaneID, nullptr);
        case kMsgPopUpMenuSetup:
            return SendPaneMessage(this, kMsgWorkCalendarPopUpSetup, mPaneID, nullptr);
        case kMsgPopUpMenuGainFocus:
            return SendPaneMessage(this, kMsgWorkCalendarPopUpGainFocus, mPaneID, nullptr);
        case kMsgPopUpMenuLoseFocus:
            return SendPaneMessage(this, kMsgWorkCalendarPopUpLoseFocus, mPaneID, nullptr);
        default:
            break;
        }
    }
    return cControl::HandleEvent(source, msg, id, data);
}

}  // namespace VADIZ
