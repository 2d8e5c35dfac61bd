#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace zorva {

struct Outcome {
    int status;
    std::string output;  ///< standard output
};

/// A test in an empty directory of its own, in which it runs the real programs by shell commands.
/// `$DATA` is tests/data and `$EXAMPLES` is examples. Anything on standard error fails the test.
class Sandbox : public testing::Test {
protected:
    Sandbox();
    ~Sandbox() override;

    Outcome run(const std::string& command) { return finish(start(command)); }
    /// The two halves of `run`, for a test that acts while the command runs.
    std::FILE* start(const std::string& command);
    Outcome finish(std::FILE* running);

    /// Runs a command that must succeed, and returns its output.
    std::string succeed(const std::string& command);
    /// Runs a command that must end with status 1 and exactly `output`.
    void expect_refusal(const std::string& command, const std::string& output);
    /// Runs a command that must end with status 1 and `line` as its last line.
    void expect_failure(const std::string& command, const std::string& line);

    std::string path(const std::string& name) const { return directory_ / "work" / name; }
    void write(const std::string& name, const std::string& content) const;
    std::string read(const std::string& name) const;

private:
    std::filesystem::path directory_;
};

std::vector<std::string> lines_of(const std::string& text);

/// The numbers of each line that starts with one, up to the first word.
std::vector<std::vector<double>> table_of(const std::string& text);

}  // namespace zorva
