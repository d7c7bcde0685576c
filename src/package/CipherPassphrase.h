// The passphrase that enciphers the passwords stored in documents, as a user setting: the
// environment variable, else the first line of a file in the user's settings folder, else the
// built-in value that documents have always been written with.
#pragma once

#include <string>

inline constexpr const char* kCipherPassphraseVariable = "VANTREL_CIPHER_PASSPHRASE";
inline constexpr const char* kCipherPassphraseFileName = "cipher-passphrase";

// Where the value came from.
enum class eCipherPassphraseSource { kEnvironment, kSettingsFile, kBuiltIn };

// The value the settings give now; source, when given, receives where it came from. An empty
// value counts as none.
std::string CipherPassphrase_FromSettings(eCipherPassphraseSource* source = nullptr);
// Makes the settings' value the cipher's default passphrase; at start-up, before any document
// is read. The debug log names the source, never the value.
void InstallCipherPassphrase();
