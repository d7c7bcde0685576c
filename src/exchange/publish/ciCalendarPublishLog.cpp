/*
 * Shows a document's publish log in a list and lets the user clear or export it, or remove the
 * published files from their servers, depending on the mode given to Show. The list holds no data
 * of its own: its cells are read from the document's log by row, so code that removes entries
 * calls Changed afterwards to mark the document and renew the row count. Unpublishing first asks
 * for a confirmation, then passes the entries one by one to UnpublishLogEntry, and only those it
 * answers with true leave the log.
 */
#include "exchange/publish/ciCalendarPublishLog.h"

#include <memory>
#include <set>

#include "core/app/IPromptHost.h"
#include "core/date/cDateTime.h"
#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "exchange/publish/CURLWrapper.h"
#include "exchange/publish/IEnterPasswordHost.h"
#include "exchange/publish/PublishTexts.h"
#include "exchange/publish/ciCalendarUnPublish.h"
#include "storage/file/WholeFile.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"
#include "ui/control/cPushButton.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;
using PublishTexts::Utf8;
using PublishTexts::Wide;

namespace {

// Show adds the mode to the first id, so the log takes title 10011 and the unpublish dialog 10012.
// A new mode would need its string at the next id, which 10013 already occupies.
constexpr Long kLogTitle = 10011, kLogOkTitle = 10013;
constexpr Long kLogClearTitle = 10041, kLogUnpublishSelectedTitle = 10042;
constexpr Long kLogExportTitle = 10051, kLogUnpublishAllTitle = 10052;
// Publications of services this program cannot reach stay in the log, and the user is told.
constexpr Long kLogCannotUnpublishAlert = 257;
constexpr Long kLogTextFileKind = 3;
// The display names of the two services besides a web server.
const wchar_t* const kLogDotMacName = L".Mac";
const wchar_t* const kLogHostedServiceName = L"Hosted calendars";

ciCalendarPublishLog* sLogShown = nullptr;

}  // namespace

ciCalendarPublishLog* ciCalendarPublishLog::Shown() { return sLogShown; }

void ciCalendarPublishLog::Show(cVPlnDB& document, DialogMode mode) {
    std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
    if (!window) throw cZOVException("aWindow is NULL", "exchange/publish", __LINE__);
    std::wstring title;
    window->GetDialogString(title, kLogTitle + mode);
    window->SetDescriptor(title);
    auto* controller = new ciCalendarPublishLog(window.get(), document, mode);
    window->AttachPaneHelper(controller);
    window->Create();
    // Saved and put back around the modal Show, so that Shown() returns to the outer controller
    // when dialogs are nested.
    ciCalendarPublishLog* outer = sLogShown;
    sLogShown = controller;
    window->Show();
    sLogShown = outer;
}

ciCalendarPublishLog::ciCalendarPublishLog(cDialogWindow* window, cVPlnDB& document, DialogMode mode)
    : mWindow(window), mDocument(document), mMode(mode) {}

std::wstring ciCalendarPublishLog::DialogString(Long id) const {
    std::wstring text;
    if (mWindow) mWindow->GetDialogString(text, id);
    return text;
}

cListView* ciCalendarPublishLog::List() const {
    return mWindow ? dynamic_cast<cListView*>(mWindow->FindPaneByID(kList)) : nullptr;
}

// Fetched from the document at each call instead of being kept. The result can be null, so callers
// test it before use.
cPublishLog* ciCalendarPublishLog::Log() const { return mDocument.getPublishLog(); }

void ciCalendarPublishLog::DateTimeString(const rMoment& moment, std::wstring& text) {
    cStr date, time;
    cDateTime::DateTime_DateStr_From_DayNum(moment.day, &date, 3, 7);
    cDateTime::DateTime_TimeStr_From_MinNum(moment.minute, &time, -1);
    text = Wide(date) + L"-" + Wide(time);
}

std::string ciCalendarPublishLog::LogText(const cPublishLog& log) {
    std::string text;
    for (unsigned i = 0; i < log.GetPublishLogEntryCount(); ++i) {
        const cPublishLog::PublishLogEntry& e = log.GetPublishLogEntryAtIndex(i);
        std::wstring when;
        DateTimeString(e.mMoment, when);
        cStr moment;
        moment.Str_Cpy(when);
        std::string narrow;
        moment.Str_Get(narrow);
        // Field order is file name, address, login, moment. Each line, the last one included, ends
        // in a line feed, and an empty log gives an empty text.
        text += Utf8(e.mFileName) + "\t" + Utf8(e.mURL) + "\t" + Utf8(e.mLogin) + "\t" + narrow + "\n";
    }
    return text;
}

