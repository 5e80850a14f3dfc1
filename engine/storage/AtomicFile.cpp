#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {
namespace {

bool WriteAllBytes(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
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
    tmp += ".tmp";
    return tmp;
}

bool AtomicFile::WriteFlushed(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    auto fail = [&](const char* step, int err) {
        if (error) *error = std::string(step) + " " + path.string() + ": " + std::strerror(err);
        return false;
    };
    // O_NONBLOCK: a FIFO planted at the name fails the open at once instead of waiting for a reader.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return fail("cannot create", errno);  // nothing created, so nothing to remove

    auto abandon = [&](const char* step) {
        int err = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(path.c_str());
        return fail(step, err);
    };
    if (!WriteAllBytes(fd, bytes)) return abandon("cannot write");
    if (::fsync(fd) != 0) return abandon("cannot flush");
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return abandon("cannot close");
    return true;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    const std::filesystem::path tmp = TempPathFor(path);
    if (!WriteFlushed(tmp, bytes, error)) return false;
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        if (error) *error = "cannot replace " + path.string() + ": " + std::strerror(err);
        return false;
    }
    SyncDirectory(path.parent_path());
    return true;
}

}  // namespace Engine
