// A schedule document's window as the shell builds it, on the X server: a private home for the
// saved settings, the tree's data folder, the shipped images through the program's drawing host,
// and the hosts of the views and of the shell's windows.
#pragma once

#include <string>

#include "DocumentWindowFixture.h"
#include "graphics/host/cFileGraphicsHost.h"
#include "support/PackageEnvironment.h"
#include "support/TempDir.h"

class cDocumentWindow;
class cVPlnDB;
namespace ZOV {
class IGraphicsHost;
}

class ShellDocumentWindowFixture : public DocumentWindowFixture {
protected:
    ShellDocumentWindowFixture(int width, int height, const std::string& homePrefix)
        : DocumentWindowFixture(width, height), mHome(homePrefix) {}

    void SetUpServices() override;
    void SetUp() override;
    // The document windows go before the fixture disposes of what is left of the windows.
    void TearDown() override;
    void ReleaseContent() override;
    void TearDownHosts() override;
    void TearDownServices() override;

    void DeleteDocumentWindows();
    // A new document placed where the screenshot looks, showing the schedule view; its window.
    cDocumentWindow* ShowDocument();
    // Waits until the window is on the screen under its title and the point of its content
    // has painted (the screen around it is black); false when it never shows.
    bool WaitForWindow(cDocumentWindow* window, int x, int y);

    testsupport::TempDir mHome;
    testsupport::EnvScope mEnv;
    testsupport::PackageEnvironment mEnvironment;
    ZOV::cFileGraphicsHost mGraphics{std::string(VANTREL_SOURCE_DIR) + "/resources"};
    ZOV::IGraphicsHost* mGraphicsBefore = nullptr;
    cVPlnDB* mDoc = nullptr;
};
