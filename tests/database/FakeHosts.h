// Recording stand-ins for the services of higher layers: the file package, the shell and a report.
#pragma once

#include <string>
#include <vector>

#include "core/text/cStr.h"
#include "database/host/IDBShellHost.h"
#include "database/host/IFilePkg.h"
#include "database/report/cRpt.h"

// A file package with no file behind it: calls leave their arguments in public members, and the
// test sets the open error and the maker of the document beforehand.
class cFakePkg : public IFilePkg {
public:
    ~cFakePkg() override {
        // The flag belongs to the test, so the deletion can still be seen once the package is
        // gone.
        if (mDestroyed) *mDestroyed = true;
    }
    Int FilePkg_Open(Int kind, bool) override {
        mOpenedKind = kind;
        // With an error set or no maker given, mDB stays as it was.
        if (mOpenErr == 0 && mMake) mDB = mMake();
        return mOpenErr;
    }
    Int FilePkg_Save(Int kind, cDB* document, bool flag) override {
        mSavedKind = kind;
        mSavedDocument = document;
        mSavedFlag = flag;
        return 0;
    }
    void FilePkg_Get_FileName(cStr* out) const override { out->Str_Cpy(&mName); }
    // A null name is stored as kNullStr, so Str_Cpy gets a valid string.
    void FilePkg_Set_FileName(const cStr* name) override { mName.Str_Cpy(name ? name : &kNullStr); }
    void FilePkg_Set_FileCodes(ULong creator, ULong type) override {
        mCreator = creator;
        mType = type;
    }
    // Compares addresses, not contents; while mFileInfo is null, a null file counts as the same.
    bool FilePkg_Same_File(const cFileInfo* file) const override { return file == mFileInfo; }
    cFileInfo* FilePkg_FileInfo() const override { return mFileInfo; }

    cStr mName;
    Int mOpenErr = 0;
    cDB* (*mMake)() = nullptr;
    // -1 means no call yet, which keeps a call with kind 0 apart from none.
    Int mOpenedKind = -1;
    Int mSavedKind = -1;
    cDB* mSavedDocument = nullptr;
    bool mSavedFlag = false;
    ULong mCreator = 0, mType = 0;
    cFileInfo* mFileInfo = nullptr;
    bool* mDestroyed = nullptr;
};

class cFakeShell : public IDBShellHost {
public:
    // Plays the part of a cDocumentWindow: its address is cast to that type for the hook and cast
    // back in the calls below. Adding to mWindows may move the elements and make such pointers
    // stale.
    struct Window {
        cDB* db;
        std::u16string title;
    };
    void LOOP_Wnd(Int kind, bool (*hook)(cDocumentWindow*, char*), char* data) override {
        mKinds.push_back(kind);
        // Goes through the windows in order and stops at the first one for which the hook returns
        // true.
        for (auto& w : mWindows)
            if (hook(reinterpret_cast<cDocumentWindow*>(&w), data)) break;
    }
    cDB* documentDatabase(cDocumentWindow* window) override { return reinterpret_cast<Window*>(window)->db; }
    void setWindowTitle(cDocumentWindow* window, const cStr& title) override {
        std::u16string t;
        for (Long i = 0; i < title.Str_Length(); ++i) t.push_back(char16_t(title.Str_Chr_At_Pos(i)));
        reinterpret_cast<Window*>(window)->title = t;
    }
    void RFileMgr_AddNewFile(cFileInfo* file) override { mRecent.push_back(file); }

    std::vector<Window> mWindows;
    std::vector<Int> mKinds;
    std::vector<cFileInfo*> mRecent;
};

class cFakeRpt : public cRpt {
public:
    void updateReport(cLRBf*) override {}
    void initializeReportAfterConstruction() override { ++mInits; }
    void Rpt_Clear() override { ++mClears; }
    // Keeps the arguments of the calls in the order they came and invalidates nothing.
    void Rpt_VDate_For_Mod_Field(UInt file, UInt field, Int type, bool changed, bool removed,
                                 ULong flags) override {
        mMods.push_back({file, field, type, changed, removed, flags});
    }
    cObj* NewSameClassObject() const override { return new cFakeRpt; }
    static constexpr Int kObjectType = 9118;
    Int ObjectType() const override { return kObjectType; }

    struct Mod {
        UInt file, field;
        Int type;
        bool changed, removed;
        ULong flags;
    };
    int mInits = 0;
    int mClears = 0;
    std::vector<Mod> mMods;
};
