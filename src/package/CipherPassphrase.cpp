#include "package/CipherPassphrase.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/crypt/cCryptAES.h"
#include "core/log/W_Bug.h"
#include "storage/appdata/StandardFolders.h"

std::string CipherPassphrase_FromSettings(eCipherPassphraseSource* source) {
    auto from = [&](eCipherPassphraseSource s) {
        if (source) *source = s;
    };
    const char* env = std::getenv(kCipherPassphraseVariable);
    if (env && *env) {
        from(eCipherPassphraseSource::kEnvironment);
        return env;
    }
    const std::string path = StandardFolders::UserSettingsFolder() + "/" + kCipherPassphraseFileName;
    std::ifstream in(path, std::ios::binary);
    const int openError = errno;
    if (in) {
        std::string line;
        std::getline(in, line);
        // A file written on another system may end its line with a carriage return.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) {
            from(eCipherPassphraseSource::kSettingsFile);
            return line;
        }
    } else if (std::error_code ec; std::filesystem::exists(path, ec)) {
        // Said, since every password stored under the file's value will then fail to match.
        W_Bug(("InstallCipherPassphrase: " + path + " cannot be read: " + std::strerror(openError)).c_str());
    }
    from(eCipherPassphraseSource::kBuiltIn);
    return StrCipher_BuiltInPassphrase();
}

void InstallCipherPassphrase() {
    eCipherPassphraseSource source = eCipherPassphraseSource::kBuiltIn;
    StrCipher_Set_DefaultPassphrase(CipherPassphrase_FromSettings(&source));
    switch (source) {
    case eCipherPassphraseSource::kEnvironment:
        W_Bug("InstallCipherPassphrase: the passphrase of the environment is used");
        break;
    case eCipherPassphraseSource::kSettingsFile:
        W_Bug("InstallCipherPassphrase: the passphrase of the settings file is used");
        break;
    case eCipherPassphraseSource::kBuiltIn:
        W_Bug("InstallCipherPassphrase: the built-in passphrase is used");
        break;
    }
}
