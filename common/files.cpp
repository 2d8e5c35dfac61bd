/*
 * Opens, writes and closes files by descriptor, turning each reported error into a `Failure` that
 * mostly carries the file's name. `open_input` and `open_output` hand out a `File`, which owns its
 * descriptor until `close` or the destructor. `require_distinct` works on names alone, so it can
 * be called before an output is opened and truncated.
 */
#include "common/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "common/failure.h"

namespace zorva {
namespace {

namespace fs = std::filesystem;

bool same_regular_file(const std::string& a, const std::string& b) {
    std::error_code ignored;
    if (fs::exists(a, ignored) || fs::exists(b, ignored)) {
        // Devices are exempt, so /dev/null may serve twice. If only one name exists, the two are
        // not equivalent.
        return fs::is_regular_file(a, ignored) && fs::equivalent(a, b, ignored);
    }
    const fs::path new_a = follow_links(a);
    const fs::path new_b = follow_links(b);
    // Neither file exists, so compare the last name and the directory. The added "." turns the
    // empty parent of a bare name into the current directory.
    return new_a.filename() == new_b.filename() &&
           fs::equivalent(new_a.parent_path() / ".", new_b.parent_path() / ".", ignored);
}

}  // namespace

File::~File() {
    if (is_open()) ::close(descriptor_);
}

void File::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        // An interrupted write is tried again, and a partial one goes on with the remaining bytes.
        if (written < 0 && errno != EINTR) throw system_failure("write", name_);
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void File::close() {
    // The descriptor is given up before the result is known, so the destructor cannot close it
    // twice.
    if (::close(std::exchange(descriptor_, -1)) != 0) throw system_failure("write", name_);
}

File open_input(const std::string& name, NotFound wording) {
    File file(open(name.c_str(), O_RDONLY), name);
    if (file.is_open()) return file;
    throw Failure(wording == NotFound::named ? "File " + name + " not found." : "File not found.");
}

File open_output(const std::string& name, OpenMode mode) {
    const int flags = O_WRONLY | O_CREAT | (mode == OpenMode::append ? O_APPEND : O_TRUNC);
    const int descriptor = open(name.c_str(), flags, 0666);
    if (descriptor < 0) throw system_failure("create", name);
    return {descriptor, name};
}

fs::path follow_links(const std::string& name) {
    constexpr int longest_chain = 40;  // the kernel's limit; a loop fails when it is opened
    fs::path path = name;
    for (int link = 0; link < longest_chain; ++link) {
        std::error_code not_a_link;
        const fs::path target = fs::read_symlink(path, not_a_link);
        if (not_a_link) break;
        // A relative target starts from the link's directory, an absolute one replaces the path:
        // a/b to c gives a/c, a/b to /c gives /c.
        path = path.parent_path() / target;
    }
    return path;
}

void require_distinct(const char* role_a, const std::string& a, const char* role_b,
                      const std::string& b) {
    if (!same_regular_file(a, b)) return;
    throw Failure(formatted("The %s %s and the %s %s are the same file.", role_a, a.c_str(), role_b,
                            b.c_str()));
}

}  // namespace zorva
