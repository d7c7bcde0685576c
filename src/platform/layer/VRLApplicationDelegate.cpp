/*
 * Connects named actions, the shared font, colour and media panels, pasteboards and alerts to the
 * application's command handler and font manager. An action name is first looked up as a
 * registered command and run through the current CommandHandler; otherwise the delegate's own list
 * answers it. Font panel changes are applied to a remembered font, turned into a PostScript-style
 * name, resolved through a table of faces to a family number and style, and sent to the font
 * manager. The command dictionary, the face table and the named pasteboards are process-wide and
 * created on first use.
 */
#include "platform/layer/VRLApplicationDelegate.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "core/clip/IPasteboard.h"
#include "core/color/cZOVColor.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/text/FontFamilies.h"
#include "platform/core/Backend.h"
#include "storage/file/cFileInfo.h"
#include "ui/alert/cQwikBox.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/font/cFontMgr.h"
#include "viewengine/font/cFontTbl.h"
#include "viewmodel/text/TInfoUtils.h"

namespace {

// Made on first use and never destroyed, so commands can be registered from static initialisers in
// whatever order they run, and lookups still work during exit.
std::map<std::string, ULong>& Dictionary() {
    static auto* d = new std::map<std::string, ULong>;
    return *d;
}

// The delegate's own actions, which the base answers.
constexpr const char* kOwnActions[] = {"changeFont:",
                                       "changeAttributes:",
                                       "changeColor:",
                                       "validModesForFontPanel:",
                                       "handleMenuStartTracking:",
                                       "handleMenuEndTracking:",
                                       "handleSystemColorChanges:",
                                       "isShowingMenu",
                                       "setIsShowingMenu:",
                                       "font",
                                       "setFont:"};

bool IsOwnAction(const std::string& selector) {
    return std::any_of(std::begin(kOwnActions), std::end(kOwnActions),
                       [&](const char* a) { return selector == a; });
}

std::u16string VRLApplicationDelegateUtf16(const cStr& s) {
    std::u16string out(size_t(std::max<Long>(0, s.Str_Length())), u'\0');
    if (!out.empty()) s.Str_Get(out.data(), Long(out.size()), false);
    return out;
}

// Makes family names comparable whatever their spaces and case: "Times New Roman" becomes
// "timesnewroman". The cast matters because tolower is undefined for negative char values.
std::string Squeezed(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ') out += char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The faces looked up so far, by id from 1: a family and its style bits.
struct Face {
    std::string family;
    // 1 is bold, 2 is italic, 3 is both, 0 is regular.
    Int style;
};
// Entries are only appended. An id handed out is an index plus one, so removing or reordering
// entries would make ids already given out name other faces.
std::vector<Face>& Faces() {
    static auto* f = new std::vector<Face>;
    return *f;
}

// Named pasteboards other than the clipboard live as long as the process.
IPasteboard* NamedPasteboard(const std::string& name) {
    // An empty name and both spellings of the general board mean the backend's clipboard. Any
    // other name gets a board in memory, created even when the caller only wants to read.
    if (name.empty() || name == "general" || name == "Apple CFPasteboard general")
        return plat::CurrentBackend().Clipboard();
    static auto* boards = new std::map<std::string, std::unique_ptr<cMemPasteboard>>;
    std::unique_ptr<cMemPasteboard>& b = (*boards)[name];
    if (!b) b = std::make_unique<cMemPasteboard>();
    return b.get();
}

}  // namespace

VRLApplicationDelegate& VRLApplicationDelegate::Shared() {
    static auto* d = new VRLApplicationDelegate;
    return *d;
}

const std::map<std::string, ULong>& VRLApplicationDelegate::commandDictionary() { return Dictionary(); }

void VRLApplicationDelegate::registerCommand(const std::string& selector, ULong id) {
    Dictionary()[selector] = id;
}

// 0 stands for "not registered", so a command stored with id 0 cannot be told from a missing one.
ULong VRLApplicationDelegate::commandIDForSelector(const std::string& selector) {
    auto it = Dictionary().find(selector);
    return it == Dictionary().end() ? 0 : it->second;
}

plat::MenuRef VRLApplicationDelegate::vantrelScheduleFontMenu() {
    // The initialiser runs once, so the menu keeps the font table as it was at the first call;
    // with a null table then, it stays empty. Table lines count from 1.
    static plat::MenuRef menu = [] {
        plat::MenuRef m = nullptr;
        plat::CreateNewMenu(0, 0, &m);
        m->SetTitle(u"Font Menu");
        const cFontTbl* table = cFontTbl::FontTbl();
        for (Long line = 1; table && line <= table->mNumLines; ++line) {
            cStr name;
            cFontTbl::FontTbl_Get_DisplayFontName(line, &name);
            // Inserting after the current last item appends, which keeps the menu in table order.
            plat::InsertMenuItemText(m, VRLApplicationDelegateUtf16(name), plat::CountMenuItems(m), 0, 0);
        }
        return m;
    }();
    return menu;
}

VRLApplicationDelegate::VRLApplicationDelegate() {
    mCurrentFont.family = ZOV::FontFamilyForNumber(ZOV::kSystemFontNumber);
    mCurrentFont.pointSize = 12;
    mCurrentFont.postScriptName = PostScriptNameOfFace(mCurrentFont.family, false, false);
    plat::SharedPanels::SetListener(this);
}

VRLApplicationDelegate::~VRLApplicationDelegate() {
    // Another object may have become the listener since construction, and it must not be cut off
    // here.
    if (plat::SharedPanels::Listener() == this) plat::SharedPanels::SetListener(nullptr);
}

bool VRLApplicationDelegate::respondsToSelector(const std::string& selector) const {
    const ULong id = commandIDForSelector(selector);
    // A registered name whose id is not a valid command still gets its chance as one of the own
    // actions. performSelector decides in the same order, and the two must agree.
    if (id != 0 && CommandHandler::isValidCommandID(id)) return true;
    return IsOwnAction(selector);
}

// The selector alone decides what sender is cast to, so the caller must pass the matching type: a
// FontConversion for "changeFont:", an AttributeConversion for "changeAttributes:", an RGBColor
// for "changeColor:". The result tells whether the action was recognised, not whether it had an
// effect: a valid command without a current handler, or a null sender, still gives true.
bool VRLApplicationDelegate::performSelector(const std::string& selector, const void* sender) {
    const ULong id = commandIDForSelector(selector);
    if (id != 0 && CommandHandler::isValidCommandID(id)) {
        if (CommandHandler* handler = CommandHandler::currentCommandHandler())
            handler->executeCommand(id, nullptr);
        return true;
    }
    if (selector == "changeFont:") {
        if (sender) changeFont(*static_cast<const plat::FontConversion*>(sender));
    } else if (selector == "changeAttributes:") {
        if (sender) changeAttributes(*static_cast<const plat::AttributeConversion*>(sender));
    } else if (selector == "changeColor:") {
        changeColor(static_cast<const RGBColor*>(sender));
    } else if (selector == "handleMenuStartTracking:") {
        handleMenuStartTracking();
    } else if (selector == "handleMenuEndTracking:") {
        handleMenuEndTracking();
    } else if (selector == "handleSystemColorChanges:") {
        // The list check keeps listed names that have no branch above, such as "font", from being
        // reported as unrecognised.
        handleSystemColorChanges();
    } else if (!IsOwnAction(selector)) {
        W_Bug(("VRLApplicationDelegate::performSelector: unrecognised action " + selector).c_str());
        return false;
    }
    return true;
}

bool VRLApplicationDelegate::validateUserInterfaceItem(IUserInterfaceItem& item) const {
    const ULong id = commandIDForSelector(item.action());
    if (id == 0) return false;
    // These defaults stand when there is no current handler: a registered command is then enabled
    // and unmarked.
    bool mark = false, enabled = true;
    if (CommandHandler* handler = CommandHandler::currentCommandHandler())
        handler->updateCommand(id, mark, enabled, nullptr);
    if (item.acceptsState()) item.setState(mark);
    return enabled;
}

void VRLApplicationDelegate::changeFont(const plat::FontConversion& sender) {
    // The panel converts the font chosen before, not the selection's: that is what it shows.
    mCurrentFont = sender.Convert(mCurrentFont);
    // The name must follow the face, since SetVRLFontWithNSFont finds the font by name alone. It
    // is rebuilt when the conversion left it empty or when its bold or italic tests true;
    // otherwise, as for a mere size change, the converted name is kept.
    if (mCurrentFont.postScriptName.empty())
        mCurrentFont.postScriptName =
            PostScriptNameOfFace(mCurrentFont.family, mCurrentFont.bold, mCurrentFont.italic);
    else if (sender.bold || sender.italic)
        mCurrentFont.postScriptName =
            PostScriptNameOfFace(mCurrentFont.family, mCurrentFont.bold, mCurrentFont.italic);
    ZOV::SetVRLFontWithNSFont(mCurrentFont);
}

void VRLApplicationDelegate::changeAttributes(const plat::AttributeConversion& sender) {
    ZOV::SetVRLFontAttributesWithDictionary(sender.Convert(ZOV::GetVRLFontAttributesDictionary()));
}

void VRLApplicationDelegate::changeColor(const RGBColor* sender) {
    cFontMgr* manager = UApp_FontMgr();
    if (!sender || !manager) return;
    // Starting from the nil record leaves colour as the one field given a value here; starting
    // from the manager's tInfo() would send its font, style and size along.
    rTInfo change = NIL_TInfo();
    change.color.SetRGBColorMacQD(*sender);
    change.color.SetNull(false);
    manager->FontMgr_SendTInfo(change, 1);
}

void VRLApplicationDelegate::handleSystemColorChanges() { ZOV::cColor::updateSystemColors(); }

void VRLApplicationDelegate::MediaBrowserChoseFile(const std::string& path) {
    ICommandChainHost* shell = CommandChainHost_Get();
    if (!shell) return;
    cEditorUtil* editor = nullptr;
    cUtil* preview = nullptr;
    // Without a front editor and preview there is nowhere to import to, so the choice is dropped
    // silently, as it is when the path gives no file reference.
    if (!shell->Get_Front_Utils(&editor, &preview)) return;
    FSRef ref;
    cStr text;
    text.Str_Cpy(path);
    if (cFileInfo::FileInfo_MakeFSRef(text, ref, false, false, 0) != 0) return;
    cFileInfo file(ref);
    // An exception from the import ends here as a log entry, so it does not travel back into the
    // code that reported the choice.
    try {
        shell->ImportGraphicFile(editor, preview, &file);
    } catch (...) {
        W_Bug("VRLApplicationDelegate::MediaBrowserChoseFile: the picture could not be imported");
    }
}

namespace ZOV {

void ShowHideNSColorPanel() {
    if (plat::SharedPanels::IsVisible(plat::PanelKind::kColor))
        plat::SharedPanels::OrderOut(plat::PanelKind::kColor);
    else
        plat::SharedPanels::OrderFront(plat::PanelKind::kColor);
}

void ShowHideNSFontPanel() {
    if (plat::SharedPanels::IsVisible(plat::PanelKind::kFont))
        plat::SharedPanels::OrderOut(plat::PanelKind::kFont);
    else
        plat::SharedPanels::OrderFront(plat::PanelKind::kFont);
}

void SetVRLFontWithNSFont(const plat::FontDescription& font) {
    cFontMgr* manager = UApp_FontMgr();
    if (!manager) return;
    // Starts from the current attributes, so what is not overwritten below, such as the colour, is
    // sent back unchanged.
    rTInfo attributes = manager->tInfo();
    const ULong id = Get_ATSUFontID_From_PostscriptName(font.postScriptName);
    Int family = 0, style = 0;
    // Two steps, name to face id and id to family number and style. An id of 0 skips the second.
    // If either fails, the user gets a note and nothing is sent.
    if (id == 0 || Get_FMFamilyAndStyle_From_ATSUFontID(id, family, style) != 0) {
        VADIZ::cQwikBox::QwikBox_SHOW(801, 207, VADIZ::cQwikBox::kButtOne, VADIZ::cQwikBox::kIconNote);
        return;
    }
    attributes.font = family;
    attributes.style = Char(style);
    // Fractions of a point are cut, not rounded: 12.9 becomes 12.
    attributes.size = Int(std::trunc(font.pointSize));
    manager->FontMgr_SendTInfo(attributes, 1);
}

plat::FontAttributes GetVRLFontAttributesDictionary() {
    plat::FontAttributes d;
    cFontMgr* manager = UApp_FontMgr();
    // With no manager or a nil font in its current attributes the result carries no colour, so
    // callers must allow for an empty foregroundColor.
    if (!manager || manager->tInfo().font == NilI) return d;
    d.foregroundColor = manager->tInfo().color.GetRGBColorMacQD();
    return d;
}

void SetVRLFontAttributesWithDictionary(const plat::FontAttributes& attributes) {
    cFontMgr* manager = UApp_FontMgr();
    if (!manager) return;
    // Unlike changeColor, this sends the complete current attributes, even when no colour was
    // supplied.
    rTInfo change = manager->tInfo();
    if (attributes.foregroundColor) {
        change.color.SetRGBColorMacQD(*attributes.foregroundColor);
        change.color.SetNull(false);
    }
    manager->FontMgr_SendTInfo(change, 1);
}

void flipMediaBrowserVisibility() {
    if (plat::SharedPanels::IsVisible(plat::PanelKind::kMediaBrowser))
        plat::SharedPanels::OrderOut(plat::PanelKind::kMediaBrowser);
    else
        plat::SharedPanels::OrderFront(plat::PanelKind::kMediaBrowser);
}

std::vector<char> PasteboardDataOfType(const std::string& pasteboard, const std::string& type) {
    std::vector<char> data;
    IPasteboard* board = NamedPasteboard(pasteboard);
    try {
        if (!board || board->itemCount() < 1) return data;
        // Items count from 1, and only the first is read. A ULong thrown on the way clears
        // whatever was already copied, so the caller sees an empty result rather than partial
        // data.
        board->copyFlavourData(1, type, data);
    } catch (ULong) {
        data.clear();
    }
    return data;
}

void DeletePasteboardDataOfType(const std::string& pasteboard, const std::string& type) {
    IPasteboard* board = NamedPasteboard(pasteboard);
    try {
        if (board && board->itemCount() >= 1) board->putFirstItemFlavour(type, nullptr, 0);
    } catch (ULong) {}
}

Int DisplayAlert(Int style, const cStr* message, const cStr* informative, const cStr* button1,
                 const cStr* button2, const cStr* button3) {
    if (!message || !informative) return NilI;
    plat::AlertRequest alert;
    alert.style = style;
    alert.message = VRLApplicationDelegateUtf16(*message);
    alert.informative = VRLApplicationDelegateUtf16(*informative);
    // Null buttons are skipped and later ones move up: with button1 and button3 only, button3
    // becomes the second entry.
    for (const cStr* b : {button1, button2, button3})
        if (b) alert.buttons.push_back(VRLApplicationDelegateUtf16(*b));
    return plat::RunAlert(alert);
}

}  // namespace ZOV

// Drops spaces but keeps case, and adds a suffix even to the plain face, because
// Get_ATSUFontID_From_PostscriptName rejects a name without a dash. "Times New Roman" in bold
// italic gives "TimesNewRoman-BoldItalic".
std::string PostScriptNameOfFace(const std::string& family, bool bold, bool italic) {
    std::string name;
    for (char c : family)
        if (c != ' ') name += c;
    name += bold ? (italic ? "-BoldItalic" : "-Bold") : (italic ? "-Italic" : "-Regular");
    return name;
}

ULong Get_ATSUFontID_From_PostscriptName(const std::string& name) {
    // The last dash splits the name, so a family may contain dashes itself: "Foo-Bar-Bold" gives
    // the base "foo-bar" and style 1. The face part must match exactly, including case.
    const size_t dash = name.rfind('-');
    if (dash == std::string::npos || dash == 0) return 0;
    const std::string base = Squeezed(name.substr(0, dash)), face = name.substr(dash + 1);
    Int style = 0;
    if (face == "Bold")
        style = 1;
    else if (face == "Italic")
        style = 2;
    else if (face == "BoldItalic")
        style = 3;
    else if (face != "Regular")
        return 0;
    std::string family;
    // The loop runs to the end, so if two installed families differ only in spaces or case, the
    // later one is taken.
    for (const std::string& f : ZOV::InstalledFontFamilies())
        if (Squeezed(f) == base) family = f;
    // The application's own font is accepted even when the installed list does not contain it.
    if (family.empty() && Squeezed(ZOV::kApplicationFontFamily) == base) family = ZOV::kApplicationFontFamily;
    if (family.empty()) return 0;
    std::vector<Face>& faces = Faces();
    // Repeated lookups of a face return the same id and do not grow the table. Ids start at 1,
    // leaving 0 for failure.
    for (size_t i = 0; i < faces.size(); ++i)
        if (faces[i].family == family && faces[i].style == style) return ULong(i + 1);
    faces.push_back({family, style});
    return ULong(faces.size());
}

// Takes ids from Get_ATSUFontID_From_PostscriptName: id 1 is faces[0]. An id of 0 or beyond the
// table, or a family without a number, gives -50 and leaves both outputs untouched.
Int Get_FMFamilyAndStyle_From_ATSUFontID(ULong fontID, Int& family, Int& style) {
    const std::vector<Face>& faces = Faces();
    if (fontID == 0 || fontID > faces.size()) return -50;
    const Int number = ZOV::FontNumberForFamily(faces[fontID - 1].family);
    if (number == NilI) return -50;
    family = number;
    style = faces[fontID - 1].style;
    return 0;
}
