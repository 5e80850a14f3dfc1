#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

// Apart from AtomicFile.cpp because this is where the platforms differ: the browser build keeps the
// folder in IndexedDB (engine/storage/browser).
namespace Engine {

void AtomicFile::SyncDirectory(const char* dir) {
    int fd = ::open(*dir ? dir : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace Engine
