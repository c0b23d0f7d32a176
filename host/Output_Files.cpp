// Putting the outputs of a run in place: the set's record and its hidden
// copies in the input's folder, the folder's lock, the renames to the final
// names with the earlier outputs set aside until all are in place, and the
// recovery of sets whose host was killed.
//
// The record of a set is a small text file:
//   quirn output set
//   <state>
//   <written><earlier> <final name>      (one line per output)
// The state is S while the copies are made (the final names are untouched),
// B while the earlier outputs are set aside or put back (the set is taken
// back: every earlier output set aside returns to its name), and F once all
// earlier outputs are aside and the copies take their names (the set is
// completed: the copies left take their names). <written> is 1 when the run
// wrote that output, <earlier> 1 when an output of an earlier run held the
// final name (? until known). The copy of output k is the record's name with
// the final name's extension (".rpt"), the earlier output set aside the
// record's name with ".old" and that extension.
#include "Output_Files.h"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/fs.h>
#endif

#include "Analysis_Process.h"

namespace quirn_host {

namespace {

const char kRecordPrefix[] = ".quirn_";
const char kRecordHeading[] = "quirn output set";

std::string In(const std::string& dir, const std::string& name) { return dir == "/" ? "/" + name : dir + "/" + name; }

std::string Reason(int error) { return std::strerror(error); }

bool Exists(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// The permissions that a new file of this process gets (as fopen gives them).
mode_t New_File_Mode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// ---- The record of a set ----------------------------------------------------

struct Set_Record {
    std::string name;                  // file name of the record in the folder
    char state = 'S';                  // S, B or F (see the top of this file)
    std::vector<char> written;         // per output: '1' or '0'
    std::vector<char> earlier;         // per output: '1', '0' or '?'
    std::vector<std::string> targets;  // per output: its final name
};

// The extension of a final name (".rpt"), which its copy and its earlier
// output set aside carry after the record's name.
std::string Extension_Of(const std::string& target, size_t k)
{
    const size_t dot = target.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? ".out" + std::to_string(k + 1) : target.substr(dot);
}

std::string Copy_Name(const Set_Record& r, size_t k) { return r.name + Extension_Of(r.targets[k], k); }
std::string Aside_Name(const Set_Record& r, size_t k) { return r.name + ".old" + Extension_Of(r.targets[k], k); }

std::string Record_Text(const Set_Record& r)
{
    std::string text = std::string(kRecordHeading) + "\n" + r.state + "\n";
    for (size_t k = 0; k < r.targets.size(); ++k) text += std::string(1, r.written[k]) + r.earlier[k] + " " + r.targets[k] + "\n";
    return text;
}

// Reads a whole record; false when the text is not one (cut short, or
// naming a file outside the folder).
bool Parse_Record(const std::string& text, Set_Record& r)
{
    size_t at = 0;
    auto line = [&](std::string& l) {
        const size_t end = text.find('\n', at);
        if (end == std::string::npos) return false;
        l = text.substr(at, end - at);
        at = end + 1;
        return true;
    };
    std::string l;
    if (!line(l) || l != kRecordHeading) return false;
    if (!line(l) || l.size() != 1 || std::strchr("SBF", l[0]) == nullptr) return false;
    r.state = l[0];
    while (at < text.size()) {
        if (!line(l) || l.size() < 4 || l[2] != ' ') return false;
        const std::string target = l.substr(3);
        if ((l[0] != '0' && l[0] != '1') || std::strchr("01?", l[1]) == nullptr || target.find('/') != std::string::npos
            || target == "." || target == "..")
            return false;
        r.written.push_back(l[0]);
        r.earlier.push_back(l[1]);
        r.targets.push_back(target);
    }
    return !r.targets.empty();
}

// Writes the record over the file from its start (its length never changes
// after the first write but for the state and the flags).
bool Write_Record(int fd, const Set_Record& r, std::string& why)
{
    const std::string text = Record_Text(r);
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = pwrite(fd, text.data() + done, text.size() - done, (off_t)done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = "cannot write the record " + r.name + ": " + Reason(errno);
            return false;
        }
        done += (size_t)n;
    }
    return true;
}


// The process number in a record's name (".quirn_<pid>_XXXXXX"), or 0 when
// the name is not that of a record. A name with more after it (a copy, an
// output set aside) gives the record's name in record.
pid_t Record_Process(const std::string& name, std::string* record = nullptr)
{
    const size_t n = sizeof kRecordPrefix - 1;
    if (name.compare(0, n, kRecordPrefix) != 0) return 0;
    size_t at = n;
    while (at < name.size() && name[at] >= '0' && name[at] <= '9') ++at;
    if (at == n || at - n > 9 || at >= name.size() || name[at] != '_') return 0;
    const size_t end = at + 1 + 6;
    if (name.size() < end) return 0;
    for (size_t k = at + 1; k < end; ++k)
        if (!std::isalnum((unsigned char)name[k])) return 0;
    if (name.size() > end && name[end] != '.') return 0;
    if (record) *record = name.substr(0, end);
    return (pid_t)std::atol(name.c_str() + n);
}

bool Process_Exists(pid_t pid) { return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM); }

// ---- Putting a set in place and taking it back ----------------------------

// Takes the set back: every earlier output set aside returns to its final
// name, and a final name that the set gave an output where none was before
// is removed. The copies left are removed. False, with the reason in why,
// when an earlier output could not be put back (the record then stays, for
// a later run to finish).
bool Take_Back(const std::string& folder, const Set_Record& r, std::string& why)
{
    bool whole = true;
    for (size_t k = 0; k < r.targets.size(); ++k) {
        const std::string target = In(folder, r.targets[k]), aside = In(folder, Aside_Name(r, k));
        if (r.earlier[k] == '1') {
            if (Exists(aside) && rename(aside.c_str(), target.c_str()) != 0) {
                if (whole) why = "cannot put " + aside + " back as " + target + ": " + Reason(errno);
                whole = false;
            }
        } else if (r.written[k] == '1' && r.earlier[k] == '0' && !Exists(In(folder, Copy_Name(r, k)))) {
            if (unlink(target.c_str()) != 0 && errno != ENOENT) {
                if (whole) why = "cannot remove " + target + ": " + Reason(errno);
                whole = false;
            }
        }
    }
    if (!whole) return false;
    for (size_t k = 0; k < r.targets.size(); ++k) unlink(In(folder, Copy_Name(r, k)).c_str());
    return true;
}

// Every earlier output of the set that was set aside is back under its name.
bool Earlier_All_Back(const std::string& folder, const Set_Record& r)
{
    for (size_t k = 0; k < r.targets.size(); ++k)
        if (r.earlier[k] == '1' && Exists(In(folder, Aside_Name(r, k)))) return false;
    return true;
}

// Completes the set: the copies left take their final names (all earlier
// outputs are aside), and then the earlier outputs go. When a copy cannot
// take its name, the set is taken back. False, with the reason in why, when
// the set was not completed.
bool Complete(const std::string& folder, Set_Record& r, int fd, std::string& why, std::vector<bool>* published)
{
    for (size_t k = 0; k < r.targets.size(); ++k) {
        if (r.written[k] != '1') continue;
        const std::string copy = In(folder, Copy_Name(r, k)), target = In(folder, r.targets[k]);
        if (!Exists(copy)) continue;  // it has its name already
        if (rename(copy.c_str(), target.c_str()) == 0) continue;
        why = "cannot rename " + copy + " to " + target + ": " + Reason(errno);
        r.state = 'B';
        std::string ignored;
        Write_Record(fd, r, ignored);
        std::string back;
        if (!Take_Back(folder, r, back)) why += "; then " + back;
        return false;
    }
    for (size_t k = 0; k < r.targets.size(); ++k) {
        unlink(In(folder, Aside_Name(r, k)).c_str());
        if (published) (*published)[k] = r.written[k] == '1';
    }
    return true;
}

// Ends the set of a host that no longer exists, by its record: copies made
// before any final name was touched are removed; a set whose earlier
// outputs were being set aside (or put back) is taken back; one whose
// copies were taking their names is completed. Then the record goes.
void Finish_Abandoned_Set(const std::string& folder, Set_Record& r, int fd)
{
    std::string why;
    if (r.state == 'F') Complete(folder, r, fd, why, nullptr);
    else if (r.state == 'B') Take_Back(folder, r, why);
    if (!Earlier_All_Back(folder, r) && r.state == 'B') {
        // Not all could be put back: the record stays for a later run.
        std::fprintf(stderr, "quirn: %s: an interrupted set of outputs could not be put back yet: %s\n",
                     folder.c_str(), why.c_str());
        return;
    }
    for (size_t k = 0; k < r.targets.size(); ++k) {
        unlink(In(folder, Copy_Name(r, k)).c_str());
        unlink(In(folder, Aside_Name(r, k)).c_str());
    }
    unlink(In(folder, r.name).c_str());
}

// Under the lock of the folder: ends the sets of hosts that no longer exist
// (a record that no living host holds locked), and removes copies whose
// record is gone.
void Recover_Abandoned_Sets(const std::string& folder, const std::string& own)
{
    std::vector<std::string> records, others;
    DIR* d = opendir(folder.c_str());
    if (!d) return;
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        std::string record;
        if (name == own || Record_Process(name, &record) == 0) continue;
        (record == name ? records : others).push_back(name);
    }
    closedir(d);
    for (const std::string& name : records) {
        const int fd = open(In(folder, name).c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat st;
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flock(fd, LOCK_EX | LOCK_NB) != 0) {
            close(fd);  // its host lives (or it is no record)
            continue;
        }
        Set_Record r;
        r.name = name;
        if (Parse_Record(Read_From_Start(fd, 65536), r)) {  // no record is that long
            Finish_Abandoned_Set(folder, r, fd);
        } else if (!Process_Exists(Record_Process(name))) {
            // A host killed as it began its record: it had made no copy yet.
            unlink(In(folder, name).c_str());
        }
        close(fd);
    }
    for (const std::string& name : others) {
        std::string record;
        const pid_t pid = Record_Process(name, &record);
        if (record != own && !Exists(In(folder, record)) && !Process_Exists(pid)) unlink(In(folder, name).c_str());
    }
}

