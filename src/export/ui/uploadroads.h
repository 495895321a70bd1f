#pragma once

#include <QPointer>
#include <QString>

class PleaseWaitWidget;
class QWidget;

// What the two output screens of stored records show on their upload
// roads: the privacy consent, the busy overlay and the answer box; the
// links themselves are UploadLinks.
namespace UploadRoads {

// The consent to upload results, asked once when it is missing and stored
// when given; true when it is there.
bool consentGiven();
// The busy overlay "上传中" without cancel, drawn before the send blocks.
PleaseWaitWidget* showBusy();
void closeBusy(QPointer<PleaseWaitWidget>& overlay);

// A message box of one answer ("是"); true when it was given.
bool tell(const QString& text);

} // namespace UploadRoads
