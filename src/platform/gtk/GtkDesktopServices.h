// The desktop services over GIO (the default application of a MIME type) and Evolution Data
// Server (the address book GNOME Contacts and Evolution share; vCard files are read by the
// same library's parser).
#pragma once

#include "platform/core/DesktopServices.h"

namespace plat {

class GtkDesktopServices : public IDesktopServices {
public:
    static GtkDesktopServices& Shared();
    OpenResult OpenWithDefaultApplication(const std::string& mimeType, const std::string& path) override;
    bool ReadAddressBook(std::vector<PersonRecord>& people, std::string& reason) override;
    bool ReadVCardFile(const std::string& path, std::vector<PersonRecord>& people) override;
    std::string PhotoFolder() override;
};

}  // namespace plat
