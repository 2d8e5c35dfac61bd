#include "common/output_file.h"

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
    try {
        file_.write(buffer_);
    } catch (const Failure&) {
        buffer_.clear();  // its beginning may be in the file, and must not be written twice
        throw;
    }
    buffer_.clear();
}

void OutputFile::close() {
    flush();
    file_.close();
}

}  // namespace zorva
