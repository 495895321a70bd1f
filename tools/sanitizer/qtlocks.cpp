// Qt's locks whose C library calls the thread sanitizer would count as ours.
// Built into the preloaded shim beside qtsync.cpp (tools/run-tests --tsan).
//
// The sanitizer leaves out a call to what it intercepts (pthread_mutex_lock,
// pthread_mutex_unlock, ...) made by a library named in tsan.supp by the
// address that call returns to. A function that ends with a jump to it
// rather than a call returns into whoever called that function: the call is
// counted as the caller's own.
//
// QReadWriteLock::unlock(), when the lock was contended, hands the lock on
// under the mutex of the lock's private part, and its last act is a jump to
// pthread_mutex_unlock of that mutex; QSqlDatabase::removeDatabase() ends
// with a jump to QReadWriteLock::unlock() on the lock of Qt's registry of
// connections. So when two threads used the registry at once, the
// sanitizer saw our removeDatabase() caller unlock a mutex whose lock (a
// call inside QtCore) it had left out, and reported "unlock of an unlocked
// mutex" on the mutex of a private part (they come from a free list QtCore
// allocates at the first contention, whichever call of ours that was in).
// Run from here, the real unlock returns into this library, which tsan.supp
// names too, so lock and unlock are both Qt's and both left out.

#include <QReadWriteLock>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

void QReadWriteLock::unlock()
{
    using Unlock = void (*)(QReadWriteLock*);
    static const auto real =
        reinterpret_cast<Unlock>(dlvsym(RTLD_NEXT, "_ZN14QReadWriteLock6unlockEv", "Qt_6"));
    if (!real) {
        std::fprintf(stderr, "qtlocks: QReadWriteLock::unlock not found in QtCore\n");
        std::abort();
    }
    real(this);
    // A call, never a jump, whatever the compiler's flags: the real unlock
    // must return here.
    asm volatile("" ::: "memory");
}
