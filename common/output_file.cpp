#include "common/output_file.h"

#include <unistd.h>

#include <tuple>

#include "common/failure.h"

namespace zorva {

OutputFile::OutputFile(const std::string& name, OpenMode mode) : file_(open_output(name, mode)) {
    buffer_.reserve(1 << 16);
}

OutputFile::~OutputFile() {
    try {
        flush();
    } catch (const std::exception&) {
        // Only an earlier failure leaves the file unclosed, and that is the one to report.
    }
}

void OutputFile::write(std::string_view line) {
    if (buffer_.size() + line.size() > buffer_.capacity()) flush();
    buffer_ += line;
}

void OutputFile::flush() {
    if (buffer_.empty()) return;
    const off_t whole_lines = lseek(file_.descriptor(), 0, SEEK_END);
    try {
        file_.write(buffer_);
    } catch (const Failure&) {
        // A number cut short would still read as a number, so take back what got through.
        std::ignore = ftruncate(file_.descriptor(), whole_lines);
        buffer_.clear();
        throw;
    }
    buffer_.clear();
}

void OutputFile::close() {
    flush();
    file_.close();
}

}  // namespace zorva
