// Services of the desktop that the program asks by name rather than through a window: the
// default application of a kind of file, and the people of the desktop's address book. The GTK
// backend installs its GIO and Evolution Data Server implementation; without one (headless, or
// the backend switched off) nothing is found.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// One property of a person as the address book keeps it (a vCard line): the property name in
// upper case, its TYPE values in upper case, whether it is the preferred one of its kind, its
// values (a structured value gives one per part) and, for inline binary data, the bytes.
struct PersonAttribute {
    std::string name;
    std::vector<std::string> types;
    bool preferred = false;
    std::vector<std::string> values;
    std::vector<uint8_t> data;
};

struct PersonRecord {
    std::vector<PersonAttribute> attributes;
    // The text the picker shows.
    std::string displayName;
};

class IDesktopServices {
public:
    enum OpenResult { kOpened = 0, kNoApplication = 1, kLaunchFailed = 2 };
    virtual ~IDesktopServices() = default;
    // Opens the file with the desktop's default application for the MIME type.
    virtual OpenResult OpenWithDefaultApplication(const std::string& mimeType, const std::string& path) = 0;
    // The people of the desktop's address book; false (with a reason for the log) when it
    // cannot be reached. Contact lists are left out.
    virtual bool ReadAddressBook(std::vector<PersonRecord>& people, std::string& reason) = 0;
    // The people of a vCard file; false when it cannot be read.
    virtual bool ReadVCardFile(const std::string& path, std::vector<PersonRecord>& people) = 0;
    // The folder whose files a PHOTO of the address book may name; empty for none.
    virtual std::string PhotoFolder() = 0;
};

// Not owned; null removes it.
void DesktopServices_Set(IDesktopServices* services);
IDesktopServices* DesktopServices_Get();

}  // namespace plat
