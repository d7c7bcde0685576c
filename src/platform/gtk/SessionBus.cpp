// One running copy per session, over the session bus: the first start owns the application id
// and serves org.freedesktop.Application, the program's own Launch interface and its Scripting
// interface at the path the id spells; later starts call it. Events a call brings run on the
// main thread from the platform loop, never inside the bus dispatch, and the call is answered
// once they have run. Scripting calls run one after another, in the order they came, and only
// at the outermost loop: while a modal dialog, a sheet, a tracking loop or another handler runs
// they wait.
#include <gio/gio.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Sheets.h"
#include "platform/core/SingleInstance.h"
#include "platform/core/Window.h"
#include "platform/gtk/AEVariant.h"
#include "platform/gtk/SessionBus.h"

namespace plat {

namespace {
namespace sessionbus {

// Connecting and asking the bus daemon: a bus that does not answer soon is taken as none.
constexpr int kConnectMs = 2000;
constexpr int kBusCallMs = 2000;
// Opening and activating answer once the running copy has done it; it may be busy for a while,
// and a call that timed out was still delivered.
constexpr int kHandCallMs = 30000;
// How often a loop that is not GLib's own looks at the bus.
constexpr double kPumpInterval = 0.05;

constexpr const char* kAppInterface = "org.freedesktop.Application";
constexpr const char* kInvalidArgs = "org.freedesktop.DBus.Error.InvalidArgs";
constexpr const char* kFailed = "org.freedesktop.DBus.Error.Failed";
constexpr const char* kNotSupported = "org.freedesktop.DBus.Error.NotSupported";

std::string LaunchInterface(const std::string& appId) { return appId + ".Launch"; }
std::string ScriptingInterface(const std::string& appId) { return appId + ".Scripting"; }
std::string ScriptingError(const std::string& appId) { return appId + ".Scripting.Error"; }

// The scripting methods and the events they send; Event sends any event.
struct rScriptMethod {
    const char* name;
    const char* eventClass;
    const char* eventID;
};
constexpr rScriptMethod kScriptMethods[] = {
    {"GetData", "core", "getd"},
    {"SetData", "core", "setd"},
    {"Count", "core", "cnte"},
    {"Make", "core", "crel"},
    {"Close", "core", "clos"},
    {"Delete", "core", "delo"},
    {"Save", "core", "save"},
    {"OpenDocuments", "aevt", "odoc"},
    {"PrintDocuments", "aevt", "pdoc"},
    {"Show", "VRL7", "VAAA"},
    {"ApplyLayout", "VRL7", "VAAB"},
    {"ExecuteQwikStep", "VRL7", "VAAC"},
    {"ApplySort", "VRL7", "VAAD"},
    {"ApplyFilter", "VRL7", "VAAE"},
    {"ApplyRange", "VRL7", "VAAF"},
    {"Format", "VRL7", "VAAG"},
    {"ShowPageSetup", "VRL7", "VAAH"},
    {"ShowPageOptions", "VRL7", "VAAI"},
    {"ShowPagePreview", "VRL7", "VAAJ"},
    {"ExportGraphic", "VRL7", "VAAK"},
    {"ExportPageGraphic", "VRL7", "VAAL"},
    {"RestoreAllRows", "VRL7", "VAAM"},
    {"RevertToSaved", "VRL7", "VAAN"},
    {"AddAssignment", "VRL7", "VAAO"},
    {"AutoFit", "VRL7", "VAAP"},
};
constexpr const char* kScriptEventMethod = "Event";
constexpr const char* kApplicationIdFallback = "org.vantrel.schedule";

ULong Code(const char* s) {
    return (ULong(uint8_t(s[0])) << 24) | (ULong(uint8_t(s[1])) << 16) | (ULong(uint8_t(s[2])) << 8) |
           ULong(uint8_t(s[3]));
}

std::string ScriptingIntrospection(const std::string& appId) {
    std::string xml = "<interface name='" + ScriptingInterface(appId) + "'>";
    for (const rScriptMethod& m : kScriptMethods)
        xml += std::string("<method name='") + m.name +
               "'><arg type='a{sv}' name='parameters' direction='in'/>"
               "<arg type='a{sv}' name='reply' direction='out'/></method>";
    xml += std::string("<method name='") + kScriptEventMethod +
           "'><arg type='s' name='event_class' direction='in'/><arg type='s' name='event_id' direction='in'/>"
           "<arg type='a{sv}' name='parameters' direction='in'/>"
           "<arg type='a{sv}' name='reply' direction='out'/></method>";
    return xml + "</interface>";
}

// "/org/vantrel/schedule" for "org.vantrel.schedule".
std::string ObjectPath(const std::string& appId) {
    std::string path = "/" + appId;
    for (char& c : path)
        if (c == '.')
            c = '/';
        else if (c == '-')
            c = '_';
    return path;
}

std::string Introspection(const std::string& appId) {
    return "<node>"
           "<interface name='org.freedesktop.Application'>"
           "<method name='Activate'><arg type='a{sv}' name='platform_data' direction='in'/></method>"
           "<method name='Open'><arg type='as' name='uris' direction='in'/>"
           "<arg type='s' name='hint' direction='in'/>"
           "<arg type='a{sv}' name='platform_data' direction='in'/></method>"
           "<method name='ActivateAction'><arg type='s' name='action_name' direction='in'/>"
           "<arg type='av' name='parameter' direction='in'/>"
           "<arg type='a{sv}' name='platform_data' direction='in'/></method>"
           "</interface>"
           "<interface name='" +
           LaunchInterface(appId) +
           "'>"
           "<method name='Open'><arg type='as' name='files' direction='in'/></method>"
           "<method name='Quit'><arg type='s' name='saving' direction='in'/></method>"
           "<method name='Print'><arg type='as' name='files' direction='in'/>"
           "<arg type='s' name='output' direction='in'/>"
           "<arg type='i' name='status' direction='out'/></method>"
           "</interface>" +
           ScriptingIntrospection(appId) + "</node>";
}

// The session bus's address, never one that would start a bus: the variable, else the user's
// bus socket in the runtime folder.
std::string Address() {
    if (const char* env = std::getenv("DBUS_SESSION_BUS_ADDRESS"); env && *env) return env;
    const char* run = std::getenv("XDG_RUNTIME_DIR");
    if (!run || !*run) return {};
    const std::string socket = std::string(run) + "/bus";
    struct stat st {};
    if (::stat(socket.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode)) return {};
    gchar* escaped = g_dbus_address_escape_value(socket.c_str());
    std::string address = std::string("unix:path=") + escaped;
    g_free(escaped);
    return address;
}

// A connection made at most once per run; null when there is no bus.
GDBusConnection* Connection() {
    static GDBusConnection* connection = nullptr;
    static bool tried = false;
    if (tried) return connection;
    tried = true;
    const std::string address = Address();
    if (address.empty()) return nullptr;
    GCancellable* cancel = g_cancellable_new();
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::thread watch([&] {
        std::unique_lock lock(m);
        if (!cv.wait_for(lock, std::chrono::milliseconds(kConnectMs), [&] { return done; }))
            g_cancellable_cancel(cancel);
    });
    GError* error = nullptr;
    connection = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, cancel, &error);
    {
        std::lock_guard lock(m);
        done = true;
    }
    cv.notify_one();
    watch.join();
    g_object_unref(cancel);
    if (error) g_error_free(error);
    // A bus that goes away must not end the program.
    if (connection) g_dbus_connection_set_exit_on_close(connection, FALSE);
    return connection;
}

GVariant* CallBus(GDBusConnection* c, const char* method, GVariant* args, const char* replyType) {
    return g_dbus_connection_call_sync(c, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                       "org.freedesktop.DBus", method, args, G_VARIANT_TYPE(replyType),
                                       G_DBUS_CALL_FLAGS_NONE, kBusCallMs, nullptr, nullptr);
}

bool HasOwner(GDBusConnection* c, const std::string& name) {
    GVariant* reply = CallBus(c, "NameHasOwner", g_variant_new("(s)", name.c_str()), "(b)");
    if (!reply) return false;
    gboolean owned = FALSE;
    g_variant_get(reply, "(b)", &owned);
    g_variant_unref(reply);
    return owned;
}

AppleEvent MakeEvent(ULong id) {
    AppleEvent e;
    e.descriptorType = FOUR_CC("aevt");
    e.eventClass = FOUR_CC("aevt");
    e.eventID = id;
    return e;
}

// The sender's paths made absolute against its own folder: the running copy has another one.
std::string Absolute(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path abs = std::filesystem::absolute(path, ec);
    return ec ? path : abs.lexically_normal().string();
}

GVariant* Paths(const std::vector<std::string>& files) {
    GVariantBuilder b;
    g_variant_builder_init(&b, G_VARIANT_TYPE_STRING_ARRAY);
    for (const std::string& f : files) g_variant_builder_add(&b, "s", Absolute(f).c_str());
    return g_variant_builder_end(&b);
}

GVariant* EmptyDict() {
    GVariantBuilder b;
    g_variant_builder_init(&b, G_VARIANT_TYPE_VARDICT);
    return g_variant_new("(a{sv})", &b);
}

bool AllUtf8(const AppleEvent& e) {
    for (const std::string& f : e.files)
        if (!g_utf8_validate(f.data(), gssize(f.size()), nullptr)) return false;
    return g_utf8_validate(e.output.data(), gssize(e.output.size()), nullptr);
}

// ---- the serving side

struct Serving {
    std::string appId;
    std::vector<guint> objects;
    EventLoopTimerRef pump = nullptr;
    guint filter = 0;
};

std::unique_ptr<Serving>& Served() {
    static std::unique_ptr<Serving> served;
    return served;
}

// A call whose event waits for the platform loop; answered once only, by the event or by the
// end of the serving.
struct PendingCall {
    GDBusMethodInvocation* invocation;
    AppleEvent event;
    bool wantsStatus;
};

std::set<PendingCall*>& Pending() {
    static std::set<PendingCall*> pending;
    return pending;
}

void RunPending(PendingCall* call) {
    if (!Pending().erase(call)) return;
    std::unique_ptr<PendingCall> owned(call);
    AEDesc reply;
    const OSStatus st = AEProcessAppleEvent(call->event, &reply);
    // The status the handler put in its reply stands, whatever it returned.
    const bool hasStatus = reply.descriptorType == kReplyStatusType;
    if (call->wantsStatus && (hasStatus || st == noErr)) {
        const Long status = AEReplyStatus(reply, 0);
        g_dbus_method_invocation_return_value(call->invocation, g_variant_new("(i)", gint32(status)));
        return;
    }
    if (st != noErr) {
        g_dbus_method_invocation_return_dbus_error(
            call->invocation, kFailed, ("the event was not handled (" + std::to_string(st) + ")").c_str());
        return;
    }
    g_dbus_method_invocation_return_value(call->invocation, nullptr);
}

void Queue(GDBusMethodInvocation* invocation, AppleEvent event, bool wantsStatus) {
    auto* call = new PendingCall{invocation, std::move(event), wantsStatus};
    Pending().insert(call);
    RunLater([call] { RunPending(call); });
}

// ---- scripting calls

struct ScriptCall {
    GDBusMethodInvocation* invocation;
    AppleEvent event;
};

struct ScriptQueue {
    std::deque<ScriptCall*> calls;
    EventLoopTimerRef timer = nullptr;
};

ScriptQueue& Scripts() {
    static ScriptQueue queue;
    return queue;
}

// How often a waiting call looks again whether it may run.
constexpr double kScriptWait = 0.05;

// Only at the outermost loop, with no sheet open.
bool ScriptsMayRun() {
    if (!AtOutermostLoop() || OpenDesktopSheets() > 0) return false;
    for (Window* w : WindowList())
        if (WindowHasSheet(w)) return false;
    return true;
}

void RunScripts(EventLoopTimerRef, void*);

void ScheduleScripts(double delay) {
    ScriptQueue& q = Scripts();
    if (q.timer || q.calls.empty()) return;
    if (InstallEventLoopTimer(delay, 0, &RunScripts, nullptr, &q.timer) != noErr) q.timer = nullptr;
}

void AnswerScript(ScriptCall* call) {
    AEDesc reply;
    reply.descriptorType = typeAppleEvent;
    reply.isRecord = true;
    // The event may end the serving (a quit) before it returns.
    const std::string errorName =
        ScriptingError(Served() ? Served()->appId : std::string(kApplicationIdFallback));
    const OSStatus st = AEProcessAppleEvent(call->event, &reply);
    std::string why;
    if (st == noErr) {
        GVariant* params = AEParamsToVariant(reply, &why);
        if (params)
            g_dbus_method_invocation_return_value(call->invocation, g_variant_new("(@a{sv})", params));
        else
            g_dbus_method_invocation_return_dbus_error(call->invocation, kFailed, why.c_str());
        return;
    }
    // The number the handler put, else its result, with the text it put.
    Long number = st;
    AEDesc n;
    if (AEGetKeyDesc(&reply, keyErrorNumber, typeSInt32, &n) == noErr) AEGetLong(&n, &number);
    std::string text;
    AEDesc t;
    if (AEGetKeyDesc(&reply, keyErrorString, typeUTF8Text, &t) == noErr) AEGetText(&t, &text);
    const std::string message = std::to_string(number) + ": " + text;
    g_dbus_method_invocation_return_dbus_error(call->invocation, errorName.c_str(), message.c_str());
}

void RunScripts(EventLoopTimerRef, void*) {
    ScriptQueue& q = Scripts();
    q.timer = nullptr;
    if (q.calls.empty()) return;
    if (!ScriptsMayRun()) {
        ScheduleScripts(kScriptWait);
        return;
    }
    std::unique_ptr<ScriptCall> call(q.calls.front());
    q.calls.pop_front();
    AnswerScript(call.get());
    ScheduleScripts(0);
}

void QueueScript(GDBusMethodInvocation* invocation, AppleEvent event) {
    Scripts().calls.push_back(new ScriptCall{invocation, std::move(event)});
    ScheduleScripts(0);
}

void OnScriptingCall(const gchar* method, GVariant* args, GDBusMethodInvocation* invocation) {
    AppleEvent event;
    GVariant* params = nullptr;
    if (std::strcmp(method, kScriptEventMethod) == 0) {
        const gchar* cls = nullptr;
        const gchar* id = nullptr;
        g_variant_get(args, "(&s&s@a{sv})", &cls, &id, &params);
        if (std::strlen(cls) != 4 || std::strlen(id) != 4) {
            g_variant_unref(params);
            g_dbus_method_invocation_return_dbus_error(invocation, kInvalidArgs,
                                                       "an event class and id are four characters each");
            return;
        }
        AECreateAppleEvent(Code(cls), Code(id), &event);
    } else {
        const rScriptMethod* found = nullptr;
        for (const rScriptMethod& m : kScriptMethods)
            if (std::strcmp(method, m.name) == 0) found = &m;
        if (!found) {
            g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.UnknownMethod",
                                                       method);
            return;
        }
        AECreateAppleEvent(Code(found->eventClass), Code(found->eventID), &event);
        g_variant_get(args, "(@a{sv})", &params);
    }
    std::string why;
    const bool ok = AEParamsFromVariant(params, &event, &why);
    g_variant_unref(params);
    if (!ok) {
        g_dbus_method_invocation_return_dbus_error(invocation, kInvalidArgs, why.c_str());
        return;
    }
    QueueScript(invocation, std::move(event));
}

// The files of a call: absolute paths only, since the caller's folder is not ours.
bool TakeFiles(GVariant* array, std::vector<std::string>* files, std::string* why) {
    GVariantIter it;
    g_variant_iter_init(&it, array);
    const gchar* s = nullptr;
    while (g_variant_iter_next(&it, "&s", &s)) {
        if (!*s || s[0] != '/') {
            *why = std::string("not an absolute path: '") + s + "'";
            return false;
        }
        files->push_back(s);
    }
    if (files->empty()) *why = "no file named";
    return !files->empty();
}

void OnMethodCall(GDBusConnection*, const gchar*, const gchar*, const gchar* interface, const gchar* method,
                  GVariant* args, GDBusMethodInvocation* invocation, gpointer) {
    auto invalid = [invocation](const std::string& why) {
        g_dbus_method_invocation_return_dbus_error(invocation, kInvalidArgs, why.c_str());
    };
    if (std::strcmp(interface, kAppInterface) == 0) {
        if (std::strcmp(method, "Activate") == 0) {
            Queue(invocation, MakeEvent(FOUR_CC("rapp")), false);
        } else if (std::strcmp(method, "Open") == 0) {
            AppleEvent e = MakeEvent(FOUR_CC("odoc"));
            GVariant* uris = g_variant_get_child_value(args, 0);
            GVariantIter it;
            g_variant_iter_init(&it, uris);
            const gchar* uri = nullptr;
            std::string refused;
            while (g_variant_iter_next(&it, "&s", &uri)) {
                gchar* path = g_filename_from_uri(uri, nullptr, nullptr);
                if (path)
                    e.files.push_back(path);
                else if (refused.empty())
                    refused = uri;
                g_free(path);
            }
            g_variant_unref(uris);
            AESetFiles(&e, e.files);
            if (!refused.empty())
                invalid("not a local file URI: '" + refused + "'");
            else if (e.files.empty())
                invalid("no file named");
            else
                Queue(invocation, std::move(e), false);
        } else {
            // The program has no actions to activate.
            g_dbus_method_invocation_return_dbus_error(invocation, kNotSupported,
                                                       "the program has no actions");
        }
        return;
    }
    if (Served() && ScriptingInterface(Served()->appId) == interface) {
        OnScriptingCall(method, args, invocation);
        return;
    }
    std::string why;
    if (std::strcmp(method, "Open") == 0) {
        AppleEvent e = MakeEvent(FOUR_CC("odoc"));
        GVariant* files = g_variant_get_child_value(args, 0);
        const bool ok = TakeFiles(files, &e.files, &why);
        g_variant_unref(files);
        AESetFiles(&e, e.files);
        if (ok)
            Queue(invocation, std::move(e), false);
        else
            invalid(why);
    } else if (std::strcmp(method, "Print") == 0) {
        AppleEvent e = MakeEvent(FOUR_CC("pdoc"));
        GVariant* files = g_variant_get_child_value(args, 0);
        const bool ok = TakeFiles(files, &e.files, &why);
        g_variant_unref(files);
        AESetFiles(&e, e.files);
        const gchar* output = nullptr;
        g_variant_get_child(args, 1, "&s", &output);
        if (!ok) {
            invalid(why);
        } else if (*output && output[0] != '/') {
            invalid(std::string("not an absolute path: '") + output + "'");
        } else {
            e.output = output;
            Queue(invocation, std::move(e), true);
        }
    } else if (std::strcmp(method, "Quit") == 0) {
        const gchar* saving = nullptr;
        g_variant_get(args, "(&s)", &saving);
        AppleEvent e = MakeEvent(FOUR_CC("quit"));
        if (std::strcmp(saving, "yes") == 0)
            e.saveOption = FOUR_CC("yes ");
        else if (std::strcmp(saving, "no") == 0)
            e.saveOption = FOUR_CC("no  ");
        else  // any other answer, empty too, asks the user before a changed document closes
            e.saveOption = FOUR_CC("ask ");
        Queue(invocation, std::move(e), false);
    } else {
        g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.UnknownMethod",
                                                   method);
    }
}

