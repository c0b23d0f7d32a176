// Putting the outputs of a run in place: temporary copies in the input's
// folder, the folder's lock, and the renames to the final names.
#include "Output_Files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Analysis_Process.h"

namespace quirn_host {

namespace {

std::string In(const std::string& dir, const std::string& name) { return dir == "/" ? "/" + name : dir + "/" + name; }

// The permissions that a new file of this process gets (as fopen gives them).
mode_t New_File_Mode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Copies the file from into the open file to; false with the reason in why,
// or with why empty when a stop signal came first.
bool Copy_Into(const std::string& from, int to, std::string& why)
{
    const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        why = std::strerror(errno);
        return false;
    }
    static char buffer[1 << 16];
    bool ok = true;
    while (ok) {
        if (Stop_Signal() != 0) {
            ok = false;
            break;
        }
        const ssize_t n = read(in, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            why = std::strerror(errno);
            ok = false;
            break;
        }
        for (ssize_t done = 0; done < n;) {
            const ssize_t m = write(to, buffer + done, (size_t)(n - done));
            if (m < 0 && errno == EINTR) {
                if (Stop_Signal() != 0) break;
                continue;
            }
            if (m <= 0) {
                why = std::strerror(errno);
                ok = false;
                break;
            }
            done += m;
        }
    }
    close(in);
    return ok;
}

// Moves the file from into the folder under a temporary name of its own
// (".quirn_" and six characters that mkstemp chooses), copying it when it
// lies on another file system; the temporary name goes to staged. False
// with the reason in why, or with why empty when a stop signal came first.
bool Stage(const std::string& from, const std::string& folder, std::string& staged, std::string& why)
{
    std::string name = In(folder, ".quirn_XXXXXX");
    const int fd = mkstemp(&name[0]);
    if (fd < 0) {
        why = std::string("cannot make a file in ") + folder + ": " + std::strerror(errno);
        return false;
    }
    staged = name;
    if (rename(from.c_str(), staged.c_str()) == 0) {
        close(fd);
        return true;
    }
    bool ok = errno == EXDEV;
    if (!ok) why = "cannot move " + from + " to " + staged + ": " + std::strerror(errno);
    if (ok && !Copy_Into(from, fd, why)) {
        ok = false;
        if (!why.empty()) why = "cannot copy " + from + " to " + staged + ": " + why;
    }
    if (ok && fchmod(fd, New_File_Mode()) != 0) {
        ok = false;
        why = "cannot set the permissions of " + staged + ": " + std::strerror(errno);
    }
    if (close(fd) != 0 && ok) {
        ok = false;
        why = "cannot write " + staged + ": " + std::strerror(errno);
    }
    if (!ok) {
        unlink(staged.c_str());
        staged.clear();
    }
    return ok;
}

// The lock of a folder: an exclusive lock on the folder itself, so that no
// lock file is made. A file system that has no such locks (some network
// file systems) gives none; the renames then go on unlocked.
class Folder_Lock {
public:
    ~Folder_Lock()
    {
        if (fd_ >= 0) close(fd_);
    }
    // Waits for the lock; false when a stop signal came first.
    bool Acquire(const std::string& folder)
    {
        fd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) return Stop_Signal() == 0;
        while (flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) break;
            if (Stop_Signal() != 0) return false;
        }
        return true;
    }

private:
    int fd_ = -1;
};

} // namespace

bool Output_Written(const Output_Set& set, size_t k)
{
    struct stat st;
    return lstat(In(set.work, set.names[k]).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

Publish_Result Publish_Outputs(const Output_Set& set)
{
    Publish_Result r;
    const size_t n = set.names.size();
    r.published.assign(n, false);
    std::vector<bool> written(n);
    bool any = false;
    for (size_t k = 0; k < n; ++k) {
        written[k] = Output_Written(set, k);
        if (written[k]) any = true;
    }
    if (!any) return r;

    std::vector<std::string> staged(n);
    auto remove_staged = [&] {
        for (const std::string& s : staged)
            if (!s.empty()) unlink(s.c_str());
    };
    for (size_t k = 0; k < n; ++k) {
        if (!written[k]) continue;
        if (!Stage(In(set.work, set.names[k]), set.folder, staged[k], r.error)) {
            remove_staged();
            r.stopped = r.error.empty();
            return r;
        }
    }
    if (Stop_Signal() != 0) {
        remove_staged();
        r.stopped = true;
        return r;
    }

    Folder_Lock lock;
    if (!lock.Acquire(set.folder)) {
        remove_staged();
        r.stopped = true;
        return r;
    }
    // From here on a stop signal waits until the renames are done.
    for (size_t k = 0; k < n; ++k) {
        struct stat st;
        const std::string target = In(set.folder, set.names[k]);
        if (lstat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            r.error = target + " is a directory";
            remove_staged();
            return r;
        }
    }
    for (size_t k = 0; k < n; ++k) {
        const std::string target = In(set.folder, set.names[k]);
        if (written[k]) {
            if (rename(staged[k].c_str(), target.c_str()) == 0) {
                staged[k].clear();
                r.published[k] = true;
                continue;
            }
            r.error = "cannot rename " + staged[k] + " to " + target + ": " + std::strerror(errno);
        } else if (unlink(target.c_str()) == 0 || errno == ENOENT) {
            continue;
        } else {
            r.error = "cannot remove " + target + " of an earlier run: " + std::strerror(errno);
        }
        // What is left of an earlier run goes too, so that the folder does
        // not hold outputs of two runs side by side.
        for (size_t j = k + 1; j < n; ++j) unlink(In(set.folder, set.names[j]).c_str());
        break;
    }
    remove_staged();
    return r;
}

} // namespace quirn_host
