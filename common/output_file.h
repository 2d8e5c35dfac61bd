#pragma once

#include <string>
#include <string_view>

#include "common/files.h"

namespace zorva {

/// A buffered text output whose every error is a `Failure`. It allocates only when it is opened.
class OutputFile {
public:
    explicit OutputFile(const std::string& name, OpenMode mode = OpenMode::truncate);
    /// Writes what is still buffered, so that the records before a failure are kept.
    ~OutputFile();

    /// `line` is never split between two writes to the file, so a failed or killed program
    /// leaves whole lines behind.
    void write(std::string_view line);
    void flush();
    /// The output is complete only if this returns.
    void close();

private:
    File file_;
    std::string buffer_;
};

}  // namespace zorva
