/*
 * Holds the choices for one picture export, stores and reloads them through a stream, and obtains
 * the target file from the save dialog when no valid one is set. The object owns one reference to
 * its file, which the setter, the reader and the dialog replace and the destructor releases.
 */
#include "graphics/exchange/cGraphicExportData.h"

#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"

namespace {

// The picture-export file kind of the save dialog and its codes.
constexpr Int kExportDataFileKind = 27;
constexpr ULong kExportDataCreator = 0x6F676C65;  // 'ogle'
constexpr ULong kExportDataType = 0x50494354;     // 'PICT'

}  // namespace

cGraphicExportData::cGraphicExportData(cFileInfo* file)
    : mDestination(kDestinationClipboard), mArea(1), mFormat(kFormatPDF) {
    setFile(file);
}

cGraphicExportData::cGraphicExportData(Int destination, Int area, cFileInfo* file, Int format)
    : mDestination(destination), mArea(area), mFormat(format) {
    setFile(file);
}

cGraphicExportData::~cGraphicExportData() { DISP_Obj(mFile); }

void cGraphicExportData::setFile(cFileInfo* file) {
    // Retaining first keeps the object alive when the same file is set again and this is its last
    // reference.
    if (file) file->retain();
    DISP_Obj(mFile);
    mFile = file;
}

Int cGraphicExportData::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    // This order is the stored format, so the reader has to take the fields in the same sequence.
    for (Int v : {kVersion, mDestination, mArea, mFormat, mQuality})
        if ((err = stream->RWBf_Apnd_Int(v))) return err;
    if ((err = stream->RWBf_Apnd_DataRef(mFile))) return err;
    return mFile ? mFile->Obj_ApndTo_RWBf(stream) : 0;
}

Int cGraphicExportData::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    Int version = 0;
    if ((err = stream->RWBf_Get_Int(version)) || (err = stream->RWBf_Get_Int(mDestination)) ||
        (err = stream->RWBf_Get_Int(mArea)) || (err = stream->RWBf_Get_Int(mFormat)))
        return err;
    // A version 1 record has no quality, so the value already held stays: 99 in a new object.
    if (version >= 2 && (err = stream->RWBf_Get_Int(mQuality))) return err;
    Long present = 0;
    if ((err = stream->RWBf_Get_DataRef(present))) return err;
    DISP_Obj(mFile);
    // Cleared at once, so that a failed read below leaves no pointer to the released file.
    mFile = nullptr;
    if (present) {
        mFile = static_cast<cFileInfo*>(stream->RWBf_Get_Obj(new cFileInfo(0, 0, nullptr)));
        // A null object without a stream error must still count as a failure, hence -1.
        if (!mFile) return stream->RWBf_Last_Err() ? stream->RWBf_Last_Err() : Int(-1);
    }
    return 0;
}

bool cGraphicExportData::Build_FileInfo() {
    cStr name;
    name.Str_Get_From_XML_StringCollection(508, 8, cStr::kXMLStrings);
    if (name.Str_Length() == 0) name.Str_Cpy("untitled");
    cFileInfo* chosen =
        cFilePkg::FilePkg_SFPUT_FileInfo(kExportDataFileKind, kExportDataCreator, kExportDataType, &name);
    if (!chosen) return false;
    // Reached only after a choice, so cancelling keeps the earlier file.
    DISP_Obj(mFile);
    mFile = chosen;
    return true;
}

bool cGraphicExportData::VDate_FileInfo() {
    if (mFile && mFile->FileInfo_IsValid()) return true;
    return Build_FileInfo();
}
