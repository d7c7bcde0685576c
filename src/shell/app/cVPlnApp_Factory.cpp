#include "core/log/W_Bug.h"
#include "core/obj/cObj.h"
#include "shell/app/cVPlnApp.h"

// The registry holds every stored class under its tag; these tags are answered here: the
// retired panel and table classes and the abstract field leave a line in the debug log, and
// the abstract bases give null, so their records read back as nothing.
cObj* cVPlnApp::UApp_Obj_From_ObjType(cRWBf* stream, Int tag) {
    switch (tag) {
    case 20:
        W_Bug("cVPlnApp::UApp_Obj_From_ObjType: cCPan is not meant to be created these way.");
        return nullptr;
    case 21:
        W_Bug("cVPlnApp::UApp_Obj_From_ObjType: cPnlCPan has been obsoleted. Where this this one come from?");
        return nullptr;
    case 22:
        W_Bug(
            "cVPlnApp::UApp_Obj_From_ObjType: cTableUtil has been obsoleted. Where this this one come from?");
        return nullptr;
    case 321:
        W_Bug("cVPlnApp::UApp_Obj_From_ObjType: Asked for a pure cFld object.");
        return nullptr;
    case 102:
    case 107:
    case 118:
    case 302:
    case 303:
        return nullptr;
    default:
        return ObjFromRegistry(stream, tag);
    }
}
