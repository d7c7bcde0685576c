// The module loaded from the build tree and driven through its entry point, as an indexer does.
#include <dlfcn.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "ImporterTestSupport.h"
#include "support/TempDir.h"

namespace {

using mdtest::Attributes;
using mdtest::Prefixed;
using mdtest::Trailer;
using mdtest::Value;

// The stream closes when it goes out of scope, so the bytes have left its buffer before the
// importer opens the file.
void Spill(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// Imports bytes as a schedule document.
bool Import(const std::string& bytes, Attributes& attributes, const char* type = MD_SCHEDULE_CONTENT_TYPE) {
    testsupport::TempDir dir;
    Spill(dir / "f.vrl", bytes);
    void* importer = mdtest::NewImporter();
    EXPECT_NE(importer, nullptr);
    // EXPECT_NE records a failure but lets the function run on, so a null importer has to leave
    // here before Table() dereferences it.
    if (!importer) return false;
    // The sink adds to the caller's map and nothing here clears it, so pass an empty map to see
    // one file's attributes alone.
    MDAttributeSink sink = mdtest::SinkInto(&attributes);
    const bool ok =
        mdtest::Table(importer)->GetMetadataForFile(importer, &sink, type, (dir / "f.vrl").c_str());
    // NewImporter() hands over a count of 1, so 0 here shows that the import kept no extra
    // reference.
    EXPECT_EQ(mdtest::Table(importer)->Release(importer), 0u);
    return ok;
}

Value Text(const std::string& s) { return {"text", {s}}; }
Value Texts(std::vector<std::string> v) { return {"text-array", std::move(v)}; }
Value ImporterModuleInt(const std::string& s) { return {"int32", {s}}; }
// The text must match what the sink prints with %.17g: 1250.50 in a file is expected as 1250.5.
Value Dbl(const std::string& s) { return {"double", {s}}; }
Value Date(const std::string& s) { return {"date", {s}}; }

// data becomes the first map and custom the second. The three dates are 0, which yields no date
// attribute, while the duration yields one even at 0. That is why an otherwise empty body still
// expects a duration below.
std::string Body(const std::vector<std::string>& texts,
                 const std::vector<std::vector<std::string>>& data = {},
                 const std::vector<std::vector<std::string>>& custom = {}, double duration = 0) {
    Trailer t;
    t.head(texts, 0, 0, 0, duration).map(data).map(custom);
    return t.file();
}

TEST(ImporterModule, ByteLevelFixtures) {
    const std::string dur = "kMDItemDurationSeconds";
    // Texts in trailer order: title, subject, author, manager, company, category, keywords,
    // comments, hyperlink.
    Trailer dated;
    // -60 is stored as the 32-bit pattern FFFFFFC4 and must come back as -60, so dates are read as
    // signed.
    dated.head({"T"}, 86400, -60, 120, 3600).map({}).map({});
    Trailer cutShort;
    cutShort.head({}, 0, 0, 0, 0).u32(1).text("k").text("string");
    // C3 opens a two-byte UTF-8 sequence, but 28 is no continuation byte, so the pair cannot be
    // decoded.
    const std::string bad = "\xC3\x28";
    // The computed properties row exercises several rules at once. A list splits at semicolons and
    // drops the empty end, so "Ann;Bo;" gives Ann and Bo. A Calendar View entry overrides the
    // Resource View value of Current View. " -5x" is read as -5, past the space and up to the x.
    struct Case {
        const char* name;
        // The negative count row pads its body to 4 + 2 + 12 + 8 + 40 = 66 bytes, more than the 42
        // of the smallest fixed part, so the body is not refused merely for being short.
        std::string file;
        bool ok;
        // The whole map is compared, so an attribute too many fails as well as a missing one. A
        // false result can still leave attributes: the invalid key comes after the fixed part,
        // when duration and title are already stored.
        Attributes attributes;
    } cases[] = {
        {"a new document's trailer", Body({}), true, {{dur, Dbl("0")}}},
        {"title and subject",
         Body({"Plan", "Sub"}),
         true,
         {{dur, Dbl("0")}, {"kMDItemTitle", Text("Plan")}, {Prefixed("_Subject"), Text("Sub")}}},
        {"two authors",
         Body({"", "", "Ann Lee, Bo Chen"}),
         true,
         {{dur, Dbl("0")}, {"kMDItemAuthors", Texts({"Ann Lee", "Bo Chen"})}}},
        {"a space before the comma stays",
         Body({"", "", "Ann ,Bo"}),
         true,
         {{dur, Dbl("0")}, {"kMDItemAuthors", Texts({"Ann ", "Bo"})}}},
        {"a leading comma",
         Body({"", "", ",Ann"}),
         true,
         {{dur, Dbl("0")}, {"kMDItemAuthors", Texts({"Ann"})}}},
        {"commas only", Body({"", "", ",,,"}), true, {{dur, Dbl("0")}}},
        {"managers",
         Body({"", "", "", "Cy, Di"}),
         true,
         {{dur, Dbl("0")}, {Prefixed("_Managers"), Texts({"Cy", "Di"})}}},
        {"one company under two names",
         Body({"", "", "", "", "Acme"}),
         true,
         {{dur, Dbl("0")},
          {"kMDItemOrganizations", Texts({"Acme"})},
          {Prefixed("_Company"), Texts({"Acme"})}}},
        {"keywords across spaces and lines",
         Body({"", "", "", "", "", "Cat", "  alpha   beta\n\r\ngamma\t"}),
         true,
         {{dur, Dbl("0")},
          {Prefixed("_Category"), Text("Cat")},
          {"kMDItemKeywords", Texts({"alpha", "beta", "gamma"})}}},
        {"comments and hyperlink",
         Body({"", "", "", "", "", "", "", "Note", "http://x/"}),
         true,
         {{dur, Dbl("0")}, {"kMDItemComment", Text("Note")}, {Prefixed("_Hyperlink"), Text("http://x/")}}},
        {"dates and duration",
         dated.file(),
         true,
         {{dur, Dbl("3600")},
          {"kMDItemTitle", Text("T")},
          {"kMDItemDueDate", Date("86400")},
          {Prefixed("_StartDate"), Date("-60")},
          {Prefixed("_FinishDate"), Date("120")}}},
        {"computed properties",
         Body({}, {{"Number of Activities", "number", "12"},
                   {"Total Cost", "cost", "1250.50"},
                   {"Resources Assigned", "list", "Ann;Bo;"},
                   {"Current View", "string", "Resource View"},
                   {"Calendar View", "string", "anything"},
                   {"Dateline Date", "date", "0"},
                   {"Dateline Time", "time", " -5x"}}),
         true,
         {{dur, Dbl("0")},
          {Prefixed("_NumberOfActivities"), ImporterModuleInt("12")},
          {Prefixed("_TotalCost"), Dbl("1250.5")},
          {Prefixed("_ResourcesAssigned"), Texts({"Ann", "Bo"})},
          {Prefixed("_CurrentView"), Text("Calendar View")},
          {Prefixed("_DatelineDate"), Date("0")},
          {"Dateline Time", Date("-5")}}},
        {"current view from its value",
         Body({}, {{"Current View", "string", "Resource View"}}),
         true,
         {{dur, Dbl("0")}, {Prefixed("_CurrentView"), Text("Resource View")}}},
        {"custom properties replace earlier ones",
         Body({"Plan"}, {{"Total Cost", "cost", "1"}},
              {{"Client", "string", "Zed"}, {"kMDItemTitle", "string", "Other"}}),
         true,
         {{dur, Dbl("0")},
          {Prefixed("_TotalCost"), Dbl("1")},
          {"Client", Text("Zed")},
          {"kMDItemTitle", Text("Other")}}},
        {"a capitalised type word is text",
         Body({}, {{"Total Cost", "Cost", "7"}}),
         true,
         {{dur, Dbl("0")}, {Prefixed("_TotalCost"), Text("7")}}},
        {"numbers without digits are 0",
         Body({}, {{"n", "integer", "abc"}, {"d", "double", "inf"}}),
         true,
         {{dur, Dbl("0")}, {"n", ImporterModuleInt("0")}, {"d", Dbl("0")}}},
        {"integers past 32 bits stay at the range's end",
         Body({}, {{"n", "number", "99999999999"}}),
         true,
         {{dur, Dbl("0")}, {"n", ImporterModuleInt("2147483647")}}},
        {"invalid UTF-8 in a fixed text stores nothing",
         Body({bad, "ok"}),
         true,
         {{dur, Dbl("0")}, {Prefixed("_Subject"), Text("ok")}}},
        {"overlong UTF-8 is invalid", Body({"\xC0\xAF"}), true, {{dur, Dbl("0")}}},
        {"an encoded surrogate is invalid", Body({"\xED\xA0\x80"}), true, {{dur, Dbl("0")}}},
        {"invalid UTF-8 values",
         Body({}, {{"s", "string", bad}, {"n", "number", bad}}),
         true,
         {{dur, Dbl("0")}, {"n", ImporterModuleInt("0")}}},
        {"an invalid key ends the import",
         Body({"Plan"}, {{bad, "string", "v"}}),
         false,
         {{dur, Dbl("0")}, {"kMDItemTitle", Text("Plan")}}},
        {"no magic", std::string(64, 'x'), false, {}},
        {"too short for a trailer", std::string("\xF7\xB9\xD4\xBF", 4), false, {}},
        {"a negative text count",
         Trailer().u32(1).i16(-2).u32(0).u32(0).u32(0).f64(0).raw(std::string(40, '\0')).file(),
         false,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Attributes got;
        EXPECT_EQ(Import(c.file, got), c.ok);
        EXPECT_EQ(got, c.attributes);
    }
}

// A crafted file never makes the module read outside the body or the file, loop over a count
// the bytes cannot hold, or answer true with made-up attributes.
TEST(ImporterModule, CraftedLengthsAndCountsAnswerFalse) {
    const std::string good = Body({"Plan"});
    // Drops the 3 bytes of "DOC" in front and the 8 of length and magic behind. What stays is 42
    // fixed bytes, 4 for "Plan" and two 4-byte map counts: 54.
    const std::string body = good.substr(3, good.size() - 3 - 8);
    // Ends the file as Trailer::file() does, but with a length word of the caller's choice, so
    // that the magic is right and only the length is wrong.
    auto withLength = [](const std::string& before, const std::string& b, uint32_t n) {
        Trailer tail;
        tail.u32(n).u32(0xF7B9D4BF);
        return before + b + tail.bytes();
    };
    Trailer billions;
    // The first map claims 2147483647 entries while 4 bytes of the body are left.
    billions.head({}, 0, 0, 0, 0).u32(0x7FFFFFFF).map({});
    Trailer overrun;  // the last value's bytes would be the length word
    // The second map's only entry has an empty key, an empty type and a value length of 4, and
    // there the body ends. A reader that checked against the end of the file instead of the body
    // would accept it.
    overrun.head({}, 0, 0, 0, 0).map({}).u32(1).text("").text("").i16(4);
    struct Case {
        const char* name;
        std::string file;
    } cases[] = {
        {"length 0", withLength("DOC", body, 0)},
        {"length below the fixed part", withLength("DOC", body, 23)},
        {"length before the file's start", withLength("", body, uint32_t(body.size() + 1))},
        {"length far before the start", withLength("DOC", body, 0xFFFFFFF0u)},
        {"a count of billions", billions.file()},
        {"a value running past the body", overrun.file()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Attributes got;
        EXPECT_FALSE(Import(c.file, got));
        // The map need not be empty: in the last two files the fixed part is well formed and may
        // be stored before the bad map is met. In the first four a title would mean that the wrong
        // length was accepted.
        EXPECT_EQ(got.count("kMDItemTitle"), 0u);
    }
    Attributes got;
    // The limit from the other side: with nothing in front, a length of 54 starts the body at
    // offset 0 and is accepted, while 55 is refused above.
    EXPECT_TRUE(Import(withLength("", body, uint32_t(body.size())), got));
    EXPECT_EQ(got.at("kMDItemTitle"), Text("Plan"));
}

// inotify sees every open of the file: another content type must not open it.
TEST(ImporterModule, AnotherContentTypeIsNotOpened) {
    testsupport::TempDir dir;
    const std::string path = dir / "f.vrl";
    // Written before the watch exists, so this open is not counted.
    Spill(path, Body({"Plan"}));
    // Without IN_NONBLOCK the read in opens() would wait for ever on an empty queue; with it, read
    // returns -1 and the loop ends.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, path.c_str(), IN_OPEN), 0);
    // Reading removes the events, so a call counts only the opens since the call before: 0 after
    // the refused types, then 1 for the import.
    auto opens = [&] {
        char buf[4096];
        int events = 0;
        ssize_t n;
        // One read can return several events of different sizes, so the step is the header plus
        // that event's len.
        while ((n = read(watch, buf, sizeof buf)) > 0)
            for (ssize_t at = 0; at < n;
                 at += ssize_t(sizeof(inotify_event)) + reinterpret_cast<inotify_event*>(buf + at)->len)
                ++events;
        return events;
    };
    void* importer = mdtest::NewImporter();
    ASSERT_NE(importer, nullptr);
    Attributes got;
    MDAttributeSink sink = mdtest::SinkInto(&got);
    for (const char* type :
         {"public.data", "org.vantrel.schedule.documents", "", "ORG.VANTREL.SCHEDULE.DOCUMENT"}) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(mdtest::Table(importer)->GetMetadataForFile(importer, &sink, type, path.c_str()));
    }
    EXPECT_FALSE(mdtest::Table(importer)->GetMetadataForFile(importer, &sink, nullptr, path.c_str()));
    EXPECT_EQ(opens(), 0);
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(
        mdtest::Table(importer)->GetMetadataForFile(importer, &sink, MD_SCHEDULE_CONTENT_TYPE, path.c_str()));
    EXPECT_EQ(opens(), 1);
    EXPECT_FALSE(mdtest::Table(importer)->GetMetadataForFile(importer, &sink, MD_SCHEDULE_CONTENT_TYPE,
                                                             (dir / "missing.vrl").c_str()));
    mdtest::Table(importer)->Release(importer);
    close(watch);
}

TEST(ImporterModule, FactoryAndInterfaces) {
    MDImporterFactoryFunction factory = mdtest::Factory();
    ASSERT_NE(factory, nullptr);
    const MDUUIDBytes other = mdtest::Uuid(MD_IMPORTER_FACTORY_ID);
    EXPECT_EQ(factory(nullptr, &other), nullptr);
    EXPECT_EQ(factory(nullptr, nullptr), nullptr);

    const MDUUIDBytes type = mdtest::Uuid(MD_IMPORTER_TYPE_ID);
    void* instance = factory(nullptr, &type);
    ASSERT_NE(instance, nullptr);
    MDImporterInterface* table = mdtest::Table(instance);
    EXPECT_EQ(table->reserved, nullptr);
    for (const char* iid :
         {MD_IMPORTER_TYPE_ID, MD_IMPORTER_FACTORY_ID, "12345678-1234-1234-1234-123456789abc"}) {
        SCOPED_TRACE(iid);
        // Starts non-null, so the check after the query proves that a refusal clears the pointer.
        void* out = instance;
        EXPECT_EQ(table->QueryInterface(instance, mdtest::Uuid(iid), &out), int32_t(0x80000004));
        EXPECT_EQ(out, nullptr);
    }
    for (const char* iid : {MD_IMPORTER_INTERFACE_ID, MD_IUNKNOWN_ID}) {
        SCOPED_TRACE(iid);
        void* out = nullptr;
        EXPECT_EQ(table->QueryInterface(instance, mdtest::Uuid(iid), &out), MD_S_OK);
        EXPECT_EQ(out, instance);
    }
    // Count 1, two queries: 3.
    EXPECT_EQ(table->AddRef(instance), 4u);
    // The refused queries added nothing: 1 from the factory, 2 from the accepted queries and 1
    // from AddRef make 4, so four releases are due.
    EXPECT_EQ(table->Release(instance), 3u);
    EXPECT_EQ(table->Release(instance), 2u);
    EXPECT_EQ(table->Release(instance), 1u);
    // The last release frees the instance; the address sanitizer reports a leak otherwise.
    EXPECT_EQ(table->Release(instance), 0u);
}

TEST(ImporterModule, ExportsOnlyTheFactory) {
    void* handle = dlopen(VANTREL_MDIMPORTER_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr);
    // Finding the factory through this handle shows that lookups work, so a null below means that
    // the name is not exported.
    EXPECT_NE(dlsym(handle, MD_FACTORY_SYMBOL), nullptr);
    for (const char* hidden : {"MetadataImporterQueryInterface", "GetMetadataForFile", "testInterfaceFtbl",
                               "MetadataImporterPluginRelease"})
        EXPECT_EQ(dlsym(handle, hidden), nullptr) << hidden;
    dlclose(handle);
}

}  // namespace
