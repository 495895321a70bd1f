#pragma once

// System preparation at start-up, after the single-instance guard and the
// root password: the system folders and staged files, the working folder
// and the log, the markers and the printer package, the factory data of a
// new device, the interface language (chosen on the first run), the server
// hosts, the device id's copy and the application-wide input context.
void AppInit();
