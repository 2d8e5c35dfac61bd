#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace zorva {

/// Owns a file descriptor and knows the name under which to report its failures.
class File {
public:
    File(int descriptor, std::string name) : descriptor_(descriptor), name_(std::move(name)) {}
    File(File&& other) noexcept
        : descriptor_(std::exchange(other.descriptor_, -1)), name_(std::move(other.name_)) {}
    ~File();

    bool is_open() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }
    const std::string& name() const { return name_; }

    /// Writes all of `bytes`, or fails.
    void write(std::string_view bytes);
    /// Closes the file, or fails. The destructor closes it in silence.
    void close();

private:
    int descriptor_;
    std::string name_;
};

/// How a program words an input that does not open.
enum class NotFound {
    plain,  ///< "File not found."
    named,  ///< "File <name> not found."
};

File open_input(const std::string& name, NotFound wording);

enum class OpenMode { truncate, append };

/// Opens `name` for writing, creating it if need be, or fails.
File open_output(const std::string& name, OpenMode mode);

/// Where a write to `name` lands: the end of its chain of symbolic links, which need not exist.
std::filesystem::path follow_links(const std::string& name);

/// Refuses two names for one regular file, however spelt and whether or not it exists yet.
/// The roles, such as "input file", are for the message.
void require_distinct(const char* role_a, const std::string& a, const char* role_b,
                      const std::string& b);

}  // namespace zorva
