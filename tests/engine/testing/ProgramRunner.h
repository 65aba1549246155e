#pragma once
// Fixture for tests that run the real program as a child process. Each test gets an empty folder under the
// system temp folder, named after the process and the test so parallel runs never share one, and removed
// after the test. The program's data folder is `dir / "data"` and its output (stdout and stderr) lands in
// `dir / "out.txt"`.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine::testing {

class ProgramRunner : public ::testing::Test {
protected:
    // `binary` is the program to run; `folderPrefix` starts the temp folder's name ("rooftop-e2e-").
    ProgramRunner(std::string binary, const std::string& folderPrefix)
        : dir(std::filesystem::temp_directory_path() /
              (folderPrefix + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          binary_(std::move(binary)) {}

    std::filesystem::path dir;

    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Runs the program headless on the data folder with `args` after it; its exit code, or -1 when it did not
    // exit normally (a crash or a signal). Every log line is printed (--verbose), since checks read them;
    // RunQuiet prints only what a player sees by default.
    int Run(const std::string& args) { return RunCommand("--verbose " + args); }
    int RunQuiet(const std::string& args) { return RunCommand(args); }
    // The command line of a quiet run, without the output redirection.
    std::string CommandLine(const std::string& args) const {
        return binary_ + " --headless --data-dir " + (dir / "data").string() + " " + args;
    }
    // The whole file, or "" when it cannot be read.
    std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void Write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }

private:
    int RunCommand(const std::string& args) {
        const std::string cmd = CommandLine(args) + " >" + (dir / "out.txt").string() + " 2>&1";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string binary_;
};

}  // namespace engine::testing
