// Preloaded into both programs of the start-up bench: every sync call
// returns at once. The analyzer's settings saves sync each file they write,
// the bare dialog program writes none, so the bench counts synced writes on
// neither side, and what it measures is the start-up's own work.
#include <unistd.h>

extern "C" {

int fsync(int)
{
    return 0;
}

int fdatasync(int)
{
    return 0;
}

void sync() {}

int syncfs(int)
{
    return 0;
}

} // extern "C"
