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

using Status = struct statx;

std::optional<Status> status_of(const std::filesystem::path& path) {
    Status status{};
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS, &status) != 0) return std::nullopt;
    return status;
}

/// The status of the file that a write to `name` would reach, if there is one yet.
/// Fails if it is something that may not be written.
std::optional<Status> writable_target(const std::string& name) {
    const std::optional<Status> status = status_of(name);
    if (!status) {
        if (errno == ENOENT && follow_links(name).has_filename()) return std::nullopt;
    } else if (S_ISDIR(status->stx_mode)) {
        errno = EISDIR;
    } else if (S_ISSOCK(status->stx_mode)) {
        errno = ENXIO;
    } else if (access(name.c_str(), W_OK) == 0) {
        return status;
    }
    throw system_failure("create", name);
}

bool is_special(const std::optional<Status>& target) {
    return target && !S_ISREG(target->stx_mode);
}

/// Two kinds of file can be written and yet not be renamed over: one that is mounted on its own, as
/// in a container, and another user's in a directory like /tmp.
void require_renamable(const std::string& name, const Status& file) {
    const std::optional<Status> directory = status_of(follow_links(name).parent_path() / ".");
    const uid_t user = geteuid();
    const bool mounted = (file.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    const bool foreign = directory && (directory->stx_mode & S_ISVTX) != 0 && user != 0 &&
                         user != file.stx_uid && user != directory->stx_uid;
    if (!mounted && !foreign) return;
    errno = mounted ? EBUSY : EPERM;
    throw system_failure("replace", name);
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
    void take_owner_and_permissions(const Status& old) {
        if (fchown(file_.descriptor(), old.stx_uid, old.stx_gid) != 0) {
            std::ignore = fchown(file_.descriptor(), geteuid(), old.stx_gid);
        }
        fchmod(file_.descriptor(), old.stx_mode & 0777);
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
    const std::optional<Status> old = writable_target(name);
    if (is_special(old)) return;
    if (old) require_renamable(name, *old);
    const Replacement trial(name);
}

void replace_file(const std::string& name, std::string_view bytes) {
    const std::optional<Status> old = writable_target(name);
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
