// The settings of one picture export: where it goes, which part of a print-preview page, the
// file, the format and the JPEG quality. Kept by the export dialog and stored in macro steps.
#pragma once

#include "core/obj/cObj.h"

class cFileInfo;
class cRWBf;

class cGraphicExportData : public cObj {
public:
    static constexpr Int kObjectType = 533;
    static constexpr Int kVersion = 2;

    static constexpr Int kDestinationFile = 1;
    static constexpr Int kDestinationClipboard = 2;
    static constexpr Int kFormatJPEG = 2;
    static constexpr Int kFormatPNG = 4;
    static constexpr Int kFormatPDF = 8;

    // The macro step's settings: the clipboard, the page body, PDF, quality 99. The file is
    // retained.
    explicit cGraphicExportData(cFileInfo* file = nullptr);
    cGraphicExportData(Int destination, Int area, cFileInfo* file, Int format);
    ~cGraphicExportData() override;
    cGraphicExportData(const cGraphicExportData&) = delete;
    cGraphicExportData& operator=(const cGraphicExportData&) = delete;

    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cGraphicExportData; }
    // Stored form, after the object record header:
    //   0  Int   version, 2
    //   2  Int   destination (1 file, 2 clipboard)
    //   4  Int   area (1 page body, 2 with header, footer and page items, 3 the paper)
    //   6  Int   format (2 JPEG, 4 PNG, any other PDF)
    //   8  Int   JPEG quality 0 to 100 (from version 2)
    //  10  4     presence of the file (0: none, and nothing follows)
    //  14        the cFileInfo object record
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // Asks for the file with the save dialog of picture exports; false when cancelled.
    bool Build_FileInfo();
    // True with a valid file, otherwise asks for one.
    bool VDate_FileInfo();

    Int destination() const { return mDestination; }
    Int area() const { return mArea; }
    Int format() const { return mFormat; }
    Int quality() const { return mQuality; }
    cFileInfo* file() const { return mFile; }
    void setDestination(Int v) { mDestination = v; }
    void setArea(Int v) { mArea = v; }
    void setFormat(Int v) { mFormat = v; }
    void setQuality(Int v) { mQuality = v; }
    // Retains the new file and releases the old one.
    void setFile(cFileInfo* file);

private:
    Int mDestination;
    Int mArea;
    cFileInfo* mFile = nullptr;
    Int mFormat;
    Int mQuality = 99;
};
