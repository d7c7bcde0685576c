// The schedule document's four hover-box customisations: bars (100), revised bars (101), links
// (102) and calendar bars (103), each an application-data record of type 1.
#pragma once

#include "views/schedule/hover/cDBZepCustom.h"

// What every kind has the same way: its ids, its name (entry nameIndex of the hover boxes'
// string collection) and its version part, the writer's machine type, which sets the reader's
// byte order, then record version 1, the only one read.
template <class Base, UInt ID, Int RecordID, Long NameIndex>
class cVPlnZepCustomKind : public Base {
public:
    static constexpr UInt kID = ID;
    static constexpr Int kRecordID = RecordID;
    Int ZepCustom_Apnd_Version(cAppDRWBf* stream) override;
    bool ZepCustom_Get_Version(cAppDRWBf* stream) override;
    void ZepCustom_Name(cStr* out) override;
    Int ZepCustom_AppD_ID() override { return kRecordID; }
};

class cVPlnZepCustom_Bar : public cVPlnZepCustomKind<cDBZepCustom, 100, 2600, 1> {
public:
    void ZepCustom_Reset() override;
};

class cVPlnZepCustom_BarRevised : public cVPlnZepCustomKind<cDBZepCustom, 101, 2603, 8> {
public:
    void ZepCustom_Reset() override;
};

class cVPlnZepCustom_Link : public cVPlnZepCustomKind<cLongZepCustom, 102, 2601, 5> {
public:
    void ZepCustom_Reset() override;
    // The label of the line's link item code.
    void ZepCustom_All_Name(Long i, cStr* out) override;
    void ZepCustom_Cur_Name(Long i, cStr* out) override;
};

class cVPlnZepCustom_CalBar : public cVPlnZepCustomKind<cDBZepCustom, 103, 2602, 4> {
public:
    void ZepCustom_Reset() override;
    // Any line that is not a field is the bar picture.
    void DBZepCustom_All_Name(UInt file, UInt field, cStr* out) override;
    void DBZepCustom_Cur_Name(UInt file, UInt field, cStr* out) override;
};
