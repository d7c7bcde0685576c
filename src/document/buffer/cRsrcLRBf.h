// The row edit buffer of the resources file: named access to a resource's name, GUIDs and
// work calendars. A new resource gets a unique name, display data, a work calendar of its own
// and a GUID; its initials follow the names typed into the row.
#pragma once

#include <string>

#include "document/buffer/cVPlnLRBf.h"

class cRsrcLRBf : public cVPlnLRBf {
public:
    explicit cRsrcLRBf(cVPlnDB* db);

    // Completes a new resource and its initials; a row flagged for deletion is left as it is.
    void validateRecord() override;
    void handleNewResourceRecord();

    void getResourceName(std::wstring& name) { getString(kFile, 2, name); }
    // False, nothing set, for a name that the Resources column could not read back as one.
    bool setResourceName(const std::wstring& name);
    bool acceptText(UInt file, UInt field, const cStr* text) override;
    Long getWorkCalendarId() { return getLong(kFile, 16); }
    void setWorkCalendarId(Long calendar, Long baseCalendar);
    void setResourceGUID(const std::wstring& guid) { setString(kFile, 12, guid); }
    void setNewResourceGUID();
    void setResourceFileGUID(const std::wstring& guid) { setString(kFile, 13, guid); }
    void clearResourceFileGUID() { setString(kFile, 13, std::wstring()); }
    void clearResourceID() { setValue(kFile, 1, rValue(), nullptr); }

    // The first character when it is not white space, then every character that follows white
    // space and is not white space itself. The two may be the same string.
    static void ExtractInitialsFromString(const std::wstring& text, std::wstring& initials);

private:
    static constexpr UInt kFile = 7;
    void UpdateInitials(bool isNew);
};
