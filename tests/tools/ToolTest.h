#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Runs a command-line tool as a user would, in a folder of its own, and keeps what it printed.
class ToolTest : public ::testing::Test {
protected:
    struct Run {
        int status;  // exit status; -1 when it did not exit normally (a crash)
        std::string out, err;
    };

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "mv-tool-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = _dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // `command` with its output captured.
    Run Execute(const std::string& command) const {
        const std::filesystem::path out = _dir / "out.txt", err = _dir / "err.txt";
        const int raw = std::system((command + " >" + out.string() + " 2>" + err.string()).c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read(out), Read(err)};
    }

    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path _dir;
};
