#include "common/program.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "common/failure.h"

namespace zorva {
namespace {

/// Turns the ways in which a write can go astray into errors that the writer sees.
void expose_write_errors() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // The next file opened would take the number of a closed standard stream and receive the
    // report. A stand-in that cannot be written keeps the number taken.
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) < 0) open("/dev/null", O_RDONLY);
    }
}

void require_standard_output() {
    if (std::ferror(stdout)) throw Failure("Cannot write standard output.");
}

int report_failure(const char* message) {
    std::puts(message);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) std::fprintf(stderr, "%s\n", message);
    return 1;
}

}  // namespace

int Arguments::integer(std::size_t i) const {
    const long value = std::strtol(words[i].c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

double Arguments::real(std::size_t i) const { return std::strtod(words[i].c_str(), nullptr); }

int run_program(int argc, char** argv, void (*work)(const Arguments&)) {
    expose_write_errors();
    try {
        Arguments arguments{{argv, argv + argc}};
        if (arguments.words.empty()) arguments.words.emplace_back();
        work(arguments);
        flush_standard_output();
        // Some file systems report a failed write only at the close.
        if (close(STDOUT_FILENO) != 0) throw system_failure("write", "standard output");
        return 0;
    } catch (const std::bad_alloc&) {
        return report_failure("Not enough memory.");
    } catch (const std::exception& failure) {
        return report_failure(failure.what());
    }
}

void show_usage(const Arguments& arguments, const std::string& text) {
    if (arguments.count() > 0) throw Failure(text);
    print("%s\n", text.c_str());
}

void print(const char* format, ...) {
    std::va_list values;
    va_start(values, format);
    std::vprintf(format, values);
    va_end(values);
    require_standard_output();
}

void flush_standard_output() {
    std::fflush(stdout);
    require_standard_output();
}

}  // namespace zorva
