#pragma once

#include "store/analyzeresult.h"
#include "update/updatetype.h"

#include <QString>
#include <QVector>

// What the device information page decides without the screen: the update
// package of each kind and the queue of stored records not yet uploaded.
namespace DeviceInfo {

struct UpdateKind
{
    QString defaultPackage;
    QString tag;
    QString maker;
    QString language;
};
// The package names of a kind (software, 606 firmware or FPGA).
UpdateKind updateKind(updateType kind, int language, int fpgaVariant);
// The downloaded package of a kind in the working folder: the one named by
// its contents with its digest, else the fixed name without one.
struct Package
{
    QString fileName;
    QString md5;
};
Package downloadedPackage(updateType kind, int language, int fpgaVariant);
// True when a package of `version` is newer than what is installed.
bool isNewer(updateType kind, const QString& version);
// The x of the device id on the painted line.
int deviceIdX(int language);

// The stored records of one upload, sent one at a time in the order
// biochemistry results, biochemistry errors, QC records, immunoassay
// results, immunoassay errors. A record is removed only when it is
// acknowledged or has nothing to send.
class UploadQueue
{
public:
    enum Upload
    {
        None,
        ChkResult,
        ChkErrResult,
        QCResult,
        ImmChkResult,
        ImmChkErrResult
    };

    // Loads every stored record.
    void load();
    void set(QVector<AnalyzeResult> results, QVector<AnalyzeResult> errors,
             QVector<AnalyzeResult> qc, QVector<AnalyzeResult> immResults,
             QVector<AnalyzeResult> immErrors);
    // Skips the records with nothing to send; the upload of the first that
    // has one (None when the queue is empty) and that record in `record`.
    Upload next(AnalyzeResult& record);
    // The first record was acknowledged.
    void acknowledge();
    bool isEmpty() const;

private:
    QVector<AnalyzeResult>* front();
    static Upload uploadOf(int list, const AnalyzeResult& record);

    QVector<AnalyzeResult> m_lists[5];
};

} // namespace DeviceInfo
