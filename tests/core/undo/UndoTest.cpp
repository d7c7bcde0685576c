/*
 * Exercises an undo system that holds one command at a time in the global CurCmnd. LOAD_UNDO or
 * loadCommand puts a command there and disposes of the one before it, and DO_CurCmnd runs the undo
 * or the redo. CurCmnd_STATUS tells which comes next: 0 for no command, 1 for undo, 2 for redo.
 * Fake windows and editors record what commands do to them. Because the slot and the editor host
 * are global, the fixture clears both around each test.
 */
#include "core/RegisterCoreObjTypes.h"
#include "core/app/cUApp.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "core/undo/cCmndTxt.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::string utf8Undo(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// Wnd_Show sets active but not onScreen, so a test can tell a window that is merely inactive from
// one that is off screen.
struct FakeWindow : IUndoWindow {
    bool onScreen = true, active = true;
    int shown = 0;
    bool Wnd_OnScreen() const override { return onScreen; }
    bool Wnd_Active() const override { return active; }
    void Wnd_Show() override {
        ++shown;
        active = true;
    }
};

// A cell editor holding a text and a selection; typing appends at the end.
struct FakeEditor : IUndoTextEditor {
    std::string text;
    Int selStart = 0, selEnd = 0;
    bool changed = false;
    int redraws = 0;
    void TE_Cpy_String(cStr& out) override { out.Str_Cpy(text); }
    void TE_Get_Sel(Int* s, Int* e) override {
        *s = selStart;
        *e = selEnd;
    }
    void TE_Set_TE_String(const cStr& t, Int s, Int e) override {
        text = utf8Undo(t);
        selStart = s;
        selEnd = e;
    }
    void invalidateEditor() override { ++redraws; }
    void TE_Set_Changed(bool c) override { changed = c; }
    // The undo call must come before the character is added: a command started by this key saves
    // the text as it stands at that moment. Typing 'f' after "abcde" must save "abcde".
    void type(char c, FakeWindow* w) {
        UNDO_TE_Key(this, w, nullptr);
        text += c;
        selStart = selEnd = Int(text.size());
    }
};

IUndoTextEditor* gCurTE = nullptr;

struct CurTEHost : IUndoTextEditorHost {
    IUndoTextEditor* CurrentTextEditor() override { return gCurTE; }
} gCurTEHost;

// Counts the commands alive and records the arguments handed to Cmnd_Init.
struct Probe : cCmnd {
    // Counts constructions minus destructions, so a test can see when the undo code deletes a
    // command it was given.
    static inline int alive = 0;
    int a = 0;
    const char* b = nullptr;
    bool undoResult = true;
    int undos = 0, redos = 0;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
    // Reads the trailing arguments of LOAD_UNDO or buildCommand in order: an int, then a C string.
    // A Probe must be given both, even when unused, since va_arg on a missing or mistyped argument
    // is undefined behaviour.
    void Cmnd_Init(va_list args) override {
        a = va_arg(args, int);
        b = va_arg(args, const char*);
    }
    bool Cmnd_Undo() override {
        ++undos;
        return undoResult;
    }
    bool Cmnd_Redo() override {
        ++redos;
        return undoResult;
    }
};

class Undo : public ::testing::Test {
protected:
    void SetUp() override {
        DISP_CurCmnd();
        gCurTE = nullptr;
        UndoTextEditorHost_Set(&gCurTEHost);
    }
    // Disposal has to precede the count check, as a command left current by the test body would
    // still be alive. The window is a fixture member, so it outlives a command that refers to it.
    void TearDown() override {
        DISP_CurCmnd();
        UndoTextEditorHost_Set(nullptr);
        EXPECT_EQ(Probe::alive, 0);
    }
    FakeWindow window;
};

}  // namespace

TEST_F(Undo, StatusAlternatesBetweenUndoAndRedo) {
    EXPECT_EQ(CurCmnd_STATUS(), 0);
    DO_CurCmnd();
    EXPECT_EQ(CurCmnd_STATUS(), 0);

    auto* p = new Probe;
    LOAD_UNDO(p, &window, nullptr, kUndoLabelCollection, kUndoLabelPaste, 42, "arg");
    EXPECT_EQ(CurCmnd, p);
    EXPECT_EQ(p->a, 42);
    EXPECT_STREQ(p->b, "arg");
    // The literal numbers pin the values behind kUndoLabelCollection and kUndoLabelPaste;
    // renumbering the constants fails here.
    EXPECT_EQ(p->Cmnd_LabelCollection(), 805);
    EXPECT_EQ(p->Cmnd_LabelIndex(), 8);
    EXPECT_EQ(p->Cmnd_Window(), &window);
    EXPECT_EQ(CurCmnd_STATUS(), 1);
    DO_CurCmnd();
    EXPECT_EQ(CurCmnd_STATUS(), 2);
    EXPECT_EQ(p->undos, 1);
    DO_CurCmnd();
    EXPECT_EQ(CurCmnd_STATUS(), 1);
    EXPECT_EQ(p->redos, 1);
    DO_CurCmnd();
    EXPECT_EQ(CurCmnd_STATUS(), 2);

    // The next command disposes of this one.
    LOAD_UNDO(new Probe, &window, nullptr, kUndoLabelCollection, kUndoLabelClear, 1, "");
    // Only the new Probe is left, so p dangles from here on.
    EXPECT_EQ(Probe::alive, 1);
    EXPECT_EQ(CurCmnd_STATUS(), 1);
}

