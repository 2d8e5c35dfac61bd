#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/files.h"

namespace zorva {

/// Reads the numbers of a text file one after another, in constant memory. Each may have any
/// form, and gets the value, that `scanf` gives it, but no other text may cling to it. Line breaks
/// are white space like any other.
///
/// Anything else (the end of the file, other text, a read error) is a `Failure` that names the
/// file, the line and the part being read.
class NumberReader {
public:
    NumberReader(const std::string& name, NotFound wording);

    /// Names the part of the file that comes next, such as "count line", for messages.
    void begin(const char* part) { part_ = part; }
    /// Says that the next record comes next. Records are counted from 1.
    void begin_record() {
        part_ = nullptr;
        ++record_;
    }

    /// True if only white space is left.
    bool at_end();

    int integer();
    /// `T` is `double` or `Real`. A value beyond its range becomes infinite or zero.
    template <class T>
    T real();

    /// Fails with `problem` at the current place.
    [[noreturn]] void fail(const std::string& problem) const;

private:
    bool refill();
    std::string_view next_token();
    [[noreturn]] void reject(std::string_view token, const char* expected) const;

    File file_;
    std::vector<char> buffer_;  ///< the unread bytes lie in [next_, end_), followed by a NUL
    char* next_;
    char* end_;
    long long line_ = 1;
    long long token_line_ = 1;
    long long record_ = 0;
    const char* part_ = nullptr;
};

}  // namespace zorva
