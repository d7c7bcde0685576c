#include "shell/file/SaveDocuments.h"

#include "core/log/W_Bug.h"
#include "database/db/cDBMgr.h"
#include "database/host/IFilePkg.h"
#include "document/cVPlnDB.h"
#include "shell/alerts/cQwikBox.h"
#include "viewengine/view/cUtil.h"

bool SAVE_VPln_DB(cVPlnDB* document, bool, bool closeAfter, bool) {
    if (!document) return true;
    const Int err =
        wDBMgr ? wDBMgr->DBMgr_Save_DB(document, closeAfter, false) : document->DB_Save(closeAfter, false);
    if (err == 0) return true;
    SHOW_SaveErr_ALERT(err);
    return false;
}

bool DO_SAVE_DB(cVPlnDB* document, bool) {
    if (!document || !document->DB_FilePkg()) return false;
    if (!ENT_CUR_Util_SEL()) return false;
    if (!SAVE_VPln_DB(document, true, false, true)) return false;
    document->DB_Post_Save_Actions(true, nullptr);
    return true;
}

void DO_SAVEAS_DB(cVPlnDB*, bool, cStr*, int, bool) { W_Bug("DO_SAVEAS_DB - not built yet"); }
void DO_SAVEAS_DB_TEMPLATE(cVPlnDB*) { W_Bug("DO_SAVEAS_DB_TEMPLATE - not built yet"); }
cVPlnDBFilePkg* buildDestinationFilePackageForDB(cVPlnDB*, void*, void*) { return nullptr; }
void CompleteMacSaveAsCallback(cFilePkg*, void*) {}
int DetectFileTypeAndCompleteSave(cVPlnDB*, cVPlnDBFilePkg*, int, bool) { return -1; }
bool DO_SAVE_DB_ADDITIONAL(cVPlnDB*, cStr*, cStr*) { return false; }
