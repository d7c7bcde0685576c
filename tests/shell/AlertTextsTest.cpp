// Every alert the program can show has its text among the shipped strings. The calls that show
// one are found in the sources; their collection and item come from the call or from the
// constants of its file (or of the header a qualified name names). A call whose item is worked
// out at run time is listed below with the items it can be, so a new one fails here until it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ShellTestSupport.h"
#include "core/text/cStr.h"
#include "shell/file/OpenDocuments.h"

namespace {

namespace fs = std::filesystem;

using Constants = std::map<std::string, Long>;
using Alert = std::pair<Long, Long>;

std::string SourceText(const fs::path& file) {
    std::ifstream in(file);
    std::string text, line;
    // Without line comments: they quote alerts the code does not show.
    while (std::getline(in, line)) {
        const size_t slash = line.find("//");
        if (slash != std::string::npos && std::count(line.begin(), line.begin() + long(slash), '"') % 2 == 0)
            line.erase(slash);
        text += line + "\n";
    }
    return text;
}

Constants ConstantsOf(const std::string& text) {
    static const std::regex constant(R"(^\s*(\w+)\s*=\s*(-?\d+)\s*[;,])");
    Constants out;
    // Each "k… = number" of the text, found by its name's first letter.
    for (size_t at = text.find('k'); at != std::string::npos; at = text.find('k', at + 1)) {
        if (at > 0 && (std::isalnum(uint8_t(text[at - 1])) || text[at - 1] == '_')) continue;
        const size_t end = text.find_first_of(";,\n", at);
        if (end == std::string::npos || text.find('=', at) > end) continue;
        const std::string piece = text.substr(at, end - at + 1);
        std::smatch m;
        if (std::regex_search(piece, m, constant)) out[m[1]] = Long(std::stol(m[2]));
    }
    return out;
}

std::string Trimmed(std::string s) {
    s = std::regex_replace(s, std::regex(R"(\s+)"), " ");
    const size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The arguments of the call whose '(' is at open, split at its own commas.
std::vector<std::string> CallArguments(const std::string& text, size_t open) {
    std::vector<std::string> args(1);
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' || c == '[') {
            if (depth++ == 0) continue;
        } else if (c == ')' || c == ']') {
            if (--depth == 0) break;
        } else if (c == ',' && depth == 1) {
            args.emplace_back();
            continue;
        }
        args.back() += c;
    }
    for (auto& a : args) a = Trimmed(a);
    return args;
}

class SourceAlerts {
public:
    explicit SourceAlerts(const fs::path& src) : mSrc(src) {
        for (const auto& entry : fs::recursive_directory_iterator(src)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::string text = SourceText(entry.path());
            mConstants[entry.path()] = ConstantsOf(text);
            mFiles[entry.path()] = std::move(text);
        }
    }

    const std::map<fs::path, std::string>& Files() const { return mFiles; }

    // The values an argument can have: a number, a constant, or either side of a choice.
    std::optional<std::vector<Long>> Values(const std::string& arg, const fs::path& file) const {
        static const std::regex choice(R"(^.*\?\s*([\w:]+)\s*:\s*([\w:]+)$)");
        std::smatch m;
        if (std::regex_match(arg, m, choice)) {
            auto a = One(m[1], file), b = One(m[2], file);
            if (a && b) return std::vector<Long>{*a, *b};
            return std::nullopt;
        }
        if (auto v = One(arg, file)) return std::vector<Long>{*v};
        return std::nullopt;
    }

private:
    std::optional<Long> One(const std::string& arg, const fs::path& file) const {
        static const std::regex number(R"(^-?\d+$)");
        if (std::regex_match(arg, number)) return Long(std::stol(arg));
        std::string name = arg;
        fs::path header = file;
        header.replace_extension(".h");
        if (const size_t colons = arg.rfind("::"); colons != std::string::npos) {
            name = arg.substr(colons + 2);
            header = FindHeader(arg.substr(0, colons) + ".h");
        }
        for (const fs::path& f : {file, header}) {
            auto it = mConstants.find(f);
            if (it == mConstants.end()) continue;
            if (auto v = it->second.find(name); v != it->second.end()) return v->second;
        }
        return std::nullopt;
    }

    fs::path FindHeader(const std::string& name) const {
        for (const auto& [path, text] : mFiles)
            if (path.filename() == name) return path;
        return {};
    }

