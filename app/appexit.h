#pragma once

// What the program does when its event loop has ended.
namespace AppExit {

// The process's exit code after a restart was started.
constexpr int Restarted = 3;

// How long the program's end waits for its process-wide threads in all.
constexpr int ThreadsEndMs = 5000;

// Asks the network services to stop: the service MQTT connection, the
// cellular link (Chinese interface only) and the Wi-Fi manager; nothing
// in factory start, where none was started.
void stopServices();

// Runs what the loop's exit code asks for and returns the process's exit
// code: 651 reboots, 773 starts the program's own file again, detached,
// and gives 3 (falling back once to its "_old" copy); any other code is
// returned unchanged.
int afterEventLoop(int exitCode);

} // namespace AppExit
