#pragma once

#include "store/analyzeresult.h"

#include <QPointer>
#include <QString>

class PleaseWaitWidget;
class QWidget;

// What the two output screens of stored records share on their upload
// roads: the privacy consent, the state of each link, the busy overlay, and
// the send of one record by its kind (the immune result message for immune
// records on the LIS and the LAN hub).
namespace UploadRoads {

// The consent to upload results, asked once when it is missing and stored
// when given; true when it is there.
bool consentGiven();
// Wi-Fi or the cellular link is up and the cloud connection is connected.
bool cloudReachable();
bool lisConnected();
bool hubConnected();

// The busy overlay "上传中" without cancel, drawn before the send blocks.
PleaseWaitWidget* showBusy();
void closeBusy(QPointer<PleaseWaitWidget>& overlay);

// False when the record type has nothing to send to the cloud.
bool sendToCloud(const AnalyzeResult& record, int recordType);
void sendToLis(const AnalyzeResult& record, int recordType);
void sendToHub(const AnalyzeResult& record, int recordType);

// A message box of one answer ("是"); true when it was given.
bool tell(const QString& text);

} // namespace UploadRoads
