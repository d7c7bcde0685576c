// Where the standard folders lie on Linux: the XDG base and user directories, the shared data
// folder of the installed program (or VANTREL_DATA_DIR), and the program's own folder.
#pragma once

#include <string>

namespace StandardFolders {
// Name of the program's folder inside the XDG folders.
inline constexpr const char* kAppFolderName = "vantrel-schedule";

// $HOME, else the home folder of the user's account.
std::string Home();
// $XDG_CONFIG_HOME when it is absolute, else ~/.config; made (0700) when missing.
std::string ConfigHome();
// The per-user settings folder: ConfigHome()/vantrel-schedule.
std::string UserSettingsFolder();
// A setting of the user's: the environment variable's value, else the first line of the file of
// that name in UserSettingsFolder() without trailing blanks; empty when neither gives one.
std::string UserSetting(const char* variable, const char* fileName);
// A user directory of user-dirs.dirs ("DOCUMENTS", "DESKTOP"), or of the environment variable
// XDG_<key>_DIR; the home folder when neither names an existing folder.
std::string UserDir(const std::string& key);
// The folder of settings and data shared by all users: $VANTREL_DATA_DIR when set, else the
// installed data folder. Not created.
std::string SharedDataFolder();
// The folder that holds the running program.
std::string ApplicationFolder();
// The running program's full path.
std::string ApplicationPath();
}  // namespace StandardFolders
