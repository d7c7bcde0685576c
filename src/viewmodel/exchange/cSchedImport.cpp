#include "viewmodel/exchange/cSchedImport.h"

#include "core/stream/cRWBf.h"

// The schedule kind continues: UInt version (1), Int outline levels, Bool stack bars, Bool
// match names.
Int cSchedImport::Obj_ApndTo_RWBf(cRWBf* s) {
    Int err = cImport::Obj_ApndTo_RWBf(s);
    if (!err) err = s->RWBf_Apnd_UInt(kSchedClassVersion);
    if (!err) err = s->RWBf_Apnd_Int(mOutlineLevels);
    for (Bool flag : {mStackBars, mMatchNames})
        if (!err) err = s->RWBf_Apnd_Bool(flag);
    return err;
}

Int cSchedImport::Obj_GetFrom_RWBf(cRWBf* s) {
    Int err = cImport::Obj_GetFrom_RWBf(s);
    UInt version = 0;
    if (!err) err = s->RWBf_Get_UInt(version);
    if (!err) err = s->RWBf_Get_Int(mOutlineLevels);
    for (Bool* flag : {&mStackBars, &mMatchNames})
        if (!err) err = s->RWBf_Get_Bool(*flag);
    return err;
}