// When the bus's thread last saw a call (monotonic microseconds), and how long after it the pump
// looks every millisecond.
std::atomic<gint64>& LastCallSeen() {
    static std::atomic<gint64> seen{0};
    return seen;
}
constexpr gint64 kCallSettleUs = 20000;

// A loop other than GLib's (the console's) looks at the bus now and then; under the desktop
// backend GLib's loop is the event loop and dispatches the calls itself.
void Pump(EventLoopTimerRef timer, void*) {
    if (HasBackend() && std::strcmp(CurrentBackend().Name(), "gtk") == 0) {
        RemoveEventLoopTimer(timer);
        if (Served()) Served()->pump = nullptr;
        return;
    }
    bool dispatched = false;
    for (int i = 0; i < 100 && g_main_context_iteration(nullptr, FALSE); ++i) dispatched = true;
    if (g_get_monotonic_time() - LastCallSeen().load() >= kCallSettleUs) return;
    // A call seen by the bus's thread reaches this thread's context a little later: wait for it a
    // moment, then look again soon for a while.
    if (!dispatched) {
        bool expired = false;
        const guint bound = g_timeout_add(
            2, [](gpointer done) { return *static_cast<bool*>(done) = true, gboolean(G_SOURCE_REMOVE); },
            &expired);
        g_main_context_iteration(nullptr, TRUE);
        if (!expired) g_source_remove(bound);
        for (int i = 0; i < 100 && g_main_context_iteration(nullptr, FALSE); ++i) {}
    }
    SetEventLoopTimerNextFireTime(timer, 0.001);
}