// ---- Copies in the folder -------------------------------------------------

// Copies the file from into the open file to; false with the reason in why,
// or with why empty when a stop signal came first.
bool Copy_Into(const std::string& from, int to, std::string& why)
{
    const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        why = Reason(errno);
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
            why = Reason(errno);
            ok = false;
            break;
        }
        for (ssize_t done = 0; done < n;) {
            const ssize_t m = write(to, buffer + done, (size_t)(n - done));
            if (m < 0 && errno == EINTR) {
                if (Stop_Signal() != 0) {
                    ok = false;
                    break;
                }
                continue;
            }
            if (m <= 0) {
                why = Reason(m < 0 ? errno : ENOSPC);
                ok = false;
                break;
            }
            done += m;
        }
    }
    close(in);
    return ok;
}

// Puts the file from into the folder as copy, with the group that a new
// file of the folder gets (group): moved when it lies on the folder's file
// system and has that group or can be given it, else copied. False with the
// reason in why, or with why empty when a stop signal came first.
bool Stage(const std::string& from, const std::string& copy, gid_t group, std::string& why)
{
    struct stat st;
    const bool group_fits = lstat(from.c_str(), &st) == 0 && (st.st_gid == group || chown(from.c_str(), (uid_t)-1, group) == 0);
    if (group_fits && rename(from.c_str(), copy.c_str()) == 0) return true;
    if (group_fits && errno != EXDEV) {
        why = "cannot move " + from + " to " + copy + ": " + Reason(errno);
        return false;
    }
    const int fd = open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        why = "cannot make " + copy + ": " + Reason(errno);
        return false;
    }
    bool ok = Copy_Into(from, fd, why);
    if (!ok && !why.empty()) why = "cannot copy " + from + " to " + copy + ": " + why;
    if (ok && fchmod(fd, New_File_Mode()) != 0) {
        ok = false;
        why = "cannot set the permissions of " + copy + ": " + Reason(errno);
    }
    if (close(fd) != 0 && ok) {
        ok = false;
        why = "cannot write " + copy + ": " + Reason(errno);
    }
    if (!ok) unlink(copy.c_str());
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

