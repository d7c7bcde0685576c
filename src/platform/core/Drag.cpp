#include "platform/core/Drag.h"

#include <algorithm>

#include "core/text/cStr.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"

namespace plat {

namespace {

const char* const kUriList = "text/uri-list";
const char* const kUtf16Text = "text/plain;charset=utf-16";
const char* const kUtf8Text = "text/plain";

// Bounds of the data read from other programs: a browser's links, and a list of dragged files
// or addresses.
constexpr size_t kMaxLinkBytes = 64 * 1024, kMaxLinks = 64;
constexpr size_t kMaxURIListBytes = 1024 * 1024, kMaxURIs = 10000;

// The lines of the text, without their ends (CR LF, LF or CR).
std::vector<std::u16string> Lines(const std::u16string& text) {
    std::vector<std::u16string> lines;
    std::u16string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.push_back(line);
            line.clear();
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else {
            line.push_back(c);
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::u16string Trimmed(const std::u16string& s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == u' ' || s[a] == u'\t')) ++a;
    while (b > a && (s[b - 1] == u' ' || s[b - 1] == u'\t')) --b;
    return s.substr(a, b - a);
}

std::u16string Utf16(const std::string& utf8) {
    cStr s;
    s.Str_Cpy(utf8);
    std::u16string out(size_t(s.Str_Length()), u'\0');
    s.Str_Get(out.data(), s.Str_Length(), false);
    return out;
}

std::string Utf8(const std::u16string& s) {
    std::string out;
    cStr(s.c_str()).Str_Get_UTF8string(out);
    return out;
}

// The data as text: UTF-16 little-endian when it starts with its byte-order mark or with a zero
// second byte (an address begins with a letter), else UTF-8; a zero character ends it.
std::u16string LinkText(const char* data, size_t size, size_t maxBytes) {
    if (!data) return {};
    size = std::min(size, maxBytes);
    const auto* b = reinterpret_cast<const unsigned char*>(data);
    std::u16string text;
    if (size >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] != 0 && b[1] == 0))) {
        for (size_t i = (b[0] == 0xFF && b[1] == 0xFE) ? 2 : 0; i + 1 < size; i += 2) {
            const char16_t c = char16_t(b[i] | (b[i + 1] << 8));
            if (c == 0) break;
            text.push_back(c);
        }
        return text;
    }
    std::string utf8(data, size);
    if (const auto zero = utf8.find('\0'); zero != std::string::npos) utf8.resize(zero);
    return Utf16(utf8);
}

// Whether the view is still part of the window: a view may go while a drag is over it.
bool Holds(Window* w, View* v) {
    if (!IsValidWindowPtr(w) || !v) return false;
    std::vector<View*> stack{w->Root()};
    while (!stack.empty()) {
        View* x = stack.back();
        stack.pop_back();
        if (x == v) return true;
        stack.insert(stack.end(), x->Subviews().begin(), x->Subviews().end());
    }
    return false;
}

// The view a drag at the global point is over: shown, enabled, in a window that input may reach.
View* ViewUnder(Window* w, const HIPoint& global) {
    if (!IsValidWindowPtr(w) || !w->IsVisible()) return nullptr;
    if (Window* modal = ModalWindow(); modal && modal != w) return nullptr;
    const HIRect c = w->ContentBounds();
    View* v = w->Root()->FindViewAt({global.x - c.origin.x, global.y - c.origin.y});
    return v && v->IsShown() && v->IsEnabled() ? v : nullptr;
}

// Sends the drag event to the view and up its parents; answers the status and, for the
// tracking kinds, whether the view would take the drop.
OSStatus SendDragEvent(View* v, ULong kind, Drag* drag, bool* liked) {
    EventHolder e(CreateEvent(FOUR_CC("cntl"), kind));
    e->Set(FOUR_CC("----"), FOUR_CC("ctrl"), v);
    e->Set(FOUR_CC("drag"), FOUR_CC("drag"), drag);
    const OSStatus status = DispatchToTarget(e.get(), v->Target(), true);
    if (liked) {
        bool answer = false;
        *liked = status == noErr && e->Get(FOUR_CC("cldg"), FOUR_CC("bool"), answer) == noErr && answer;
    }
    return status;
}

}  // namespace

