// The window of every dialog: it owns the dialog strings of its layout, adds the row of
// standard buttons (OK 8, Cancel 7, Apply 6, Help 4, balloon help 5) from a shared common view,
// asks the controller before a button ends the dialog, keeps the dirty mark behind the Apply
// button and serves tooltips and balloon help from its strings.
#pragma once

#include <string>

#include "ui/window/cWindow.h"

class cStr;

namespace VADIZ {

class cDialogWindow : public cWindow {
public:
    enum : ULong { kHelpButton = 4, kBalloonButton = 5, kApplyButton = 6, kCancelButton = 7, kOkButton = 8 };
    static constexpr Long kDefaultButtonViewID = 10001;

    cDialogWindow() = default;
    // Clears the platform focus first, so a field being edited finishes while its panes exist.
    ~cDialogWindow() override;

    // Element name "dialog"; made through the view-object factory's CreateDialogWindow.
    static IXMLResource* CreateInstance();

    void ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) override;
    void WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const override;
    void AddWidgetGuides(const cWidget& widget, const cWidget& other, cGuides& guides,
                         bool inside) const override;
    // Makes the platform window, centres it, adds the standard buttons, lays the panes out,
    // creates them and runs their setup. Once; throws cZOVException without an implementation.
    void Create() override;
    cDialogStrings* GetContainingStrings() const override { return mDialogStrings; }
    bool Show() override;
    bool Hide() override;
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;
    std::string GetXMLClass() const override { return "dialog"; }
    // Every child but the standard button row.
    bool AllowWriteChild(const cPane& pane) const override;
    ULong GetOkButtonID() const override { return kOkButton; }
    ULong GetCancelButtonID() const override { return kCancelButton; }

    // Whether a standard button (4 to 8) is shown; takes effect when the dialog is created.
    virtual void DisplayButton(ULong id, bool show);
    // Reads the common view of the button-view id into the dialog; false when there is none.
    virtual bool CreateButtonView();

    // Saves the position and ends the modal run; for controllers whose own button ends it.
    void EndDialog();
    void EnableButton(ULong id, bool enable);
    void SetButtonText(ULong id, const std::wstring& text);
    // Whether the dialog string is not empty; without dialog strings false and out unchanged.
    bool GetDialogString(std::wstring& out, Long index) const;
    bool GetDialogString(cStr& out, Long index) const;

    // The dirty mark, which also enables or disables the Apply button.
    void SetDirty(bool dirty);
    bool IsDirty() const { return mDirty; }
    // Takes the strings (owned); the previous ones are deleted.
    void SetDialogStrings(cDialogStrings* strings);

    Long GetButtonViewID() const { return mButtonViewID; }
    bool GetShowButtonView() const { return mShowButtonView; }
    void SetShowButtonView(bool show) { mShowButtonView = show; }
    const std::wstring& GetOkText() const { return mOkText; }
    const std::wstring& GetCancelText() const { return mCancelText; }
    const std::wstring& GetApplyText() const { return mApplyText; }
    // The show flag of a standard button; false for any other id.
    bool IsButtonShown(ULong id) const;

    // The last push button clicked; the showing code compares it with 8 to know whether OK
    // ended the dialog.
    ULong mLastButtonID = 0;

    // Whether the controls of windows created from now on get their help tags (the user's
    // tooltip switch).
    static inline bool mShowTooltips = true;

private:
    // Offers a button message to the dialog's controller and the views above it.
    bool Offer(cPane* source, MessageID msg, ULong id);
    bool CancelClicked(cPane* source, ULong id);
    // Ends a modal dialog, closes a modeless one.
    void Finish();
    // A standard button (4 to 8) is looked for only in the button row when there is one, so
    // that a page's pane of the same id is never taken for it; any other id in the whole tree.
    cPane* FindButton(ULong id);
    // Whether a push-button click comes from the button row (any source without a row).
    bool IsStandardButton(const cPane* source) const;

    Long mButtonViewID = kDefaultButtonViewID;
    bool mShowButtonView = true;
    std::wstring mOkText;
    std::wstring mCancelText;
    std::wstring mApplyText;
    bool mShowOk = true;
    bool mShowCancel = true;
    bool mShowApply = false;
    bool mShowHelp = true;
    // Recorded; nothing shows the balloon-help button.
    bool mShowBalloon = false;
    bool mDirty = false;
    cDialogStrings* mDialogStrings = nullptr;
    // The standard button row once read in; a sub-pane, owned as the others are.
    cView* mButtonView = nullptr;
};

}  // namespace VADIZ