// The record of this host's set: made (locked before anything is written
// in it) when the set is begun, removed with its file when it ends.
class Own_Record {
public:
    ~Own_Record() { End(); }
    bool Begin(const std::string& folder, Set_Record& r, std::string& why)
    {
        folder_ = folder;
        std::string path = In(folder, kRecordPrefix + std::to_string((long)getpid()) + "_XXXXXX");
        fd_ = mkostemp(&path[0], O_CLOEXEC);
        if (fd_ < 0) {
            why = "cannot make a file in " + folder + ": " + Reason(errno);
            return false;
        }
        r.name = path.substr(path.find_last_of('/') + 1);
        name_ = r.name;
        // Locked while this host lives. On a file system without locks no
        // record is ever taken for one of a host that no longer exists.
        flock(fd_, LOCK_EX | LOCK_NB);
        struct stat st;
        if (fstat(fd_, &st) != 0) {
            why = "cannot read " + path + ": " + Reason(errno);
            return false;
        }
        group_ = st.st_gid;
        return Write_Record(fd_, r, why);
    }
    int fd() const { return fd_; }
    gid_t group() const { return group_; }
    // Removes the record (its set has ended), or, with keep, leaves it for a
    // later run to finish.
    void End(bool keep = false)
    {
        if (fd_ < 0) return;
        if (!keep && !name_.empty()) unlink(In(folder_, name_).c_str());
        close(fd_);
        fd_ = -1;
    }

private:
    std::string folder_, name_;
    int fd_ = -1;
    gid_t group_ = 0;
};

} // namespace

