#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

// Shared by the fuzz targets: quiet logging, a scratch folder of the process, and the input as text.
namespace Fuzz {

// The parsers log every problem they find; a fuzzer makes millions of them.
inline void QuietLog() {
    static const bool s_quiet = [] {
        Engine::Log::SetStderrEnabled(false);
        return true;
    }();
    (void)s_quiet;
}

// A folder of this process under the temporary directory, made on first use.
inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path s_folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "mv-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return s_folder;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A property the parser promises is broken: stop here, so the fuzzer keeps the input.
inline void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace Fuzz
