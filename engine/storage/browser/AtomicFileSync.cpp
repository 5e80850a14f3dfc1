#include <emscripten/emscripten.h>

#include "engine/storage/AtomicFile.h"

// The page mounts the data folder on Emscripten's IndexedDB file system (app/web/page.js), which
// keeps files in memory until told to copy them out. Making renames durable is that copy: one
// sync at a time, and one more after it when files changed meanwhile, so a commit's last rename
// always reaches IndexedDB and a tab closed a moment later loses nothing.
namespace Engine {
namespace {

// clang-format off
EM_JS(void, mv_persist_data, (), {
    if (typeof Module.mvPersist === "function") Module.mvPersist();
});
// clang-format on

}  // namespace

void AtomicFile::SyncDirectory(const char*) {
    mv_persist_data();
}

}  // namespace Engine