    fs::path mSrc;
    std::map<fs::path, std::string> mFiles;
    std::map<fs::path, Constants> mConstants;
};

// The calls whose item is worked out at run time: the file, the item's expression, and what it
// can show. Wrappers that pass on their caller's alert list nothing.
struct rRunTimeAlert {
    const char* file;
    const char* item;
    std::vector<Alert> alerts;
};

std::vector<Alert> Range(Long collection, Long first, Long last) {
    std::vector<Alert> out;
    for (Long i = first; i <= last; ++i) out.push_back({collection, i});
    return out;
}

// What the open command shows for every error code a read can give.
std::vector<Alert> OpenAlerts() {
    std::set<Alert> out;
    for (Int code = -200; code <= 200; ++code)
        if (const Int item = OPEN_VPln_DB_Alert_Index(code)) out.insert({801, item});
    return {out.begin(), out.end()};
}

// What a cell that cannot be edited shows: the reason code is the alert's item.
std::vector<Alert> CellAlerts() {
    std::vector<Alert> out = Range(801, 121, 126);
    out.push_back({801, 172});
    return out;
}

const std::vector<rRunTimeAlert>& RunTimeAlerts() {
    static const std::vector<rRunTimeAlert> list = {
        {"views/schedule/editor/cVPlnSRE_Keys.cpp", "code", CellAlerts()},
        {"views/schedule/menus/cVPlnSRE_Context.cpp", "code", CellAlerts()},
        {"document/links/LinkFieldParser.cpp", "kErrorTexts + err", Range(666, 20, 22)},
        {"viewmodel/vplan/cVPlnSRpt_Recalc.cpp", "kFirstRefusalAlert + result", Range(801, 132, 135)},
        {"viewengine/grid/cSRE_Pages.cpp", "35 + reason", Range(801, 36, 37)},
        {"package/cVPlnDBFilePkg.cpp", "item", {{801, 56}, {801, 68}, {801, 83}}},
        {"package/conversion/DocConversion.cpp", "item", Range(801, 141, 144)},
        {"graphics/exchange/cGraphicImportExport.cpp", "item", {{500, 44}, {500, 45}}},
        {"engine/validate/BarValidator.cpp", "item", {{677, 21}, {666, 22}}},
        {"shell/file/OpenDocuments.cpp", "OPEN_VPln_DB_Alert_Index(err)", OpenAlerts()},
        {"shell/file/OpenDocuments.cpp", "alert", OpenAlerts()},
        {"shell/command/ShellHyperlinkHost.cpp", "index", {}},
        {"shell/alerts/cShellPromptHost.cpp", "item", {}},
        // The scripted delete's prompt host passes every alert on to the installed host.
        {"scripting/object/cScptRSR.cpp", "item", {}},
    };
    return list;
}

class AlertTextsTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        App();
    }
};

}  // namespace

TEST_F(AlertTextsTest, EveryAlertTheCodeCanShowHasItsText) {
    const fs::path src = fs::path(VANTREL_SOURCE_DIR) / "src";
    const SourceAlerts sources(src);
    static const std::regex call(R"(^([^\w]|^)SHOW_(OK|CAN|STR_OK|STR_YESNO)_ALERT\s*\()");
    static const std::regex declaration(R"(\b(Long|Int)\b)");
    static const std::regex alertText(R"(cStr\(\s*([\w:]+)\s*,\s*([\w:]+)\s*,\s*cStr::kXMLStrings\s*\))");
    std::set<Alert> checked;
    size_t calls = 0;
    const auto check = [&](Long collection, Long item, const std::string& where) {
        checked.insert({collection, item});
        EXPECT_FALSE(shelltest::Utf8(cStr(collection, item, cStr::kXMLStrings)).empty())
            << "(" << collection << ", " << item << ") shown by " << where << " has no text";
    };
    for (const auto& [path, text] : sources.Files()) {
        const std::string file = fs::relative(path, src).string();
        for (size_t at = text.find("SHOW_"); at != std::string::npos; at = text.find("SHOW_", at + 1)) {
            std::smatch m;
            const std::string head = text.substr(at ? at - 1 : 0, 32);
            if (!std::regex_search(head, m, call) || m.position() != 0) continue;
            const size_t open = text.find('(', at);
            const std::vector<std::string> args = CallArguments(text, open);
            if (args.size() < 3 || std::regex_search(args[0] + " " + args[1] + " " + args[2], declaration))
                continue;
            ++calls;
            const std::string where = file + ": " + args[1] + ", " + args[2];
            const auto collections = sources.Values(args[1], path);
            const auto items = sources.Values(args[2], path);
            if (collections && items) {
                for (Long c : *collections)
                    for (Long i : *items) check(c, i, where);
                continue;
            }
            bool listed = false;
            for (const rRunTimeAlert& r : RunTimeAlerts())
                if (file == r.file && args[2] == r.item) {
                    listed = true;
                    for (const Alert& a : r.alerts) check(a.first, a.second, where);
                }
            EXPECT_TRUE(listed) << where << ": list the alerts this call can show in RunTimeAlerts()";
        }
        // Alert texts read for message boxes of their own.
        for (size_t at = text.find("cStr("); at != std::string::npos; at = text.find("cStr(", at + 1)) {
            const size_t close = text.find(')', at);
            if (close == std::string::npos || close - at > 120) continue;
            const std::string piece = text.substr(at, close - at + 1);
            std::smatch it;
            if (!std::regex_match(piece, it, alertText)) continue;
            const auto collections = sources.Values(it[1], path);
            const auto items = sources.Values(it[2], path);
            if (!collections || !items || (*collections)[0] != 801) continue;
            for (Long i : *items) check(801, i, file);
        }
    }
    // The scan found the program's alerts, among them those of a file that cannot be opened.
    EXPECT_GT(calls, 60u);
    for (Long item : {27, 28, 29, 56, 68, 83, 86, 87, 104})
        EXPECT_TRUE(checked.count({801, item})) << "801/" << item << " was not found in the sources";
}
