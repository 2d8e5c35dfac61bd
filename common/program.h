#pragma once

// What every program does around its own work: command line, standard output, exit status.

#include <string>
#include <vector>

namespace zorva {

/// The command line. Word 0 is the name by which the program was started.
struct Arguments {
    std::vector<std::string> words;

    /// The number of arguments after the program's name.
    std::size_t count() const { return words.size() - 1; }
    const char* program() const { return words[0].c_str(); }
    const std::string& operator[](std::size_t i) const { return words[i]; }

    /// The leading numeric part of argument i, or 0 if it has none. An integer beyond the range
    /// of int is clamped to it.
    int integer(std::size_t i) const;
    double real(std::size_t i) const;
};

/// Runs `work` and returns the exit status: 0 if it returned and all that it printed was written,
/// otherwise 1, after a message.
int run_program(int argc, char** argv, void (*work)(const Arguments&));

/// Shows the usage `text`, given without its last line break. With no arguments at all that is an
/// answer and the function returns; otherwise it is a refusal and throws.
void show_usage(const Arguments& arguments, const std::string& text);

/// `printf` that fails once standard output has refused a write.
[[gnu::format(printf, 1, 2)]] void print(const char* format, ...);

/// Fails if anything printed so far could not be written.
void flush_standard_output();

}  // namespace zorva
