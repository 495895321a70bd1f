#include "selfchkcode.h"

std::atomic<SELFCHK_ERROR> selfchk_code{SELFCHK_9999};
Shared<QString> selfchk_summary;
std::atomic<int> immselfchk_code{0};
Shared<QString> immselfchk_summary;
QHash<SELFCHK_ERROR, QString> SelfChkHash;

const QVector<SELFCHK_ERROR>& selfChkCodes()
{
    static const QVector<SELFCHK_ERROR> codes = {
        SELFCHK_0202, SELFCHK_0203, SELFCHK_0107, SELFCHK_0101, SELFCHK_0102, SELFCHK_0103,
        SELFCHK_0105, SELFCHK_0104, SELFCHK_0108, SELFCHK_0220, SELFCHK_0221, SELFCHK_0222,
        SELFCHK_0223, SELFCHK_0224, SELFCHK_0225, SELFCHK_0301, SELFCHK_0302, SELFCHK_0303,
        SELFCHK_0109, SELFCHK_0304, SELFCHK_0000, SELFCHK_9999, SELFCHK_9998};
    return codes;
}

QString selfChkCodeText(SELFCHK_ERROR code)
{
    return QStringLiteral("%1").arg(static_cast<quint32>(code), 4, 16, QLatin1Char('0'));
}

void InsertMap()
{
    SelfChkHash.clear();
    for (SELFCHK_ERROR code : selfChkCodes())
        SelfChkHash.insert(code, selfChkCodeText(code));
}
