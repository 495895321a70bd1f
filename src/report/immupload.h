#pragma once

#include "store/analyzeresult.h"

#include <QByteArrayList>
#include <QString>

// The immune report's messages to the cloud service: a result as
// CMD_IMMCHKRESULT followed by the run archive, a failed run as
// CMD_IMMCHKERRDATA and the archive (when it is stored). The result
// dispatcher sends them and the result's HL7 message to the PC and
// Bluetooth links. Nothing is retried here: the stored row stays unsent
// until the service acknowledges it.
namespace ImmUpload {

// The run archive's file name: machine id, panel id in two digits, time
// stamp, ".7z"; empty (logged) when the name would not stay inside the
// archive folder.
QString archiveName(const AnalyzeResult& record);

QByteArrayList resultPayloads(const AnalyzeResult& record);
QByteArrayList faultPayloads(const AnalyzeResult& record);

} // namespace ImmUpload
