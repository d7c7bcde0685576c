// The text-editing handler at the head of the command chain: the editing commands' states by
// selection, editability and clipboard, cut, copy, delete and paste with their undo steps and a
// view that takes them for itself, and the choice list's commands and menu.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TextEditFixture.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStrLst.h"
#include "core/undo/cCmndTxt.h"
#include "shell/command/TECommandHandler.h"
#include "viewengine/menu/MenuItem.h"
#include "viewengine/text/cChoicLst.h"

namespace {

using shelltest::TextEditTest;

// "(none)" stands for a clipboard without text, which keeps that case apart from an empty string.
std::string Clipboard() {
    cStr s;
    if (!s.Str_Get_Scrap()) return "(none)";
    return shelltest::Utf8(s);
}

TEST_F(TextEditTest, TheChainStartsAtTheTextHandlerWhileATextIsEdited) {
    EXPECT_NE(CommandHandler::currentCommandHandler(), TECommandHandler::sharedTECommandHandler());
    Edit(mA, "abc", 0, 1);
    EXPECT_EQ(CommandHandler::currentCommandHandler(), TECommandHandler::sharedTECommandHandler());
    // The handler passes on to the view that Edit made the current one, so commands it does not
    // take reach that view next.
    EXPECT_EQ(TECommandHandler::sharedTECommandHandler()->nextCommandHandler(), mA.view);
    EXPECT_EQ(TECommandHandler::sharedTECommandHandler()->ObjectType(), 747);
    // Deactivating the editor is enough to take the text handler off the head of the chain; the
    // editor itself still exists.
    mA.editor->TE_Activate(false);
    EXPECT_NE(CommandHandler::currentCommandHandler(), TECommandHandler::sharedTECommandHandler());
}

TEST_F(TextEditTest, EditingCommandsFollowSelectionEditabilityAndClipboard) {
    const struct Situation {
        const char* name;
        Int selStart, selEnd;
        bool editable, viewEnables, clipboardText;
    } situations[] = {
        {"empty selection", 2, 2, true, false, true},
        {"selection", 0, 2, true, false, false},
        {"selection, clipboard text", 0, 2, true, false, true},
        {"read-only selection", 0, 2, false, false, true},
        {"read-only, empty selection", 1, 1, false, false, false},
        {"empty selection, the view enables", 2, 2, true, true, false},
    };
    // Expected enabled flag, per command, in the order of the situations.
    const struct Command {
        // Each list needs one entry per situation, since the situation's index picks the entry.
        // For example, "copy" has true at index 3 because a read-only selection can still be
        // copied, while "cut " has false there. The last column shows a view enabling cut, copy
        // and delete without a text selection, but not "CSTS" or "past".
        ULong id;
        std::vector<bool> enabled;
    } commands[] = {
        {CommandID("cut "), {false, true, true, false, false, true}},
        {CommandID("copy"), {false, true, true, true, false, true}},
        {CommandID("clea"), {false, true, true, false, false, true}},
        {CommandID("CSTS"), {false, true, true, true, false, false}},
        {CommandID("past"), {true, false, true, false, false, false}},
        {CommandID("TURL"), {true, true, true, true, true, true}},
    };
    for (size_t s = 0; s < std::size(situations); ++s) {
        const Situation& at = situations[s];
        SCOPED_TRACE(at.name);
        // The pasteboard is shared by all rounds, so text put there for an earlier situation would
        // otherwise enable paste in a later one.
        UScrap::SystemPasteboard()->clear();
        if (at.clipboardText) {
            ASSERT_TRUE(cStr("pasted").Str_Put_Scrap());
        }
        // The view's answers are set before the text is edited and the commands are asked for
        // their state.
        mA.view->editable = at.editable;
        mA.view->enablesClipboard = at.viewEnables;
        Edit(mA, "abcd", at.selStart, at.selEnd);
        for (const Command& c : commands) {
            SCOPED_TRACE(testing::Message() << "command " << std::hex << c.id);
            // Both flags start as false, so an enabled flag that comes back true was set along the
            // chain.
            const auto [checked, enabled] = Update(c.id);
            EXPECT_FALSE(checked);
            EXPECT_EQ(enabled, c.enabled[s]);
        }
    }
}

TEST_F(TextEditTest, CutCopyAndDeleteChangeTheTextUnlessTheViewTakesThem) {
    const struct Case {
        const char* command;
        bool viewTakes;
        const char* text;
        const char* clipboard;
        // The label index the undo step must carry: 6 for cut, 10 for delete. Copy changes no text
        // and leaves no step, and neither does a command the view took.
        Int undoName;  // 0: no step
    } cases[] = {
        {"cut ", false, "ad", "bc", 6},      {"copy", false, "abcd", "bc", 0},
        {"clea", false, "ad", "(none)", 10}, {"cut ", true, "abcd", "(none)", 0},
        {"copy", true, "abcd", "(none)", 0}, {"clea", true, "abcd", "(none)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "'" << c.command << "'" << (c.viewTakes ? " taken by the view" : ""));
        UScrap::SystemPasteboard()->clear();
        // Drops the step left by the previous case; otherwise the check for a null CurCmnd would
        // see that one.
        DISP_CurCmnd();
        mA.view->log.clear();
        mA.view->takesClipboard = c.viewTakes;
        // Positions 1 to 3 select "bc", so a cut or delete leaves "ad".
        cTE* a = Edit(mA, "abcd", 1, 3);
        // Packs the four characters with the first in the highest byte: "cut " becomes 0x63757420.
        // Going through uint8_t keeps a negative char from spreading its sign into the higher
        // bytes.
        const ULong id = (ULong(uint8_t(c.command[0])) << 24) | (ULong(uint8_t(c.command[1])) << 16) |
                         (ULong(uint8_t(c.command[2])) << 8) | ULong(uint8_t(c.command[3]));
        Execute(id);
        // The view is asked exactly once even when it declines. It logs cut without the trailing
        // space of the command id, hence the special case.
        EXPECT_EQ(mA.view->log,
                  std::vector<std::string>{std::string(c.command, 4) == "cut " ? "cut" : c.command});
        EXPECT_EQ(Text(a), c.text);
        EXPECT_EQ(Clipboard(), c.clipboard);
        if (c.undoName == 0) {
            EXPECT_EQ(CurCmnd, nullptr);
            continue;
        }
        ASSERT_NE(CurCmnd, nullptr);
        EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), c.undoName);
        // Cut has a command class of its own; the step of a delete must not be of that class.
        EXPECT_EQ(dynamic_cast<cCmndCutTxt*>(CurCmnd) != nullptr, c.undoName == 6);
        EXPECT_EQ(CurCmnd->Cmnd_View(), mA.view);
        // The edit has already been carried out, so running the current command now undoes it.
        DO_CurCmnd();
        EXPECT_EQ(Text(a), "abcd");
    }
}

