/*
 * Stores row styles by outline level and copies a style's settings onto a row's display data. The
 * table owns a reference to each style it holds and writes a presence word for every level, so
 * that empty levels keep their place. Duplicating a table or a single style writes it to a memory
 * stream and reads it back, so what the stream methods leave out is missing from the duplicates
 * too.
 */
#include "viewmodel/outline/cOutLnLvPrp.h"

#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "document/data/cRecData.h"

cOutLnLvPrp::cOutLnLvPrp() : cActData(20) {}

Int cOutLnLvPrp::ObjectType() const { return kObjectType; }

cObj* cOutLnLvPrp::NewSameClassObject() const { return new cOutLnLvPrp; }

// Stored form: the activity display data's record, then UInt class version (1).
Int cOutLnLvPrp::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cActData::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    return stream->RWBf_Apnd_UInt(kClassVersion);
}

Int cOutLnLvPrp::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cActData::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    // The version read is kept in the member, but writing puts out kClassVersion whatever was
    // read.
    return stream->RWBf_Get_UInt(mClassVersion);
}

void cOutLnLvPrp::SetRecData(cRecData* data) const {
    if (!data) return;
    data->RecData_Set_BackColor(RecData_BackColor());
    data->RecData_Set_BackPattern(RecData_BackPattern());
    data->RecData_Set_BotLineColor(RecData_BotLineColor());
    data->RecData_Set_ValueC(RecData_ValueC());
    data->RecData_Set_BotLineWidth(RecData_BotLineWidth());
    data->RecData_Set_BackMode(RecData_BackMode());
    data->RecData_Set_LineMode(RecData_LineMode());
}

namespace {

// Every stored style takes at least its presence word.
constexpr Long kOutLnLvPrpMaxLevels = MaxI;

// Also false for null, since dynamic_cast of a null pointer gives null.
bool AcceptStyle(const cObj* obj) { return dynamic_cast<const cOutLnLvPrp*>(obj) != nullptr; }

}  // namespace

cOutLnLvPrpMgr::cOutLnLvPrpMgr() { IOT_Set_Accept(AcceptStyle); }

Int cOutLnLvPrpMgr::ObjectType() const { return kObjectType; }

cObj* cOutLnLvPrpMgr::NewSameClassObject() const { return new cOutLnLvPrpMgr; }

// The new table's first reference passes to the caller, even when the copying fails and the table
// comes back empty.
cObj* cOutLnLvPrpMgr::Clone() const { return Duplicate(new cOutLnLvPrpMgr); }

cOutLnLvPrp* cOutLnLvPrpMgr::Get_OutLnLvPrp(Long level) const {
    if (level < 1 || level > mNumLines) return nullptr;
    return static_cast<cOutLnLvPrp*>(Get_Obj(level));
}

void cOutLnLvPrpMgr::Put_OutLnLvPrp(Long level, cOutLnLvPrp* style) {
    // A level past the present end is allowed here, unlike in the getter. The caller's reference
    // has been handed over, so a refused style is disposed of instead of being leaked.
    if (level < 1 || level > kOutLnLvPrpMaxLevels) {
        DISP_Obj(style);
        return;
    }
    Put_Obj(level, style);
}

// Stored form, after the object header:
//   UInt  class version (1)
//   Long  line count n
//   n x   presence word (0 for an empty level), then the style's object record when present
Int cOutLnLvPrpMgr::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_UInt(kClassVersion))) return err;
    if ((err = stream->RWBf_Apnd_Long(mNumLines))) return err;
    for (Long i = 1; i <= mNumLines; ++i) {
        cObj* style = Get_Obj(i);
        if ((err = stream->RWBf_Apnd_DataRef(style))) return err;
        if (style && (err = style->Obj_ApndTo_RWBf(stream))) return err;
    }
    return 0;
}

Int cOutLnLvPrpMgr::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = stream->RWBf_Get_UInt(mClassVersion);
    if (err) return err;
    Long count = 0;
    if ((err = stream->RWBf_Get_Long(count))) return err;
    // Each level takes at least its 4-byte presence word, so 10 bytes left allow a count of 2 at
    // most. A bad count returns before the present styles are disposed of.
    if (count < 0 || count > kOutLnLvPrpMaxLevels || count > stream->RWBf_Bytes_Left() / 4) {
        W_Bug("cOutLnLvPrpMgr::Obj_GetFrom_RWBf - bad level count", count);
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    Disp_Lines();
    for (Long i = 1; i <= count; ++i) {
        Long present = 0;
        if ((err = stream->RWBf_Get_DataRef(present))) return err;
        // The level number still advances: with styles at levels 1 and 3 only, the second style
        // read is put at 3.
        if (!present) continue;
        cObj* style = stream->RWBf_Get_Obj(new cOutLnLvPrp);
        if (!style) {
            err = stream->RWBf_Last_Err();
            // A null object without a recorded stream error still has to fail the read, so it is
            // reported as a bad class.
            return err ? err : RWBf_Err_BadClass;
        }
        Put_Obj(i, style);
    }
    return 0;
}

cOutLnLvPrpMgr* cOutLnLvPrpMgr::Duplicate(cOutLnLvPrpMgr* target) const {
    if (!target) return nullptr;
    // Emptied first, so a return after a failed write hands back an empty target and not its
    // former styles.
    target->Disp_Lines();
    cExpRWBf stream;
    if (!INIT_NEW_RWBf(&stream, 512, true, MachineType_Native)) return target;
    if (const_cast<cOutLnLvPrpMgr*>(this)->Obj_ApndTo_RWBf(&stream) != 0) return target;
    stream.RWBf_Flush_Blk();
    stream.RWBf_Set_Position(0);
    stream.RWBf_Set_Last_Err(0);
    // The target is the caller's: read into it without giving it up on failure.
    target->retain();
    // A failed read gives up one reference, which the retain above covers; after a successful read
    // the extra one is released. A target that came in with one reference leaves with one either
    // way.
    if (!stream.RWBf_Get_Obj(target)) return target;
    target->release();
    return target;
}

cOutLnLvPrp* cOutLnLvPrpMgr::Duplicate_OutLnLvPrp(Long level) const {
    cOutLnLvPrp* style = Get_OutLnLvPrp(level);
    if (!style) return nullptr;
    cExpRWBf stream;
    if (!INIT_NEW_RWBf(&stream, 512, true, MachineType_Native)) return nullptr;
    if (style->Obj_ApndTo_RWBf(&stream) != 0) return nullptr;
    stream.RWBf_Flush_Blk();
    stream.RWBf_Set_Position(0);
    stream.RWBf_Set_Last_Err(0);
    return static_cast<cOutLnLvPrp*>(stream.RWBf_Get_Obj(new cOutLnLvPrp));
}