// The log belongs to the document file: a change is kept only when the document is saved.
void ciCalendarPublishLog::Changed() {
    mDocument.DB_Flag_Mod(true, nullptr);
    // Rows are looked up in the log by position, so the count has to follow each removal;
    // otherwise the list would go on asking for rows whose entries are gone. A missing log counts
    // as 0 rows.
    if (cListView* list = List())
        list->SetNumberRows(Long(Log() ? Log()->GetPublishLogEntryCount() : 0), true);
    ValidateHelperParent();
}

bool ciCalendarPublishLog::HandleViewSetup(cView*, ULong id) { return id == 1002; }

bool ciCalendarPublishLog::HandleWindowPreShow(cPane*, ULong) {
    if (mWindow) mWindow->SetButtonText(cDialogWindow::kOkButton, DialogString(kLogOkTitle));
    return false;
}

bool ciCalendarPublishLog::HandleListViewSetup(cListView* list, ULong id) {
    if (id != kList) return false;
    list->SetNumberRows(Long(Log() ? Log()->GetPublishLogEntryCount() : 0), false);
    return true;
}

bool ciCalendarPublishLog::HandleListViewItemGet(cListView*, ULong id, cListViewItem& item) {
    if (id != kList) return false;
    cPublishLog* log = Log();
    // Rows count from 1 and log entries from 0, so row 1 is entry 0. With 3 entries, row 4 is
    // answered with true and the item left untouched. The test for rows below 1 comes first,
    // because a negative row cast to unsigned would turn into a huge number.
    if (!log || item.mRow < 1 || unsigned(item.mRow) > log->GetPublishLogEntryCount()) return true;
    const cPublishLog::PublishLogEntry& e = log->GetPublishLogEntryAtIndex(unsigned(item.mRow - 1));
    switch (item.mColumn) {
    case 1:
        item.mText = Wide(e.mFileName);
        break;
    case 2:
        // Only web server entries show their address; the two other services show a fixed name,
        // and an unknown service value gives an empty cell.
        item.mText = e.mService == cPublishLog::kPublishWebServer       ? Wide(e.mURL)
                     : e.mService == cPublishLog::kPublishDotMac        ? std::wstring(kLogDotMacName)
                     : e.mService == cPublishLog::kPublishHostedService ? std::wstring(kLogHostedServiceName)
                                                                        : std::wstring();
        break;
    case 3:
        item.mText = Wide(e.mLogin);
        break;
    case 4:
        DateTimeString(e.mMoment, item.mText);
        break;
    default:
        break;
    }
    return true;
}

// Answers for the list without reading the item, so an edited cell does not change the log.
bool ciCalendarPublishLog::HandleListViewItemSet(cListView*, ULong id, cListViewItem&) { return id == kList; }

bool ciCalendarPublishLog::HandleListViewItemSelectionChanged(cListView*, ULong id) {
    if (id != kList) return false;
    if (mWindow)
        if (auto* button = dynamic_cast<cPushButton*>(mWindow->FindPaneByID(kFirstButton)))
            HandlePushButtonSetup(button, kFirstButton);
    return true;
}

bool ciCalendarPublishLog::HandleListViewItemDelete(cListView*, ULong id, cListViewItem& item) {
    if (id != kList) return false;
    cPublishLog* log = Log();
    if (log && item.mRow >= 1 && unsigned(item.mRow) <= log->GetPublishLogEntryCount()) {
        // Only the entry is removed; no request goes to the server, so the published file is not
        // touched.
        log->RemovePublishLogEntryAtIndex(unsigned(item.mRow - 1));
        Changed();
    }
    return true;
}

bool ciCalendarPublishLog::HandlePushButtonSetup(cPushButton* button, ULong id) {
    // Covers both a missing and an empty log; in either case both buttons end up disabled.
    const bool any = Log() && Log()->GetPublishLogEntryCount() > 0;
    if (id == kFirstButton) {
        button->SetDescriptor(
            DialogString(mMode == kPublishLogMode ? kLogClearTitle : kLogUnpublishSelectedTitle));
        cListView* list = List();
        if (any && list && list->HasSelections())
            button->Enable();
        else
            button->Disable();
        return true;
    }
    if (id == kSecondButton) {
        button->SetDescriptor(
            DialogString(mMode == kPublishLogMode ? kLogExportTitle : kLogUnpublishAllTitle));
        if (any)
            button->Enable();
        else
            button->Disable();
        return true;
    }
    return false;
}

