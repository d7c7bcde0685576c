// The application delegate: the router from action names ("showColorPanel:") to command ids,
// which performs and validates them through the command chain, and the receiver of the font and
// colour panels' choices, which it sends to the current text selection. One per process.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/cTypes.h"
#include "platform/core/Menu.h"
#include "platform/core/Panels.h"

class cStr;

// A menu item or control as validation sees it: its action and, when it shows one, its state.
class IUserInterfaceItem {
public:
    virtual ~IUserInterfaceItem() = default;
    virtual std::string action() const = 0;
    // Whether the item shows an on/off state.
    virtual bool acceptsState() const { return false; }
    virtual void setState(bool /*on*/) {}
};

class VRLApplicationDelegate : public plat::IPanelListener {
public:
    // The process's delegate, made on first use; it listens to the shared panels.
    static VRLApplicationDelegate& Shared();

    static const std::map<std::string, ULong>& commandDictionary();
    // Replaces an earlier entry of the same name.
    static void registerCommand(const std::string& selector, ULong id);
    // 0 when nothing is registered under the name.
    static ULong commandIDForSelector(const std::string& selector);
    // "Font Menu": one item per font of the font table, built once on first use.
    static plat::MenuRef vantrelScheduleFontMenu();

    VRLApplicationDelegate();
    ~VRLApplicationDelegate() override;
    VRLApplicationDelegate(const VRLApplicationDelegate&) = delete;
    VRLApplicationDelegate& operator=(const VRLApplicationDelegate&) = delete;

    const plat::FontDescription& font() const { return mCurrentFont; }
    void setFont(const plat::FontDescription& font) { mCurrentFont = font; }

    // A registered action of a known command, else the delegate's own actions.
    bool respondsToSelector(const std::string& selector) const;
    // Executes a registered command on the current handler (the sender is not passed on), else
    // performs one of the delegate's own actions; false when neither takes the action.
    bool performSelector(const std::string& selector, const void* sender = nullptr);
    // The enabled flag of the item's command; sets the item's state to the command's mark.
    bool validateUserInterfaceItem(IUserInterfaceItem& item) const;

    void changeFont(const plat::FontConversion& sender);
    ULong validModesForFontPanel() const { return 0xFFFF; }
    void changeAttributes(const plat::AttributeConversion& sender);
    // Null: a sender without a colour.
    void changeColor(const RGBColor* sender);

    // The menu-tracking flag, which stops the toolbar and format-bar updates while a menu is open.
    void handleMenuStartTracking() { mShowingMenu = true; }
    void handleMenuEndTracking() { mShowingMenu = false; }
    bool isShowingMenu() const { return mShowingMenu; }
    void setIsShowingMenu(bool showing) { mShowingMenu = showing; }
    void handleSystemColorChanges();

    void FontPanelChangedFont(const plat::FontConversion& conversion) override { changeFont(conversion); }
    void FontPanelChangedAttributes(const plat::AttributeConversion& conversion) override {
        changeAttributes(conversion);
    }
    void ColorPanelChangedColor(const RGBColor* colour) override { changeColor(colour); }
    void MediaBrowserChoseFile(const std::string& path) override;

private:
    plat::FontDescription mCurrentFont;
    bool mShowingMenu = false;
};

namespace ZOV {

void ShowHideNSColorPanel();
void ShowHideNSFontPanel();
void SetVRLFontWithNSFont(const plat::FontDescription& font);
plat::FontAttributes GetVRLFontAttributesDictionary();
void SetVRLFontAttributesWithDictionary(const plat::FontAttributes& attributes);
// Shows the media browser, or closes it when it is shown.
void flipMediaBrowserVisibility();
// The data of that type on the named pasteboard ("general" or empty: the clipboard); empty
// when it offers none.
std::vector<char> PasteboardDataOfType(const std::string& pasteboard, const std::string& type);
void DeletePasteboardDataOfType(const std::string& pasteboard, const std::string& type);
// The index of the button pressed (0 for the first given); NilI, and nothing shown, without a
// message or an informative text.
Int DisplayAlert(Int style, const cStr* message, const cStr* informative, const cStr* button1,
                 const cStr* button2, const cStr* button3);

}  // namespace ZOV

// The name under which a face is found again: the family without spaces, a hyphen and
// "Regular", "Bold", "Italic" or "BoldItalic".
std::string PostScriptNameOfFace(const std::string& family, bool bold, bool italic);
// The face of that name among the installed fonts; 0 when there is none.
ULong Get_ATSUFontID_From_PostscriptName(const std::string& name);
// The font number of the face's family and its style bits (1 bold, 2 italic); 0 on success,
// else -50 with both left unchanged.
Int Get_FMFamilyAndStyle_From_ATSUFontID(ULong fontID, Int& family, Int& style);
