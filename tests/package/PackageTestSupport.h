// The package tests' shared pieces: the process set-up (stored classes, shipped string
// collections, number and date settings, the database manager, the package's hosts), a private
// folder for the files of a test, and packages of a file.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "package/cVPlnDBFilePkg.h"
#include "support/TempDir.h"

class cVPlnDB;

namespace pkgtest {

// The package of the file at path (no reference object), as the open command makes it.
ZOV::RetainPointer<cVPlnDBFilePkg> PackageOf(const std::string& path);

// Writes the document to path through a package of its own (the document's package is left as
// it is); 0 or the package's error.
Int SaveAs(cVPlnDB* doc, const std::string& path, cPassWord* password = nullptr);

// Opens the file into a new document registered with the database manager (not current);
// the package's error, the document through out.
Int Open(const std::string& path, cVPlnDB** out, bool quiet = true);

std::vector<char> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<char>& bytes);

// A formula as the formula-setup dialog enters it in a bars field; the compile error or 0.
Int SetBarsFormula(cVPlnDB* doc, UInt field, const std::string& text);

// Number of documents the database manager holds.
Long ManagedCount();

// Every stored value of the files, as "file/field/record:bytes", by field position and record;
// the fields skip names are left out.
std::vector<std::string> StoredValues(cVPlnDB* doc, std::initializer_list<UInt> files,
                                      const std::function<bool(UInt file, UInt field)>& skip = {});

// While it lives, new documents get the package's built-in content but no view models (and so
// no layouts, filters or sorts).
class WithoutViewModels {
public:
    WithoutViewModels();
    ~WithoutViewModels();
    WithoutViewModels(const WithoutViewModels&) = delete;
    WithoutViewModels& operator=(const WithoutViewModels&) = delete;

private:
    class Host;
    Host* mHost;
};

}  // namespace pkgtest