bool ciCalendarPublishLog::HandlePushButtonClick(cPushButton*, ULong id) {
    cPublishLog* log = Log();
    if (!log || (id != kFirstButton && id != kSecondButton)) return false;
    if (mMode == kPublishLogMode) {
        if (id == kFirstButton) {
            while (log->GetPublishLogEntryCount() > 0) log->RemovePublishLogEntryAtIndex(0);
            Changed();
        } else {
            ExportAsText();
        }
        return true;
    }
    std::vector<unsigned> positions;
    if (id == kFirstButton) {
        // A set gives each position once and in ascending order, even if the selection names a row
        // twice: rows 5, 2 and 5 become positions 1 and 4. The loop below then removes 4 before 1.
        // Rows outside the log are dropped, so the lookups that follow stay in range.
        std::set<unsigned> chosen;
        if (cListView* list = List()) {
            std::vector<cListViewItem*> selected;
            list->GetSelectionList(selected);
            for (cListViewItem* item : selected)
                if (item && item->mRow >= 1 && unsigned(item->mRow) <= log->GetPublishLogEntryCount())
                    chosen.insert(unsigned(item->mRow - 1));
        }
        positions.assign(chosen.begin(), chosen.end());
        // With no usable row selected, neither the confirmation appears nor is the document marked
        // as changed.
        if (positions.empty()) return true;
        std::vector<cStr> names;
        // The names are collected before anything is removed, while all positions still match the
        // log.
        for (unsigned p : positions) names.push_back(log->GetPublishLogEntryAtIndex(p).mFileName);
        if (ciCalendarUnPublish::Show(names)) {
            // From the back, so the positions still to come stay valid.
            for (auto p = positions.rbegin(); p != positions.rend(); ++p)
                if (UnpublishLogEntry(log->GetPublishLogEntryAtIndex(*p)))
                    log->RemovePublishLogEntryAtIndex(*p);
        }
        Changed();
        return true;
    }
    if (ciCalendarUnPublish::Show(std::vector<cStr>())) {
        // The index moves on only past an entry that stays, because a removal shifts the next
        // entry into the same place. With A, B and C where B cannot be removed: A goes at 0, B
        // stays at 0, the index becomes 1, and C goes at 1. Each round either shrinks the log or
        // advances the index, so the loop ends.
        unsigned at = 0;
        while (at < log->GetPublishLogEntryCount()) {
            if (UnpublishLogEntry(log->GetPublishLogEntryAtIndex(at)))
                log->RemovePublishLogEntryAtIndex(at);
            else
                ++at;
        }
    }
    Changed();
    return true;
}

bool ciCalendarPublishLog::UnpublishLogEntry(const cPublishLog::PublishLogEntry& entry) {
    // Checked before the password is asked for, as no request could follow. When several entries
    // are unpublished, the alert appears for each such entry, and the entry stays in the log.
    if (entry.mService != cPublishLog::kPublishWebServer) {
        PromptHost().SHOW_OK_ALERT(0, 801, kLogCannotUnpublishAlert);
        return false;
    }
    IEnterPasswordHost* passwords = EnterPasswordHost_Get();
    std::wstring password;
    // A missing password host is treated like a cancelled prompt: no request, no failure message,
    // and the entry stays.
    if (!passwords || !passwords->EnterPassword(entry, password)) return false;
    const long result = CURLWrapper::httpDELETE(Utf8(entry.mURL), Utf8(entry.mLogin), Utf8(password));
    // 404 and 410 mean that the file is no longer on the server, so keeping its entry would serve
    // nothing. An answer such as 401 is reported instead, and the entry stays for another try.
    if ((result >= 200 && result <= 299) || result == 404 || result == 410) return true;
    PublishTexts::ShowPublishFailed(result);
    W_Bug("ciCalendarPublishLog::UnpublishLogEntry - the server did not remove it, code ", Long(result));
    return false;
}

void ciCalendarPublishLog::ExportAsText() {
    cStr name;
    mDocument.DB_Get_Display_FileName(&name, true);
    cStr extension(817, 8, cStr::kXMLStrings);
    name.SetFileExtensionTo(extension);
    auto file = ZOV::RetainPointer<cFileInfo>::Adopt(
        cFilePkg::FilePkg_SFPUT_FileInfo(kLogTextFileKind, FOUR_CC("VRLA"), FOUR_CC("TEXT"), &name));
    if (!file || !Log()) return;
    cStr path;
    file->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
    // The whole text is built before the file is written. Exporting leaves the log as it is, so
    // Changed is not called, and a write error goes to the bug log only.
    const std::string text = LogText(*Log());
    if (const Int err = WholeFile::Replace(Utf8(path), text))
        W_Bug("ciCalendarPublishLog::ExportAsText - not written, error ", Long(err));
}
