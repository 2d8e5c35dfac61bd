#include "common/number_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "common/failure.h"
#include "common/real.h"

namespace zorva {
namespace {

/// Also the length from which a token is too long to be a number.
constexpr std::size_t buffer_size = 1 << 16;

bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool starts_signed_number(std::string_view text) {
    return text.find_first_of("+-") == 0 && text.find_first_of("0123456789.") == 1;
}

// Each `convert` takes the number at the start of `token` and returns its end, which is the start
// of the token if there is none. White space or a NUL follows the token.

const char* convert(std::string_view token, double& value) {
    const char* const token_end = token.data() + token.size();
    const auto [end, error] = std::from_chars(token.data(), token_end, value);
    if (error == std::errc() && end == token_end) return end;
    // The rarer forms: a plus sign, hexadecimal digits, overflow and underflow.
    char* stop = nullptr;
    value = std::strtod(token.data(), &stop);
    return stop;
}

const char* convert(std::string_view token, Real& value) {
    char* stop = nullptr;
    value = std::strtold(token.data(), &stop);
    return stop;
}

}  // namespace

NumberReader::NumberReader(const std::string& name, NotFound wording)
    : file_(open_input(name, wording)),
      buffer_(buffer_size + 1),
      next_(buffer_.data()),
      end_(buffer_.data()) {}

/// Moves the unread bytes to the front and reads more behind them. False at the end of the file.
bool NumberReader::refill() {
    const auto kept = static_cast<std::size_t>(end_ - next_);
    if (kept == buffer_size) reject({next_, kept}, "a number");
    std::memmove(buffer_.data(), next_, kept);
    next_ = buffer_.data();
    end_ = next_ + kept;

    ssize_t received = 0;
    do {
        received = read(file_.descriptor(), end_, buffer_size - kept);
    } while (received < 0 && errno == EINTR);
    if (received < 0) {
        throw Failure(formatted("File %s, line %lld: cannot be read: %s.", file_.name().c_str(),
                                line_, std::strerror(errno)));
    }
    end_ += received;
    *end_ = '\0';
    return received > 0;
}

bool NumberReader::at_end() {
    do {
        for (; is_space(*next_); ++next_) line_ += *next_ == '\n';
    } while (next_ == end_ && refill());
    return next_ == end_;
}

/// The text up to the next white space, not yet consumed.
std::string_view NumberReader::next_token() {
    if (at_end()) fail("the file ends too early");
    token_line_ = line_;
    std::ptrdiff_t length = 0;
    do {
        length = std::find_if(next_ + length, end_, [](char c) { return is_space(c); }) - next_;
    } while (next_ + length == end_ && refill());
    return {next_, static_cast<std::size_t>(length)};
}

int NumberReader::integer() {
    const std::string_view token = next_token();
    char* stop = nullptr;
    const long long value = std::strtoll(token.data(), &stop, 10);
    if (stop != token.data() + token.size()) reject(token, "an integer");
    if (!std::in_range<int>(value)) reject(token, "an integer of 32 bits");
    next_ = stop;
    return static_cast<int>(value);
}

template <class T>
T NumberReader::real() {
    const std::string_view token = next_token();
    T value{};
    const auto length = static_cast<std::size_t>(convert(token, value) - token.data());
    // In a table of fixed columns a sign can take the place of the blank: "1.5-2.5".
    const bool whole = length == token.size() || starts_signed_number(token.substr(length));
    if (length == 0 || !whole) reject(token, "a number");
    next_ += length;
    return value;
}

template double NumberReader::real();
template Real NumberReader::real();

void NumberReader::fail(const std::string& problem) const {
    const std::string part = part_ ? part_ : formatted("record %lld", record_);
    throw Failure(formatted("File %s, line %lld, %s: %s.", file_.name().c_str(), token_line_,
                            part.c_str(), problem.c_str()));
}

void NumberReader::reject(std::string_view token, const char* expected) const {
    constexpr std::size_t longest_shown = 32;
    std::string shown(token.substr(0, longest_shown));
    std::ranges::replace_if(
        shown, [](unsigned char c) { return !std::isprint(c); }, '?');
    if (token.size() > longest_shown) shown += "...";
    fail(formatted("\"%s\" is not %s", shown.c_str(), expected));
}

}  // namespace zorva
