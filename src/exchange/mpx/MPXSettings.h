// Where the conversion bridge finds the Java runtime and the converter's jars: an environment
// variable, else the first line of a file in the user's settings folder, else the default.
#pragma once

#include <string>

inline constexpr const char* kJavaRuntimeVariable = "VANTREL_JAVA_RUNTIME";
inline constexpr const char* kJavaRuntimeFileName = "java-runtime";
inline constexpr const char* kJavaFolderVariable = "VANTREL_JAVA_FOLDER";
inline constexpr const char* kJavaFolderFileName = "java-folder";

// The Java runtime's folder (its lib/server/libjvm.so is loaded); default $JAVA_HOME, else
// /usr/lib/jvm/default-java.
std::string JavaRuntimeFolder_FromSettings();
// The folder of the three jars, ending with "/"; default the installed program's
// lib/vantrel-schedule/java/.
std::string JavaJarFolder_FromSettings();
// The cache folder of the program ($XDG_CACHE_HOME/vantrel-schedule, else
// ~/.cache/vantrel-schedule), made with mode 0700 when missing; empty when it cannot be made.
std::string ConversionCacheFolder();