TEST_F(TextEditTest, PasteReplacesTheSelectionAsOneStepWithoutAskingTheView) {
    ASSERT_TRUE(cStr("XY").Str_Put_Scrap());
    cTE* a = Edit(mA, "abcd", 1, 3);
    Execute(CommandID("past"));
    EXPECT_EQ(Text(a), "aXYd");
    // Unlike cut, copy and delete, paste leaves no entry in the view's log.
    EXPECT_TRUE(mA.view->log.empty());
    ASSERT_NE(CurCmnd, nullptr);
    EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), 8);
    // One undo brings back "bc" and removes "XY" together, which shows that replacing the
    // selection was a single step.
    DO_CurCmnd();
    EXPECT_EQ(Text(a), "abcd");
}

class ChoiceListTest : public TextEditTest {
protected:
    cTE* EditWithChoices(const char* text) {
        cTE* a = Edit(mA, text, 0, 0);
        // The list is given its editor here, and no later call connects the two.
        auto* list = new cDropDwnChLst(a);
        auto choices = ZOV::RetainPointer<cStrLst>::Adopt(new cStrLst);
        for (const char* choice : {"Red", "Green", "Blue"}) {
            const cStr s(choice);
            // Position 0 appends: the tests find Red, Green and Blue as choices 1, 2 and 3.
            choices->StrLst_Insert_Str(0, &s);
        }
        list->ChoicLst_Load_ChoicLst(choices.get());
        return a;
    }
    // The command argument carries the choice's number itself, counted from 1, not an address;
    // number 0 is the same as a null argument.
    static void* Choice(uintptr_t number) { return reinterpret_cast<void*>(number); }
};

// With three choices loaded, 1 to 3 are answered by the text handler, and only 2, "Green", equals
// the text and is checked. 0 and 4 lie outside the list, so the view gets the update and logs it.
TEST_F(ChoiceListTest, TheChoiceEqualToTheTextIsCheckedAndOthersGoOnToTheView) {
    EditWithChoices("Green");
    const struct Case {
        uintptr_t number;
        bool checked, enabled, passedOn;
    } cases[] = {
        {1, false, true, false}, {2, true, true, false},  {3, false, true, false},
        {0, false, false, true}, {4, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        mA.view->log.clear();
        const auto [checked, enabled] = Update(CommandID("ACLS"), Choice(c.number));
        EXPECT_EQ(checked, c.checked);
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(!mA.view->log.empty(), c.passedOn);
    }
    mA.view->log.clear();
    Execute(CommandID("ACLS"), Choice(3));
    EXPECT_EQ(Text(mA.editor), "Blue");
    EXPECT_TRUE(mA.view->log.empty());
    // A null argument names no choice, so the command goes on to the view and the text handler
    // does not take it.
    Execute(CommandID("ACLS"), nullptr);
    EXPECT_EQ(mA.view->log, std::vector<std::string>{"ACLS"});
}

TEST_F(ChoiceListTest, TheMenuHoldsOneDrawnEntryPerChoice) {
    EditWithChoices("");
    // Starts with two entries so that the size of 3 proves the command replaces the contents;
    // appending would give 5.
    std::vector<MenuItem> items(2);
    Execute(CommandID("PCLM"), &items);
    // Has to stop the test on a mismatch, because the loop below indexes the three titles by the
    // size of items.
    ASSERT_EQ(items.size(), 3u);
    const wchar_t* titles[] = {L"Red", L"Green", L"Blue"};
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].title, titles[i]);
        EXPECT_EQ(items[i].commandID, CommandID("ACLS"));
        EXPECT_TRUE(items[i].customDraw);
        // The entry carries the number that "ACLS" expects as its argument, so choosing the second
        // entry selects choice 2.
        EXPECT_EQ(items[i].object, Choice(i + 1));
    }
    // Without a list to fill, the command must simply return; there is no result to check.
    Execute(CommandID("PCLM"), nullptr);

    // An editor without choices empties the list.
    mA.editor->TE_Set_TEChoicLst(nullptr);
    // items still holds the three entries from before, so an empty result shows that they were
    // cleared.
    Execute(CommandID("PCLM"), &items);
    EXPECT_TRUE(items.empty());
}

}  // namespace
