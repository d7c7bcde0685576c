/*
 * Tells the user where a calendar was published and offers to open its web page or to announce it
 * by mail. The constructor derives the addresses from the log entry once, and the text field, the
 * buttons and the mail all use these results. BuildSuccessText composes both the text on screen
 * and the mail body, from different string ids. MailAddress wraps the latter in a mailto address,
 * which HandlePushButtonClick launches.
 */
#include "exchange/publish/ciCalendarPublishNotice.h"

#include <memory>

#include "core/except/cZOVException.h"
#include "core/text/cStr.h"
#include "database/hyperlink/cURLObj.h"
#include "exchange/publish/PublishTexts.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPushButton.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;
using PublishTexts::Wide;

namespace {

constexpr Long kNoticeOkTitle = 1100;
// BuildSuccessText takes the mail strings in the order 2002, 2004, 2003, so the ids do not follow
// the order of the paragraphs.
constexpr Long kNoticeMailSubject = 2001, kNoticeMailFirst = 2002, kNoticeMailThird = 2003;
constexpr Long kNoticeMailSecond = 2004, kNoticeDotMacBase = 2005, kNoticeHostedBase = 2007;
constexpr Long kNoticeMailClosing = 2011;

ciCalendarPublishNotice* sNoticeShown = nullptr;

std::wstring NoticeWithoutExtension(const std::wstring& name) {
    // Cuts at the last dot only: "Plan.2.ics" becomes "Plan.2", and a name without a dot is
    // returned whole.
    const size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? name : name.substr(0, dot);
}

}  // namespace

ciCalendarPublishNotice* ciCalendarPublishNotice::Shown() { return sNoticeShown; }

void ciCalendarPublishNotice::Show(const cPublishLog::PublishLogEntry& entry) {
    std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
    if (!window) throw cZOVException("aWindow is NULL", "exchange/publish", __LINE__);
    auto* controller = new ciCalendarPublishNotice(window.get(), entry);
    window->AttachPaneHelper(controller);
    window->Create();
    // Kept so that closing a nested notice gives Shown() the outer controller back.
    ciCalendarPublishNotice* outer = sNoticeShown;
    sNoticeShown = controller;
    window->Show();
    sNoticeShown = outer;
}

ciCalendarPublishNotice::ciCalendarPublishNotice(cDialogWindow* window,
                                                 const cPublishLog::PublishLogEntry& entry)
    : mWindow(window), mEntry(entry) {
    const std::wstring user = Wide(entry.mLogin), name = Wide(entry.mFileName);
    switch (entry.mService) {
    case cPublishLog::kPublishWebServer:
        // A web server entry already holds its full address. mWebPageURL stays empty here, and the
        // text and the web page button are left out for this service accordingly.
        mFileURL = Wide(entry.mURL);
        break;
    case cPublishLog::kPublishDotMac:
        mFileURL = DialogString(kNoticeDotMacBase) + user + L"/" + name;
        mWebPageURL = DialogString(kNoticeDotMacBase) + user + L"/" + NoticeWithoutExtension(name);
        break;
    case cPublishLog::kPublishHostedService:
        mFileURL = DialogString(kNoticeHostedBase) + user + L"/" + name;
        mWebPageURL = DialogString(kNoticeHostedBase) + user + L"/" + NoticeWithoutExtension(name);
        break;
    }
    // Escaped before the calendar address is cut from it, so that one is escaped as well. Dropping
    // the first four characters keeps the "s" of https; a file address of four characters or fewer
    // leaves mWebcalURL empty.
    mFileURL = Wide(PublishTexts::Escaped(PublishTexts::Utf8(mFileURL)));
    mWebPageURL = Wide(PublishTexts::Escaped(PublishTexts::Utf8(mWebPageURL)));
    // http becomes webcal, https webcals.
    if (mFileURL.size() > 4) mWebcalURL = L"webcal" + mFileURL.substr(4);
}

std::wstring ciCalendarPublishNotice::DialogString(Long id) const {
    std::wstring text;
    if (mWindow) mWindow->GetDialogString(text, id);
    return text;
}

