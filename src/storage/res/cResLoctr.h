// The resource locator: three resource folders derived from the program's own path (which
// finds the resources of a development layout), kept in the application-data record (6, 1, 1000).
#pragma once

#include "core/table/cVLT.h"

class cRWBf;
class cStr;

// A line of the locator's table; only records restore lines.
struct rResLoctrLine {
    Int first;
    Int second;
    cStr* text;  // owned
};

class cResLoctr : public cVLT {
public:
    cResLoctr();
    ~cResLoctr() override;

    // Built from the record on first use and kept for the life of the program.
    static cResLoctr* sharedResourceLocator();
    // A new locator (the caller releases it): read from the record unless rebuild, its paths then
    // set from the program's path, and written back.
    static cResLoctr* ResLoctr_Build_From_Appdata(bool rebuild);
    // 0, -1 when the memory stream cannot be made, or the stream's error.
    Int ResLoctr_Write_To_Appdata();
    // Rebuilds the paths of the flags (0x0001, 0x0010, 0x0100), all of them unless check finds
    // the three folders present.
    void ResLoctr_Validate(Int flags, bool check);
    Int ResLoctr_ApndTo_RWBf(cRWBf* stream);
    Int ResLoctr_GetFrom_RWBf(cRWBf* stream);

    // The base of the resource folders in an application path: up to the '/' that begins
    // "/BuildOutput/English/Release"; empty when the path has no such text.
    static cStr* ResLoctr_Base_From_AppPath(const cStr& appPath, cStr* out);
    // The resource folder that the resource manager takes from the UI path: up to and including
    // the '/' that begins "/Common/UI/" (ignoring case); empty when the path has no such text.
    static cStr* ResLoctr_ResourceFolder(const cStr& uiPath, cStr* out);

    void ResLoctr_Add_Line(Int first, Int second, const cStr& text);

    bool mFlag = false;
    cStr* mCommonResPath;
    cStr* mCommonResPath2;
    cStr* mUIResPath;

private:
    void DisposeLines();
    void SetPaths(Int flags);
};