// On the bus's own thread, for every message that comes: a loop that is not GLib's looks at
// the bus at once rather than at its next pump.
GDBusMessage* WakeForCall(GDBusConnection*, GDBusMessage* message, gboolean incoming, gpointer) {
    if (incoming && g_dbus_message_get_message_type(message) == G_DBUS_MESSAGE_TYPE_METHOD_CALL) {
        LastCallSeen() = g_get_monotonic_time();
        WakeEventLoop();
    }
    return message;
}

// ---- the handing side

enum class Handed { kNo, kYes, kFailed };

Handed Call(GDBusConnection* c, const std::string& appId, const char* interface, const char* method,
            GVariant* args, const char* replyType, int timeout, GVariant** reply) {
    GError* error = nullptr;
    GVariant* r = g_dbus_connection_call_sync(c, appId.c_str(), ObjectPath(appId).c_str(), interface, method,
                                              args, replyType ? G_VARIANT_TYPE(replyType) : nullptr,
                                              G_DBUS_CALL_FLAGS_NO_AUTO_START, timeout, nullptr, &error);
    if (r) {
        if (reply)
            *reply = r;
        else
            g_variant_unref(r);
        return Handed::kYes;
    }
    Handed out = Handed::kFailed;
    // The copy went away before it took the call: this start runs alone.
    if (g_dbus_error_is_remote_error(error)) {
        gchar* name = g_dbus_error_get_remote_error(error);
        if (name && (std::strcmp(name, "org.freedesktop.DBus.Error.ServiceUnknown") == 0 ||
                     std::strcmp(name, "org.freedesktop.DBus.Error.NameHasNoOwner") == 0))
            out = Handed::kNo;
        g_free(name);
    } else if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT)) {
        // Delivered: the running copy does it when it can.
        out = Handed::kYes;
    }
    if (out == Handed::kFailed) {
        g_dbus_error_strip_remote_error(error);
        std::fprintf(stderr, "vantrel-schedule: the running copy did not take the %s call: %s\n", method,
                     error->message);
    }
    g_error_free(error);
    return out;
}

}  // namespace sessionbus
}  // namespace

