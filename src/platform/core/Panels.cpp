/*
 * Keeps the state of the shared font, colour and media browser panels and carries changes between
 * the program, the backend and one listener. OrderFront and OrderOut go from the program to the
 * backend, while the User methods bring the user's actions back into the state or to the listener.
 * The browser's frame is stored in the preferences under a key built from the autosave name, so a
 * name other than the default must be set before the frame is read or saved. Alerts also go to the
 * backend, with their own count and last request.
 */
#include "platform/core/Panels.h"

#include "platform/core/Backend.h"
#include "platform/core/Preferences.h"

namespace plat {

namespace {

struct PanelState {
    bool fontVisible = false, colorVisible = false, browserVisible = false;
    RGBColor colour{0, 0, 0};
    std::string autosave = "VantrelScheduleMediaBrowser";
    Long reloads = 0;
    IPanelListener* listener = nullptr;
};

PanelState& State() {
    // Made on first use and never deleted, so it stays usable while other statics are destroyed at
    // exit.
    static PanelState* state = new PanelState;
    return *state;
}

// Returns a reference, so the same lookup serves to read and to set a flag.
bool& VisibleFlag(PanelKind kind) {
    PanelState& s = State();
    switch (kind) {
    case PanelKind::kFont:
        return s.fontVisible;
    case PanelKind::kColor:
        return s.colorVisible;
    case PanelKind::kMediaBrowser:
        break;
    }
    return s.browserVisible;
}

// Built on each call, so a changed autosave name takes effect at once and leaves the frame under
// the old name in place.
std::string FrameKey() { return "NSWindow Frame " + State().autosave; }

}  // namespace

FontDescription FontConversion::Convert(const FontDescription& font) const {
    FontDescription out = font;
    if (family && *family != font.family) {
        out.family = *family;
        // Another family's face has another name: the panel names the face it shows.
        out.postScriptName.clear();
    }
    // An unset field keeps the font's value: bold holding false takes bold off, while an unset
    // bold leaves it alone.
    if (pointSize) out.pointSize = *pointSize;
    if (bold) out.bold = *bold;
    if (italic) out.italic = *italic;
    return out;
}

FontAttributes AttributeConversion::Convert(const FontAttributes& attributes) const {
    FontAttributes out = attributes;
    if (foregroundColor) out.foregroundColor = foregroundColor;
    if (underline) out.underline = *underline;
    return out;
}

bool SharedPanels::IsVisible(PanelKind kind) { return VisibleFlag(kind); }

void SharedPanels::OrderFront(PanelKind kind) {
    // Counts each request, even with the browser already visible, and before the backend presents
    // it.
    if (kind == PanelKind::kMediaBrowser) ++State().reloads;
    VisibleFlag(kind) = true;
    CurrentBackend().PresentPanel(kind, true);
}

void SharedPanels::OrderOut(PanelKind kind) {
    // A hidden panel is not hidden again, whereas OrderFront presents a visible one anew each
    // time.
    if (!VisibleFlag(kind)) return;
    VisibleFlag(kind) = false;
    CurrentBackend().PresentPanel(kind, false);
}

RGBColor SharedPanels::PanelColor() { return State().colour; }

void SharedPanels::SetPanelColor(const RGBColor& colour) {
    State().colour = colour;
    // Presenting a visible panel again passes on the new colour. The listener is not called, as
    // this was not the user's choice.
    if (State().colorVisible) CurrentBackend().PresentPanel(PanelKind::kColor, true);
}

void SharedPanels::SetMediaBrowserAutosaveName(const std::string& name) { State().autosave = name; }
const std::string& SharedPanels::MediaBrowserAutosaveName() { return State().autosave; }

std::optional<HIRect> SharedPanels::SavedMediaBrowserFrame() {
    std::optional<PrefValue> v = Preferences::CopyAppValue(FrameKey(), Preferences::kCurrentApplication);
    // The stored value must be four numbers with a positive width and height: 10, 20, 0, 300 gives
    // no frame.
    if (!v || v->kind != PrefValue::kArray || v->array.size() != 4) return std::nullopt;
    double n[4];
    for (int i = 0; i < 4; ++i) {
        if (v->array[size_t(i)].kind != PrefValue::kNumber) return std::nullopt;
        n[i] = v->array[size_t(i)].number;
    }
    if (n[2] <= 0 || n[3] <= 0) return std::nullopt;
    return MakeRect(n[0], n[1], n[2], n[3]);
}

void SharedPanels::SaveMediaBrowserFrame(const HIRect& frame) {
    // x, y, width, height is the order SavedMediaBrowserFrame reads back.
    PrefValue v =
        PrefValue::Array({PrefValue::Number(frame.origin.x), PrefValue::Number(frame.origin.y),
                          PrefValue::Number(frame.size.width), PrefValue::Number(frame.size.height)});
    Preferences::SetAppValue(FrameKey(), v, Preferences::kCurrentApplication);
    Preferences::AppSynchronize(Preferences::kCurrentApplication);
}

Long SharedPanels::MediaBrowserReloads() { return State().reloads; }

void SharedPanels::SetListener(IPanelListener* listener) { State().listener = listener; }
IPanelListener* SharedPanels::Listener() { return State().listener; }

void SharedPanels::UserChoseFont(const FontConversion& conversion) {
    if (IPanelListener* l = State().listener) l->FontPanelChangedFont(conversion);
}

void SharedPanels::UserChoseAttributes(const AttributeConversion& conversion) {
    if (IPanelListener* l = State().listener) l->FontPanelChangedAttributes(conversion);
}

void SharedPanels::UserChoseColor(const RGBColor* colour) {
    // Stored before the listener runs, so PanelColor() already gives the new colour there. A null
    // colour keeps the stored one but still reaches the listener, which must accept null.
    if (colour) State().colour = *colour;
    if (IPanelListener* l = State().listener) l->ColorPanelChangedColor(colour);
}

void SharedPanels::UserChoseMediaFile(const std::string& path) {
    if (IPanelListener* l = State().listener) l->MediaBrowserChoseFile(path);
}

// Only the flag changes; neither the backend nor the listener is called.
void SharedPanels::UserClosed(PanelKind kind) { VisibleFlag(kind) = false; }

void SharedPanels::Reset() {
    // The listener is carried over the reset, so it need not be set again.
    IPanelListener* listener = State().listener;
    State() = PanelState();
    State().listener = listener;
}

namespace {
ULong gAlertsRun = 0;
AlertRequest& TheLastAlert() {
    static AlertRequest last;
    return last;
}
}  // namespace

Int RunAlert(const AlertRequest& alert) {
    ++gAlertsRun;
    // Recorded before the backend runs the alert, so LastAlert() is current while it shows.
    TheLastAlert() = alert;
    return CurrentBackend().RunAlert(alert);
}

ULong AlertsRun() { return gAlertsRun; }

const AlertRequest& LastAlert() { return TheLastAlert(); }

const std::u16string& DefaultAlertButtonTitle() {
    static const std::u16string ok = u"OK";
    return ok;
}

}  // namespace plat
