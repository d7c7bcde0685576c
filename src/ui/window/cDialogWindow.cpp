/*
 * Runs a dialog window: its button settings, its shared button view, its texts, and the meaning of
 * OK, Cancel, Apply and Help. ReadAttributes fills flags and labels, Create builds the window and
 * applies them to the button view, and Show starts a modal or modeless run. Clicks then arrive in
 * HandleEvent, which asks the controller through Offer before it closes the dialog or clears the
 * dirty state. The dialog owns mDialogStrings; format checking is a class-wide switch that Show
 * turns on and Cancel turns off for a moment.
 */
#include "ui/window/cDialogWindow.h"

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLObject.h"
#include "ui/check/cFormatChecker.h"
#include "ui/pane/cWidget.h"
#include "ui/resource/cResourceManager.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cViewObjectFactory.h"
#include "ui/window/cWindowImp.h"

namespace VADIZ {

namespace {

// Margin of a dialog's contents, and the inset of a tab page's contents.
constexpr Long kDialogMargin = 12;
// A tab page is inset by 12 at the top but by 20 at the bottom; its sides use kDialogMargin.
constexpr Long kTabInsetTop = 12;
constexpr Long kTabInsetBottom = 20;

// An attribute that is present but empty does clear the text, unlike an empty string found by
// ReadTextID.
void ReadText(const XML::CXMLObject& buttons, const char* name, std::wstring& text) {
    std::wstring value;
    if (buttons.GetAttribute(name, value)) text = value;
}

// A text id wins over the layout's text, where the dialog strings hold that text.
void ReadTextID(const cResourceParser& parser, const XML::CXMLObject& buttons, const char* name,
                std::wstring& text) {
    Long index = 0;
    if (!parser.mDialogStrings || !cResourceParser::GetLong(buttons, name, index)) return;
    std::wstring value = parser.mDialogStrings->GetString(index);
    if (!value.empty()) text = value;
}

// The element pointer is passed by reference and filled on the first call, so later flags join the
// same element. A dialog with nothing to write gets no element at all.
void SetFlag(XML::CXMLObject*& element, XML::CXMLObject& parent, const char* tag, const char* name,
             const std::string& value) {
    if (!element) {
        element = XML::CXMLGenericObject::CreateInstance(std::string(tag));
        parent.AddEmbeddedChild(element);
    }
    element->SetAttribute(name, value);
}

}  // namespace

cDialogWindow::~cDialogWindow() {
    // Focus and panes go while this class is still whole: once its destructor has ended, virtual
    // calls no longer reach its overrides. The strings go last, as HandleEvent reads them for
    // tooltips and balloons.
    if (mWindowImp) mWindowImp->ClearFocus();
    DeleteAllSubPanes();
    delete mDialogStrings;
    mDialogStrings = nullptr;
}

IXMLResource* cDialogWindow::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    if (!factory) {
        W_Bug("cDialogWindow::CreateInstance: no view-object factory is installed");
        return nullptr;
    }
    return factory->CreateDialogWindow();
}

void cDialogWindow::ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) {
    if (const XML::CXMLObject* buttons = element.FindEmbeddedChild(std::string("buttons"), false)) {
        cResourceParser::GetBool(*buttons, "ok", mShowOk);
        cResourceParser::GetBool(*buttons, "cancel", mShowCancel);
        cResourceParser::GetBool(*buttons, "apply", mShowApply);
        cResourceParser::GetBool(*buttons, "help", mShowHelp);
        ReadText(*buttons, "oktext", mOkText);
        ReadText(*buttons, "canceltext", mCancelText);
        ReadText(*buttons, "applytext", mApplyText);
        // The ids are read after the plain texts so that they can replace them.
        // parser.mDialogStrings has to be set by then, otherwise the ids are ignored.
        ReadTextID(parser, *buttons, "oktextid", mOkText);
        ReadTextID(parser, *buttons, "canceltextid", mCancelText);
        ReadTextID(parser, *buttons, "applytextid", mApplyText);
    }
    if (const XML::CXMLObject* view = element.FindEmbeddedChild(std::string("buttonview"), false)) {
        cResourceParser::GetLong(*view, "macid", mButtonViewID);
        cResourceParser::GetBool(*view, "show", mShowButtonView);
    }
    cWindow::ReadAttributes(parser, element);
}

