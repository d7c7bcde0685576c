// Helpers of the framework tests: a controller that records the messages it is offered, panes
// that record their platform hooks, and layout documents built from a few lines of XML.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ui/pane/cPaneHelper.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceParser.h"

namespace uitest {

// Every message offered, as "<name>:<msg>:<id>"; answers true for the numbers in `handle`.
class RecordingHelper : public VADIZ::cPaneHelper {
public:
    RecordingHelper(std::vector<std::string>* log, std::string name) : mLog(log), mName(std::move(name)) {}
    bool HandleEvent(VADIZ::cPane* source, VADIZ::MessageID msg, ULong id, void* data) override {
        if (mLog) mLog->push_back(mName + ":" + std::to_string(int(msg)) + ":" + std::to_string(id));
        if (handle.count(int(msg))) return true;
        return cPaneHelper::HandleEvent(source, msg, id, data);
    }
    std::set<int> handle;

private:
    std::vector<std::string>* mLog;
    std::string mName;
};

// A pane with a control's standard height that records its platform hooks.
class HookPane : public VADIZ::cPane {
public:
    explicit HookPane(std::vector<std::string>* log = nullptr, Long crossHeight = 0)
        : mLog(log), mCrossHeight(crossHeight) {}
    Long GetControlCrossHeight() const override { return mCrossHeight; }
    void ShowSelf() override { Note("ShowSelf"); }
    void HideSelf() override { Note("HideSelf"); }
    void EnableSelf() override { Note("EnableSelf"); }
    void DisableSelf() override { Note("DisableSelf"); }
    void InvalidateSelf() override { Note("Invalidate"); }
    void MoveSelf(Long dx, Long dy) override {
        Note("Move " + std::to_string(dx) + "," + std::to_string(dy));
    }
    void GainFocusSelf() override { Note("GainFocusSelf"); }

private:
    void Note(const std::string& what) {
        if (mLog) mLog->push_back(std::to_string(mPaneID) + " " + what);
    }
    std::vector<std::string>* mLog;
    Long mCrossHeight;
};

// Makes a view of the given id, location and size inside `super` (when given).
VADIZ::cView* MakeView(VADIZ::cView* super, ULong id, VADIZ::cPoint local, VADIZ::cSize size);
VADIZ::cPane* MakePane(VADIZ::cView* super, VADIZ::cPane* pane, ULong id, VADIZ::cPoint local,
                       VADIZ::cSize size);

// A layout document of the kind, version 1, holding `object`.
std::string Layout(const std::string& object, const std::string& kind = "dialog",
                   const std::string& version = "1");

// Reads the buffer as the kind; the caller owns the object.
std::unique_ptr<VADIZ::IXMLResource> Parse(const std::string& xml, const std::wstring& kind = L"dialog",
                                           VADIZ::cDialogStrings* strings = nullptr);

template <class T>
std::unique_ptr<T> ParseAs(const std::string& xml, const std::wstring& kind = L"dialog",
                           VADIZ::cDialogStrings* strings = nullptr) {
    auto object = Parse(xml, kind, strings);
    T* typed = dynamic_cast<T*>(object.get());
    if (!typed) return nullptr;
    object.release();
    return std::unique_ptr<T>(typed);
}

}  // namespace uitest
