// Makes the file package of a schedule document. The library that keeps documents on disk
// installs the real package; without a host BUILD_VPlnDBFilePkg makes a plain database package.
#pragma once

class IFilePkg;

class IDocFilePkgHost {
public:
    virtual ~IDocFilePkgHost() = default;
    // A new package (count 1) with the deny-write lock wanted when lock is set.
    virtual IFilePkg* BuildDocFilePkg(bool lock) = 0;
};

// Installs the host (not owned); null removes it.
void DocFilePkgHost_Set(IDocFilePkgHost* host);
IDocFilePkgHost* DocFilePkgHost_Get();
