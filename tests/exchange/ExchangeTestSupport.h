// The exchange tests' shared pieces: the process set-up (stored classes, shipped string
// collections, United States number and date settings, the database manager and the package's
// hosts, so that new documents are built as the program builds them) and a new document.
#pragma once

class cSchedSRpt;
class cRsrcSRpt;
class cVPlnDB;

namespace exchangetest {

// A new document of the program's new-document build, closed again when the fixture goes.
class NewDocument {
public:
    NewDocument();
    ~NewDocument();
    NewDocument(const NewDocument&) = delete;
    NewDocument& operator=(const NewDocument&) = delete;

    cVPlnDB* doc() const { return mDoc; }
    cSchedSRpt* schedule() const;
    cRsrcSRpt* resources() const;

private:
    cVPlnDB* mDoc = nullptr;
};

}  // namespace exchangetest