bool Output_Written(const Output_Set& set, size_t k)
{
    struct stat st;
    return lstat(In(set.work, set.names[k]).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Outputs_Can_Be_Replaced(const std::string& folder, const std::vector<std::string>& names, std::string& why)
{
    struct stat dir;
    if (stat(folder.c_str(), &dir) != 0) return true;  // refused elsewhere
    const uid_t me = geteuid();
#ifdef FS_IOC_GETFLAGS
    // The attributes i (immutable) and a (append only) of a file or folder.
    auto flags_of = [](const std::string& path, int open_flags) {
        int flags = 0;
        const int fd = open(path.c_str(), open_flags | O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) return 0;
        if (ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) flags = 0;
        close(fd);
        return flags & (FS_IMMUTABLE_FL | FS_APPEND_FL);
    };
    if (const int f = flags_of(folder, O_DIRECTORY)) {
        why = "the folder " + folder + " is " + (f & FS_IMMUTABLE_FL ? "immutable (attribute i)" : "append-only (attribute a)");
        return false;
    }
#endif
    for (const std::string& name : names) {
        const std::string path = In(folder, name);
        struct stat st;
        if (lstat(path.c_str(), &st) != 0) continue;
        if ((dir.st_mode & S_ISVTX) && me != 0 && st.st_uid != me && dir.st_uid != me) {
            why = path + " belongs to another user, and in a folder with the sticky bit only its owner may replace it";
            return false;
        }
#ifdef FS_IOC_GETFLAGS
        if (!S_ISREG(st.st_mode)) continue;
        if (const int f = flags_of(path, 0)) {
            why = path + " is " + (f & FS_IMMUTABLE_FL ? "immutable (attribute i)" : "append-only (attribute a)");
            return false;
        }
#endif
    }
    return true;
}

Publish_Result Publish_Outputs(const Output_Set& set)
{
    Publish_Result result;
    const size_t n = set.names.size();
    result.published.assign(n, false);
    Set_Record r;
    r.targets = set.names;
    bool any = false;
    for (size_t k = 0; k < n; ++k) {
        const bool written = Output_Written(set, k);
        r.written.push_back(written ? '1' : '0');
        r.earlier.push_back('?');
        any = any || written;
    }
    if (!any) return result;
    if (Stop_Signal() != 0) {
        result.stopped = true;
        return result;
    }

    Own_Record record;
    auto remove_copies = [&] {
        for (size_t k = 0; k < n; ++k) unlink(In(set.folder, Copy_Name(r, k)).c_str());
    };
    if (!record.Begin(set.folder, r, result.error)) return result;
    for (size_t k = 0; k < n; ++k) {
        if (r.written[k] != '1') continue;
        if (!Stage(In(set.work, set.names[k]), In(set.folder, Copy_Name(r, k)), record.group(), result.error)) {
            remove_copies();
            result.stopped = result.error.empty();
            return result;
        }
    }
    Folder_Lock lock;
    if (Stop_Signal() != 0 || !lock.Acquire(set.folder)) {
        remove_copies();
        result.stopped = true;
        return result;
    }
    Recover_Abandoned_Sets(set.folder, r.name);
    // From here on a stop signal waits until the final names are replaced.
    if (Stop_Signal() != 0) {
        remove_copies();
        result.stopped = true;
        return result;
    }
    for (size_t k = 0; k < n; ++k) {
        struct stat st;
        const std::string target = In(set.folder, set.names[k]);
        const bool earlier = lstat(target.c_str(), &st) == 0;
        if (earlier && S_ISDIR(st.st_mode)) {
            result.error = target + " is a directory";
            remove_copies();
            return result;
        }
        r.earlier[k] = earlier ? '1' : '0';
    }
    r.state = 'B';
    if (!Write_Record(record.fd(), r, result.error)) {
        remove_copies();
        return result;
    }
    // Puts back what was set aside; what cannot come back is left, with the
    // record, for a later run in the folder to put back.
    auto take_back = [&] {
        std::string back;
        if (Take_Back(set.folder, r, back)) return;
        result.error += "; then " + back + " (a later run in this folder puts it back)";
        result.earlier_kept = false;
        record.End(true);
    };
    // The earlier outputs step aside, all of them before any copy takes a
    // final name: one that cannot leaves the set untouched.
    for (size_t k = 0; k < n; ++k) {
        if (r.earlier[k] != '1') continue;
        const std::string target = In(set.folder, set.names[k]);
        if (rename(target.c_str(), In(set.folder, Aside_Name(r, k)).c_str()) == 0) continue;
        result.error = "cannot replace " + target + ": " + Reason(errno);
        take_back();
        return result;
    }
    r.state = 'F';
    std::string why;
    if (!Write_Record(record.fd(), r, why)) {
        result.error = why;
        take_back();
        return result;
    }
    if (!Complete(set.folder, r, record.fd(), result.error, &result.published) && !Earlier_All_Back(set.folder, r)) {
        result.error += " (a later run in this folder puts the earlier outputs back)";
        result.earlier_kept = false;
        record.End(true);
    }
    return result;
}

std::string Read_From_Start(int fd, size_t most)
{
    std::string text;
    char buffer[4096];
    for (off_t at = 0; text.size() < most;) {
        const ssize_t n = pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, (size_t)n);
        at += n;
    }
    return text;
}

} // namespace quirn_host
