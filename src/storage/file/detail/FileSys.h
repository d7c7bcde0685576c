// Path helpers of the file layer over POSIX and std::filesystem; paths are UTF-8.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>

#include "core/cTypes.h"

namespace FileSys {
// stat() of the item at path (symbolic links followed); false when there is none (errno set).
// Within a LookScope of this thread, each path is looked at once.
bool Look(const std::string& path, struct stat& st);
// The birth time of the item at path; false when the file system keeps none. Within a
// LookScope, each path is asked once.
bool BirthTime(const std::string& path, std::uint64_t& sec, ULong& nsec);
// While one is alive on a thread, what Look and BirthTime learn of each path is kept and given
// again: a run of questions about one file and its folder (making a file's identity, finding
// its folder ids and full path, checking it before it is opened) that changes nothing on disk
// asks the system once per path. Scopes nest; the outermost keeps what is learnt. A change made
// on disk through this layer within one forgets everything.
class LookScope {
public:
    LookScope();
    ~LookScope();
    LookScope(const LookScope&) = delete;
    LookScope& operator=(const LookScope&) = delete;

private:
    bool mOuter;
};
// Forgets what the thread's scope has learnt (after a change on disk).
void ForgetLooks();
// How many paths the thread's scope has looked at (0 outside one), for tests.
int LooksKept();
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