std::wstring ciCalendarPublishNotice::BuildSuccessText(Long first, Long second, Long third) const {
    const std::wstring paragraph = L"\r\r";
    // The file name takes the place of the mark in the first string. For a web server the second
    // string and the web page address are skipped, leaving the file address, the third string and
    // the calendar address.
    std::wstring text = PublishTexts::AtMark(DialogString(first), Wide(mEntry.mFileName));
    text += paragraph + mFileURL;
    if (mEntry.mService != cPublishLog::kPublishWebServer)
        text += paragraph + DialogString(second) + paragraph + mWebPageURL;
    text += paragraph + DialogString(third) + paragraph + mWebcalURL;
    return text;
}

std::wstring ciCalendarPublishNotice::MailAddress() const {
    const std::string subject = PublishTexts::Escaped(
        PublishTexts::Utf8(PublishTexts::AtMark(DialogString(kNoticeMailSubject), Wide(mEntry.mFileName))));
    // A line end of a mail body is CR LF; '&' and '=' of the texts must not end the field.
    std::wstring body = BuildSuccessText(kNoticeMailFirst, kNoticeMailSecond, kNoticeMailThird) +
                        L"\r\r\r\r" + DialogString(kNoticeMailClosing) + L"\r";
    // This pass runs after Escaped, so the percent signs it adds are not handed to Escaped again.
    // A bare '&' in the body would start a new mailto field and cut the text short there.
    std::string escaped;
    for (char c : PublishTexts::Escaped(PublishTexts::Utf8(body))) {
        if (c == '&')
            escaped += "%26";
        else if (c == '=')
            escaped += "%3D";
        else if (c == '?')
            escaped += "%3F";
        else
            escaped += c;
    }
    std::string mailSubject;
    // In the subject only '&' is replaced, so "R&D" becomes "R%26D" and the body field still
    // begins where it should.
    for (char c : subject) mailSubject += c == '&' ? std::string("%26") : std::string(1, c);
    return Wide("mailto:?subject=" + mailSubject + "&body=" + escaped);
}

bool ciCalendarPublishNotice::HandleViewSetup(cView*, ULong id) { return id == 1002; }

bool ciCalendarPublishNotice::HandleWindowPreShow(cPane*, ULong) {
    if (mWindow) mWindow->SetButtonText(cDialogWindow::kOkButton, DialogString(kNoticeOkTitle));
    return false;
}

bool ciCalendarPublishNotice::HandleCustomControlSetup(cCustomControl* control, ULong id) {
    if (id != kPicture) return false;
    control->Invalidate();
    return true;
}

bool ciCalendarPublishNotice::HandleCustomControlDraw(cDrawInfo& info, cCustomControl*, ULong id) {
    // Without a drawing context the picture is not drawn and the call is answered with false.
    if (id != kPicture || !info.mContext) return false;
    const cRect& r = info.mRect;
    info.mContext->drawImageFromBundleResources(
        cStr("VRL10.png"), ZOV::Rectangle(float(r.left), float(r.top), float(r.right), float(r.bottom)));
    return true;
}

bool ciCalendarPublishNotice::HandleEditTextSetup(cEditText* text, ULong id) {
    if (id != kText) return false;
    // The screen version of the text, with its own three strings. With no file address there is
    // nothing to announce, and the field keeps its content.
    if (!mFileURL.empty()) text->SetDescriptor(BuildSuccessText(1004, 1005, 1006));
    return true;
}

bool ciCalendarPublishNotice::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if (id == kWebPageButton) {
        // Hidden exactly where the constructor set no web page address.
        if (mEntry.mService == cPublishLog::kPublishWebServer)
            button->Hide();
        else
            button->Show();
        return true;
    }
    return id == kMailButton;
}

bool ciCalendarPublishNotice::HandlePushButtonClick(cPushButton*, ULong id) {
    cStr address;
    if (id == kWebPageButton)
        address.Str_Cpy(mWebPageURL);
    else if (id == kMailButton)
        address.Str_Cpy(MailAddress());
    else
        return false;
    // An empty address, as the web page has for a web server entry, is not launched, yet the click
    // still counts as handled.
    if (!address.Str_Empty()) cURLObj::URLObj_QuickLaunch(&address, false);
    return true;
}