bool HasSessionBusAddress() { return !sessionbus::Address().empty(); }

bool HandToRunningInstance(const std::string& appId, const std::vector<AppleEvent>& events, int* status) {
    using namespace sessionbus;
    if (status) *status = 0;
    if (events.empty() || Served()) return false;
    for (const AppleEvent& e : events)
        if (!AllUtf8(e)) return false;  // a bus string cannot carry such a name: open it here
    GDBusConnection* c = Connection();
    if (!c || !HasOwner(c, appId)) return false;
    const std::string launch = LaunchInterface(appId);
    bool any = false;
    for (const AppleEvent& e : events) {
        Handed h = Handed::kYes;
        if (e.eventID == FOUR_CC("oapp") || e.eventID == FOUR_CC("rapp")) {
            h = Call(c, appId, kAppInterface, "Activate", EmptyDict(), nullptr, kHandCallMs, nullptr);
        } else if (e.eventID == FOUR_CC("odoc")) {
            h = Call(c, appId, launch.c_str(), "Open", g_variant_new("(@as)", Paths(e.files)), nullptr,
                     kHandCallMs, nullptr);
        } else if (e.eventID == FOUR_CC("pdoc")) {
            GVariant* reply = nullptr;
            const std::string output = e.output.empty() ? std::string() : Absolute(e.output);
            // A print run takes as long as it takes; a copy that ends meanwhile is answered for by
            // the bus.
            h = Call(c, appId, launch.c_str(), "Print",
                     g_variant_new("(@ass)", Paths(e.files), output.c_str()), "(i)", G_MAXINT, &reply);
            if (reply) {
                gint32 s = 0;
                g_variant_get(reply, "(i)", &s);
                g_variant_unref(reply);
                if (status) *status = s;
            }
        } else {
            continue;
        }
        if (h == Handed::kNo && !any) return false;
        if (h != Handed::kYes) {
            if (status) *status = 1;
            return true;
        }
        any = true;
    }
    return any;
}