void cDialogWindow::WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const {
    // Only departures from the usual state are written, which is OK, Cancel and Help shown and
    // Apply hidden. Labels are written as text, including those that came from a text id.
    XML::CXMLObject* buttons = nullptr;
    if (!mShowOk) SetFlag(buttons, element, "buttons", "ok", "false");
    if (!mShowCancel) SetFlag(buttons, element, "buttons", "cancel", "false");
    if (mShowApply) SetFlag(buttons, element, "buttons", "apply", "true");
    if (!mShowHelp) SetFlag(buttons, element, "buttons", "help", "false");
    std::string utf8;
    for (auto [name, text] : {std::pair{"oktext", &mOkText}, std::pair{"canceltext", &mCancelText},
                              std::pair{"applytext", &mApplyText}}) {
        if (text->empty()) continue;
        cStr s;
        s.Str_Cpy(*text);
        s.Str_Get_UTF8string(utf8);
        SetFlag(buttons, element, "buttons", name, utf8);
    }
    XML::CXMLObject* view = nullptr;
    if (mButtonViewID != kDefaultButtonViewID)
        SetFlag(view, element, "buttonview", "macid", std::to_string(mButtonViewID));
    if (!mShowButtonView) SetFlag(view, element, "buttonview", "show", "false");
    cWindow::WriteAttributes(parser, element);
}

void cDialogWindow::AddWidgetGuides(const cWidget& widget, const cWidget& other, cGuides& guides,
                                    bool inside) const {
    if (!inside) {
        cWindow::AddWidgetGuides(widget, other, guides, inside);
        return;
    }
    const cRect frame = widget.GetFrame(false);
    // A frame of 0, 0, 300, 200 (left, top, right, bottom) gives a guide frame of 12, 12, 288,
    // 188.
    guides.AddFrame(cRect(AddSat(frame.left, kDialogMargin), AddSat(frame.top, kDialogMargin),
                          SubSat(frame.right, kDialogMargin), SubSat(frame.bottom, kDialogMargin)));
    const auto* tab = dynamic_cast<const cView*>(other.mPane);
    if (tab && tab->GetXMLClass() == "tab") {
        const cRect page = other.GetFrame(false);
        // A page of 0, 0, 300, 200 gives 12, 12, 288, 180.
        guides.AddFrame(cRect(AddSat(page.left, kDialogMargin), AddSat(page.top, kTabInsetTop),
                              SubSat(page.right, kDialogMargin), SubSat(page.bottom, kTabInsetBottom)));
    }
}

void cDialogWindow::Create() {
    // A second call does nothing, so the button view is not added twice.
    if (mWindowImp) return;
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    cWindowImp* imp = factory ? factory->CreateWindowImp(this, GetPaneInfo(), GetWindowInfo()) : nullptr;
    if (!imp) throw cZOVException("mWindowImp is NULL", "cDialogWindow::Create", __LINE__);
    SetWindowImp(imp);
    // The kind is set before the implementation creates its window.
    imp->SetWindowKind(cWindowImp::kDialogKind);
    imp->Create();
    // A coordinate of 0 means that no position was given on that axis: a location of 0, 40 asks
    // for centring in x only.
    CenterWindow(mLocation.x == 0, mLocation.y == 0);
    // CreateButtonView must come first, as it sets the mButtonView that FindButton searches.
    // Without a button view, the flags and labels are not applied.
    if (mShowButtonView && CreateButtonView()) {
        for (auto [id, show] : {std::pair{kOkButton, mShowOk}, std::pair{kCancelButton, mShowCancel},
                                std::pair{kApplyButton, mShowApply}, std::pair{kHelpButton, mShowHelp}}) {
            if (cPane* button = FindButton(id)) {
                if (show)
                    button->Show();
                else
                    button->Hide();
            }
        }
        SetButtonText(kOkButton, mOkText);
        SetButtonText(kCancelButton, mCancelText);
        SetButtonText(kApplyButton, mApplyText);
    }
    AlignPanes();
    cView::Create();
    // Sent last, so the panes are already aligned and created when the setup message reaches them.
    BroadcastPaneMessage(kMsgSetup, nullptr);
}

