#include "shell/RegisterShellObjTypes.h"

#include "core/app/cUApp.h"

void RegisterShellObjTypes() {
    // Panels and tables of old versions, the abstract field, view-model and record bases.
    for (Int tag : {20, 21, 22, 102, 107, 118, 302, 303, 321})
        if (!IsObjTypeRegistered(tag)) RegisterRetiredObjType(tag);
}
