#include "scripting/object/cScptMain.h"

Int wScript_Err = 0;

void cScptMain::Init_Handlers() {
}

Int cScptMain::Create_Error_Message(plat::AEDesc* reply, Int n) {
    (void)reply;
    (void)n;
    return plat::errAEEventFailed;
}

Int cScptMain::CleanUp(Long, ...) {
    return plat::errAEEventFailed;
}

Int cScptMain::Put_Desc_In_Record(plat::AERecord* record, ULong key, ULong type, const void* data, Long size) {
    (void)record;
    (void)key;
    (void)type;
    (void)data;
    (void)size;
    return plat::errAEEventFailed;
}

Int cScptMain::Put_Desc_In_List(plat::AEDescList* list, Long index, ULong type, const void* data, Long size) {
    (void)list;
    (void)index;
    (void)type;
    (void)data;
    (void)size;
    return plat::errAEEventFailed;
}

void cScptMain::GetRawDataFromDescriptor(const plat::AEDesc* desc, void* buffer, Long maxSize, Long* actualSize) {
    (void)desc;
    (void)buffer;
    (void)maxSize;
    (void)actualSize;
}

bool cScptMain::Get_Str_From_Desc(const plat::AEDesc* desc, cStr* out) {
    (void)desc;
    (void)out;
    return false;
}

Int cScptMain::Get_Long_From_Desc(const plat::AEDesc* desc, Long* value) {
    (void)desc;
    (void)value;
    return plat::errAEEventFailed;
}

bool cScptMain::Get_Bool_From_Desc(const plat::AEDesc* desc) {
    (void)desc;
    return false;
}

Int cScptMain::Desc_to_SUS(const plat::AEDesc* value, Long* unit, plat::AEDesc* reply) {
    (void)value;
    (void)unit;
    (void)reply;
    return plat::errAEEventFailed;
}

Int cScptMain::Desc_to_DUS(const plat::AEDesc* value, Long* unit, plat::AEDesc* reply) {
    (void)value;
    (void)unit;
    (void)reply;
    return plat::errAEEventFailed;
}

ULong cScptMain::RawSUS_from_SUS(Long unit) {
    (void)unit;
    return plat::typeNull;
}

ULong cScptMain::RawDUS_from_DUS(Long unit) {
    (void)unit;
    return plat::typeNull;
}

Long cScptMain::DUS_to_ResourceAllocUnits(cVPlnDB* document, Long unit) {
    (void)document;
    (void)unit;
    return plat::errAEEventFailed;
}

Int cScptMain::Send_Activate() {
    return plat::errAEEventFailed;
}
