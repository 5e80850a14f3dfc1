/*
 * Writes a whole file to disk and swaps it into place by rename. Write builds a temporary name
 * beside the target, has WriteFlushed fill and sync that file, then renames it over the target and
 * syncs the folder. The file sync must precede the rename, or a crash could leave the target's
 * name on data that never reached the disk. A failure once the temporary file is open removes it
 * and reports the system's error text.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/storage/PathBuffer.h"

namespace Engine {
namespace {

bool WriteAllBytes(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped; a call
        // interrupted by a signal is repeated.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= std::size_t(n);
    }
    return true;
}

}  // namespace

std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& path) {
    std::filesystem::path tmp = path;
    tmp += kTempSuffix;
    return tmp;
}

bool AtomicFile::WriteFlushed(const char* path, std::string_view bytes, std::string* error) {
    auto fail = [&](const char* step, int err) {
        if (error) *error = std::string(step) + " " + path + ": " + std::strerror(err);
        return false;
    };
    // O_NONBLOCK: a FIFO planted at the name fails the open at once instead of waiting for a reader.
    int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return fail("cannot create", errno);  // nothing created, so nothing to remove

    auto abandon = [&](const char* step) {
        // Saved first because close and unlink can overwrite errno.
        int err = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(path);
        return fail(step, err);
    };
    if (!WriteAllBytes(fd, bytes)) return abandon("cannot write");
    if (::fsync(fd) != 0) return abandon("cannot flush");
    int closed = ::close(fd);
    // Marks the descriptor as gone even when close failed, so abandon doesn't close a number that
    // another open may have been given.
    fd = -1;
    if (closed != 0) return abandon("cannot close");
    return true;
}

bool AtomicFile::Write(const char* path, std::string_view bytes, std::string* error) {
    const PathBuffer tmp{path, kTempSuffix};
    const PathBuffer dir{PathBuffer::FolderOf(path)};
    if (!tmp.ok()) {
        if (error) *error = std::string("cannot create ") + path + kTempSuffix + ": " + std::strerror(ENAMETOOLONG);
        return false;
    }
    if (!WriteFlushed(tmp.c_str(), bytes, error)) return false;
    if (::rename(tmp.c_str(), path) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        if (error) *error = std::string("cannot replace ") + path + ": " + std::strerror(err);
        return false;
    }
    SyncDirectory(dir.c_str());
    return true;
}

}  // namespace Engine
