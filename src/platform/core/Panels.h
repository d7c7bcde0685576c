// The shared system panels of the desktop: the font panel and the colour panel (modeless, their
// choices reach the panel listener), the media browser (an image chooser whose window frame is
// kept under an autosave name) and modal alerts. The backend presents them; tests answer them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/color/cZOVColor.h"
#include "platform/core/PlatTypes.h"

namespace plat {

// A font as the font panel sees it.
struct FontDescription {
    std::string family;
    // The face's unique name ("DejaVuSans-Bold"); empty names the family's regular face.
    std::string postScriptName;
    double pointSize = 12;
    bool bold = false;
    bool italic = false;
};

// What a font-panel choice does to a font: each field that is set replaces the font's own.
struct FontConversion {
    std::optional<std::string> family;
    std::optional<double> pointSize;
    std::optional<bool> bold;
    std::optional<bool> italic;
    FontDescription Convert(const FontDescription& font) const;
};

// Text attributes as the font panel hands them over; only the foreground colour is read.
struct FontAttributes {
    std::optional<RGBColor> foregroundColor;
    bool underline = false;
};
// What a font-panel attribute change does to a set of attributes.
struct AttributeConversion {
    std::optional<RGBColor> foregroundColor;
    std::optional<bool> underline;
    FontAttributes Convert(const FontAttributes& attributes) const;
};

// Where the panels' choices go (the application delegate).
class IPanelListener {
public:
    virtual ~IPanelListener() = default;
    virtual void FontPanelChangedFont(const FontConversion& conversion) = 0;
    virtual void FontPanelChangedAttributes(const AttributeConversion& conversion) = 0;
    // Null when the sender carries no colour.
    virtual void ColorPanelChangedColor(const RGBColor* colour) = 0;
    // An image chosen in the media browser.
    virtual void MediaBrowserChoseFile(const std::string& path) = 0;
};

enum class PanelKind : Int { kFont = 1, kColor = 2, kMediaBrowser = 3 };

// The state of the shared panels; the backend is told when one is shown or hidden.
class SharedPanels {
public:
    static bool IsVisible(PanelKind kind);
    static void OrderFront(PanelKind kind);
    static void OrderOut(PanelKind kind);
    // The colour the colour panel shows.
    static RGBColor PanelColor();
    static void SetPanelColor(const RGBColor& colour);
    // The media browser's autosave name; its frame is kept in the preferences under
    // "NSWindow Frame " and that name.
    static void SetMediaBrowserAutosaveName(const std::string& name);
    static const std::string& MediaBrowserAutosaveName();
    static std::optional<HIRect> SavedMediaBrowserFrame();
    static void SaveMediaBrowserFrame(const HIRect& frame);
    // How often the media browser's contents were reloaded (each time it is shown).
    static Long MediaBrowserReloads();

    static void SetListener(IPanelListener* listener);
    static IPanelListener* Listener();

    // The user's choices, from the backend (or a test): they reach the listener.
    static void UserChoseFont(const FontConversion& conversion);
    static void UserChoseAttributes(const AttributeConversion& conversion);
    static void UserChoseColor(const RGBColor* colour);
    static void UserChoseMediaFile(const std::string& path);
    // The user closed the panel's window.
    static void UserClosed(PanelKind kind);
    // Forgets every state (tests).
    static void Reset();
};

// A modal alert: its style (0 warning, 1 informational, 2 critical), texts and the titles of
// its buttons in order; no title means the one default button.
struct AlertRequest {
    Int style = 0;
    std::u16string message;
    std::u16string informative;
    std::vector<std::u16string> buttons;
};
// Runs the alert through the backend: the index of the button pressed, from 0.
Int RunAlert(const AlertRequest& alert);
// How many alerts have run, and the last one: work that reports failures only by alerts (opening
// a file) is told of afterwards by what they said.
ULong AlertsRun();
const AlertRequest& LastAlert();
// The title of the default button of an alert that names none.
const std::u16string& DefaultAlertButtonTitle();

}  // namespace plat
