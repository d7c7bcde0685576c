/*
 * A window implementation without a real window: most operations just append their name, with any
 * arguments, to calls, which Count then searches. Queries such as GetMouse answer from fields the
 * test sets and leave no entry. Flags and callbacks let a test force failures or act in the middle
 * of a modal run or a focus change.
 */
#include "support/FakeWindowImp.h"

#include <algorithm>

#include "core/except/cZOVException.h"

namespace {

// Characters outside ASCII become '?', so a title of "Café" is logged as "Caf?".
std::string Narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text) out.push_back(c < 128 ? char(c) : '?');
    return out;
}

}  // namespace

FakeWindowImp::FakeWindowImp(VADIZ::cWindow* owner, const VADIZ::cPaneInfo& paneInfo,
                             const VADIZ::cWindowInfo& windowInfo)
    : cWindowImp(owner, paneInfo, windowInfo), windowLocation(windowInfo.mLocation) {}

// The flag belongs to the test and must outlive this object.
FakeWindowImp::~FakeWindowImp() {
    if (destroyed) *destroyed = true;
}

// Matches the name alone or followed by a space and arguments: "ShowModal" counts "ShowModal 1",
// while "Show" does not, and "Invalidate" leaves out "InvalidateRect 0,0,5,5".
size_t FakeWindowImp::Count(const std::string& call) const {
    return size_t(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
        return c == call || c.rfind(call + " ", 0) == 0;
    }));
}

void FakeWindowImp::Create() {
    calls.push_back("Create");
    if (failCreate) throw VADIZ::cZOVException("FakeWindowImp", 1, -50);
    // The object's own address serves as a non-null, unique handle; it must not be used as a real
    // window. When creation is told to fail, this line is not reached.
    mWindowRef = reinterpret_cast<VADIZ::WindowRef>(this);
}

// There is no event loop. The test plays the user inside onShowModal, and the call returns as soon
// as that callback does, whether or not EndDialog was called; ended tells which.
void FakeWindowImp::ShowModal(VADIZ::cWindow*, bool standardLoop) {
    calls.push_back(standardLoop ? "ShowModal 1" : "ShowModal 0");
    mStandardModalLoop = standardLoop;
    modalRunning = true;
    ended = false;
    if (onShowModal) onShowModal();
    modalRunning = false;
}

void FakeWindowImp::ShowModeless() { calls.push_back("ShowModeless"); }

void FakeWindowImp::EndDialog() {
    calls.push_back("EndDialog");
    ended = true;
}

void FakeWindowImp::Close() { calls.push_back("Close"); }
bool FakeWindowImp::StillDown() { return stillDown; }
VADIZ::cPoint FakeWindowImp::GetMouse() { return mouse; }
void FakeWindowImp::Activate() { calls.push_back("Activate"); }
void FakeWindowImp::Deactivate() { calls.push_back("Deactivate"); }
void FakeWindowImp::Enable() { calls.push_back("Enable"); }
void FakeWindowImp::Disable() { calls.push_back("Disable"); }
void FakeWindowImp::Show() { calls.push_back("Show"); }
void FakeWindowImp::Hide() { calls.push_back("Hide"); }
void FakeWindowImp::Refresh() { calls.push_back("Refresh"); }
void FakeWindowImp::Update() { calls.push_back("Update"); }
void FakeWindowImp::Invalidate() { calls.push_back("Invalidate"); }

void FakeWindowImp::Invalidate(const VADIZ::cRect& r) {
    calls.push_back("InvalidateRect " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                    std::to_string(r.right) + "," + std::to_string(r.bottom));
}

void FakeWindowImp::Move(const VADIZ::cPoint& location) {
    calls.push_back("Move " + std::to_string(location.x) + "," + std::to_string(location.y));
    // GetWindowLocation reports this new place afterwards, whereas Resize only logs.
    windowLocation = location;
}

void FakeWindowImp::Resize(const VADIZ::cSize& size) {
    calls.push_back("Resize " + std::to_string(size.width) + "," + std::to_string(size.height));
}

VADIZ::ControlRef FakeWindowImp::GetFocus() { return focus; }

bool FakeWindowImp::SetFocus(VADIZ::ControlRef control) {
    calls.push_back("SetFocus");
    // A refusal leaves the earlier focus in place, though the attempt has already been logged.
    if (!control || refuseFocus || control == unfocusable) return false;
    focus = control;
    return true;
}

void FakeWindowImp::ClearFocus() {
    calls.push_back("ClearFocus");
    // This callback still sees the old control through GetFocus; afterClearFocus sees null.
    if (onClearFocus) onClearFocus();
    focus = nullptr;
    if (afterClearFocus) afterClearFocus();
}

VADIZ::GrafPtr FakeWindowImp::GetSysPort() { return reinterpret_cast<VADIZ::GrafPtr>(this); }
void FakeWindowImp::GetWindowLocation(VADIZ::cPoint& location) { location = windowLocation; }
void FakeWindowImp::GetParentSize(VADIZ::cSize& size) { size = parentSize; }
void FakeWindowImp::GetParentLocation(VADIZ::cPoint& location) { location = parentLocation; }

bool FakeWindowImp::SetWindowTitle(const std::wstring& title) {
    calls.push_back("SetWindowTitle " + Narrow(title));
    return true;
}
