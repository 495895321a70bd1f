#pragma once

#include "common/shared.h"

#include <QHash>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <atomic>

// Start-up self-check fault codes. A value's hexadecimal digits are the
// four-digit code shown to the user (0x0220 is "0220"); 0 means no fault.
enum SELFCHK_ERROR : quint32
{
    SELFCHK_0000 = 0x0000, // no fault
    SELFCHK_0101 = 0x0101, // analog switch: power-rail readings inconsistent
    SELFCHK_0102 = 0x0102, // +12 V rail
    SELFCHK_0103 = 0x0103, // -12 V rail
    SELFCHK_0104 = 0x0104, // reserved
    SELFCHK_0105 = 0x0105, // AD converter
    SELFCHK_0107 = 0x0107, // optical path polluted
    SELFCHK_0108 = 0x0108, // infrared LED
    SELFCHK_0109 = 0x0109, // optical module adjustment did not settle
    SELFCHK_0202 = 0x0202, // drawer does not open
    SELFCHK_0203 = 0x0203, // drawer does not close
    SELFCHK_0220 = 0x0220, // temperature hardware, controller states 2 to 7
    SELFCHK_0221 = 0x0221,
    SELFCHK_0222 = 0x0222,
    SELFCHK_0223 = 0x0223,
    SELFCHK_0224 = 0x0224,
    SELFCHK_0225 = 0x0225,
    SELFCHK_0301 = 0x0301, // FPGA load or echo test
    SELFCHK_0302 = 0x0302, // reserved
    SELFCHK_0303 = 0x0303, // main-board firmware does not answer
    SELFCHK_0304 = 0x0304, // AD saturated during the optical adjustment
    SELFCHK_9998 = 0x9998, // a device update is pending
    SELFCHK_9999 = 0x9999  // the self-check has not finished
};

// Every self-check code in the order InsertMap() enters them.
const QVector<SELFCHK_ERROR>& selfChkCodes();
// The four-digit text of a code value ("0220").
QString selfChkCodeText(SELFCHK_ERROR code);

// The self-check's outcome, one piece: the current fault and its detail
// text ("0301 FPGA error 0301"), written by the start-up steps and the
// factory remote control's update handler and read by the shell, the home
// screen and the remote control; the immune module's self-check, kept by the
// home screen; and the code texts, filled once by InsertMap() before anyone
// reads them. The tests' process reset (registered with the first use) puts
// every member back to its start value.
struct SelfCheckCodes
{
    std::atomic<SELFCHK_ERROR> code{SELFCHK_9999};
    Shared<QString> summary;
    std::atomic<int> immCode{0};
    Shared<QString> immSummary;
    QHash<SELFCHK_ERROR, QString> texts;

    static SelfCheckCodes& current();
    static void resetForTest();
};

// The members under the names the program has always used for them.
extern std::atomic<SELFCHK_ERROR>& selfchk_code;
extern Shared<QString>& selfchk_summary;
extern std::atomic<int>& immselfchk_code;
extern Shared<QString>& immselfchk_summary;
extern QHash<SELFCHK_ERROR, QString>& SelfChkHash;

// Empties SelfChkHash and enters the text of every code.
void InsertMap();
