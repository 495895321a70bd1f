#pragma once

#include "store/analyzeresult.h"

#include <QPointer>
#include <QString>

class PleaseWaitWidget;
class QWidget;

// What the two output screens of stored records share on their upload
// roads: the privacy consent, the state of each link, the busy overlay, and
// the send of one record by its kind through the result dispatcher (the
// immune result message for immune records).
namespace UploadRoads {

// The consent to upload results, asked once when it is missing and stored
// when given; true when it is there.
bool consentGiven();
// The cloud is on line and its connection is up, so that the server's
// acknowledgement the screens wait for can come.
bool cloudReachable();
bool lisConnected();
bool hubConnected();

// The busy overlay "上传中" without cancel, drawn before the send blocks.
PleaseWaitWidget* showBusy();
void closeBusy(QPointer<PleaseWaitWidget>& overlay);

// Each is true when the link took the record; the cloud has nothing to
// take for a record type other than biochemistry and immune.
bool sendToCable(const AnalyzeResult& record, int recordType);
bool sendToCloud(const AnalyzeResult& record, int recordType);
bool sendToLis(const AnalyzeResult& record, int recordType);
bool sendToHub(const AnalyzeResult& record, int recordType);

// A message box of one answer ("是"); true when it was given.
bool tell(const QString& text);

} // namespace UploadRoads
