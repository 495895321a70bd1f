#pragma once

#include "store/analyzeresult.h"
#include "store/patientget.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

// The HL7 version 2.3.1 messages every result link sends: results, QC groups
// and the worklist acknowledgement. Each segment is GB2312 text ended by one
// 0x0D; the builder adds no framing (MllpFrame does that for byte streams).
// It keeps nothing between calls, so any thread may build a message at any time.
//
// Texts taken from records, settings or the worklist are written with the
// HL7 escape sequences (\F\ \S\ \R\ \E\ \T\, and \X0D\ \X0A\ for line ends):
// a "|" in a pet name would otherwise shift every field the receiver reads
// after it, and a line end would start a segment of its own. The frame
// bytes 0x0B and 0x1C are left out.
class HL7msg : public QObject
{
    Q_OBJECT

public:
    static constexpr char HL7_HEADER[] = "MSH|^~\\&";
    static constexpr char HL7_SEPERATOR[] = "|";
    static constexpr char HL7_COMPANY[] = "1";
    static constexpr char HL7_EQUIPMENT[] = "CorviantaV";
    static constexpr char HL7_VEXTAL_VERSION[] = "2";
    static constexpr char HL7_ORUR01[] = "ORU^R01";
    static constexpr char HL7_CONTROLID[] = "p";
    static constexpr char HL7_VERSIONID[] = "2.3.1";
    static constexpr char HL7_CHARACTER[] = "ASCII";
    static constexpr char HL7_PID[] = "PID";
    static constexpr char HL7_OBR[] = "OBR";
    static constexpr char HL7_OBX[] = "OBX";
    static constexpr char HL7_USI[] = "1^1";
    static constexpr char HL7_ACKQ03[] = "ACK^Q03";
    static constexpr char HL7_MSAAA[] = "MSA|AA";
    static constexpr char HL7_MSAAE[] = "MSA|AE";
    static constexpr char HL7_ERR[] = "ERR";

    static HL7msg* Instance();
    static void resetInstanceForTest();
    // How many result and QC messages this process has built: a record
    // handed to every link is built once, and tests count it.
    static quint64 messagesBuilt();

    // The result messages. A record of a test started from the worklist
    // takes species, sample type and birthday as the worklist entry gave
    // them; the immunoassay message takes only the birthday.
    QByteArray packmessage(AnalyzeResult result, const PatientGet& worklist = PatientGet());
    QByteArray packimmmessage(AnalyzeResult result, const PatientGet& worklist = PatientGet());
    QByteArray packqcmessage(QVector<QualityControlResult> values);
    // The QC message with the first value's test time in OBR-7; an empty
    // group gives MSH and ERR.
    QByteArray packqcmessageEx(QVector<QualityControlResult> values);
    QByteArray packimmqcmessage(QVector<ImmQualityControlResult> values);
    QByteArray ackmessage(bool accepted);

    // A text with the separator and encoding characters and line ends
    // escaped, the frame bytes left out.
    static QString escape(const QString& text);
    // The word of the current language for a species or sample type, or the
    // text itself when it is in no row. `immune` selects the immunoassay tables.
    static QString speciesWord(const QString& text, bool immune);
    static QString sampleWord(const QString& text, bool immune);
    // OBR-18: the interference found in the sample, in the current language.
    static QString sampleQuality(int errorCode, int grade);
    // PID-9 from the age in days and the test date.
    static QString birthDate(int ageDays, const QDate& testDate);
    // OBX-5 and OBX-8 of a biochemistry and an immunoassay value.
    static QString valueText(const TestDB& test);
    static QString flag(const TestDB& test);
    static QString immValueText(const ImmTestDB& test);
    static QString immFlag(const ImmTestDB& test);

private:
    HL7msg() = default;
};
