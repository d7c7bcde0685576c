// The row buffers through which pasted rows enter a document. Font ids are the document's own,
// so pasted text attributes travel with font numbers: entering a pasted row gives them this
// document's ids (mode 2), and the clipboard writers turn ids into numbers (mode 1) before rows
// leave. Modes are those of IDocumentViewModel::convertFont.
#pragma once

#include "document/buffer/cRsrcLRBf.h"
#include "document/buffer/cSchedLRBf.h"

class cSchedScrapLRBf : public cSchedLRBf {
public:
    cSchedScrapLRBf(cVPlnDB* db, UInt masterFile) : cSchedLRBf(db, masterFile) {}

    void validateRecord() override;

    // The font of a text block's text item.
    void VRLScrapLRBf_VDate_TxtBlk_TInfo(Int mode);
    // The text attributes of a composite picture.
    void VRLScrapLRBf_VDate_ActPicts_TInfo(Int mode);
    // The activity's per-cell text attributes.
    void VRLScrapLRBf_VDate_Record_TInfo(Int mode);
};

class cRsrcScrapLRBf : public cRsrcLRBf {
public:
    explicit cRsrcScrapLRBf(cVPlnDB* db) : cRsrcLRBf(db) {}

    void validateRecord() override;

    // The resource's per-cell text attributes and the text styles of its display data.
    void VRLScrapLRBf_VDate_Record_TInfo(Int mode);
};
