/*
 * Keeps the self-check outcome in a single heap object, created on first use and never deleted,
 * and binds the global names to its members. The binding happens during this file's static
 * initialisation, so initialisers in other files should go through current() instead of those
 * names.
 */
#include "selfchkcode.h"

#include "common/processinstance.h"

SelfCheckCodes& SelfCheckCodes::current()
{
    // Built by the first user, a static initialiser below at the latest.
    static SelfCheckCodes* const codes = [] {
        ProcessInstanceRegistry::addStateReset(&SelfCheckCodes::resetForTest);
        // Never deleted, so the references below remain valid while other statics are destroyed at
        // exit.
        return new SelfCheckCodes;
    }();
    return *codes;
}

// In place: the names below stay bound to the members.
void SelfCheckCodes::resetForTest()
{
    SelfCheckCodes& codes = current();
    codes.code = SELFCHK_9999;
    codes.summary = QString();
    codes.immCode = 0;
    codes.immSummary = QString();
    codes.texts.clear();
}

std::atomic<SELFCHK_ERROR>& selfchk_code = SelfCheckCodes::current().code;
Shared<QString>& selfchk_summary = SelfCheckCodes::current().summary;
std::atomic<int>& immselfchk_code = SelfCheckCodes::current().immCode;
Shared<QString>& immselfchk_summary = SelfCheckCodes::current().immSummary;
QHash<SELFCHK_ERROR, QString>& SelfChkHash = SelfCheckCodes::current().texts;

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
    // Hexadecimal, padded with zeros to four digits: 0x0220 becomes "0220" and 0 becomes "0000".
    return QStringLiteral("%1").arg(static_cast<quint32>(code), 4, 16, QLatin1Char('0'));
}

void InsertMap()
{
    SelfChkHash.clear();
    for (SELFCHK_ERROR code : selfChkCodes())
        SelfChkHash.insert(code, selfChkCodeText(code));
}