TEST_F(Undo, WindowDecidesWhetherTheCommandRuns) {
    auto* p = new Probe;
    LOAD_UNDO(p, &window, nullptr, kUndoLabelCollection, kUndoLabelCut, 0, "");
    window.onScreen = false;
    DO_CurCmnd();
    EXPECT_EQ(CurCmnd_STATUS(), 1);
    EXPECT_EQ(p->undos, 0);

    window.onScreen = true;
    // An inactive window on screen is shown first and the undo runs in the same call, so the
    // status goes from 1 to 2.
    window.active = false;
    DO_CurCmnd();
    EXPECT_EQ(window.shown, 1);
    EXPECT_EQ(CurCmnd_STATUS(), 2);

    // A command that fails keeps its state and stays current.
    p->undoResult = false;
    // The status is 2, so this calls Cmnd_Redo, which returns the same undoResult flag as
    // Cmnd_Undo.
    DO_CurCmnd();
    EXPECT_EQ(CurCmnd_STATUS(), 2);
    EXPECT_EQ(CurCmnd, p);

    // Without a window nothing runs.
    LOAD_UNDO(new Probe, nullptr, nullptr, kUndoLabelCollection, kUndoLabelCut, 0, "");
    DO_CurCmnd();
    EXPECT_EQ(CurCmnd_STATUS(), 1);
}

TEST_F(Undo, DisposalByWindowViewAndManager) {
    FakeWindow other;
    // These addresses point at no object. They serve only as distinct identities to compare, so
    // the undo code must not dereference a view.
    auto* view = reinterpret_cast<cUtil*>(0x1000);
    auto* otherView = reinterpret_cast<cUtil*>(0x2000);
    LOAD_UNDO(new Probe, &window, view, kUndoLabelCollection, kUndoLabelCut, 0, "");
    UNDO_Hide_Wnd(&other);
    UNDO_Util_Sel(otherView);
    EXPECT_EQ(CurCmnd_STATUS(), 1);
    // With the flag set, even selecting the command's own view leaves it current; once the flag is
    // cleared, the same call disposes of it.
    CurCmnd->Cmnd_Set_KeepOnSelChange(true);
    UNDO_Util_Sel(view);
    EXPECT_EQ(CurCmnd_STATUS(), 1);
    CurCmnd->Cmnd_Set_KeepOnSelChange(false);
    UNDO_Util_Sel(view);
    EXPECT_EQ(CurCmnd_STATUS(), 0);

    LOAD_UNDO(new Probe, &window, view, kUndoLabelCollection, kUndoLabelCut, 0, "");
    UNDO_Hide_Wnd(&window);
    EXPECT_EQ(CurCmnd, nullptr);

    // buildCommand leaves the current command alone; loadCommand replaces it.
    LOAD_UNDO(new Probe, &window, view, kUndoLabelCollection, kUndoLabelCut, 0, "");
    cCmnd* before = CurCmnd;
    auto* built = new Probe;
    // Building already runs Cmnd_Init and sets state 1, so two Probes are alive until loadCommand
    // deletes the earlier one.
    cCommandManager::buildCommand(*built, &other, nullptr, kUndoLabelCollection, kUndoLabelReplace, 7, "b");
    EXPECT_EQ(CurCmnd, before);
    EXPECT_EQ(built->a, 7);
    EXPECT_EQ(built->Cmnd_State(), 1);
    cCommandManager::loadCommand(*built);
    EXPECT_EQ(CurCmnd, built);
    EXPECT_EQ(Probe::alive, 1);
    cCommandManager::loadCommand(*built);
    EXPECT_EQ(CurCmnd, built);

    // Making the current command current again keeps it alive.
    LOAD_UNDO(built, &window, nullptr, kUndoLabelCollection, kUndoLabelCut, 3, "c");
    EXPECT_EQ(CurCmnd, built);
    EXPECT_EQ(built->a, 3);
}

