#pragma once

#include "store/analyzeresult.h"

#include <QString>
#include <QVector>

// What the records menu offers, and the order of its upload to the cloud.
namespace RecordsMenu {

enum Entry
{
    BiochemistrySearch = 0,
    QcSearch = 1,
    ImmuneSearch = 2,
    CableUpload = 3,
    CloudUpload = 4,
    LisUpload = 5,
    LanUpload = 6,
    ErrorSearch = 7
};

inline constexpr char kErrorKeyFile[] = "geterr.user";

// The entries in menu order: the immune search while the immune module's
// port is open, the error search in Chinese with the key file on the stick.
QVector<int> entries(bool immuneOpen, int language, const QString& stickFolder);
// True when "geterr.user" in the stick's folder has the accepted digest.
bool errorKeyAccepted(const QString& stickFolder);

// The stored records still to go to the cloud, one per acknowledgement, in
// the order biochemistry results, biochemistry errors, QC values, immune
// results, immune errors. Records that are not to be sent (cancelled runs,
// records uploaded before) are passed over without waiting.
class CloudQueue
{
public:
    enum Sender
    {
        None,
        ChkResult,
        ChkErr,
        QcResult,
        ImmChkResult,
        ImmChkErr
    };

    void fill(const QVector<AnalyzeResult>& results, const QVector<AnalyzeResult>& immResults,
              const QVector<AnalyzeResult>& qcRecords, const QVector<AnalyzeResult>& errors,
              const QVector<AnalyzeResult>& immErrors);
    // Drops the records not to send from the head; returns how the head
    // record goes out (None once every list is empty).
    Sender next();
    const AnalyzeResult& head() const;
    // The head record was acknowledged.
    void acknowledged();
    bool isEmpty() const;

private:
    static Sender senderFor(int list, const AnalyzeResult& record);

    // Each list is consumed from m_first[list] on, so dropping is cheap.
    QVector<AnalyzeResult> m_lists[5];
    int m_first[5] = {0, 0, 0, 0, 0};
};

} // namespace RecordsMenu
