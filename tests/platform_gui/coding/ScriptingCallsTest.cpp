// Scripting calls over a private session bus (run under dbus-run-session; skipped without a
// bus): they wait while a window holds the modal state or a sheet is open, then run in the order
// they came, and a failure answers the scripting error with the number and the text.
#include <gtest/gtest.h>

#include <gio/gio.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/AppleEvents.h"
#include "platform/core/EventLoop.h"
#include "platform/core/SingleInstance.h"
#include "platform/core/Window.h"
#include "platform/gtk/AEVariant.h"
#include "platform/headless/HeadlessBackend.h"

using namespace plat;

namespace {

// The call further down spells this id out again as an object path and as the prefix of its
// interface name, so a change here must be made there too.
constexpr const char* kId = "org.vantrel.scripttest";
// Doubler appends to it and the test body reads it with no lock, so the handler has to run on the
// thread that pumps the loop.
std::vector<Long> gRan;

// Doubles its 'data' into '----'; 3 fails with its own number and text, 4 with its result only.
OSStatus Doubler(const AppleEvent* e, AEDesc* reply, void*) {
    Long n = 0;
    AEDesc data;
    AEGetParamDesc(e, FOUR_CC("data"), typeSInt32, &data);
    AEGetLong(&data, &n);
    // Recorded ahead of the failing branches, so the refused calls count as run too: the wait for
    // four entries and the expected order 1, 2, 3, 4 rest on it.
    gRan.push_back(n);
    if (n == 3) {
        // The test looks for -10000 and this text in the caller's error, so what the reply carries
        // must win over the result returned below.
        const AEDesc number = AELongDesc(-10000), text = AETextDesc("the third is refused");
        AEPutKeyDesc(reply, keyErrorNumber, &number);
        AEPutKeyDesc(reply, keyErrorString, &text);
        return errAEEventFailed;
    }
    // The reply stays empty here, so the number the caller sees, -1728, can come from this result
    // alone.
    if (n == 4) return errAENoSuchObject;
    const AEDesc twice = AELongDesc(2 * n);
    return AEPutKeyDesc(reply, keyDirectObject, &twice);
}

struct Reply {
    std::string value;
    std::string error;
};

TEST(ScriptingCalls, WaitForTheModalStateOrASheetThenRunInOrder) {
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) GTEST_SKIP() << "no session bus";
    HeadlessBackend backend;
    backend.SetStarvedHandler([](const std::string&) {});
    ResetEventLoop();
    SetBackend(&backend);
    // The wildcard takes whatever event id comes with the class 'TEST'; the client sends 'call'.
    AEInstallEventHandler(FOUR_CC("TEST"), typeWildCard, Doubler, nullptr);
    ASSERT_TRUE(ServeAsRunningInstance(kId));
    Window* modal = CreateNewWindow(kMovableModalWindowClass, 0, MakeRect(10, 10, 100, 100));
    Window* parent = CreateNewWindow(kDocumentWindowClass, 0, MakeRect(10, 10, 300, 300));
    Window* sheet = CreateNewWindow(kSheetWindowClass, 0, MakeRect(0, 0, 100, 100));
    ShowWindow(parent);
    struct Holder {
        const char* what;
        std::function<void()> hold, release;
    };
    const Holder holders[] = {
        {"a modal window",
         [modal] {
             ShowWindow(modal);
             BeginAppModalStateForWindow(modal);
         },
         [modal] {
             EndAppModalStateForWindow(modal);
             HideWindow(modal);
         }},
        {"a sheet", [sheet, parent] { ShowSheetWindow(sheet, parent); }, [sheet] { HideSheetWindow(sheet); }},
    };
    for (const Holder& holder : holders) {
        SCOPED_TRACE(holder.what);
        gRan.clear();
        // The state is held before the client thread exists, so no call can arrive ahead of it.
        holder.hold();

        // Four calls sent at once, in order, from a client of its own.
        std::vector<Reply> replies(4);
        // The one value both threads touch while both run; the replies are read only after the
        // join.
        std::atomic<bool> sent{false};
        std::thread client([&replies, &sent] {
            GMainContext* context = g_main_context_new();
            // GLib delivers a call's result to the context that was the thread's default when the
            // call was made. Without this push the callbacks would go to the main context, and the
            // loop below would not see the count fall.
            g_main_context_push_thread_default(context);
            GDBusConnection* c = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
            int pending = 4;
            struct Slot {
                Reply* reply;
                int* pending;
            };
            std::vector<Slot> slots;
            // Filled completely before the first call, since each call keeps a pointer to its slot
            // and a growing vector could move them.
            for (int i = 0; i < 4; ++i) slots.push_back({&replies[size_t(i)], &pending});
            for (int i = 0; i < 4; ++i) {
                // The first call carries {'data': <1>}: a bare integer, which the coding reads as
                // a 'long'.
                const std::string params = "('TEST', 'call', {'data': <" + std::to_string(i + 1) + ">})";
                g_dbus_connection_call(
                    c, kId, "/org/vantrel/scripttest", "org.vantrel.scripttest.Scripting", "Event",
                    g_variant_parse(G_VARIANT_TYPE("(ssa{sv})"), params.c_str(), nullptr, nullptr, nullptr),
                    nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START, 20000, nullptr,
                    [](GObject* source, GAsyncResult* result, gpointer data) {
                        auto* slot = static_cast<Slot*>(data);
                        GError* error = nullptr;
                        GVariant* v =
                            g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
                        if (v) {
                            gchar* s = g_variant_print(v, FALSE);
                            slot->reply->value = s;
                            g_free(s);
                            g_variant_unref(v);
                        } else {
                            slot->reply->error = error->message;
                            g_error_free(error);
                        }
                        // Failures count down as well, or the client thread would never end.
                        --*slot->pending;
                    },
                    &slots[size_t(i)]);
            }
            // Pushes the queued messages out before the flag is set; otherwise an empty record
            // could just mean that nothing had been sent yet.
            g_dbus_connection_flush_sync(c, nullptr, nullptr);
            sent = true;
            while (pending > 0) g_main_context_iteration(context, TRUE);
            g_object_unref(c);
            g_main_context_pop_thread_default(context);
            g_main_context_unref(context);
        });

        // The loop goes on for a while after the calls left with the modal state held: nothing runs.
        for (int i = 0; i < 500 && !sent; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Twenty rounds move the backend's clock on by one second, so a timer due within it would
        // fire and show up as a call run too early.
        for (int i = 0; i < 20; ++i) {
            g_main_context_iteration(nullptr, FALSE);
            backend.AdvanceClock(0.05);
            FireDueTimers();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(gRan.empty());
        holder.release();
        // Stops as soon as all four have run; the bound of 400 rounds makes a lost call fail the
        // checks below instead of hanging here.
        for (int i = 0; i < 400 && gRan.size() < 4; ++i) {
            g_main_context_iteration(nullptr, FALSE);
            backend.AdvanceClock(0.05);
            FireDueTimers();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The last replies leave with the next look at the bus.
        for (int i = 0; i < 20; ++i) {
            g_main_context_iteration(nullptr, FALSE);
            backend.AdvanceClock(0.05);
            FireDueTimers();
        }
        // Nothing pumps the main context during the join, so the replies must have left by now; a
        // call left unanswered ends with its own timeout of 20 seconds.
        client.join();
        EXPECT_EQ(gRan, (std::vector<Long>{1, 2, 3, 4}));
        EXPECT_EQ(replies[0].value, "({'----': <('long', <2>)>},)");
        EXPECT_EQ(replies[1].value, "({'----': <('long', <4>)>},)");
        // GLib puts the remote error's name in front of its text in the message, so name and text
        // are each searched for rather than compared whole.
        EXPECT_NE(replies[2].error.find("org.vantrel.scripttest.Scripting.Error"), std::string::npos)
            << replies[2].error;
        EXPECT_NE(replies[2].error.find("-10000: the third is refused"), std::string::npos)
            << replies[2].error;
        EXPECT_NE(replies[3].error.find("-1728: "), std::string::npos) << replies[3].error;
    }

    StopServingAsRunningInstance();
    AERemoveEventHandler(FOUR_CC("TEST"), typeWildCard);
    DisposeWindow(sheet);
    DisposeWindow(parent);
    DisposeWindow(modal);
    ResetEventLoop();
    // Comes last because the backend is a local of this test: the windows are disposed of while it
    // is still set, and no pointer to it outlives it.
    SetBackend(nullptr);
}

}  // namespace
