// Text fields being edited in views of their own, inside stand-in document windows, under the
// shell's command chain and the application object: what the text-editing handler and the
// application's typing and undo hooks are tested on.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "core/clip/UScrap.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/InstallViewEngineHosts.h"
#include "viewengine/host/NullUtilViewHost.h"
#include "viewengine/text/cTE.h"
#include "viewengine/view/cUtil.h"

namespace shelltest {

// A document window as undo and the chain see it; the end of the chain.
class cStandInWindow : public CommandHandler, public IUndoWindow {
public:
    bool Wnd_OnScreen() const override { return true; }
    bool Wnd_Active() const override { return true; }
    void Wnd_Show() override {}
};

// A field's view in its stand-in window: active, shown nowhere.
class cFieldHost : public NullUtilViewHost {
public:
    explicit cFieldHost(CommandHandler* window)
        : NullUtilViewHost(Rect{0, 0, 200, 300}, true), mWindow(window) {}
    CommandHandler* containingDocumentWindow() const override { return mWindow; }

private:
    CommandHandler* mWindow;
};

// A view whose answers a test sets: whether its text may be edited, and whether it takes cut,
// copy and delete for a selection of its own (and enables them).
class cFieldView : public cUtil {
public:
    explicit cFieldView(IUtilViewHost& host) : cUtil(host, Rect{0, 0, 0, 0}) {}

    Int type = 8;
    bool editable = true;
    bool takesClipboard = false;
    bool enablesClipboard = false;
    mutable std::vector<std::string> log;

    Int utilityType() const override { return type; }
    bool textEditorIsEditable() const override { return editable; }
    void cut(void* handled) override { Take("cut", handled); }
    void cut(bool& checked, bool& enabled, void*) const override { Answer(checked, enabled); }
    void copy(void* handled) override { Take("copy", handled); }
    void copy(bool& checked, bool& enabled, void*) const override { Answer(checked, enabled); }
    void deleteSelected(void* handled) override { Take("clea", handled); }
    void deleteSelected(bool& checked, bool& enabled, void*) const override { Answer(checked, enabled); }
    void applyChoiceListSelection(void*) override { log.push_back("ACLS"); }
    void applyChoiceListSelection(bool& checked, bool& enabled, void*) const override {
        log.push_back("ACLS update");
        checked = false;
        enabled = false;
    }

private:
    void Take(const char* command, void* handled) {
        log.push_back(command);
        if (takesClipboard && handled) *static_cast<bool*>(handled) = true;
    }
    void Answer(bool& checked, bool& enabled) const {
        checked = false;
        enabled = enablesClipboard;
    }
};

class TextEditTest : public ShellTest {
protected:
    // Two windows, each with a view holding one text field.
    struct Field {
        cStandInWindow window;
        cFieldHost host{&window};
        cFieldView* view = nullptr;
        cTE* editor = nullptr;
    };

    void SetUp() override {
        ShellTest::SetUp();
        App().UApp_Init_Scrap();
        InstallViewEngineHosts();
        UScrap::SystemPasteboard()->clear();
        for (Field* f : {&mA, &mB}) f->view = new cFieldView(f->host);
    }
    void TearDown() override {
        DISP_CurCmnd();
        CurEditUtil = nullptr;
        for (Field* f : {&mA, &mB}) {
            DISP_Obj(f->editor);
            DISP_Obj(f->view);
        }
        UScrap::SystemPasteboard()->clear();
        ShellTest::TearDown();
    }

    // The field's editor becomes the one being edited, with the text and the selection.
    cTE* Edit(Field& f, const char* text, Int selStart, Int selEnd, Int maxChars = 200) {
        if (!f.editor) {
            rTInfo attrs;
            attrs.font = 0;
            attrs.size = 12;
            rEInfo metrics;
            metrics.hInset = 3;
            metrics.baseline = 10;
            metrics.lineHeight = 12;
            metrics.lineBreaks = 2;
            metrics.maxChars = maxChars;
            const cStr s(text);
            f.editor = new cTE(f.view->asyncTextLayoutManager(), f.view, attrs, metrics,
                               Rect{10, 10, 24, 110}, Rect{0, 0, 200, 300}, &s, selStart, selEnd);
        } else {
            const cStr s(text);
            f.editor->TE_Set_TE_String(s, selStart, selEnd);
        }
        if (CurTE && CurTE != f.editor) CurTE->TE_Activate(false);
        f.editor->TE_Activate(true);
        CurEditUtil = f.view;
        return f.editor;
    }
    static std::string Text(cTE* editor) {
        cStr s;
        editor->TE_Cpy_String(s);
        return Utf8(s);
    }
    // The head of the chain answers the command: {checked, enabled}.
    static std::pair<bool, bool> Update(ULong id, void* argument = nullptr) {
        bool checked = false, enabled = false;
        CommandHandler::currentCommandHandler()->updateCommand(id, checked, enabled, argument);
        return {checked, enabled};
    }
    static void Execute(ULong id, void* argument = nullptr) {
        CommandHandler::currentCommandHandler()->executeCommand(id, argument);
    }

    Field mA, mB;
};

}  // namespace shelltest
