/* A disk that is slow where the game saves, so that kills land inside a
 * save: loaded with LD_PRELOAD into the game, it delays every write, sync,
 * truncation and rename of a progress file (m1.dat … m7.dat, their
 * temporary files) and every sync of a folder by 100 to 300 ms. With
 * PN_SLOW_DISK_FULL=1 the disk is full: writes to a temporary file fail with
 * ENOSPC, so the save falls back to rewriting the file in place. Each
 * delayed call is logged to $PN_SLOW_DISK_LOG as "start NAME" before and
 * "done NAME" after. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

static int progressName(const char* path) {
    const char* base = strrchr(path, '/');
    base = base ? base + 1 : path;
    if (*base == '.') ++base;
    return (base[0] == 'm' || base[0] == 'M') && base[1] >= '1' && base[1] <= '7' && strncasecmp(base + 2, ".dat", 4) == 0;
}

static int temporaryName(const char* path) {
    const size_t n = strlen(path);
    return n > 4 && strcmp(path + n - 4, ".tmp") == 0;
}

static void nameOf(int fd, char* out, size_t size) {
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, out, size - 1);
    out[n > 0 ? n : 0] = '\0';
}

static int watched(int fd, char* name, size_t size) {
    struct stat st;
    nameOf(fd, name, size);
    return progressName(name) || (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode));
}

static void note(const char* what, const char* name) {
    const char* log = getenv("PN_SLOW_DISK_LOG");
    if (!log) return;
    const int fd = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    char line[4200];
    const int n = snprintf(line, sizeof line, "%s %s\n", what, name);
    ssize_t (*realWrite)(int, const void*, size_t) = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    if (n > 0) realWrite(fd, line, (size_t)n);
    close(fd);
}

static void slowly(const char* name) {
    note("start", name);
    const struct timespec pause = {0, (100 + rand() % 200) * 1000000L};
    nanosleep(&pause, NULL);
}

static int full(const char* name) {
    const char* f = getenv("PN_SLOW_DISK_FULL");
    return f && *f == '1' && temporaryName(name);
}

/* FILLS: whether the call writes data, and so fails on a full disk. */
#define WRAP_FD(ret, fn, params, args, fd, FILLS)               \
    ret fn params {                                             \
        static ret(*real) params;                               \
        if (!real) real = (ret(*) params)dlsym(RTLD_NEXT, #fn); \
        char name[4096];                                        \
        if (!watched(fd, name, sizeof name)) return real args;  \
        slowly(name);                                           \
        ret r;                                                  \
        if (FILLS && full(name)) {                              \
            errno = ENOSPC;                                     \
            r = -1;                                             \
        } else {                                                \
            r = real args;                                      \
        }                                                       \
        note("done", name);                                     \
        return r;                                               \
    }

WRAP_FD(ssize_t, write, (int fd, const void* buf, size_t count), (fd, buf, count), fd, 1)
WRAP_FD(ssize_t, pwrite, (int fd, const void* buf, size_t count, off_t offset), (fd, buf, count, offset), fd, 1)
WRAP_FD(ssize_t, pwrite64, (int fd, const void* buf, size_t count, off_t offset), (fd, buf, count, offset), fd, 1)
WRAP_FD(int, fsync, (int fd), (fd), fd, 0)
WRAP_FD(int, fdatasync, (int fd), (fd), fd, 0)
WRAP_FD(int, ftruncate, (int fd, off_t length), (fd, length), fd, 0)
WRAP_FD(int, ftruncate64, (int fd, off_t length), (fd, length), fd, 0)

int rename(const char* from, const char* to) {
    static int (*real)(const char*, const char*);
    if (!real) real = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    if (!progressName(to)) return real(from, to);
    slowly(to);
    const int r = real(from, to);
    note("done", to);
    return r;
}
