#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

// Fault bits of one biochemistry run. A run may collect several; the run
// screen shows the run-error code of a bit (iQCErrCode), bits without a code
// show none. Named after their run-error code, or their finding.
enum iQCERRType : quint32
{
    IQC_NONE = 0,
    IQC_ICTERUS = 0x1,      // icterus index above its limit (flag)
    IQC_HEMOLYSIS = 0x2,    // hemolysis index above its limit (flag)
    IQC_TURBIDITY = 0x4,    // turbidity (lipemia) index above its limit (flag)
    IQC_02081 = 0x8,        // too little sample, or a clot
    IQC_0209 = 0x10,        // too little diluent
    IQC_0210 = 0x20,        // disc result implausible
    IQC_0211 = 0x40,        // mixing check failed
    IQC_0233 = 0x80,        // diluent hole light reading implausible
    IQC_0215 = 0x100,       // light too low before the test
    IQC_0216 = 0x200,       // light saturated before the test
    IQC_0214 = 0x400,       // optical window dirty
    IQC_02131 = 0x800,      // temperature fault
    IQC_02133 = 0x1000,     // temperature fault
    IQC_02134 = 0x2000,     // temperature fault
    IQC_0235 = 0x4000,      // whole blood clotted or hematocrit too high
    IQC_02141 = 0x10000,    // leak at a disc location
    IQC_0231 = 0x20000,     // mixing failed with a hemolysed sample
    IQC_0232 = 0x40000,     // mixing failed with a lipemic sample
    IQC_02132 = 0x80000,    // temperature fault
    IQC_0206 = 0x100000,    // motor speed abnormal
    IQC_0234 = 0x200000,    // per-hole 340/800 nm check failed
    IQC_02082 = 0x400000,   // sample and diluent swapped, or both too little
    IQC_0236 = 0x1000000,   // light source fault
    IQC_0239 = 0x4000000,   // reserved
    IQC_0237 = 0x10000000,  // sample interferes with the ammonia test
    IQC_0238 = 0x20000000,  // whole disc reads abnormally
    IQC_02135 = 0x40000000, // temperature fault
    IQC_0207 = 0x80000000u  // mixing command failed
};

constexpr iQCERRType operator|(iQCERRType a, iQCERRType b)
{
    return static_cast<iQCERRType>(static_cast<quint32>(a) | static_cast<quint32>(b));
}
constexpr iQCERRType operator&(iQCERRType a, iQCERRType b)
{
    return static_cast<iQCERRType>(static_cast<quint32>(a) & static_cast<quint32>(b));
}
constexpr iQCERRType operator~(iQCERRType a)
{
    return static_cast<iQCERRType>(~static_cast<quint32>(a));
}
inline iQCERRType& operator|=(iQCERRType& a, iQCERRType b)
{
    return a = a | b;
}
inline iQCERRType& operator&=(iQCERRType& a, iQCERRType b)
{
    return a = a & b;
}

// One bit with the run-error code the run screen shows for it (empty: none).
struct iQCErrEntry
{
    iQCERRType bit;
    QString code;
};

// Every used bit in ascending order.
const QVector<iQCErrEntry>& iQCErrTable();
// The run-error code of one bit; empty for a bit without one.
QString iQCErrCode(iQCERRType bit);
