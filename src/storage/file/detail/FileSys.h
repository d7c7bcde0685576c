// Path helpers of the file layer over POSIX and std::filesystem; paths are UTF-8.
#pragma once

#include <string>

#include "core/cTypes.h"

namespace FileSys {
// Absolute and lexically normal, without a trailing '/' (but "/" itself); empty stays empty.
std::string Normalize(const std::string& path);
bool Exists(const std::string& path);
bool IsDir(const std::string& path);
// Exists, with whether the item is a folder, from one look at it.
bool Exists(const std::string& path, bool& isDir);
// Of a normal path: the folder part ("/" for "/x") and the last component.
std::string Parent(const std::string& path);
std::string Leaf(const std::string& path);
// folder + '/' + name, name's leading separators dropped.
std::string Join(const std::string& folder, const std::string& name);
// A POSIX path in a path style; folders end with the style's separator.
std::string ToStyle(const std::string& posix, Long style, bool isDir);
// A path of a style made POSIX ("a:b" becomes "/a/b", "\a\b" becomes "/a/b").
std::string FromStyle(const std::string& styled, Long style);
// Creates an empty file (user's umask); 0, -48 when it exists, or the error.
Int CreateEmptyFile(const std::string& path);
// Creates a folder with the mode (less the umask); 0 also when a folder is there already.
Int MakeFolder(const std::string& path, unsigned mode);
// The process's file-creation mask.
unsigned Umask();
}  // namespace FileSys
