#pragma once

#include "cloud/cloudqueue.h"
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

// The menu's upload takes the records the cloud has not received yet.
using CloudQueue = ::CloudQueue;

} // namespace RecordsMenu
