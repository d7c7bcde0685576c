/*
 * Gives open file descriptors small reference numbers, kept in one process-wide table behind a
 * mutex. Open makes a descriptor and passes it to Adopt, which numbers it; Fd looks a number up,
 * and Close removes the entry before it closes the descriptor. Numbers run from 1 to 32767, so 0
 * can mark a failed open.
 */
#include "storage/file/detail/FileRefNums.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>

#include "storage/file/FileErrors.h"

namespace {

struct Table {
    std::mutex lock;
    std::map<Int, int> fds;
    Int next = 1;
};

Table& TheTable() {
    static Table t;
    return t;
}

}  // namespace

namespace FileRefNums {

Int Open(const std::string& path, bool write, bool create, Int* ref) {
    if (ref) *ref = 0;
    if (path.empty()) return FileErr::kNotFound;
    int flags = (write ? O_RDWR : O_RDONLY) | O_CLOEXEC | (create ? O_CREAT : 0);
    int fd = open(path.c_str(), flags, 0666);
    if (fd < 0) return FileErr::FromErrno();
    // A folder opens for reading only: one opened for writing is no folder.
    struct stat st;
    if (!write && (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode))) {
        close(fd);
        return FileErr::kNotAFile;
    }
    // The lock is taken without waiting, so a second writer, even one in this process, gets an
    // error at once. Readers take no lock.
    if (write && flock(fd, LOCK_EX | LOCK_NB) != 0) {
        Int err = FileErr::FromErrno();
        close(fd);
        return err;
    }
    return Adopt(fd, ref);
}

Int Adopt(int fd, Int* ref) {
    if (ref) *ref = 0;
    if (fd < 0) return FileErr::kParam;
    Table& t = TheTable();
    std::lock_guard<std::mutex> g(t.lock);
    // The counter skips numbers still in use and wraps: with next at 32767 and that number free,
    // the caller gets 32767 and next becomes 1.
    for (int tries = 0; tries < 32767; ++tries) {
        Int n = t.next;
        t.next = Int(t.next >= 32767 ? 1 : t.next + 1);
        if (t.fds.count(n)) continue;
        t.fds[n] = fd;
        if (ref) *ref = n;
        return FileErr::kNoErr;
    }
    // Adopt owns the descriptor, so it closes it when no number is free and Open has nothing to
    // clean up.
    close(fd);
    return FileErr::kTooManyOpen;
}

int Fd(Int ref) {
    Table& t = TheTable();
    std::lock_guard<std::mutex> g(t.lock);
    auto it = t.fds.find(ref);
    return it == t.fds.end() ? -1 : it->second;
}

Int Close(Int ref) {
    int fd;
    {
        Table& t = TheTable();
        std::lock_guard<std::mutex> g(t.lock);
        auto it = t.fds.find(ref);
        if (it == t.fds.end()) return FileErr::kBadRefNum;
        fd = it->second;
        t.fds.erase(it);
    }
    // Closing gives up the lock with the descriptor.
    return close(fd) == 0 ? FileErr::kNoErr : FileErr::FromErrno();
}

}  // namespace FileRefNums
