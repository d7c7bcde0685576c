// The start's events from the command line: opening, printing with its output, and the usage
// errors that start nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/AppleEvents.h"

namespace {

// Takes the four bytes of the code from the highest down, so 0x6F646F63 reads "odoc", and a
// mismatch prints as text instead of a number.
std::string IdText(ULong id) { return {char(id >> 24), char(id >> 16), char(id >> 8), char(id)}; }

TEST(AppleEventsFromCommandLine, OneEventForTheFilesNamed) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        // The expected code as text, compared by content because IdText returns a std::string.
        const char* id;
        std::vector<std::string> files;
        std::string output;
    } cases[] = {
        {"nothing named", {}, "oapp", {}, ""},
        {"files", {"a.vrl", "b.xml"}, "odoc", {"a.vrl", "b.xml"}, ""},
        {"print", {"--print", "a.vrl", "b.vrl"}, "pdoc", {"a.vrl", "b.vrl"}, ""},
        {"print after the files", {"a.vrl", "--print", "b.vrl"}, "pdoc", {"a.vrl", "b.vrl"}, ""},
        {"output", {"--print", "a.vrl", "--output", "x.pdf"}, "pdoc", {"a.vrl"}, "x.pdf"},
        {"output joined", {"--output=x.pdf", "--print", "a.vrl"}, "pdoc", {"a.vrl"}, "x.pdf"},
        {"files after --", {"--", "--print", "-x"}, "odoc", {"--print", "-x"}, ""},
        {"a lone dash is a file", {"-"}, "odoc", {"-"}, ""},
        {"empty arguments are no files", {"", "a.vrl"}, "odoc", {"a.vrl"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts non-empty so that the check for "" proves a successful parse clears the caller's
        // message, instead of merely leaving it alone.
        std::string error = "left over";
        const std::vector<plat::AppleEvent> events = plat::AppleEventsFromCommandLine(c.arguments, &error);
        EXPECT_EQ(error, "");
        // Stops this test when the count is wrong, because events[0] is read below.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(IdText(events[0].eventID), c.id);
        EXPECT_EQ(events[0].eventClass, FOUR_CC("aevt"));
        // The files must keep the order of the command line, also when '--print' stands between
        // them.
        EXPECT_EQ(events[0].files, c.files);
        EXPECT_EQ(events[0].output, c.output);
    }
}

TEST(AppleEventsFromCommandLine, UsageErrorsStartNothing) {
    const struct {
        std::vector<std::string> arguments;
        // A part of the expected message, which also names the case in the trace.
        const char* says;
    } cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"a.vrl", "-x"}, "unknown option '-x'"},
        {{"--print"}, "'--print' needs a file"},
        {{"--print", "a.vrl", "--output"}, "'--output' needs a file"},
        {{"--print", "a.vrl", "--output="}, "'--output' needs a file"},
        {{"a.vrl", "--output", "x.pdf"}, "only for '--print'"},
        {{"--print", "a.vrl", "b.vrl", "--output", "x.pdf"}, "one file only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        std::string error;
        EXPECT_TRUE(plat::AppleEventsFromCommandLine(c.arguments, &error).empty());
        // Searches for the part instead of comparing the whole, so the text around it may change.
        // On failure the full message is printed.
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
