/* A power cut at a rename, for the power-cut walk: loaded with LD_PRELOAD,
 * it kills the program (SIGKILL, as the cut power would) as it enters its
 * n-th rename onto one file, before the rename is done. strace cannot cut
 * there: its path filter does not look at the new name of rename(2), and a
 * file replaced whole is written only under a temporary name.
 *
 *   ANALYZER_CUT_RENAME  the file (an absolute path)
 *   ANALYZER_CUT_COUNT   n, counted from 1
 *   ANALYZER_CUT_NOTE    a file that gets one line per rename onto the file
 *                        ("rename N") and "cut" before the kill
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int renames;

static void note(const char* text)
{
    const char* path = getenv("ANALYZER_CUT_NOTE");
    if (!path)
        return;
    int fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    ssize_t written = write(fd, text, strlen(text));
    (void)written;
    close(fd);
}

/* The new name as an absolute path: relative names are the working folder's. */
static int isTarget(int dirfd, const char* name)
{
    const char* target = getenv("ANALYZER_CUT_RENAME");
    if (!target || !name)
        return 0;
    if (name[0] == '/')
        return strcmp(name, target) == 0;
    char folder[PATH_MAX];
    if (dirfd == AT_FDCWD) {
        if (!getcwd(folder, sizeof folder))
            return 0;
    } else {
        char link[64];
        snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
        ssize_t size = readlink(link, folder, sizeof folder - 1);
        if (size < 0)
            return 0;
        folder[size] = '\0';
    }
    char full[PATH_MAX * 2];
    snprintf(full, sizeof full, "%s/%s", folder,
             name[0] == '.' && name[1] == '/' ? name + 2 : name);
    return strcmp(full, target) == 0;
}

static void cutIfDue(int dirfd, const char* name)
{
    if (!isTarget(dirfd, name))
        return;
    int count = __atomic_add_fetch(&renames, 1, __ATOMIC_SEQ_CST);
    char line[32];
    snprintf(line, sizeof line, "rename %d\n", count);
    note(line);
    const char* due = getenv("ANALYZER_CUT_COUNT");
    if (due && atoi(due) == count) {
        note("cut\n");
        kill(getpid(), SIGKILL);
    }
}

int rename(const char* from, const char* to)
{
    static int (*real)(const char*, const char*);
    if (!real)
        real = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    cutIfDue(AT_FDCWD, to);
    return real(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    static int (*real)(int, const char*, int, const char*);
    if (!real)
        real = (int (*)(int, const char*, int, const char*))dlsym(RTLD_NEXT, "renameat");
    cutIfDue(toDir, to);
    return real(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags)
{
    static int (*real)(int, const char*, int, const char*, unsigned int);
    if (!real)
        real = (int (*)(int, const char*, int, const char*, unsigned int))dlsym(RTLD_NEXT,
                                                                                "renameat2");
    cutIfDue(toDir, to);
    return real(fromDir, from, toDir, to, flags);
}
