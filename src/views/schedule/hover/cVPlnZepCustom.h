// The schedule document's four hover-box customisations: bars (100), revised bars (101), links
// (102) and calendar bars (103), each an application-data record of type 1.
#pragma once

#include "views/schedule/hover/cDBZepCustom.h"

// The version part every kind writes and reads: the writer's machine type, which sets the
// reader's byte order, then record version 1, the only one read.
template <class Base>
class cVPlnZepCustomKind : public Base {
public:
    Int ZepCustom_Apnd_Version(cAppDRWBf* stream) override;
    bool ZepCustom_Get_Version(cAppDRWBf* stream) override;
};

class cVPlnZepCustom_Bar : public cVPlnZepCustomKind<cDBZepCustom> {
public:
    static constexpr UInt kID = 100;
    static constexpr Int kRecordID = 2600;
    void ZepCustom_Name(cStr* out) override;
    void ZepCustom_Reset() override;
    Int ZepCustom_AppD_ID() override { return kRecordID; }
};

class cVPlnZepCustom_BarRevised : public cVPlnZepCustomKind<cDBZepCustom> {
public:
    static constexpr UInt kID = 101;
    static constexpr Int kRecordID = 2603;
    void ZepCustom_Name(cStr* out) override;
    void ZepCustom_Reset() override;
    Int ZepCustom_AppD_ID() override { return kRecordID; }
};

class cVPlnZepCustom_Link : public cVPlnZepCustomKind<cLongZepCustom> {
public:
    static constexpr UInt kID = 102;
    static constexpr Int kRecordID = 2601;
    void ZepCustom_Name(cStr* out) override;
    void ZepCustom_Reset() override;
    // The label of the line's link item code.
    void ZepCustom_All_Name(Long i, cStr* out) override;
    void ZepCustom_Cur_Name(Long i, cStr* out) override;
    Int ZepCustom_AppD_ID() override { return kRecordID; }
};

class cVPlnZepCustom_CalBar : public cVPlnZepCustomKind<cDBZepCustom> {
public:
    static constexpr UInt kID = 103;
    static constexpr Int kRecordID = 2602;
    void ZepCustom_Name(cStr* out) override;
    void ZepCustom_Reset() override;
    // Any line that is not a field is the bar picture.
    void DBZepCustom_All_Name(UInt file, UInt field, cStr* out) override;
    void DBZepCustom_Cur_Name(UInt file, UInt field, cStr* out) override;
    Int ZepCustom_AppD_ID() override { return kRecordID; }
};
