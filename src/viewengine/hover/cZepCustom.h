// Hover-box customisations: per user, which lines each kind of table box shows and in which
// order, or that the kind shows no boxes. Each is an application-data record; one manager makes
// them by id, caches them, hands boxes their chosen lines and writes them all back at quit.
#pragma once

#include <memory>
#include <vector>

#include "core/cTypes.h"

class cAppDRWBf;
class cStr;
class cVLT;

class cZepCustom {
public:
    // The folder every customisation is written to; older ones are also looked for in 6 and 3.
    static constexpr Int kAppDataFolder = 8;

    cZepCustom() = default;
    virtual ~cZepCustom();
    cZepCustom(const cZepCustom&) = delete;
    cZepCustom& operator=(const cZepCustom&) = delete;

    virtual void ZepCustom_Build_All() = 0;
    virtual void ZepCustom_Build_Cur() = 0;
    virtual Int ZepCustom_Apnd_Version(cAppDRWBf* stream) = 0;
    virtual bool ZepCustom_Get_Version(cAppDRWBf* stream) = 0;
    virtual Int ZepCustom_Apnd_All_Line(cAppDRWBf* stream, Long i) = 0;
    virtual bool ZepCustom_Get_All_Line(cAppDRWBf* stream) = 0;
    virtual Int ZepCustom_Apnd_Cur_Line(cAppDRWBf* stream, Long i) = 0;
    virtual bool ZepCustom_Get_Cur_Line(cAppDRWBf* stream) = 0;
    virtual void ZepCustom_Name(cStr* out) = 0;
    virtual void ZepCustom_Add(UInt line, UInt position);
    virtual void ZepCustom_Remove(UInt line, UInt position);
    virtual void ZepCustom_Shift(UInt line, UInt position);
    // The kind's defaults: enabled, fresh lists, its default lines.
    virtual void ZepCustom_Reset() = 0;
    virtual void ZepCustom_Sort() {}
    virtual void ZepCustom_All_Name(Long i, cStr* out) = 0;
    virtual void ZepCustom_Cur_Name(Long i, cStr* out) = 0;
    virtual Int ZepCustom_AppD_Type() { return 1; }
    virtual Int ZepCustom_AppD_ID() = 0;

    Long ZepCustom_All_NumLines() const;
    Long ZepCustom_Cur_NumLines() const;
    void ZepCustom_Clear();
    void ZepCustom_Read();
    // Writes the record; the manager then rebuilds this id, deleting this object.
    void ZepCustom_Save();
    // A copy of the chosen lines, owned by the caller; false when none was made.
    bool ZepCustom_Load(cVLT** out);

    cVLT* allLines() const { return mAll; }
    cVLT* curLines() const { return mCur; }
    UInt id() const { return mID; }
    void setID(UInt id) { mID = id; }
    bool enabled() const { return mEnabled; }
    void setEnabled(bool on) { mEnabled = on; }

protected:
    cVLT* mAll = nullptr;  // owned
    cVLT* mCur = nullptr;  // owned
    UInt mID = 0;
    bool mEnabled = true;
};

// A customisation whose lines are 32-bit codes.
class cLongZepCustom : public cZepCustom {
public:
    void ZepCustom_Build_All() override;
    void ZepCustom_Build_Cur() override;
    Int ZepCustom_Apnd_All_Line(cAppDRWBf* stream, Long i) override;
    bool ZepCustom_Get_All_Line(cAppDRWBf* stream) override;
    Int ZepCustom_Apnd_Cur_Line(cAppDRWBf* stream, Long i) override;
    bool ZepCustom_Get_Cur_Line(cAppDRWBf* stream) override;
    // The available codes ascending.
    void ZepCustom_Sort() override;
    Long allCode(Long i) const;
    Long curCode(Long i) const;
};

class cZepCustomMgr {
public:
    cZepCustomMgr() = default;
    virtual ~cZepCustomMgr();
    cZepCustomMgr(const cZepCustomMgr&) = delete;
    cZepCustomMgr& operator=(const cZepCustomMgr&) = delete;

    virtual bool ZepCustomMgr_Show_Setup(UInt, bool) { return false; }
    virtual cZepCustom* ZepCustomMgr_Create_Custom(UInt) { return nullptr; }
    virtual void ZepCustomMgr_Build_Cache() {}

    // Takes the manager (not null) as the application's one and builds its cache.
    static void ZepCustomMgr_Init(cZepCustomMgr* manager);
    cZepCustom* ZepCustomMgr_Get_Custom(UInt id, bool build);
    cZepCustom* ZepCustomMgr_Build_Custom(UInt id);
    bool ZepCustomMgr_Load_Custom(UInt id, cVLT** out);
    cZepCustom* ZepCustomMgr_Reload_Custom(UInt id);
    // Writes every customisation up to the highest cached id; the application calls it at quit.
    void ZepCustomMgr_Flush_Cache();
    Long ZepCustomMgr_Num_Customs() const { return Long(mKnown.size()); }
    UInt ZepCustomMgr_Pos_to_ID(UInt position) const;
    UInt ZepCustomMgr_ID_to_Pos(UInt id) const;

    // The application's manager (owned), or null.
    static cZepCustomMgr* mMgr;

private:
    // Entry id - 1 holds customisation id.
    std::vector<std::unique_ptr<cZepCustom>> mCache;
    std::vector<UInt> mKnown;
};