bool ServeAsRunningInstance(const std::string& appId) {
    using namespace sessionbus;
    if (Served()) return Served()->appId == appId;
    if (!g_dbus_is_name(appId.c_str()) || g_dbus_is_unique_name(appId.c_str())) return false;
    GDBusConnection* c = Connection();
    if (!c) return false;
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(Introspection(appId).c_str(), nullptr);
    if (!node) return false;
    auto serving = std::make_unique<Serving>();
    serving->appId = appId;
    static const GDBusInterfaceVTable vtable{OnMethodCall, nullptr, nullptr, {}};
    // Every interface at the one path, registered before the name is owned so that the first
    // call finds them.
    const std::string path = ObjectPath(appId);
    std::vector<guint> ids;
    size_t interfaces = 0;
    for (GDBusInterfaceInfo** i = node->interfaces; *i; ++i, ++interfaces) {
        const guint id =
            g_dbus_connection_register_object(c, path.c_str(), *i, &vtable, nullptr, nullptr, nullptr);
        if (id) ids.push_back(id);
    }
    g_dbus_node_info_unref(node);
    bool owned = false;
    if (ids.size() == interfaces) {
        // Not queued: a copy that owns the name already is the one later starts talk to.
        GVariant* reply = CallBus(c, "RequestName", g_variant_new("(su)", appId.c_str(), 4u), "(u)");
        if (reply) {
            guint32 r = 0;
            g_variant_get(reply, "(u)", &r);
            g_variant_unref(reply);
            owned = r == 1 || r == 4;
        }
    }
    if (!owned) {
        for (guint id : ids) g_dbus_connection_unregister_object(c, id);
        return false;
    }
    serving->objects = ids;
    if (!HasBackend() || std::strcmp(CurrentBackend().Name(), "gtk") != 0) {
        InstallEventLoopTimer(kPumpInterval, kPumpInterval, &Pump, nullptr, &serving->pump);
        SetEventLoopTimerFiresOnWake(serving->pump, true);
        serving->filter = g_dbus_connection_add_filter(c, &WakeForCall, nullptr, nullptr);
    }
    Served() = std::move(serving);
    return true;
}

