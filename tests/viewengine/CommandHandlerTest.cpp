/*
 * Covers how a command id finds its operation and how the command then travels along a chain of
 * handlers. A shared map leads from each id to an execute operation and, for most ids, an update
 * operation; a handler that doesn't override one passes it to the next handler, and the last one
 * logs the execute or disables the item on update. Recording handlers note the order of visits,
 * and a fake host supplies the window, view, text-editing and application handlers that choose
 * where the chain starts. The map lives for the whole program run, so tests that change an entry
 * register the vocabulary again before they end.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/log/W_Bug.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/command/cCommandMap.h"

namespace {

// First in the file so that, run alone or first, the call is the one that builds the map.
TEST(CommandMap, FirstLookupBuildsTheWholeMap) {
    // The lookup itself has to build the map; a query that only searched would find it empty here.
    // The full count is checked after it for that reason.
    EXPECT_TRUE(CommandHandler::isValidCommandID(CommandID("PCLM")));
    EXPECT_EQ(CommandHandler::CommandDispatchMap().Count(), 249u);
}

// Captured log lines are counted by this text, so it must change together with the message the
// handler logs.
constexpr const char* kUnhandled =
    "CommandHandler::executeWithNextCommandHandler: Trying to execute a command that no one would handle";

// A handler in a chain that records who saw which command; it carries out only the commands
// it is told to (selectAll always, cut when it takes it) and passes everything else on.
class cRecordingHandler : public CommandHandler {
public:
    cRecordingHandler(std::string name, std::vector<std::string>* log) : mName(std::move(name)), mLog(log) {}

    CommandHandler* next = nullptr;
    bool takesSelectAll = false;
    bool editable = true;
    // While false, the question goes to the base class and so on along the chain; the flag above
    // then has no effect.
    bool answersEditable = false;

    CommandHandler* nextCommandHandler() const override { return next; }
    bool textEditorIsEditable() const override {
        return answersEditable ? editable : CommandHandler::textEditorIsEditable();
    }

    void selectAll(void* argument) override {
        // Logged before deciding, so handlers that only pass the command on appear as well.
        mLog->push_back(mName + " execute");
        if (takesSelectAll) {
            lastArgument = argument;
            return;
        }
        // The qualified name matters: an unqualified call would come back to this override and
        // never end. The base body is what moves on to the next handler.
        CommandHandler::selectAll(argument);
    }
    void selectAll(bool& checked, bool& enabled, void* argument) const override {
        // Possible in a const method because the log is reached through a pointer and isn't part
        // of the handler.
        mLog->push_back(mName + " update");
        if (takesSelectAll) {
            checked = true;
            enabled = true;
            return;
        }
        CommandHandler::selectAll(checked, enabled, argument);
    }

    // Set only when this handler carries out an execute; updates and passed-on commands leave it
    // alone.
    void* lastArgument = nullptr;

private:
    std::string mName;
    std::vector<std::string>* mLog;
};

// The chain view → window → document → application, as the shell will link it.
struct ChainFixture : testing::Test {
    std::vector<std::string> log;
    cRecordingHandler view{"view", &log};
    cRecordingHandler window{"window", &log};
    cRecordingHandler document{"document", &log};
    cRecordingHandler application{"application", &log};

    // The last handler keeps its null next pointer, and that ends the chain.
    void SetUp() override {
        view.next = &window;
        window.next = &document;
        document.next = &application;
    }
};

TEST_F(ChainFixture, CommandPassesAlongTheChainToTheFirstHandlerThatCarriesIt) {
    cRecordingHandler* chain[] = {&view, &window, &document, &application};
    const std::vector<std::string> all = {"view execute", "window execute", "document execute",
                                          "application execute"};
    for (size_t taker = 0; taker < 4; ++taker) {
        SCOPED_TRACE(all[taker]);
        for (size_t i = 0; i < 4; ++i) {
            // Exactly one handler takes the command in each round; the others are reset so that
            // nothing carries over from the round before.
            chain[i]->takesSelectAll = i == taker;
            chain[i]->lastArgument = nullptr;
        }
        log.clear();
        int argument = 0;
        EXPECT_TRUE(view.executeCommand(CommandID("sall"), &argument));
        // For taker 1 the expected log is the first two entries, view and window: handlers behind
        // the taker must not be called.
        EXPECT_EQ(log, std::vector<std::string>(all.begin(), all.begin() + taker + 1));
        // The same address has to arrive unchanged however many handlers passed it on.
        EXPECT_EQ(chain[taker]->lastArgument, &argument);

        // Emptied so that the update visits can be counted apart from the execute visits.
        log.clear();
        bool checked = false, enabled = false;
        EXPECT_TRUE(view.updateCommand(CommandID("sall"), checked, enabled, &argument));
        EXPECT_TRUE(checked);
        EXPECT_TRUE(enabled);
        EXPECT_EQ(log.size(), taker + 1);
    }
}

// A command nobody carries out ends at the last handler: logged when executed, disabled and
// unchecked when updated, and executeCommand still answers true for the known id.
TEST_F(ChainFixture, CommandNoHandlerCarriesEndsAtTheBaseRule) {
    cBugCapture bugs;
    EXPECT_TRUE(view.executeCommand(CommandID("sall"), nullptr));
    EXPECT_EQ(log, (std::vector<std::string>{"view execute", "window execute", "document execute",
                                             "application execute"}));
    // One line for the whole trip, not one for each of the four handlers.
    EXPECT_EQ(bugs.count(kUnhandled), 1u);

    // Both start as true, so the two false results can only have been written by the update.
    bool checked = true, enabled = true;
    EXPECT_TRUE(view.updateCommand(CommandID("sall"), checked, enabled, nullptr));
    EXPECT_FALSE(checked);
    EXPECT_FALSE(enabled);

    // A command no class here overrides goes through the base bodies alone.
    bugs.clear();
    EXPECT_TRUE(view.executeCommand(CommandID("quit"), nullptr));
    EXPECT_EQ(bugs.count(kUnhandled), 1u);
}

TEST_F(ChainFixture, TextEditorIsEditableAsksAlongTheChain) {
    EXPECT_TRUE(view.textEditorIsEditable());
    document.answersEditable = true;
    document.editable = false;
    // The question passes the view and the window, which don't answer, and stops at the document.
    EXPECT_FALSE(view.textEditorIsEditable());
    // The application sits behind the document, so the refusal doesn't reach it and the base
    // answer, true, stands.
    EXPECT_TRUE(application.textEditorIsEditable());
}

TEST(CommandMap, UnregisteredAndPopulateIdsAnswerLikeUnknownCommands) {
    CommandHandler handler;
    cBugCapture bugs;
    // Ids are four characters packed with the first in the highest byte: "quit" is 71 75 69 74 in
    // hex. A short name needs its trailing blank, so "cut " is known while the same letters
    // shifted down or ended with a zero byte are not. Case counts too: PSoM and PSOM are separate
    // ids and psom is none.
    struct Case {
        const char* name;
        ULong id;
        bool valid;
        bool executes;
        bool updates;
    } cases[] = {
        {"quit", 0x71756974, true, true, true},
        {"cut with blank", CommandID("cut "), true, true, true},
        {"cut without blank", 0x00637574, false, false, false},
        {"cut with nul", CommandID("cut\0"), false, false, false},
        {"PSoM", CommandID("PSoM"), true, true, false},
        {"PSOM", CommandID("PSOM"), true, true, false},
        {"PCLM", CommandID("PCLM"), true, true, false},
        {"psom", CommandID("psom"), false, false, false},
        {"zero", 0, false, false, false},
        {"all ones", 0xFFFFFFFF, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CommandHandler::isValidCommandID(c.id), c.valid);
        EXPECT_EQ(handler.executeCommand(c.id, nullptr), c.executes);
        bool checked = true, enabled = false;
        // The populate ids are valid and can be executed, but they have no update operation, so an
        // update answers false just as for an unknown id.
        EXPECT_EQ(handler.updateCommand(c.id, checked, enabled, nullptr), c.updates);
        EXPECT_FALSE(checked);
        // Unknown: enabled true; known but carried by nobody: the base rule disables it.
        EXPECT_EQ(enabled, !c.updates);
    }
}

TEST(CommandMap, HoldsEveryCommandOnceWithItsPair) {
    EXPECT_EQ(CommandHandler::CommandDispatchMap().Count(), 249u);
    ASSERT_EQ(CommandNames_Count(), 249u);
    // Repeated ids or selectors would collapse in these sets, so the sizes checked at the end
    // prove that each is distinct.
    std::set<ULong> ids;
    std::set<std::string> selectors;
    size_t populate = 0;
    for (size_t i = 0; i < CommandNames_Count(); ++i) {
        const rCommandName& name = CommandNames_Table()[i];
        SCOPED_TRACE(name.operation);
        ids.insert(name.id);
        const rCommandEntry* entry = CommandHandler::CommandDispatchMap().Find(name.id);
        // Must stop the test on a miss, because the entry is dereferenced right after.
        ASSERT_NE(entry, nullptr);
        EXPECT_NE(entry->execute, nullptr);
        // A name without a selector marks a populate command, and exactly those must lack an
        // update operation.
        if (name.selector) {
            EXPECT_EQ(std::string(name.selector), std::string(name.operation) + ":");
            EXPECT_NE(entry->update, nullptr);
            selectors.insert(name.selector);
        } else {
            EXPECT_EQ(entry->update, nullptr);
            ++populate;
        }
    }
    EXPECT_EQ(ids.size(), 249u);
    // 241 names with a selector and 8 without make up the 249.
    EXPECT_EQ(selectors.size(), 241u);
    EXPECT_EQ(populate, 8u);
}

// Each id reaches the operation of its own name: a handler that overrides one pair sees
// exactly the commands of that pair.
class cCutAndPopulateHandler : public CommandHandler {
public:
    int cuts = 0, ranges = 0;
    // Mutable because the update operation that counts here is const.
    mutable int cutUpdates = 0;
    void* rangeArgument = nullptr;
    // Neither this nor the other overrides call the base class, so the commands they take leave no
    // line in the log.
    void cut(void*) override { ++cuts; }
    void cut(bool& checked, bool& enabled, void*) const override {
        ++cutUpdates;
        checked = false;
        enabled = true;
    }
    void populateRangeMenu(void* argument) override {
        ++ranges;
        rangeArgument = argument;
    }
};

TEST(CommandMap, IdReachesTheOperationOfItsName) {
    cBugCapture bugs;
    cCutAndPopulateHandler handler;
    for (size_t i = 0; i < CommandNames_Count(); ++i) {
        const rCommandName& name = CommandNames_Table()[i];
        // Runs the entire vocabulary through one handler. A second id wired to cut by mistake
        // would raise its count to 2, and a wrongly wired cut would leave it at 0.
        handler.executeCommand(name.id, nullptr);
        bool checked = false, enabled = false;
        handler.updateCommand(name.id, checked, enabled, nullptr);
    }
    EXPECT_EQ(handler.cuts, 1);
    EXPECT_EQ(handler.cutUpdates, 1);
    // Has to be checked before the extra call below, which runs the same operation a second time.
    EXPECT_EQ(handler.ranges, 1);
    std::vector<int> items;
    EXPECT_TRUE(handler.executeCommand(CommandID("PRaM"), &items));
    EXPECT_EQ(handler.rangeArgument, &items);
    // All but the two overridden executes ended at the base rule.
    EXPECT_EQ(bugs.count(kUnhandled), 247u);
}

TEST(CommandMap, LaterRegistrationReplacesTheEarlierPair) {
    cBugCapture bugs;
    cCutAndPopulateHandler handler;
    const ULong id = CommandID("sall");
    // A pointer to a virtual member function still calls the override of the object it is used on,
    // so registering the base class's function reaches the counting handler.
    CommandHandler::RegisterCommandID(id, &CommandHandler::populateRangeMenu, nullptr);
    EXPECT_EQ(CommandHandler::CommandDispatchMap().Count(), 249u);
    EXPECT_TRUE(handler.executeCommand(id, nullptr));
    EXPECT_EQ(handler.ranges, 1);
    bool checked = true, enabled = false;
    // The new pair has no update operation; the old one must not survive from the replaced entry.
    EXPECT_FALSE(handler.updateCommand(id, checked, enabled, nullptr));

    // The operation has two overloads under one name, and the declared pointer types select the
    // execute and the update form.
    CommandExecuteRef execute = &CommandHandler::cut;
    CommandUpdateRef update = &CommandHandler::cut;
    CommandHandler::RegisterCommandID(id, execute, update);
    EXPECT_EQ(CommandHandler::CommandDispatchMap().Count(), 249u);
    EXPECT_TRUE(handler.executeCommand(id, nullptr));
    EXPECT_TRUE(handler.updateCommand(id, checked, enabled, nullptr));
    EXPECT_EQ(handler.cuts, 1);
    EXPECT_EQ(handler.cutUpdates, 1);
    EXPECT_EQ(handler.ranges, 1);

    // Registering the vocabulary again puts "sall" back on its own pair.
    CommandHandler::RegisterCommands();
    EXPECT_EQ(CommandHandler::CommandDispatchMap().Count(), 249u);
    EXPECT_TRUE(handler.executeCommand(id, nullptr));
    EXPECT_EQ(handler.cuts, 1);
    // Only the last execute ends at the base rule, since this handler doesn't override the
    // restored operation; the earlier ones were all counted by an override.
    EXPECT_EQ(bugs.count(kUnhandled), 1u);
}

// An entry with no execute operation is known but runs nothing.
// The map is shared by the whole program: the test puts the command's operations back afterwards.
TEST(CommandMap, EntryWithoutOperationsIsValidButNotExecuted) {
    const ULong id = CommandID("cut ");
    CommandHandler::RegisterCommandID(id, nullptr, nullptr);
    // Validity depends on the id being in the map, not on what its entry holds.
    EXPECT_TRUE(CommandHandler::isValidCommandID(id));
    CommandHandler handler;
    EXPECT_FALSE(handler.executeCommand(id, nullptr));
    bool checked = true, enabled = false;
    EXPECT_FALSE(handler.updateCommand(id, checked, enabled, nullptr));
    EXPECT_FALSE(checked);
    // The same answer as for an id that isn't in the map: unchecked but enabled.
    EXPECT_TRUE(enabled);
    CommandHandler::RegisterCommands();
    EXPECT_EQ(CommandHandler::CommandDispatchMap().Count(), 249u);
}

// The shell's side of the chain, as a test stands it in.
class cFakeChainHost : public ICommandChainHost {
public:
    // Null means the host has no such handler at the moment; tests fill in just those they need.
    CommandHandler* editing = nullptr;
    CommandHandler* window = nullptr;
    CommandHandler* view = nullptr;
    CommandHandler* application = nullptr;
    std::vector<std::pair<std::string, ULong>> selectors;

    CommandHandler* TextEditingHandler() override { return editing; }
    CommandHandler* FrontDocumentWindow() override { return window; }
    // The view belongs to that one window; asked about another window, the host has none to offer.
    CommandHandler* DisplayedMainUtil(CommandHandler* w) override { return w == window ? view : nullptr; }
    CommandHandler* ApplicationHandler() override { return application; }
    void registerCocoaCommand(const char* selector, ULong id) override {
        selectors.emplace_back(selector, id);
    }
};

struct HostFixture : ChainFixture {
    cFakeChainHost host;
    // Shares the log with the chain but isn't linked into it; a test that wants its commands
    // passed on sets the next pointer.
    cRecordingHandler textEditing{"text editing", &log};
    void SetUp() override {
        // The override replaces the base set-up, so without this call the four handlers would stay
        // unlinked.
        ChainFixture::SetUp();
        // The dispatch map is made on first use, registering every command; made here, before the
        // host is installed, so that the host sees only what a test registers, whichever test ran
        // first.
        CommandHandler::CommandDispatchMap();
        CommandChainHost_Set(&host);
    }
    // The host pointer is cleared before the fixture that owns the host is destroyed.
    void TearDown() override { CommandChainHost_Set(nullptr); }
};

TEST_F(HostFixture, CurrentHandlerIsTheHeadOfTheChain) {
    // With a host that offers nothing there is still a handler to talk to, and it has no next one.
    EXPECT_NE(CommandHandler::currentCommandHandler(), nullptr);
    EXPECT_EQ(CommandHandler::currentCommandHandler()->nextCommandHandler(), nullptr);
    // Handlers are added from the least preferred to the most preferred, so each step shows the
    // new one displacing the last: application, window, view, text editing.
    host.application = &application;
    EXPECT_EQ(CommandHandler::currentCommandHandler(), &application);
    host.window = &window;
    EXPECT_EQ(CommandHandler::currentCommandHandler(), &window);
    host.view = &view;
    EXPECT_EQ(CommandHandler::currentCommandHandler(), &view);
    host.editing = &textEditing;
    EXPECT_EQ(CommandHandler::currentCommandHandler(), &textEditing);
}

// While a text is edited, a command the text-editing handler passes on reaches the view that
// owns the edit, then that view's window.
TEST_F(HostFixture, EditedTextPassesCommandsToItsViewThenWindow) {
    cBugCapture bugs;
    host.editing = &textEditing;
    host.window = &window;
    host.view = &view;
    // From the view onward the links made by the base set-up apply, so the window comes next.
    textEditing.next = &view;
    window.takesSelectAll = true;
    EXPECT_TRUE(CommandHandler::currentCommandHandler()->executeCommand(CommandID("sall"), nullptr));
    EXPECT_EQ(log, (std::vector<std::string>{"text editing execute", "view execute", "window execute"}));
    // The window took the command, so it never reached the end of the chain where the line is
    // logged.
    EXPECT_EQ(bugs.count(kUnhandled), 0u);
}

// A window that shows no view receives commands itself.
TEST_F(HostFixture, WindowWithoutViewReceivesCommands) {
    // The host's view stays null, so the window is the head even though it has handlers behind it.
    host.window = &window;
    window.takesSelectAll = true;
    EXPECT_TRUE(CommandHandler::currentCommandHandler()->executeCommand(CommandID("sall"), nullptr));
    EXPECT_EQ(log, (std::vector<std::string>{"window execute"}));
}

TEST_F(HostFixture, NoWindowNoHostEndsAtTheApplicationWithTheLogLine) {
    // Goes further than an empty host: there is no host to ask, and a current handler must still
    // be found.
    CommandChainHost_Set(nullptr);
    cBugCapture bugs;
    CommandHandler* current = CommandHandler::currentCommandHandler();
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->executeCommand(CommandID("abou"), nullptr));
    EXPECT_EQ(bugs.count(kUnhandled), 1u);
    bool checked = true, enabled = true;
    EXPECT_TRUE(current->updateCommand(CommandID("abou"), checked, enabled, nullptr));
    EXPECT_FALSE(enabled);
}

TEST_F(HostFixture, RegistrationBindsEverySelectorButThePopulateOnes) {
    // The map was already built before the host was installed, so this call alone fills the host's
    // list.
    CommandHandler::RegisterCommands();
    EXPECT_EQ(host.selectors.size(), 241u);
    std::set<std::string> names;
    for (const auto& s : host.selectors) names.insert(s.first);
    // As many distinct names as entries means no selector was bound twice.
    EXPECT_EQ(names.size(), 241u);
    struct Case {
        const char* selector;
        ULong id;
    } cases[] = {
        {"executeQwikstep:", CommandID("ExQS")}, {"defineQwiksteps:", CommandID("DQSt")},
        {"exitApplication:", CommandID("quit")}, {"cut:", CommandID("cut ")},
        {"newFile:", CommandID("new ")},         {"deleteSelected:", CommandID("clea")},
        {"paste:", CommandID("past")},           {"tileWindowsVertically:", CommandID("TWVe")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        // Without the flag a selector missing from the list would pass unnoticed, because the
        // comparison inside the loop would never run.
        bool found = false;
        for (const auto& s : host.selectors)
            if (s.first == c.selector) {
                EXPECT_EQ(s.second, c.id);
                found = true;
            }
        EXPECT_TRUE(found);
    }
    for (const auto& s : host.selectors) EXPECT_EQ(s.first.find("populate"), std::string::npos) << s.first;
}

}  // namespace
