/*
 * Keeps three resource folders and a table of lines, and moves them to and from an
 * application-data record. Building a locator reads the record if wanted, then derives the paths
 * afresh from the program's path and writes the result back, so from an old record only the flag
 * and the lines carry over. The writer and the reader of the stored form must go through the same
 * fields in the same order; the version number covers the one difference the reader accepts.
 */
#include "storage/res/cResLoctr.h"

#include <string>

#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/stream/cExpRWBf.h"
#include "core/text/cStr.h"
#include "storage/appdata/StandardFolders.h"
#include "storage/file/cFileInfo.h"

namespace {

constexpr UInt kResLoctrVersion = 2;
constexpr Int kFolder = cFileInfo::FileInf_UserData_Shared_AppData;
constexpr Int kType = 1;
constexpr Int kId = 1000;

// Separate bits, so they combine: 0x0111 names the three paths together.
constexpr Int kCommonFlag = 0x0001;
constexpr Int kCommon2Flag = 0x0010;
constexpr Int kUIFlag = 0x0100;

cResLoctr* gShared = nullptr;

}  // namespace

// The three strings exist from here until the destructor, and the other methods use them without a
// null test.
cResLoctr::cResLoctr()
    : cVLT(Int(sizeof(rResLoctrLine))), mCommonResPath(new cStr), mCommonResPath2(new cStr),
      mUIResPath(new cStr) {}

cResLoctr::~cResLoctr() {
    DisposeLines();
    delete mCommonResPath;
    delete mCommonResPath2;
    delete mUIResPath;
}

// A line is plain bytes to the table, so each text has to be deleted here, before the count is set
// to 0; after that the pointers are out of reach. Lines count from 1.
void cResLoctr::DisposeLines() {
    for (Long i = 1; i <= mNumLines; ++i) delete reinterpret_cast<rResLoctrLine*>(L_Ptr(i))->text;
    Set_NumLines(0);
}

// Only the bytes of the local line go into the table. The new string then belongs to the stored
// line, and DisposeLines deletes it.
void cResLoctr::ResLoctr_Add_Line(Int first, Int second, const cStr& text) {
    rResLoctrLine line{first, second, new cStr(&text)};
    Ins_LDataPtr(0, &line);
}

cResLoctr* cResLoctr::sharedResourceLocator() {
    if (!gShared) gShared = ResLoctr_Build_From_Appdata(false);
    return gShared;
}

// /Work/BuildOutput/English/Release/App gives /Work/: the match is at 5 and 6 characters are kept.
// The match respects case. out is emptied first, so it must not be the string passed as appPath.
cStr* cResLoctr::ResLoctr_Base_From_AppPath(const cStr& appPath, cStr* out) {
    if (!out) return out;
    out->Str_Cpy();
    std::string path = FileInfo_UTF8(appPath);
    auto at = path.find("/BuildOutput/English/Release");
    if (at != std::string::npos) out->Str_Cpy(path.substr(0, at + 1));
    return out;
}

// /Work/Resources/Common/UI/ gives /Work/Resources/. As above, out must be a different string from
// uiPath.
cStr* cResLoctr::ResLoctr_ResourceFolder(const cStr& uiPath, cStr* out) {
    if (!out) return out;
    out->Str_Cpy();
    cStr marker("/Common/UI/");
    Long at = uiPath.Str_iStr(&marker);
    if (at >= 0) uiPath.Str_Get(out, 0, at);
    return out;
}

// With an empty base the paths become relative, such as Resources/Common/UI/. Paths whose flag is
// not given keep their value.
void cResLoctr::SetPaths(Int flags) {
    cStr app, base;
    app.Str_Cpy(StandardFolders::ApplicationPath());
    ResLoctr_Base_From_AppPath(app, &base);
    if (flags & kCommonFlag) mCommonResPath->Str_Cpy(&base)->Str_Cat("Resources/Common/");
    if (flags & kCommon2Flag) mCommonResPath2->Str_Cpy(&base)->Str_Cat("Resources/Common/");
    if (flags & kUIFlag) mUIResPath->Str_Cpy(&base)->Str_Cat("Resources/Common/UI/");
}

cResLoctr* cResLoctr::ResLoctr_Build_From_Appdata(bool rebuild) {
    cResLoctr* loc = new cResLoctr;
    if (!rebuild) {
        Long size = 0;
        char* block = cFileInfo::FileInfo_Read_AppData(nullptr, kFolder, kType, kId, &size);
        if (block && size >= 1) {
            // The first byte tells the byte order of what follows, so it is looked at before the
            // stream is set up; the same byte is then skipped in the stream. Values above the
            // native type are read as native.
            MachineType writer = MachineType(static_cast<unsigned char>(block[0]));
            if (writer > MachineType_Native) writer = MachineType_Native;
            cExpRWBf stream;
            INIT_NEW_RWBf(&stream, 512, false, writer);
            stream.RWBf_Set_DataHdl(block, size);
            // The stream has the block now; clearing the pointer keeps the release below for a
            // block that was not handed over.
            block = nullptr;
            Char skipped = 0;
            if (stream.RWBf_Get_Char(skipped) == 0) loc->ResLoctr_GetFrom_RWBf(&stream);
        }
        if (block) cFileInfo::FileInfo_Disp_AppData(block);
    }
    loc->SetPaths(kCommonFlag | kCommon2Flag | kUIFlag);
    loc->ResLoctr_Write_To_Appdata();
    return loc;
}