void StopServingAsRunningInstance() {
    using namespace sessionbus;
    std::unique_ptr<Serving> serving = std::move(Served());
    if (!serving) return;
    GDBusConnection* c = Connection();
    for (PendingCall* call : Pending()) {
        g_dbus_method_invocation_return_dbus_error(call->invocation, kFailed, "the program is ending");
        delete call;
    }
    Pending().clear();
    ScriptQueue& scripts = Scripts();
    for (ScriptCall* call : scripts.calls) {
        g_dbus_method_invocation_return_dbus_error(call->invocation, kFailed, "the program is ending");
        delete call;
    }
    scripts.calls.clear();
    if (scripts.timer) RemoveEventLoopTimer(scripts.timer);
    scripts.timer = nullptr;
    if (serving->pump) RemoveEventLoopTimer(serving->pump);
    if (!c) return;
    if (serving->filter) g_dbus_connection_remove_filter(c, serving->filter);
    for (guint id : serving->objects) g_dbus_connection_unregister_object(c, id);
    if (GVariant* reply = CallBus(c, "ReleaseName", g_variant_new("(s)", serving->appId.c_str()), "(u)"))
        g_variant_unref(reply);
    // Answers already given leave before the program ends.
    g_dbus_connection_flush_sync(c, nullptr, nullptr);
}

}  // namespace plat
