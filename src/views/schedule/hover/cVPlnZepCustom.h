// The schedule document's four hover-box customisations: bars (100), revised bars (101), links
// (102) and calendar bars (103), each an application-data record of type 1.
#pragma once

#include "views/schedule/hover/cDBZepCustom.h"

class cVPlnZepCustom_Bar : public cDBZepCustom {
public:
    static constexpr UInt kID = 100;
    static constexpr Int kRecordID = 2600;
    Int ZepCustom_Apnd_Version(cAppDRWBf* stream) override;
    bool ZepCustom_Get_Version(cAppDRWBf* stream) override;
    void ZepCustom_Name(cStr* out) override;
    void ZepCustom_Reset() override;
    Int ZepCustom_AppD_ID() override { return kRecordID; }
};

class cVPlnZepCustom_BarRevised : public cDBZepCustom {
public:
    static constexpr UInt kID = 101;
    static constexpr Int kRecordID = 2603;
    Int ZepCustom_Apnd_Version(cAppDRWBf* stream) override;
    bool ZepCustom_Get_Version(cAppDRWBf* stream) override;
    void ZepCustom_Name(cStr* out) override;
    void ZepCustom_Reset() override;
    Int ZepCustom_AppD_ID() override { return kRecordID; }
};

class cVPlnZepCustom_Link : public cLongZepCustom {
public:
    static constexpr UInt kID = 102;
    static constexpr Int kRecordID = 2601;
    Int ZepCustom_Apnd_Version(cAppDRWBf* stream) override;
    bool ZepCustom_Get_Version(cAppDRWBf* stream) override;
    void ZepCustom_Name(cStr* out) override;
    void ZepCustom_Reset() override;
    // The label of the line's link item code.
    void ZepCustom_All_Name(Long i, cStr* out) override;
    void ZepCustom_Cur_Name(Long i, cStr* out) override;
    Int ZepCustom_AppD_ID() override { return kRecordID; }
};

class cVPlnZepCustom_CalBar : public cDBZepCustom {
public:
    static constexpr UInt kID = 103;
    static constexpr Int kRecordID = 2602;
    Int ZepCustom_Apnd_Version(cAppDRWBf* stream) override;
    bool ZepCustom_Get_Version(cAppDRWBf* stream) override;
    void ZepCustom_Name(cStr* out) override;
    void ZepCustom_Reset() override;
    // Any line that is not a field is the bar picture.
    void DBZepCustom_All_Name(UInt file, UInt field, cStr* out) override;
    void DBZepCustom_Cur_Name(UInt file, UInt field, cStr* out) override;
    Int ZepCustom_AppD_ID() override { return kRecordID; }
};
