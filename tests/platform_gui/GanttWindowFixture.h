// The Gantt view in a document-style window on the X server: the headless fixture's document
// in the ABC set-up, its editor made again on the window's host view as the document window
// makes it, the package environment and the hosts the program installs.
#pragma once

#include <memory>

#include "DocumentWindowFixture.h"
#include "support/GanttFixture.h"
#include "support/PackageEnvironment.h"

class GanttWindowFixture : public DocumentWindowFixture {
protected:
    GanttWindowFixture() : DocumentWindowFixture(1200, 700) {}

    void SetUp() override;
    void SetUpServices() override;
    void ReleaseContent() override { mFixture.reset(); }
    void TearDownHosts() override;
    void TearDownServices() override;

    // The window titled so, with the ABC document (B on lineOfB); PrepareDocument runs before
    // the editor is made on the window's host, EditorMade after.
    void Show(const char* title, Long lineOfB = 2);
    virtual void PrepareDocument() {}
    virtual void EditorMade() {}

    cSchedSRE& E() { return *mFixture->editor; }
    // Moves the pointer to the view's point and dispatches until the cursor is the one wanted
    // (or a while has passed); the cursor shown.
    Int CursorAt(Point p, Int wanted);

    testsupport::PackageEnvironment mEnvironment;
    std::unique_ptr<GanttFixture> mFixture;
    GanttFixture::ABC mABC;
};