bool cDialogWindow::CreateButtonView() {
    cDialogStrings* strings = nullptr;
    cView* view = cResourceManager::ReadCommonView(mButtonViewID, nullptr, false, &strings);
    if (!view) {
        // The strings returned through the pointer belong to this method, which frees them on both
        // paths.
        delete strings;
        return false;
    }
    view->PutInside(this);
    mButtonView = view;
    // The button view's texts join the dialog's own, so one lookup serves both. A dialog without
    // strings does not take them over.
    if (mDialogStrings && strings) mDialogStrings->Merge(*strings);
    delete strings;
    const Long width = mFrameSize.width;
    // The dialog grows downwards to make room, then the view is stretched to the dialog's width.
    // With a dialog 400 wide and a view 300 wide, 40 high and at offset 10, the dialog gains 50 in
    // height and the view 100 in width.
    ResizeFrameBy(0, AddSat(view->GetFrameSize().height, view->GetVertOffset()), true);
    view->ResizeFrameBy(SubSat(width, view->GetFrameSize().width), 0, true);
    return true;
}

bool cDialogWindow::Show() {
    RestoreWindowPosition();
    if (mEnabled == kLatent) Enable();
    if (ShowWindowPanes()) return true;
    // The switch is shared by all dialogs, so it is set here whatever state it was left in.
    cFormatChecker::mEnabled = true;
    if (mWindowImp) {
        if (mModal)
            mWindowImp->ShowModal(mParentWindow, true);
        else
            mWindowImp->ShowModeless();
    }
    return false;
}

bool cDialogWindow::Hide() { return HideWindowPanes(); }

void cDialogWindow::EndDialog() {
    // The position is saved before the implementation ends the dialog.
    SaveWindowPosition();
    if (mWindowImp) mWindowImp->EndDialog();
}

void cDialogWindow::Finish() {
    if (mModal) {
        EndDialog();
    } else {
        Close();
    }
}

bool cDialogWindow::Offer(cPane* source, MessageID msg, ULong id) {
    // Calls the base handler directly. Going through this class's HandleEvent would run its switch
    // again for a message that the switch itself sent.
    return cView::HandleEvent(source, msg, id, nullptr);
}

bool cDialogWindow::CancelClicked(cPane* source, ULong id) {
    // Without a helper nobody can refuse, so Cancel goes ahead. A refusal returns before format
    // checking is switched off.
    if (mPaneHelper && !Offer(source, kMsgCancelButtonClick, id)) return false;
    // The focused field is given up unchecked: Cancel never stops at a bad entry.
    cFormatChecker::mEnabled = false;
    Finish();
    // Switched on again because the flag is class-wide and other dialogs still need their entries
    // checked.
    cFormatChecker::mEnabled = true;
    return true;
}

bool cDialogWindow::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    switch (msg) {
    case kMsgTooltip:
        // The dialog's text goes in first; the base handler then gets the same string and can
        // still change it.
        if (data && mDialogStrings) *static_cast<std::wstring*>(data) = mDialogStrings->GetTooltip(Long(id));
        return cView::HandleEvent(source, msg, id, data);
    case kMsgBalloon:
        if (data && mDialogStrings) *static_cast<std::wstring*>(data) = mDialogStrings->GetBalloon(Long(id));
        return cView::HandleEvent(source, msg, id, data);
    case kMsgPushButtonClick: {
        // A page's own button of a standard id is the controller's, never OK or Cancel, and
        // is not remembered as one either.
        const bool standard = IsStandardButton(source);
        // Ids outside the range from kHelpButton to kOkButton are remembered from any source,
        // those inside it only from a standard button.
        if (standard || id < kHelpButton || id > kOkButton) mLastButtonID = id;
        bool acted = true;
        // A button that is not standard is switched on as 0 and lands in the default case,
        // whatever its id.
        switch (standard ? id : 0) {
        case kHelpButton:
            // EnterFocus comes first for Help, Balloon, Apply and OK: when it fails, the click
            // ends there and the controller hears nothing. For Help and Balloon the controller's
            // answer is ignored.
            if (!EnterFocus()) return false;
            Offer(source, kMsgHelpButtonClick, id);
            break;
        case kBalloonButton:
            if (!EnterFocus()) return false;
            Offer(source, kMsgBalloonButtonClick, id);
            break;
        case kApplyButton:
            if (!EnterFocus() || !Offer(source, kMsgApplyButtonClick, id)) return false;
            // Reached only when the controller accepted the message. Clearing the dirty state also
            // disables the Apply button.
            SetDirty(false);
            break;
        case kCancelButton:
            if (!CancelClicked(source, id)) return false;
            break;
        case kOkButton:
            if (!EnterFocus()) return false;
            // OK applies first and then confirms. The && stops at the first refusal, so
            // kMsgOkButtonClick is not sent after a refused apply, and the dialog stays open.
            // Without a helper, OK closes directly.
            if (mPaneHelper &&
                !(Offer(source, kMsgApplyButtonClick, id) && Offer(source, kMsgOkButtonClick, id)))
                return false;
            Finish();
            break;
        default:
            acted = false;
            break;
        }
        // The controller's push-button handler sees the standard buttons too, after their action.
        return cView::HandleEvent(source, msg, id, data) || acted;
    }
    case kMsgWindowCloseRequest:
        // A close the controller refuses is still handled: the window stays open (hiding it
        // would leave a modal run going with no window).
        if (CancelClicked(source, id)) cView::HandleEvent(source, msg, id, data);
        return true;
    default:
        return cView::HandleEvent(source, msg, id, data);
    }
}

