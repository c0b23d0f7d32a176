// A library that the host tests preload into the host (LD_PRELOAD) to make
// chosen system calls fail, or to end or signal the host at a chosen call,
// as a full disk, a file system without such an operation, an immutable
// file or a kill at the worst moment would. Each fault is set by an
// environment variable of the form "PATTERN=NUMBER":
//   QUIRN_FAIL_RENAME_TO    the first rename to a path ending in PATTERN fails with errno NUMBER
//   QUIRN_FAIL_RENAME_FROM  rename from a path holding PATTERN fails with errno NUMBER
//   QUIRN_FAIL_WRITE        write to a file whose path holds PATTERN fails with errno NUMBER
//   QUIRN_FAIL_CLOSE        close of such a file closes it and fails with errno NUMBER
//   QUIRN_SIGNAL_AT_RENAME_TO  signal NUMBER to the process, then the rename to a path ending in PATTERN
//   QUIRN_SIGNAL_AT_LOCK       signal NUMBER to the process once it holds the lock of a folder
//                              whose path holds PATTERN
// and QUIRN_KILL_AT_RENAME_TO=PATTERN (SIGKILL instead of a rename to a path
// ending in PATTERN) and QUIRN_KILL_AT_WRITE=PATTERN (SIGKILL after a first
// write to a file whose path holds PATTERN has gone through).
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

struct Fault {
    bool set = false;
    char pattern[512] = {};
    int number = 0;
};

Fault Read_Fault(const char* variable, bool with_number = true)
{
    Fault f;
    const char* v = getenv(variable);
    if (!v || !*v) return f;
    const char* eq = with_number ? strrchr(v, '=') : nullptr;
    const size_t n = eq ? (size_t)(eq - v) : strlen(v);
    if (n >= sizeof f.pattern) return f;
    memcpy(f.pattern, v, n);
    f.number = eq ? atoi(eq + 1) : 0;
    f.set = true;
    return f;
}

bool Ends_With(const char* path, const char* end)
{
    const size_t a = strlen(path), b = strlen(end);
    return a >= b && strcmp(path + a - b, end) == 0;
}

bool Holds(const char* path, const char* part) { return strstr(path, part) != nullptr; }

// The path of an open file descriptor ("" when unknown).
void Path_Of(int fd, char* path, size_t size)
{
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, size - 1);
    path[n > 0 ? n : 0] = 0;
}

template <typename F>
F Next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// Applies the rename faults; returns -1 (errno set) when the rename fails here.
int Rename_Faults(const char* from, const char* to)
{
    const Fault kill_at = Read_Fault("QUIRN_KILL_AT_RENAME_TO", false);
    if (kill_at.set && Ends_With(to, kill_at.pattern)) raise(SIGKILL);
    const Fault signal_at = Read_Fault("QUIRN_SIGNAL_AT_RENAME_TO");
    if (signal_at.set && Ends_With(to, signal_at.pattern)) kill(getpid(), signal_at.number);
    static bool failed_to = false;
    const Fault fail_to = Read_Fault("QUIRN_FAIL_RENAME_TO");
    if (fail_to.set && !failed_to && Ends_With(to, fail_to.pattern)) {
        failed_to = true;
        errno = fail_to.number;
        return -1;
    }
    const Fault fail_from = Read_Fault("QUIRN_FAIL_RENAME_FROM");
    if (fail_from.set && Holds(from, fail_from.pattern)) {
        errno = fail_from.number;
        return -1;
    }
    return 0;
}

} // namespace

extern "C" {

int rename(const char* from, const char* to)
{
    if (Rename_Faults(from, to) != 0) return -1;
    return Next<int (*)(const char*, const char*)>("rename")(from, to);
}

ssize_t write(int fd, const void* buffer, size_t count)
{
    const Fault fail = Read_Fault("QUIRN_FAIL_WRITE");
    const Fault kill_at = Read_Fault("QUIRN_KILL_AT_WRITE", false);
    char path[4096] = "";
    if (fail.set || kill_at.set) Path_Of(fd, path, sizeof path);
    if (fail.set && Holds(path, fail.pattern)) {
        errno = fail.number;
        return -1;
    }
    const ssize_t n = Next<ssize_t (*)(int, const void*, size_t)>("write")(fd, buffer, count);
    if (kill_at.set && Holds(path, kill_at.pattern)) raise(SIGKILL);
    return n;
}

int close(int fd)
{
    const Fault fail = Read_Fault("QUIRN_FAIL_CLOSE");
    char path[4096] = "";
    if (fail.set) Path_Of(fd, path, sizeof path);
    const int r = Next<int (*)(int)>("close")(fd);
    if (fail.set && r == 0 && Holds(path, fail.pattern)) {
        errno = fail.number;
        return -1;
    }
    return r;
}

int flock(int fd, int operation)
{
    const int r = Next<int (*)(int, int)>("flock")(fd, operation);
    const Fault signal_at = Read_Fault("QUIRN_SIGNAL_AT_LOCK");
    if (r == 0 && signal_at.set && (operation & LOCK_EX) && !(operation & LOCK_NB)) {
        char path[4096] = "";
        Path_Of(fd, path, sizeof path);
        if (Holds(path, signal_at.pattern)) kill(getpid(), signal_at.number);
    }
    return r;
}

} // extern "C"
