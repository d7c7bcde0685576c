// Project XML import: the input is a file handed to the XML import dispatch, which reads it,
// chooses the importer by its root element and builds, recalculates and closes a new document.
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "FuzzDocuments.h"
#include "FuzzSupport.h"
#include "database/db/cDBMgr.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/cVPlnDB.h"
#include "exchange/projectxml/ImportXML.h"
#include "package/RegisterPackageObjTypes.h"
#include "storage/file/cFileInfo.h"

namespace {

std::string gPath;

bool SetUp() {
    RegisterDocumentObjTypes();
    RegisterPackageObjTypes();
    fuzz::StartDocuments();
    gPath = "/tmp/vrl_fuzz_project_xml_" + std::to_string(getpid()) + ".xml";
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = SetUp();
    (void)ready;
    if (FILE* f = std::fopen(gPath.c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    cStr path(gPath.c_str());
    if (cVPlnDB* doc = ImportXML::Import(new cFileInfo(0, 0, &path), true)) wDBMgr->DBMgr_Close_DB(doc);
    std::remove(gPath.c_str());
    return 0;
}