bool cDialogWindow::AllowWriteChild(const cPane& pane) const {
    // Create loads the button view again from its id, so writing it among the children would give
    // the dialog a second one when read back.
    return Long(pane.GetPaneID()) != mButtonViewID;
}

// Records the choice without touching a button. Create reads the OK, Cancel, Apply and Help flags
// once, so a later change does not alter buttons already made.
void cDialogWindow::DisplayButton(ULong id, bool show) {
    switch (id) {
    case kHelpButton:
        mShowHelp = show;
        break;
    case kBalloonButton:
        mShowBalloon = show;
        break;
    case kApplyButton:
        mShowApply = show;
        break;
    case kCancelButton:
        mShowCancel = show;
        break;
    case kOkButton:
        mShowOk = show;
        break;
    default:
        W_Bug("cDialogWindow::DisplayButton: We're sending an unknown Pane ID.");
        break;
    }
}

bool cDialogWindow::IsButtonShown(ULong id) const {
    switch (id) {
    case kHelpButton:
        return mShowHelp;
    case kBalloonButton:
        return mShowBalloon;
    case kApplyButton:
        return mShowApply;
    case kCancelButton:
        return mShowCancel;
    case kOkButton:
        return mShowOk;
    default:
        return false;
    }
}

bool cDialogWindow::IsStandardButton(const cPane* source) const {
    // Without a button view the standard buttons can sit anywhere in the dialog, so the id alone
    // decides.
    if (!mButtonView) return true;
    // Walks up from the source, so a button nested inside groups of the button view is recognised
    // too.
    for (const cPane* pane = source; pane; pane = pane->GetSuperView())
        if (pane == mButtonView) return true;
    return false;
}

cPane* cDialogWindow::FindButton(ULong id) {
    // A standard id is looked up in the button view only, so a page's pane with the same id is not
    // changed by mistake. When the view lacks it, the result is null and there is no wider search.
    if (mButtonView && id >= kHelpButton && id <= kOkButton) return mButtonView->FindPaneByID(id);
    return FindPaneByID(id);
}

void cDialogWindow::EnableButton(ULong id, bool enable) {
    cPane* button = FindButton(id);
    if (!button) return;
    if (enable)
        button->Enable();
    else
        button->Disable();
}

void cDialogWindow::SetButtonText(ULong id, const std::wstring& text) {
    // An empty text means that the layout gave no label, and the button keeps its own.
    if (text.empty()) return;
    if (cPane* button = FindButton(id)) button->SetDescriptor(text);
}

bool cDialogWindow::GetDialogString(std::wstring& out, Long index) const {
    if (!mDialogStrings) return false;
    out = mDialogStrings->GetString(index);
    // An empty text counts as missing, but out has already been overwritten by then. The cStr form
    // below leaves its out unchanged on failure.
    return !out.empty();
}

bool cDialogWindow::GetDialogString(cStr& out, Long index) const {
    std::wstring text;
    if (!GetDialogString(text, index)) return false;
    out.Str_Cpy(text);
    return true;
}

void cDialogWindow::SetDirty(bool dirty) {
    mDirty = dirty;
    // Apply is enabled just while there are changes; a dialog without that button is fine, as
    // EnableButton ignores a missing one.
    EnableButton(kApplyButton, dirty);
}

void cDialogWindow::SetDialogStrings(cDialogStrings* strings) {
    // Setting the same strings again must not delete them, as the dialog would be left with a
    // dangling pointer. Otherwise the dialog takes ownership and frees the old ones.
    if (strings == mDialogStrings) return;
    delete mDialogStrings;
    mDialogStrings = strings;
}

}  // namespace VADIZ