// Record (6, 1, 1000): Char the writer's machine type (2 here), then the stored form below.
Int cResLoctr::ResLoctr_Write_To_Appdata() {
    cExpRWBf stream;
    if (!INIT_NEW_RWBf(&stream, 512, true, MachineType_Native)) return -1;
    // Goes first, as the reader needs it before it can read a value of several bytes.
    Int err = stream.RWBf_Apnd_Char(Char(MachineType_Native));
    if (!err) err = ResLoctr_ApndTo_RWBf(&stream);
    if (!err) err = stream.RWBf_Flush_Blk();
    if (err) return err;
    cFileInfo::FileInfo_Write_AppData(nullptr, kFolder, kType, kId, stream.RWBf_Data(), 0,
                                      stream.RWBf_Length());
    return 0;
}

// With check, one missing folder of the three is enough to rebuild, yet only the paths in flags
// change. The new paths are not written to the record here.
void cResLoctr::ResLoctr_Validate(Int flags, bool check) {
    if (check && cFileInfo::FileInfo_Path_IsDirectory(mCommonResPath) &&
        cFileInfo::FileInfo_Path_IsDirectory(mCommonResPath2) &&
        cFileInfo::FileInfo_Path_IsDirectory(mUIResPath))
        return;
    SetPaths(flags);
}

// Stored form, writer's byte order:
//   UInt   version, 2
//   Bool   mFlag
//   string mCommonResPath, string mCommonResPath2, string mUIResPath (not in version 1)
//   Long   number of lines, then per line: Int, Int, string
Int cResLoctr::ResLoctr_ApndTo_RWBf(cRWBf* stream) {
    if (!stream) return NilI;
    W_Bug_Str("cResLoctr - mCommonResPath: ", *mCommonResPath);
    W_Bug_Str("cResLoctr - mCommonResPath2: ", *mCommonResPath2);
    W_Bug_Str("cResLoctr - mUIResPath: ", *mUIResPath);
    Int err = stream->RWBf_Apnd_UInt(kResLoctrVersion);
    if (!err) err = stream->RWBf_Apnd_Bool(Bool(mFlag ? 1 : 0));
    if (!err) err = mCommonResPath->Str_ApndTo_RWBf(stream);
    if (!err) err = mCommonResPath2->Str_ApndTo_RWBf(stream);
    if (!err) err = mUIResPath->Str_ApndTo_RWBf(stream);
    if (!err) err = stream->RWBf_Apnd_Long(mNumLines);
    for (Long i = 1; i <= mNumLines && !err; ++i) {
        auto* line = reinterpret_cast<rResLoctrLine*>(L_Ptr(i));
        err = stream->RWBf_Apnd_Int(line->first);
        if (!err) err = stream->RWBf_Apnd_Int(line->second);
        // A line without text is stored with an empty string, so that the reader finds three
        // fields for each line.
        if (!err) err = (line->text ? line->text : &const_cast<cStr&>(kNullStr))->Str_ApndTo_RWBf(stream);
    }
    return err;
}

Int cResLoctr::ResLoctr_GetFrom_RWBf(cRWBf* stream) {
    if (!stream) return NilI;
    UInt version = 0;
    Int err = stream->RWBf_Get_UInt(version);
    if (!err) err = stream->RWBf_Get_Bool(mFlag);
    if (!err) err = mCommonResPath->Str_GetFrom_RWBf(stream);
    if (!err) err = mCommonResPath2->Str_GetFrom_RWBf(stream);
    if (!err) {
        // Version 1 has no UI path. Reading one anyway would take the line count for a string, so
        // the second common path is used instead.
        if (version >= 2)
            err = mUIResPath->Str_GetFrom_RWBf(stream);
        else
            mUIResPath->Str_Cpy(mCommonResPath2);
    }
    Long count = 0;
    if (!err) err = stream->RWBf_Get_Long(count);
    if (err) return err;
    // The old lines go only once the fields before them have been read; an earlier error leaves
    // them in place, though paths may have changed by then.
    DisposeLines();
    // Each line takes at least 10 bytes; a count beyond what is left is damage.
    if (count < 0 || count > stream->RWBf_Bytes_Left() / 10) return RWBf_Err_BadCount;
    for (Long i = 0; i < count; ++i) {
        Int a = 0, b = 0;
        cStr text;
        err = stream->RWBf_Get_Int(a);
        if (!err) err = stream->RWBf_Get_Int(b);
        if (!err) err = text.Str_GetFrom_RWBf(stream);
        if (err) return err;
        ResLoctr_Add_Line(a, b, text);
    }
    return 0;
}
