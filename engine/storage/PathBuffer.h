#pragma once

#include <climits>
#include <cstring>
#include <initializer_list>
#include <string_view>

namespace Engine {

// A file path put together on the stack for a system call, so that saving in the middle of a battle
// builds no strings. Pieces are joined as they are; InFolder puts one separator between a folder and
// a name, as std::filesystem's operator/ does. A path longer than the system's limit is not `ok()`
// (the system would refuse it anyway).
class PathBuffer {
public:
    PathBuffer(std::initializer_list<std::string_view> pieces) {
        _path[0] = '\0';
        for (std::string_view piece : pieces) Append(piece);
    }

    // "<folder>/<name><suffix>"; just the name and suffix when the folder is empty.
    static PathBuffer InFolder(std::string_view folder, std::string_view name, std::string_view suffix = {}) {
        const bool separate = !folder.empty() && folder.back() != '/';
        return PathBuffer{folder, separate ? "/" : "", name, suffix};
    }

    // The folder part of `path`, as std::filesystem's parent_path gives it for a plain file path.
    static std::string_view FolderOf(std::string_view path) {
        const std::size_t slash = path.rfind('/');
        if (slash == std::string_view::npos) return {};
        return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
    }

    bool ok() const { return _ok; }
    const char* c_str() const { return _path; }
    std::string_view view() const { return {_path, _size}; }

private:
    void Append(std::string_view piece) {
        if (piece.empty()) return;
        if (!_ok || _size + piece.size() >= sizeof(_path)) {
            _ok = false;
            return;
        }
        std::memcpy(_path + _size, piece.data(), piece.size());
        _size += piece.size();
        _path[_size] = '\0';
    }

    char _path[PATH_MAX];
    std::size_t _size = 0;
    bool _ok = true;
};

}  // namespace Engine
