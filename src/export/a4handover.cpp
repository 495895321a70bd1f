#include "a4handover.h"

#include "platform/systempaths.h"

#include <QDebug>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <utility>

namespace A4HandOver {

namespace {

QMutex s_lock;
QStringList s_handedOver;

} // namespace

bool printerPresent(int language)
{
    return (language == 1 || language == 2) &&
           QFile::exists(SystemPaths::map(QStringLiteral("/dev/lp0")));
}

void printReport(const AnalyzeResult& record, const QString& reportText)
{
    qInfo() << "A4 report of" << record.getDiscType() << "handed over";
    QMutexLocker locker(&s_lock);
    s_handedOver << reportText;
}

QStringList take()
{
    QMutexLocker locker(&s_lock);
    return std::exchange(s_handedOver, {});
}

} // namespace A4HandOver
