#include "integrator/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <tuple>

#include "common/failure.h"
#include "common/files.h"

namespace zorva {
namespace {

/// The status of the file that a write to `name` would reach, if there is one yet.
/// Fails if it is something that may not be written.
std::optional<struct stat> writable_target(const std::string& name) {
    struct stat status {};
    if (stat(name.c_str(), &status) != 0) {
        if (errno == ENOENT && follow_links(name).has_filename()) return std::nullopt;
    } else if (S_ISDIR(status.st_mode)) {
        errno = EISDIR;
    } else if (access(name.c_str(), W_OK) == 0) {
        return status;
    }
    throw system_failure("create", name);
}

bool is_special(const std::optional<struct stat>& target) {
    return target && !S_ISREG(target->st_mode);
}

/// A new file in the directory of the target, removed again unless it takes the target's place.
/// Its name does not grow with the target's, which may already be as long as a name can be.
class Replacement {
public:
    explicit Replacement(const std::string& name)
        : target_(follow_links(name)),
          directory_(open((target_.parent_path() / ".").c_str(), O_PATH), name),
          file_(create(name)) {}

    ~Replacement() {
        if (!temporary_.empty()) unlinkat(directory_.descriptor(), temporary_.c_str(), 0);
    }

    /// As far as the user and the file system allow; the content matters more.
    void take_owner_and_permissions(const struct stat& old) {
        std::ignore = fchown(file_.descriptor(), old.st_uid, old.st_gid);
        fchmod(file_.descriptor(), old.st_mode & 0777);
    }

    void commit(std::string_view bytes) {
        file_.write(bytes);
        if (fsync(file_.descriptor()) != 0) throw system_failure("write", file_.name());
        file_.close();
        const int directory = directory_.descriptor();
        if (renameat(directory, temporary_.c_str(), directory, target_.filename().c_str()) != 0) {
            throw system_failure("replace", file_.name());
        }
        temporary_.clear();
    }

private:
    File create(const std::string& name) {
        for (int attempt = 0; directory_.is_open(); ++attempt) {
            temporary_ = formatted(".zorval-%d-%d", getpid(), attempt);
            const int descriptor = openat(directory_.descriptor(), temporary_.c_str(),
                                          O_WRONLY | O_CREAT | O_EXCL, 0666);
            if (descriptor >= 0) return {descriptor, name};
            if (errno != EEXIST) break;
        }
        throw system_failure("create", name);
    }

    std::filesystem::path target_;
    File directory_;
    std::string temporary_;
    File file_;
};

}  // namespace

void require_replaceable(const std::string& name) {
    if (is_special(writable_target(name))) return;
    const Replacement trial(name);
}

void replace_file(const std::string& name, std::string_view bytes) {
    const std::optional<struct stat> old = writable_target(name);
    if (is_special(old)) {
        File file = open_output(name, OpenMode::truncate);
        file.write(bytes);
        file.close();
        return;
    }
    Replacement replacement(name);
    if (old) replacement.take_owner_and_permissions(*old);
    replacement.commit(bytes);
}

}  // namespace zorva
