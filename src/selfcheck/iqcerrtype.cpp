/*
 * Ties each fault bit to its run-error code in one table and looks codes up there, so a bit and
 * its code are changed in a single place.
 */
#include "iqcerrtype.h"

const QVector<iQCErrEntry>& iQCErrTable()
{
    // Built once, at the first call, so the returned reference stays valid until the program ends.
    static const QVector<iQCErrEntry> table = {
        {IQC_ICTERUS, QString()},
        {IQC_HEMOLYSIS, QString()},
        {IQC_TURBIDITY, QString()},
        {IQC_02081, QStringLiteral("02081")},
        {IQC_0209, QStringLiteral("0209")},
        {IQC_0210, QStringLiteral("0210")},
        {IQC_0211, QStringLiteral("0211")},
        {IQC_0233, QStringLiteral("0233")},
        {IQC_0215, QStringLiteral("0215")},
        {IQC_0216, QStringLiteral("0216")},
        {IQC_0214, QStringLiteral("0214")},
        {IQC_02131, QString()},
        {IQC_02133, QString()},
        {IQC_02134, QString()},
        {IQC_0235, QStringLiteral("0235")},
        {IQC_02141, QStringLiteral("02141")},
        {IQC_0231, QStringLiteral("0231")},
        {IQC_0232, QStringLiteral("0232")},
        {IQC_02132, QString()},
        {IQC_0206, QStringLiteral("0206")},
        {IQC_0234, QStringLiteral("0234")},
        {IQC_02082, QStringLiteral("02082")},
        {IQC_0236, QStringLiteral("0236")},
        {IQC_0239, QStringLiteral("0239")},
        {IQC_0237, QStringLiteral("0237")},
        {IQC_0238, QStringLiteral("0238")},
        {IQC_02135, QString()},
        {IQC_0207, QStringLiteral("0207")},
    };
    return table;
}

// Compares the whole value: a mask of several bits, such as 0x30, finds no entry and gives an
// empty string, just like a bit whose code is empty.
QString iQCErrCode(iQCERRType bit)
{
    for (const iQCErrEntry& entry : iQCErrTable()) {
        if (entry.bit == bit)
            return entry.code;
    }
    return QString();
}
