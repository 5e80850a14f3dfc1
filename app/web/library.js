// Platform answers of the browser build that differ from Emscripten's defaults (emcc --js-library).
mergeInto(LibraryManager.library, {
  // The build has no threads (no SharedArrayBuffer needed, any static host serves it), so code that
  // sizes its worker count by the cores (std::thread::hardware_concurrency) must see one core.
  emscripten_num_logical_cores: function () {
    return 1;
  },
});
