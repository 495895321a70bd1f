#pragma once

#include "store/analyzeresult.h"

#include <QString>

// What the immune report sends once it has stored a record. A result goes
// to the serial PC link (when its port is open), to Bluetooth, and to the
// cloud service as CMD_IMMCHKRESULT followed by the run archive; a failed
// run goes to the cloud service only, as CMD_IMMCHKERRDATA and the archive.
// Nothing is retried here: the stored row stays unsent until the service
// acknowledges it.
namespace ImmUpload {

// The run archive's file name: machine id, panel id in two digits, time
// stamp, ".7z"; empty (logged) when the name would not stay inside the
// archive folder.
QString archiveName(const AnalyzeResult& record);

void resultUpload(AnalyzeResult& record);
void faultUpload(AnalyzeResult& record);

} // namespace ImmUpload
