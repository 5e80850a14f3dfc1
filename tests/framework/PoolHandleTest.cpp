/*
 * Checks a rule that holds at compile time, so it runs the compiler on small generated sources
 * instead of calling the pools. Compile writes a source around a few statements, runs a syntax
 * check and returns status and messages. The cases that keep the handle are the control: they
 * prove that the surrounding source compiles.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Compiles `body` inside a function that has a pool and a value; the compiler's exit status and
// its messages.
struct Compiled {
    // Stays -1 if the compiler cannot be started, so that does not pass for a successful compile.
    int status = -1;
    std::string output;
};

Compiled Compile(const std::string& body) {
    // The process id keeps test processes running side by side from sharing a file.
    const std::filesystem::path source =
        std::filesystem::temp_directory_path() / ("mv-pool-handle-" + std::to_string(::getpid()) + ".cpp");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // compiler reads it.
    std::ofstream(source) << "#include \"framework/pool/ListPool.h\"\n"
                             "#include \"framework/pool/ObjectPool.h\"\n"
                             "using namespace Quorix::Framework;\n"
                             "void Borrow() {\n"
                             "    ObjectPool<int*> pool([] { return new int(0); });\n"
                             "    int* value = nullptr;\n"
                             "    ListPool<int>::Handle list;\n"
                          << body << "\n}\n";
    // A discarded result is normally just a warning; -Werror=unused-result makes it fail. popen
    // reads standard output alone, hence 2>&1 for the messages.
    const std::string command = std::string(MV_CXX_COMPILER) + " -std=c++20 -fsyntax-only -Werror=unused-result -I" +
                                MV_SOURCE_DIR + " " + source.string() + " 2>&1";
    Compiled result;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 512> chunk;
        while (std::fgets(chunk.data(), int(chunk.size()), pipe)) result.output += chunk.data();
        result.status = ::pclose(pipe);
    }
    std::filesystem::remove(source);
    return result;
}

}  // namespace

// A handle nobody keeps would release its object at once, while the caller still holds the object.
TEST(PoolHandleTest, ThrowingAwayTheHandleOfABorrowedObjectDoesNotCompile) {
    struct Case {
        const char* name;
        const char* body;
        bool compiles;
    } cases[] = {
        {"handle kept", "auto handle = pool.Get(value);\n(void)handle;", true},
        {"list handle kept", "auto handle = ListPool<int>::Get(list);\n(void)handle;", true},
        {"handle of a pool thrown away", "pool.Get(value);", false},
        {"handle of a list thrown away", "ListPool<int>::Get(list);", false},
    };
    for (const Case& c : cases) {
        const Compiled result = Compile(c.body);
        if (c.compiles) {
            EXPECT_EQ(result.status, 0) << c.name << ":\n" << result.output;
        } else {
            EXPECT_NE(result.status, 0) << c.name;
            // Any error gives a non-zero status, so the message must show that the discarded
            // handle caused it.
            EXPECT_NE(result.output.find("ignoring return value"), std::string::npos) << c.name << ":\n"
                                                                                      << result.output;
        }
    }
}
