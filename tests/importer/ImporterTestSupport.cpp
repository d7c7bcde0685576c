/*
 * Builds schedule trailers byte by byte, records what the importer module reports and runs the
 * host program as a child process. Trailer's calls append in file order, so a test chains them as
 * the fields lie, and file() closes the body with its length and the magic. NewImporter() gets its
 * instance through Factory(), which loads the module once, and the sink from SinkInto() writes
 * into the caller's map. RunHost() stands apart from these: it reads both output pipes before it
 * collects the exit status.
 */
#include "ImporterTestSupport.h"

#include <dlfcn.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

extern char** environ;

namespace mdtest {

Trailer& Trailer::u32(uint32_t v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    mBytes.append(b, 4);
    return *this;
}

// Keeps the low 16 bits, high byte first: 4 gives 00 04 and -2 gives FF FE.
Trailer& Trailer::i16(int v) {
    mBytes.push_back(char((v >> 8) & 0xFF));
    mBytes.push_back(char(v & 0xFF));
    return *this;
}

Trailer& Trailer::f64(double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, 8);
    for (int shift = 56; shift >= 0; shift -= 8) mBytes.push_back(char(bits >> shift));
    return *this;
}

Trailer& Trailer::raw(const std::string& bytes) {
    mBytes += bytes;
    return *this;
}

// The length is a signed 16-bit count of bytes, not characters, so a text may have at most 32767:
// 40000 would be written as -25536.
Trailer& Trailer::text(const std::string& utf8) { return i16(int(utf8.size())).raw(utf8); }

// Missing texts are written as empty and those past the ninth are dropped. With no texts the part
// takes 4 + 18 + 12 + 8 = 42 bytes.
Trailer& Trailer::head(const std::vector<std::string>& texts, int32_t due, int32_t start, int32_t finish,
                       double duration) {
    u32(1);
    for (size_t i = 0; i < 9; ++i) text(i < texts.size() ? texts[i] : "");
    return u32(uint32_t(due)).u32(uint32_t(start)).u32(uint32_t(finish)).f64(duration);
}

Trailer& Trailer::map(const std::vector<std::vector<std::string>>& entries) {
    u32(uint32_t(entries.size()));
    for (const auto& e : entries)
        for (const std::string& t : e) text(t);
    return *this;
}

// The length covers the body alone, not the bytes before it or the 8 added here. The trailer
// itself stays unchanged.
std::string Trailer::file(const std::string& before) const {
    Trailer tail;
    tail.u32(uint32_t(mBytes.size())).u32(0xF7B9D4BF);
    return before + mBytes + tail.bytes();
}

namespace {

// 17 significant digits tell any two doubles apart, but 0.1 prints as 0.10000000000000001, so
// expected values are best exact in binary.
std::string Shortest(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

Attributes* Of(void* c) { return static_cast<Attributes*>(c); }

}  // namespace

// The lambdas capture nothing, as they must become plain function pointers; the map reaches them
// through the context pointer and has to outlive the sink. A name reported twice keeps its last
// value.
MDAttributeSink SinkInto(Attributes* attributes) {
    return MDAttributeSink{
        attributes,
        [](void* c, const char* n, const char* v) {
            (*Of(c))[n] = {"text", {v}};
        },
        [](void* c, const char* n, const char* const* v, size_t count) {
            Value value{"text-array", {}};
            for (size_t i = 0; i < count; ++i) value.values.emplace_back(v[i]);
            (*Of(c))[n] = value;
        },
        [](void* c, const char* n, double s) {
            (*Of(c))[n] = {"date", {Shortest(s)}};
        },
        [](void* c, const char* n, int32_t v) {
            (*Of(c))[n] = {"int32", {std::to_string(v)}};
        },
        [](void* c, const char* n, double v) {
            (*Of(c))[n] = {"double", {Shortest(v)}};
        },
    };
}

MDImporterFactoryFunction Factory() {
    // Never closed, so the factory's address stays valid until the process ends.
    static void* handle = dlopen(VANTREL_MDIMPORTER_MODULE, RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE(handle, nullptr) << dlerror();
    if (!handle) return nullptr;
    return reinterpret_cast<MDImporterFactoryFunction>(dlsym(handle, MD_FACTORY_SYMBOL));
}

MDUUIDBytes Uuid(const char* text) {
    MDUUIDBytes b{};
    EXPECT_TRUE(MDUUIDFromString(text, &b)) << text;
    return b;
}

MDImporterInterface* Table(void* instance) { return *static_cast<MDImporterInterface**>(instance); }

void* NewImporter() {
    MDImporterFactoryFunction factory = Factory();
    if (!factory) return nullptr;
    const MDUUIDBytes type = Uuid(MD_IMPORTER_TYPE_ID);
    void* instance = factory(nullptr, &type);
    if (!instance) return nullptr;
    void* importer = nullptr;
    EXPECT_EQ(Table(instance)->QueryInterface(instance, Uuid(MD_IMPORTER_INTERFACE_ID), &importer), MD_S_OK);
    // Drops the factory's reference only after the query has added its own (1, 2, 1); the other
    // way round the instance would be freed first.
    Table(instance)->Release(instance);
    return importer;
}

Run RunHost(const std::vector<std::string>& args) {
    Run run;
    int outFds[2], errFds[2];
    if (pipe(outFds) != 0) return run;
    if (pipe(errFds) != 0) {
        close(outFds[0]);
        close(outFds[1]);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errFds[1], 2);
    posix_spawn_file_actions_addclose(&actions, outFds[0]);
    posix_spawn_file_actions_addclose(&actions, errFds[0]);
    std::vector<std::string> all = {VANTREL_MDIMPORT_HOST};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings of all, so all must be complete by now and outlive the spawn.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int err = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds a write end, read never reports the end of the output and the loop
    // below would not finish.
    close(outFds[1]);
    close(errFds[1]);
    if (err == 0) {
        // Both pipes at once, so that a full one never stalls the host.
        pollfd fds[2] = {{outFds[0], POLLIN, 0}, {errFds[0], POLLIN, 0}};
        std::string* into[2] = {&run.out, &run.err};
        for (int open = 2; open > 0;) {
            if (poll(fds, 2, -1) < 0) break;
            for (int i = 0; i < 2; ++i) {
                if (fds[i].fd < 0 || !fds[i].revents) continue;
                char buf[4096];
                const ssize_t n = read(fds[i].fd, buf, sizeof buf);
                if (n > 0) {
                    into[i]->append(buf, size_t(n));
                } else {
                    // poll skips negative descriptors; the pipe itself is closed at the end
                    // through outFds or errFds.
                    fds[i].fd = -1;
                    --open;
                }
            }
        }
        int status = 0;
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    close(outFds[0]);
    close(errFds[0]);
    return run;
}

std::string Prefixed(const char* suffix) { return std::string(MD_ATTRIBUTE_PREFIX) + suffix; }

}  // namespace mdtest
