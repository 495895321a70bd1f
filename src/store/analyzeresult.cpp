#include "analyzeresult.h"

void AnalyzeResult::clear()
{
    const QDate keptDate = date;
    const QTime keptTime = time;
    *this = AnalyzeResult();
    date = keptDate;
    time = keptTime;
}

void AnalyzeResult::setDateTime(const QDateTime& dateTime)
{
    date = dateTime.date();
    time = dateTime.time();
}

qint64 AnalyzeResult::GetTimestamp(const QDateTime& dateTime)
{
    return (dateTime.toMSecsSinceEpoch() - 28800000) / 1000;
}
