// Temporary folders and environment variables of a test, put back when the test is done.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace testsupport {

// A new empty folder under $TMPDIR (/tmp when it is unset or empty), removed with everything in
// it when the object goes, also where a test took away the permissions of a folder inside.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "vantrel-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return mPath; }
    std::string str() const { return mPath.string(); }
    // The path of an item inside the folder (not created).
    std::string file(const std::string& name) const { return (mPath / name).string(); }
    std::string operator/(const std::string& name) const { return file(name); }

private:
    std::filesystem::path mPath;
};

// Sets and clears environment variables; each one touched gets its first value back when the
// object goes.
class EnvScope {
public:
    EnvScope() = default;
    ~EnvScope();
    EnvScope(const EnvScope&) = delete;
    EnvScope& operator=(const EnvScope&) = delete;

    void Set(const std::string& name, const std::string& value);
    void Unset(const std::string& name);

private:
    void Remember(const std::string& name);
    std::map<std::string, std::optional<std::string>> mSaved;
};

}  // namespace testsupport