TEST_F(Undo, TypingJoinsOneCommandUntilAClick) {
    FakeEditor ed;
    gCurTE = &ed;
    ed.text = "ab";
    ed.type('c', &window);
    cCmnd* first = CurCmnd;
    ASSERT_NE(dynamic_cast<cCmndTypTxt*>(first), nullptr);
    EXPECT_EQ(first->Cmnd_LabelIndex(), 11);
    ed.type('d', &window);
    ed.type('e', &window);
    EXPECT_EQ(CurCmnd, first);
    EXPECT_EQ(ed.text, "abcde");

    // The click ends the run of typing, so 'f' starts a new command whose saved text holds c, d
    // and e but not f.
    UNDO_TE_Mouse(&ed);
    ed.type('f', &window);
    EXPECT_NE(CurCmnd, nullptr);
    EXPECT_EQ(utf8Undo(*static_cast<cCmndTxt*>(CurCmnd)->CmndTxt_SavedText()), "abcde");

    // Undo restores the text before the typing, redo brings the typing back.
    DO_CurCmnd();
    EXPECT_EQ(ed.text, "abcde");
    EXPECT_EQ(ed.selStart, 5);
    EXPECT_TRUE(ed.changed);
    EXPECT_EQ(ed.redraws, 1);
    EXPECT_FALSE(UndoTypingSet);
    DO_CurCmnd();
    EXPECT_EQ(ed.text, "abcdef");
    EXPECT_TRUE(UndoTypingSet);
    // The redo sets UndoTypingSet again, so 'g' joins the command just redone. The next undo
    // therefore removes f and g together and returns to "abcde".
    cCmnd* afterRedo = CurCmnd;
    ed.type('g', &window);
    EXPECT_EQ(CurCmnd, afterRedo);

    // After an undo, typing starts a new command.
    DO_CurCmnd();
    EXPECT_EQ(ed.text, "abcde");
    ed.type('x', &window);
    EXPECT_NE(CurCmnd, nullptr);
    EXPECT_EQ(CurCmnd_STATUS(), 1);
    EXPECT_EQ(utf8Undo(*static_cast<cCmndTxt*>(CurCmnd)->CmndTxt_SavedText()), "abcde");

    // Another editor starts its own command.
    FakeEditor other;
    // A new text command finds its editor through the host, so the current editor has to be
    // switched before the key is typed.
    gCurTE = &other;
    cCmnd* mine = CurCmnd;
    other.type('z', &window);
    EXPECT_NE(CurCmnd, mine);
    EXPECT_TRUE(UndoTE.is(&other));
}

TEST_F(Undo, TextCommandsOutliveTheirEditor) {
    // Held by pointer so that the editor can be destroyed in mid-test while its command stays
    // current.
    auto ed = std::make_unique<FakeEditor>();
    gCurTE = ed.get();
    ed->text = "before";
    ed->selStart = 1;
    ed->selEnd = 3;
    LOAD_UNDO(new cCmndTxt, &window, nullptr, kUndoLabelCollection, kUndoLabelClear);
    ed->text = "after";
    // Undo has to keep "after" while it puts back "before" and the selection 1 to 3, or the redo
    // below would have nothing to restore.
    DO_CurCmnd();
    EXPECT_EQ(ed->text, "before");
    EXPECT_EQ(ed->selStart, 1);
    EXPECT_EQ(ed->selEnd, 3);
    DO_CurCmnd();
    EXPECT_EQ(ed->text, "after");

    // The cell editor goes away while the command is current: undo then does nothing.
    gCurTE = nullptr;
    // Destroying the editor must clear the command's link to it. The redo above left status 1, and
    // the undo without an editor still reports success, which moves it to 2.
    ed.reset();
    EXPECT_EQ(static_cast<cCmndTxt*>(CurCmnd)->CmndTxt_Editor(), nullptr);
    DO_CurCmnd();
    EXPECT_EQ(CurCmnd_STATUS(), 2);
    EXPECT_EQ(UndoTE.get(), nullptr);

    // With no editor at creation the command does nothing and reports success.
    LOAD_UNDO(new cCmndTypTxt, &window, nullptr, kUndoLabelCollection, kUndoLabelTyping);
    DO_CurCmnd();
    EXPECT_EQ(CurCmnd_STATUS(), 2);
}

TEST_F(Undo, CutTextLogsThatClipboardUndoIsNotKept) {
    // The capture must exist before LOAD_UNDO, because the first of the two messages is logged
    // while the command is being loaded.
    cBugCapture log;
    FakeEditor ed;
    gCurTE = &ed;
    ed.text = "cut me";
    LOAD_UNDO(new cCmndCutTxt, &window, nullptr, kUndoLabelCollection, kUndoLabelCut);
    EXPECT_EQ(log.count("GET_ScrapInfo - NOT YET IMPLEMENTED for CARBON"), 1u);
    ed.text = "";
    DO_CurCmnd();
    EXPECT_EQ(ed.text, "cut me");
    EXPECT_EQ(log.count("FLIP_ScrapInfo - not handled for Carbon"), 1u);
    EXPECT_EQ(GET_ScrapInfo(), 0);
    DISP_ScrapInfo(1);
}

TEST_F(Undo, RegisteredTags) {
    RegisterCoreObjTypes();
    struct Case {
        Int tag;
    } cases[] = {{519}, {520}, {521}, {522}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_TRUE(IsObjTypeRegistered(c.tag));
        // Creates an object from its tag alone. The test owns it and hands it back through
        // DISP_Obj, as it never becomes the current command.
        cObj* o = ObjFromRegistry(nullptr, c.tag);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->ObjectType(), c.tag);
        EXPECT_NE(dynamic_cast<cCmnd*>(o), nullptr);
        DISP_Obj(o);
    }
}