Drag::Drag(bool offersFiles, bool offersText) : mOffersFiles(offersFiles), mOffersText(offersText) {}

void Drag::AddFile(std::string path, std::string uri) {
    mPasteboard.addItem({{kUriList, std::vector<char>(uri.begin(), uri.end())}});
    mFiles.push_back(std::move(path));
}

void Drag::SetText(std::u16string text) {
    std::string utf8;
    cStr(text.c_str()).Str_Get_UTF8string(utf8);
    mPasteboard.addItem(
        {{kUtf16Text, std::vector<char>(reinterpret_cast<const char*>(text.data()),
                                        reinterpret_cast<const char*>(text.data() + text.size()))},
         {kUtf8Text, std::vector<char>(utf8.begin(), utf8.end())}});
    mText = std::move(text);
}

void Drag::AddWebLink(WebLink link) {
    if (link.address.empty()) return;
    if (mText.empty()) SetText(Utf16(link.address));
    mWebLinks.push_back(std::move(link));
}

std::vector<WebLink> WebLinksFromMozURL(const char* data, size_t size) {
    const std::vector<std::u16string> lines = Lines(LinkText(data, size, kMaxLinkBytes));
    std::vector<WebLink> links;
    for (size_t i = 0; i < lines.size() && links.size() < kMaxLinks; i += 2) {
        const std::u16string address = Trimmed(lines[i]);
        if (address.empty()) continue;
        links.push_back(
            WebLink{Utf8(address), i + 1 < lines.size() ? Trimmed(lines[i + 1]) : std::u16string()});
    }
    return links;
}

std::vector<WebLink> WebLinksFromURIList(const char* data, size_t size) {
    std::vector<WebLink> links;
    for (const std::u16string& line : Lines(LinkText(data, size, kMaxURIListBytes))) {
        const std::u16string address = Trimmed(line);
        if (address.empty() || address[0] == u'#') continue;
        links.push_back(WebLink{Utf8(address), {}});
        if (links.size() == kMaxURIs) break;
    }
    return links;
}

View* Drag::CurrentView() const { return mInside && Holds(mWindow, mView) ? mView : nullptr; }

bool TrackDrag(Drag* drag, Window* window, const HIPoint& global, ULong modifiers) {
    if (!drag) return false;
    drag->mMouse = global;
    drag->mModifiers = modifiers;
    View* now = ViewUnder(window, global);
    View* was = drag->CurrentView();
    if (now && now == was) {
        SendDragEvent(now, 19, drag, &drag->mAccepted);
        return drag->mAccepted;
    }
    if (was) SendDragEvent(was, 20, drag, nullptr);
    drag->mWindow = now ? window : nullptr;
    drag->mView = now;
    drag->mInside = now != nullptr;
    drag->mAccepted = false;
    if (now) SendDragEvent(now, 18, drag, &drag->mAccepted);
    return drag->mAccepted;
}

void ExitDrag(Drag* drag) {
    if (!drag) return;
    // Whether the view would have taken the drop stays known: a toolkit may report the pointer
    // leaving just before the drop.
    if (View* v = drag->CurrentView()) SendDragEvent(v, 20, drag, nullptr);
    drag->mInside = false;
}

OSStatus DropDrag(Drag* drag, Window* window, const HIPoint& global) {
    if (!drag) return paramErr;
    View* target = ViewUnder(window, global);
    // Only the view that last said it would take the drop gets it, and only over itself.
    const bool accepted = drag->mAccepted && target && target == drag->mView && Holds(drag->mWindow, target);
    ExitDrag(drag);
    drag->mAccepted = false;
    drag->mView = nullptr;
    drag->mWindow = nullptr;
    drag->mMouse = global;
    if (!accepted) return dragNotAcceptedErr;
    const OSStatus status = SendDragEvent(target, 21, drag, nullptr);
    return status == eventNotHandledErr ? dragNotAcceptedErr : status;
}

}  // namespace plat
