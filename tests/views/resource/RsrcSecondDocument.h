// A second schedule document beside the shared resource fixture, for what passes from one
// document to another (pastes of resources): a new document as the program makes it, with its
// resource view model on the days unit and a resource editor of its own. The fixture's hosts
// stay installed while both live, so the resources of both have their rows.
#pragma once

#include "core/cTypes.h"
#include "support/GanttFixture.h"

class cRsrcSRE;
class cRsrcSRpt;
class cVPlnDB;

struct RsrcSecondDocument {
    RsrcSecondDocument();
    ~RsrcSecondDocument();
    RsrcSecondDocument(const RsrcSecondDocument&) = delete;
    RsrcSecondDocument& operator=(const RsrcSecondDocument&) = delete;

    // A new resource on the next line, as the resource view model adds one; its id.
    UInt AddResource(const wchar_t* name);
    // The resource on the display line; 0 past the lines.
    UInt ResourceOn(Long line) const;

    cVPlnDB* doc = nullptr;
    cRsrcSRpt* report = nullptr;  // the document's report 2
    cGanttFixtureHost host;
    cRsrcSRE* editor = nullptr;
};
