/*
 * Gives each test a temporary directory and runs shell commands in its "work" subdirectory. The
 * constructor sets the environment that start relies on; finish drains the pipe, collects the exit
 * status and checks the error log, and the succeed and expect functions judge the resulting
 * Outcome. The free functions split captured text into lines and numbers.
 */
#include "tests/sandbox.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "common/failure.h"

namespace zorva {

Sandbox::Sandbox() {
    // mkdtemp overwrites the X's in place, so afterwards name holds the real path.
    std::string name = std::filesystem::temp_directory_path() / "zorva-test-XXXXXX";
    if (!mkdtemp(name.data())) throw system_failure("create", name);
    directory_ = name;
    std::filesystem::create_directory(path(""));
    setenv("SANDBOX", name.c_str(), 1);
    setenv("BIN", ZORVA_BIN, 1);
    setenv("DATA", ZORVA_SOURCE "/tests/data", 1);
    setenv("EXAMPLES", ZORVA_SOURCE "/examples", 1);
}

Sandbox::~Sandbox() { std::filesystem::remove_all(directory_); }

std::FILE* Sandbox::start(const std::string& command) {
    // Passed through the environment, the command reaches the inner shell with its quotes and
    // dollar signs untouched by the outer one.
    setenv("COMMAND", command.c_str(), 1);
    // The time limit turns a hang into a failed test.
    std::FILE* const running = popen(
        R"(cd "$SANDBOX/work" && PATH="$BIN:$PATH" timeout 120 sh -c "$COMMAND" 2>>../errors)",
        "re");
    if (!running) throw system_failure("run", command);
    return running;
}

Outcome Sandbox::finish(std::FILE* running) {
    std::string output;
    for (int c; (c = std::fgetc(running)) != EOF;) output += static_cast<char>(c);
    const int status = pclose(running);
    // The log lies beside "work", so tests see an empty directory. It is appended to, so one
    // complaint also fails the later commands of the same test.
    EXPECT_EQ(read("../errors"), "");
    // A shell ended by a signal has no exit status and is reported as −1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string Sandbox::succeed(const std::string& command) {
    const Outcome outcome = run(command);
    EXPECT_EQ(outcome.status, 0) << command << "\n" << outcome.output;
    return outcome.output;
}

void Sandbox::expect_refusal(const std::string& command, const std::string& output) {
    const Outcome outcome = run(command);
    EXPECT_EQ(outcome.status, 1) << command;
    EXPECT_EQ(outcome.output, output) << command;
}

void Sandbox::expect_failure(const std::string& command, const std::string& line) {
    const Outcome outcome = run(command);
    EXPECT_EQ(outcome.status, 1) << command;
    // The added newline lets a first and only line match, yet still demands a whole line.
    EXPECT_THAT("\n" + outcome.output, testing::EndsWith("\n" + line + "\n")) << command;
}

void Sandbox::write(const std::string& name, const std::string& content) const {
    // The temporary stream closes at the end of the statement, so the next command finds the
    // content complete.
    std::ofstream(path(name)) << content;
}

std::string Sandbox::read(const std::string& name) const {
    std::ifstream file(path(name));
    EXPECT_TRUE(file.is_open()) << name;
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

std::vector<std::vector<double>> table_of(const std::string& text) {
    std::vector<std::vector<double>> table;
    for (const std::string& line : lines_of(text)) {
        std::istringstream stream(line);
        // Extraction stops at the first word that is not a number, so headings and messages give
        // empty rows, which are dropped.
        const std::vector<double> row(std::istream_iterator<double>(stream), {});
        if (!row.empty()) table.push_back(row);
    }
    return table;
}

}  // namespace zorva
