#include "deviceinfo.h"

#include "instrument/mcuctl.h"
#include "instrument/tempctl.h"
#include "store/deviceversions.h"
#include "update/updateinterface.h"

#include <QDir>

namespace DeviceInfo {

UpdateKind updateKind(updateType kind, int language, int fpgaVariant)
{
    switch (kind) {
    case UPDATE_SOFT:
        return {language == 1 ? QStringLiteral("CorviantaV4_arm_zh.7z")
                              : QStringLiteral("CorviantaV4_arm_en.7z"),
                QStringLiteral("CV4"), QStringLiteral("VEXTAL"),
                language == 1 ? QStringLiteral("ZH") : QStringLiteral("EN")};
    case UPDATE_H606:
        return {QStringLiteral("Corvianta_606.7z"), QStringLiteral("CMCU"), QString(), QString()};
    default:
        if (fpgaVariant == 2)
            return {QStringLiteral("Corvianta_FPGA_LA.7z"), QStringLiteral("CFPGALA"), QString(),
                    QString()};
        return {QStringLiteral("Corvianta_FPGA.7z"), QStringLiteral("CFPGA"), QString(), QString()};
    }
}

Package downloadedPackage(updateType kind, int language, int fpgaVariant)
{
    const UpdateKind names = updateKind(kind, language, fpgaVariant);
    const UpdatesFile found = updateInterface::FindUpdateFile(QDir::currentPath(), names.tag,
                                                              names.maker, names.language);
    if (found.md5.isEmpty())
        return {names.defaultPackage, QString()};
    return {found.fileName, found.md5};
}

bool isNewer(updateType kind, const QString& version)
{
    switch (kind) {
    case UPDATE_SOFT:
        return version.section(QLatin1Char('.'), -1).toInt() >
               DeviceVersions::kSoftwareVersion.section(QLatin1Char('.'), -1).toInt();
    case UPDATE_H606:
        return version.toInt() > TempCtl::Instance()->Get606Version().toInt();
    default:
        return version.toInt() > McuCtl::Instance()->fpgaVersion.toInt();
    }
}

int deviceIdX(int language)
{
    switch (language) {
    case 4:
    case 7:
    case 9:
        return 150;
    case 3:
    case 5:
    case 6:
        return 160;
    default:
        return 140;
    }
}

void UploadQueue::load()
{
    QVector<AnalyzeResult> results, immResults, qc, errors, immErrors;
    AnalyzeResult::GetAll(results, immResults, qc, errors, immErrors);
    set(results, errors, qc, immResults, immErrors);
}

void UploadQueue::set(QVector<AnalyzeResult> results, QVector<AnalyzeResult> errors,
                      QVector<AnalyzeResult> qc, QVector<AnalyzeResult> immResults,
                      QVector<AnalyzeResult> immErrors)
{
    m_lists[0] = std::move(results);
    m_lists[1] = std::move(errors);
    m_lists[2] = std::move(qc);
    m_lists[3] = std::move(immResults);
    m_lists[4] = std::move(immErrors);
}

QVector<AnalyzeResult>* UploadQueue::front()
{
    for (QVector<AnalyzeResult>& list : m_lists)
        if (!list.isEmpty())
            return &list;
    return nullptr;
}

UploadQueue::Upload UploadQueue::uploadOf(int list, const AnalyzeResult& record)
{
    if (list == 0) {
        if (record.netupdate != 0 && record.netupdate != 2)
            return None;
        if (record.valid == 0 || record.valid == 1)
            return ChkResult;
        return record.valid == 2 ? ChkErrResult : None;
    }
    if (record.netupdate != 0)
        return None;
    static const Upload kUploads[] = {ChkResult, ChkErrResult, QCResult, ImmChkResult,
                                      ImmChkErrResult};
    return kUploads[list];
}

UploadQueue::Upload UploadQueue::next(AnalyzeResult& record)
{
    while (QVector<AnalyzeResult>* list = front()) {
        const int index = int(list - m_lists);
        const Upload upload = uploadOf(index, list->first());
        if (upload != None) {
            record = list->first();
            return upload;
        }
        list->removeFirst();
    }
    return None;
}

void UploadQueue::acknowledge()
{
    if (QVector<AnalyzeResult>* list = front())
        list->removeFirst();
}

bool UploadQueue::isEmpty() const
{
    for (const QVector<AnalyzeResult>& list : m_lists)
        if (!list.isEmpty())
            return false;
    return true;
}

} // namespace DeviceInfo
