// The shell's tests: a private home, the shipped resources, in-memory application data, the
// headless backend with its virtual clock, and the application object built on them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/appdata/IAppDataStore.h"
#include "core/cTypes.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/app/cVPlnApp.h"
#include "support/TempDir.h"

class CommandHandler;
class cDocumentWindow;

namespace shelltest {

std::string Utf8(const cStr& s);
cStr Str(const std::string& s);
// A file's whole contents; empty when it cannot be read.
std::string Bytes(const std::filesystem::path& path);

// A command id's four characters, for traces and messages.
std::string CommandIdText(ULong id);

// The lines of a file another process writes, once it holds count of them; what it holds when a
// generous bound of about ten seconds has passed first.
std::vector<std::string> WaitForLines(const std::filesystem::path& file, size_t count);

// A command's menu state after the handler's update.
struct UpdateFlags {
    bool checked = false;
    bool enabled = false;
};

// The update as the dispatcher runs it, from the flags given before (both false unless a test
// checks what the handler leaves alone or must clear).
UpdateFlags Update(const CommandHandler& handler, ULong id, void* argument = nullptr,
                   UpdateFlags before = {});

class ShellTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The application object; made on first use.
    cVPlnApp& App();
    // The headline and the text of the alerts shown so far.
    std::string AlertText(size_t i) const;
    // The application object and the document libraries under it: their stored classes, the
    // United States conventions for numbers and dates, the database manager and the package hosts.
    void SetUpDocuments();

    testsupport::TempDir mHome{"vantrel-shell"};
    testsupport::EnvScope mEnv;
    cMemAppDataStore mStore;
    plat::HeadlessBackend mBackend;
    std::unique_ptr<cVPlnApp> mApp;
    std::filesystem::path mOldCwd;
};

// Document windows with their views: the document libraries and the hosts of the libraries the
// views use. The document windows still open are deleted at the end.
class DocumentWindowShellTest : public ShellTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // A new document that last showed the view of the type (below 0: the type it is built with),
    // in a window of its own; the window, or null when it was not shown.
    cDocumentWindow* ShowNewDocument(Int viewType = -1);
    // A new schedule document in a window whose package writes it, to the file when one is given
    // (never saved otherwise), with archiving off (its folder is not set up here); changed when
    // asked. The window, or null.
    cDocumentWindow* ShowSavableDocument(const std::filesystem::path& file, bool changed);
};

}  // namespace shelltest
