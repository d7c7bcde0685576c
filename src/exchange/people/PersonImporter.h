// Resources made from people of the desktop's address book: each person chosen in the picker
// becomes one resource with the person's names, addresses, numbers, e-mail and messaging
// addresses, web pages, note and picture in the resource's fields.
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"
#include "platform/core/DesktopServices.h"

class LRBfWrapper;
class cStr;
class cVPlnDB;

namespace ZOV {

class PersonImporter {
public:
    explicit PersonImporter(cVPlnDB& document);

    // Makes one resource of the person; its resource id (0 when none was made).
    Long ImportPerson(const plat::PersonRecord& person);

    // The largest picture taken from a file of the address book.
    static constexpr long kMaxPhotoBytes = 10L * 1024 * 1024;

private:
    // The label of one value of a multi-valued property ("work", "home", "mobile", "main",
    // "workfax", "homefax", "pager", "manager", ...); empty for none.
    static std::string LabelOf(const plat::PersonAttribute& attribute);
    std::vector<const plat::PersonAttribute*> Values(const std::string& property) const;
    const plat::PersonAttribute* ExtractPrimaryValue(const std::string& property, const char* label) const;
    const plat::PersonAttribute* ExtractValueForPropertyAndLabel(const std::string& property,
                                                                 const char* label) const;
    void Enter(UInt field, const std::string& text);
    void ExtractStringProperty(const std::string& property, size_t part, UInt field, std::string* copy);
    void ExtractStringPropertyWithLabel(const std::string& property, const char* label, UInt field,
                                        std::string* copy);
    void ExtractAddressWithLabel(const char* label, UInt firstField);
    // Values of the property with the label (any label when null), the primary one first, into
    // the fields from first up to end; the number written.
    Long ExtractMultipleStringPropertiesWithLabel(const std::string& property, const char* label, UInt first,
                                                  UInt end);
    void ExtractPhoto();

    cVPlnDB& mDocument;
    const plat::PersonRecord* mPerson = nullptr;
    LRBfWrapper* mWrapper = nullptr;
};

// Runs the picker and makes one resource per person chosen, in the picker's order; the ids of
// the resources made go into ids (emptied first). The number of resources made.
int CreateResourcesFromAddressBook(cVPlnDB& document, std::vector<Long>* ids);
// Runs the picker modally; false when it was cancelled.
bool PickPeople(std::vector<plat::PersonRecord>& chosen);

}  // namespace ZOV
