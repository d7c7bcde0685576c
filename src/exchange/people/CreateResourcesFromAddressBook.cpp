/*
 * Shows the picker, then hands the chosen people one by one to a single PersonImporter and stops
 * at the first that yields no id. Exceptions from the picker or an import are logged here and not
 * passed on.
 */
#include "core/log/W_Bug.h"
#include "exchange/people/PersonImporter.h"
#include "exchange/people/cPersonPicker.h"

namespace ZOV {

bool PickPeople(std::vector<plat::PersonRecord>& chosen) {
    try {
        return cPersonPicker::Show(chosen);
    } catch (const std::exception& e) {
        W_Bug_Str("ZOV::PickPeople", e.what());
    } catch (...) {
        W_Bug("ZOV::PickPeople failed");
    }
    // Reached only after an exception: a partly filled choice is dropped, so the failure looks
    // like a cancelled picker.
    chosen.clear();
    return false;
}

int CreateResourcesFromAddressBook(cVPlnDB& document, std::vector<Long>* ids) {
    if (ids) ids->clear();
    std::vector<plat::PersonRecord> chosen;
    if (!PickPeople(chosen)) return 0;
    PersonImporter importer(document);
    int made = 0;
    // A failure stops the import; the resources made so far stay, and are what is counted.
    try {
        for (const plat::PersonRecord& person : chosen) {
            const Long id = importer.ImportPerson(person);
            if (id <= 0) break;
            ++made;
            if (ids) ids->push_back(id);
        }
    } catch (...) {
        W_Bug("ZOV::CreateResourcesFromAddressBook - stopped by a failure");
    }
    return made;
}

}  // namespace ZOV
