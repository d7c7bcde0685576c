/*
 * Gives the package tests their common steps: saving and opening documents by path, raw file
 * access, setting formulas, and dumping stored values as comparable text. SaveAs and Open both
 * start from PackageOf, but SaveAs drives its package directly while Open hands it to the global
 * manager wDBMgr. WithoutViewModels changes the installed built-in content host, which is shared
 * state, for as long as the object lives. The package environment is registered during static
 * initialisation, before any test runs.
 */
#include "PackageTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "core/app/cUApp.h"
#include "core/crypt/cCryptAES.h"
#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/platform/LocaleConventions.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/db/cDBMgr.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/formula/cCalculationFld.h"
#include "database/formula/cDBFldCalc.h"
#include "document/IBuiltInContentHost.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/cVPlnDB.h"
#include "package/InstallPackageHosts.h"
#include "package/RegisterPackageObjTypes.h"
#include "package/builtin/BuiltInContentHost.h"
#include "storage/file/cFileInfo.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"
#include "support/PackageEnvironment.h"

namespace {

// The variable exists to make the call happen before RUN_ALL_TESTS. GoogleTest takes ownership of
// the environment and deletes it, so nothing here may.
testing::Environment* const sPackageEnvironment =
    testing::AddGlobalTestEnvironment(new testsupport::PackageEnvironment);

}  // namespace

