/*
 * Gives a test its own temporary folder, removed at the end, and environment changes that are
 * undone at the end. Set and Unset call Remember before they touch a variable, and the EnvScope
 * destructor works from what was saved.
 */
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace testsupport {

namespace fs = std::filesystem;

TempDir::TempDir(const std::string& prefix) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = (fs::path(tmp && *tmp ? tmp : "/tmp") / (prefix + "-XXXXXX")).string();
    // mkdtemp overwrites the X characters in place, so it needs a writable buffer ending in a
    // null. If it fails, the path stays empty and the destructor does nothing.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) {
        ADD_FAILURE() << "cannot make a temporary folder " << pattern;
        return;
    }
    mPath = buffer.data();
}

TempDir::~TempDir() {
    if (mPath.empty()) return;
    std::error_code ec;
    fs::remove_all(mPath, ec);
    if (!ec) return;
    // A folder the test made unreadable or unwritable keeps its items: open every folder up.
    fs::permissions(mPath, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(mPath, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // A folder is visited before the walk enters it, so the added rights come in time. Links
        // are left out because changing permissions would follow them to a target outside the
        // tree.
        if (it->is_directory(ec) && !it->is_symlink(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(mPath, ec);
}

void EnvScope::Remember(const std::string& name) {
    // Only the first value is kept, so setting a variable twice still restores the one from before
    // the scope. An empty optional marks a variable that was not set and has to be unset again.
    if (mSaved.count(name)) return;
    const char* old = std::getenv(name.c_str());
    mSaved[name] = old ? std::optional<std::string>(old) : std::nullopt;
}

void EnvScope::Set(const std::string& name, const std::string& value) {
    Remember(name);
    setenv(name.c_str(), value.c_str(), 1);
}

void EnvScope::Unset(const std::string& name) {
    Remember(name);
    unsetenv(name.c_str());
}

EnvScope::~EnvScope() {
    for (const auto& [name, value] : mSaved) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
}

}  // namespace testsupport