namespace pkgtest {

using ZOV::RetainPointer;

RetainPointer<cVPlnDBFilePkg> PackageOf(const std::string& path) {
    auto pkg = RetainPointer<cVPlnDBFilePkg>::Adopt(NEW_VPlnDBFilePkg(false));
    cStr p;
    p.Str_Cpy(path);
    auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
    pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
    return pkg;
}

// The document has to be set before the save. A password is duplicated into the package's own
// password object, so the caller's stays separate; null leaves the package's as it was created.
Int SaveAs(cVPlnDB* doc, const std::string& path, cPassWord* password) {
    RetainPointer<cVPlnDBFilePkg> pkg = PackageOf(path);
    pkg->OFilePkg_Set_Object(doc);
    if (password) password->PassWord_Duplicate(pkg->VPlnDBFilePkg_PassWord());
    return pkg->FilePkg_Save_To_Disk();
}

Int Open(const std::string& path, cVPlnDB** out, bool quiet) {
    // Cleared first so that a failed open leaves null. The result is also null, with error 0, when
    // the opened database is not a cVPlnDB, so callers check both.
    if (out) *out = nullptr;
    // The manager takes the package's reference when the open succeeds, and releases it when not.
    cVPlnDBFilePkg* pkg = PackageOf(path).release();
    cDB* db = nullptr;
    const Int err = wDBMgr->DBMgr_Open_DB(pkg, false, true, &db, quiet);
    if (out && !err) *out = dynamic_cast<cVPlnDB*>(db);
    return err;
}

// Binary mode and stream buffer iterators keep every byte, whitespace included. A file that cannot
// be opened gives an empty vector, just like an empty file.
std::vector<char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::vector<char>& bytes) {
    // Replaces any earlier content. The temporary stream closes at the end of the statement, so
    // the file can be reopened as soon as this returns.
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// Returns -99 when the field is not a calculation, otherwise the error of the token build or 0.
// After a failed build the new text stays set, but the type, validity and display steps have not
// run.
Int SetBarsFormula(cVPlnDB* doc, UInt field, const std::string& text) {
    auto* f = dynamic_cast<cCalculationFld*>(doc->DB_Fld(kBarsFile, field));
    if (!f) return -99;
    cDBFldCalc* calc = f->CalculationFld_Calc();
    const cStr t(text.c_str());
    calc->Calculation_Set_Str(&t);
    if (Int err = calc->Calculation_Build_TokenTbl()) return err;
    calc->Calculation_Eval_DataType();
    calc->Calculation_Set_Invalid(false);
    f->CalculationFld_VDate_FldDisp_For_DataType();
    doc->DB_CalcMgr()->DBCalcMgr_VDate_ModUpadteTbl(kBarsFile);
    return 0;
}

std::vector<std::string> StoredValues(cVPlnDB* doc, std::initializer_list<UInt> files,
                                      const std::function<bool(UInt file, UInt field)>& skip) {
    std::vector<std::string> out;
    for (UInt fileId : files) {
        cFileObj* file = doc->DB_File(fileId);
        // Fields come in position order, not id order, so two dumps match only if the field
        // positions agree too. A missing file adds nothing.
        for (Long p = 1; file && p <= file->File_NumFldPositions(); ++p) {
            const UInt id = file->File_Fld_ID(p);
            // An empty std::function is tested first because calling it would throw.
            if (skip && skip(fileId, id)) continue;
            cFld* f = file->File_Fld(id);
            for (UInt r = 1; f && r != 0 && r <= file->File_Highest_RecID(); ++r) {
                if (file->File_Record_Free(r, nullptr)) continue;
                const rValue v = f->Fld_Get_Value(r, false);
                // Value "abc" in file 1, field 19, record 3 becomes "1/19/3:abc"; an empty value
                // leaves nothing after the colon. The explicit size keeps embedded zero bytes.
                out.push_back(std::to_string(fileId) + "/" + std::to_string(id) + "/" + std::to_string(r) +
                              ":" + (v.empty() ? std::string() : std::string(v.bytes(), size_t(v.size))));
            }
        }
    }
    return out;
}

Long ManagedCount() { return wDBMgr ? wDBMgr->ObjPosSrv_Num_Pos() : 0; }

// Passes bar points, styles, ranges and the other basic content on to the package host, and leaves
// out view models, layouts, filters and sorts. The empty overrides do not touch the Int their
// caller passes.
class WithoutViewModels::Host : public IBuiltInContentHost {
public:
    void buildBarPoints(cVPlnDB& d, bool a, bool b, bool c) override { mHost.buildBarPoints(d, a, b, c); }
    void buildBarStyles(cVPlnDB& d, bool r) override { mHost.buildBarStyles(d, r); }
    void buildBarPointsAndStyles(cVPlnDB& d, bool r) override { mHost.buildBarPointsAndStyles(d, r); }
    void buildRanges(cVPlnDB& d, bool a, bool b, bool c, Int* n) override {
        mHost.buildRanges(d, a, b, c, n);
    }
    void buildQwikSteps(cVPlnDB& d, bool a, bool b, Int* n) override { mHost.buildQwikSteps(d, a, b, n); }
    void buildOutlineLevels(cVPlnDB& d) override { mHost.buildOutlineLevels(d); }
    void buildNameColumnLevels(cVPlnDB& d) override { mHost.buildNameColumnLevels(d); }
    void buildSummaryGraphs(cVPlnDB& d, bool c) override { mHost.buildSummaryGraphs(d, c); }
    void buildScheduleViewModel(cVPlnDB&) override {}
    void buildResourceViewModel(cVPlnDB&) override {}
    void buildLayouts(cVPlnDB&, Long, bool, bool, Int*) override {}
    void buildFilters(cVPlnDB&, Long, bool, bool, Int*) override {}
    void buildSorts(cVPlnDB&, Long, bool, bool, Int*) override {}

private:
    // Taken from the package directly, not from whichever host is installed, so forwarding cannot
    // loop back into this object.
    IBuiltInContentHost& mHost = BuiltInContentHost_Package();
};

WithoutViewModels::WithoutViewModels() : mHost(new Host) { BuiltInContentHost_Set(mHost); }

// The package host goes back in before the delete, so the installed pointer does not dangle. It is
// always the package host, not the previous one, so these objects should not be nested.
WithoutViewModels::~WithoutViewModels() {
    BuiltInContentHost_Set(&BuiltInContentHost_Package());
    delete mHost;
}

}  // namespace pkgtest
