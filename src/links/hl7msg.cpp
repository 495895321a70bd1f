// The message writer: the bytes of each segment in GB2312 and the result,
// QC and acknowledgement messages built from them.
#include "hl7msg.h"

#include "links/hl7messagebytes.h"

#include "common/processinstance.h"
#include "config/devicesettingini.h"
#include "platform/clock.h"

#include <QDateTime>
#include <QStringList>
#include <QTextCodec>

#include <algorithm>
#include <atomic>
#include <limits>

namespace {

ProcessInstance<HL7msg> s_instance{&HL7msg::resetInstanceForTest};
std::atomic<quint64> s_built{0};

// Room a message is given at once, before its values and for each value:
// most messages then need no second allocation.
constexpr qsizetype kMessageHead = 320;
constexpr qsizetype kValueSegment = 80;

QTextCodec* gbCodec()
{
    static QTextCodec* const codec = QTextCodec::codecForName("GB2312");
    return codec;
}

// The codec's bytes for a character of the Basic Multilingual Plane other
// than a surrogate: none, one or two, their count plus one in the top byte
// (0 while not yet asked). The codec converts such a character the same
// alone as within a text, and making its converter costs more than the
// rest of a segment, so each character is converted once per process.
quint32 gbCode(char16_t c)
{
    static std::atomic<quint32> codes[0x10000];
    quint32 code = codes[c].load(std::memory_order_relaxed);
    if (code == 0) {
        const QByteArray bytes = gbCodec()->fromUnicode(QString(QChar(c)));
        // Longer forms are not kept: they are converted each time.
        if (bytes.size() > 2)
            return 0;
        code = quint32(bytes.size() + 1) << 24;
        for (int i = 0; i < bytes.size(); ++i)
            code |= quint32(quint8(bytes.at(i))) << (8 - 8 * i);
        codes[c].store(code, std::memory_order_relaxed);
    }
    return code;
}

// Writes a text in GB2312 as the codec writes the whole segment that holds
// it. Characters of the Basic Multilingual Plane convert alone as they do
// within the segment; a text with a surrogate is converted with the "|"
// that follows it in the segment (a lone high surrogate before it becomes
// "?"), or, as the last field, alone.
void putGb(MessageBytes& out, const QString& text, bool fieldFollows)
{
    const char16_t* begin = reinterpret_cast<const char16_t*>(text.utf16());
    const char16_t* end = begin + text.size();
    if (std::any_of(begin, end, [](char16_t c) { return QChar::isSurrogate(c); })) {
        QByteArray bytes = gbCodec()->fromUnicode(fieldFollows ? text + QLatin1Char('|') : text);
        if (fieldFollows)
            bytes.chop(1);
        out.put(bytes);
        return;
    }
    for (const char16_t* c = begin; c != end; ++c) {
        if (*c < 0x80) {
            out.put(char(*c));
            continue;
        }
        const quint32 code = gbCode(*c);
        if (code == 0) {
            out.put(gbCodec()->fromUnicode(QString(QChar(*c))));
            continue;
        }
        const quint32 count = (code >> 24) - 1;
        if (count > 0)
            out.put(char(code >> 8 & 0xff));
        if (count > 1)
            out.put(char(code & 0xff));
    }
}

// One segment written into its message: the head (the name, or for MSH the
// name and encoding characters), then fields firstField..lastField, each
// after one "|", set in the order of their numbers; the fields not set stay
// empty. The destructor ends the segment. Texts are GB2312, which writes
// ASCII as it stands.
class Segment
{
public:
    Segment(MessageBytes& out, const char* head, int lastField, int firstField = 1)
        : m_out(out), m_next(firstField), m_last(lastField)
    {
        m_out.put(head);
    }
    ~Segment()
    {
        separators(m_last);
        m_out.put('\r');
    }
    Segment(const Segment&) = delete;
    Segment& operator=(const Segment&) = delete;

    // Starts `field` and hands out the message to write its ASCII bytes to.
    MessageBytes& field(int field)
    {
        Q_ASSERT(field >= m_next && field <= m_last);
        separators(field);
        return m_out;
    }
    Segment& set(int field, const QString& text)
    {
        putText(this->field(field), field, text);
        return *this;
    }
    // The text as HL7msg::escape() gives it, without a text of its own for
    // the usual one that needs no escape.
    Segment& escaped(int field, const QString& text)
    {
        MessageBytes& out = this->field(field);
        if (!out.putPlain(reinterpret_cast<const char16_t*>(text.utf16()), text.size()))
            putText(out, field, HL7msg::escape(text));
        return *this;
    }
    Segment& set(int field, const char* ascii)
    {
        this->field(field).put(ascii);
        return *this;
    }
    Segment& set(int field, const QByteArray& ascii)
    {
        this->field(field).put(ascii);
        return *this;
    }
    Segment& number(int field, int value)
    {
        this->field(field).integer(value);
        return *this;
    }
    // QString::arg(double) of the first toolkit.
    Segment& general(int field, double value)
    {
        this->field(field).number(value);
        return *this;
    }

private:
    void putText(MessageBytes& out, int field, const QString& text)
    {
        const char16_t* begin = reinterpret_cast<const char16_t*>(text.utf16());
        const char16_t* end = begin + text.size();
        if (std::all_of(begin, end, [](char16_t c) { return c < 0x80; }))
            out.putAscii(begin, text.size());
        else
            putGb(out, text, field < m_last);
    }
    // The "|" of each field up to `field`.
    void separators(int field)
    {
        if (field >= m_next)
            m_out.repeat('|', field - m_next + 1);
        m_next = std::max(m_next, field + 1);
    }

    MessageBytes& m_out;
    int m_next;
    int m_last;
};

// The text changes once a second; making it costs a time-zone look-up,
// more than the rest of a message's header.
const QByteArray& messageTime()
{
    thread_local qint64 second = std::numeric_limits<qint64>::min();
    thread_local QByteArray text;
    const qint64 now = Clock::msecsSinceEpoch() / 1000;
    if (now != second) {
        text = QDateTime::fromSecsSinceEpoch(now).toString("yyyyMMddHHmmss").toLatin1();
        second = now;
    }
    return text;
}

// The date as "yyyyMMdd" (up to `parts` of year, month and day), written
// without the general date formatter for the years it writes in four
// digits; false for the others.
bool putDate(MessageBytes& out, const QDate& date, int parts = 3)
{
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    if (!date.isValid() || year < 0 || year > 9999)
        return false;
    out.digits(year, 4);
    if (parts > 1)
        out.digits(month, 2);
    if (parts > 2)
        out.digits(day, 2);
    return true;
}

// "yyyyMMdd" and "HHmmss" (each empty when not valid): a batch writes two
// per message.
void putTestTime(MessageBytes& out, const QDate& date, const QTime& time)
{
    if (!putDate(out, date) && date.isValid()) {
        out.put((date.toString("yyyyMMdd") + time.toString("HHmmss")).toUtf8());
        return;
    }
    if (time.isValid()) {
        out.digits(time.hour(), 2);
        out.digits(time.minute(), 2);
        out.digits(time.second(), 2);
    }
}

// Bytes written into a message before, to be written again.
struct Written
{
    qsizetype at = 0;
    qsizetype size = 0;
};

// The birth as PID-9 sends it: the year, the month or the day of birth, the
// rest of the time zeros; nothing without an age or a test date. Written in
// place, without a text of its own, for the years putDate() writes.
void putBirthDate(MessageBytes& out, int ageDays, const QDate& testDate)
{
    if (ageDays == -1 || !testDate.isValid())
        return;
    const auto written = [&out](const QDate& birth, int parts, const char* format,
                                const char* zeros) {
        if (!putDate(out, birth, parts))
            out.put(birth.toString(QString::fromLatin1(format)).toLatin1());
        out.put(zeros);
    };
    if (ageDays % 365 == 0)
        written(testDate.addYears(-ageDays / 365), 1, "yyyy", "0000000000");
    else if (ageDays % 30 == 0)
        written(testDate.addMonths(-ageDays / 30), 2, "yyyyMM", "00000000");
    else
        written(testDate.addDays(-ageDays), 3, "yyyyMMdd", "000000");
}

// The device id as MSH-13 sends it, read again only once a setting has
// changed: every message of a batch sends it.
QString deviceId()
{
    thread_local bool read = false;
    thread_local quint64 seen = 0;
    thread_local QString id;
    const quint64 changes = DeviceSettingIni::changes();
    if (!read || changes != seen) {
        id = HL7msg::escape(DeviceSettingIni::Instance()->getDeviceID());
        seen = changes;
        read = true;
    }
    return id;
}

void msh(MessageBytes& out, const char* type, const QString& device, const char* kind)
{
    Segment s(out, HL7msg::HL7_HEADER, 21, 3);
    s.set(3, HL7msg::HL7_COMPANY).set(4, HL7msg::HL7_EQUIPMENT).set(7, messageTime());
    s.set(8, HL7msg::HL7_VEXTAL_VERSION).set(9, type).set(10, "1").set(11, HL7msg::HL7_CONTROLID);
    s.set(12, HL7msg::HL7_VERSIONID).set(13, device).set(16, kind).set(18, HL7msg::HL7_CHARACTER);
}

const char* sexLetter(const QString& sex)
{
    if (sex == QLatin1String("male"))
        return "M";
    if (sex == QLatin1String("female"))
        return "F";
    if (sex == QLatin1String("neuter"))
        return "N";
    return "O";
}

QString worklistOr(const QString& worklist, const QString& derived)
{
    return worklist.isEmpty() ? derived : HL7msg::escape(worklist);
}

// PID and OBR of a result message; the callers pass the texts that differ.
// Returns where OBR-7, the test time, was written: every OBX sends it again.
Written patientSegments(MessageBytes& out, const AnalyzeResult& r, const QString& species,
                        const QString& sample, const QString& quality,
                        const QString& worklistBirthday = QString())
{
    const QString id = HL7msg::escape(r.getPatientId());
    {
        Segment pid(out, HL7msg::HL7_PID, 33);
        pid.set(1, "1").set(3, id).set(5, species).escaped(6, r.getPetName());
        pid.escaped(7, r.getMasterName());
        if (worklistBirthday.isEmpty())
            putBirthDate(pid.field(9), r.getPatientAge(), r.getDate());
        else
            pid.set(9, HL7msg::escape(worklistBirthday));
        pid.set(10, sexLetter(r.getPatientSex()));
    }
    Segment obr(out, HL7msg::HL7_OBR, 48);
    obr.set(1, "1").set(3, id).set(4, HL7msg::HL7_USI);
    Written tested;
    tested.at = obr.field(7).size();
    putTestTime(out, r.getDate(), r.getTime());
    tested.size = out.size() - tested.at;
    obr.set(15, sample).set(18, quality).escaped(44, r.getDiscType());
    obr.escaped(45, r.getPanelID()).escaped(46, r.panellot);
    obr.number(47, r.panelindex);
    return tested;
}

void putSigned(MessageBytes& out, const char* sign, double value)
{
    out.put(sign);
    out.number(value);
}

// What a test's name decides of its value's text and flag. Each message of
// a batch asks it of every value, and the names' comparisons cost more
// than writing the value. The names repeat from record to record (a disc
// sends the same few), so the answer for each is kept, per thread, beside
// the name it was found for.
struct NameRule
{
    enum Kind : quint8
    {
        Plain,
        Capped,
        Clotting,
        Acidity
    };
    Kind kind = Plain;
    bool computed = false;

    // A name is looked for in a few neighbouring slots of its hash, so that
    // two names of a disc that share a slot do not push each other out at
    // every message.
    static NameRule of(const QString& name)
    {
        struct Kept
        {
            QString name;
            NameRule rule;
        };
        constexpr quint32 kSlots = 64;
        constexpr quint32 kWays = 4;
        thread_local Kept kept[kSlots];
        thread_local quint32 replaced = 0;
        const char16_t* chars = reinterpret_cast<const char16_t*>(name.constData());
        const qsizetype size = name.size();
        quint32 key = quint32(size);
        for (qsizetype i = 0; i < size; ++i)
            key = key * 31 + chars[i];
        const quint32 first = (key * 0x9E3779B1u) >> 26;
        for (quint32 way = 0; way < kWays; ++way) {
            Kept& slot = kept[(first + way) % kSlots];
            if (slot.name.isNull()) {
                slot.rule = find(name);
                slot.name = name;
                return slot.rule;
            }
            // A name of the same record list shares its text with the one
            // kept: most look-ups end at the pointer.
            if (slot.name.size() == size &&
                (slot.name.constData() == name.constData() || slot.name == name))
                return slot.rule;
        }
        Kept& slot = kept[(first + replaced++ % kWays) % kSlots];
        slot.rule = find(name);
        slot.name = name;
        return slot.rule;
    }

private:
    static NameRule find(const QString& name)
    {
        NameRule rule;
        rule.computed = isComputedItem(name);
        if (name == QLatin1String("cCRP") || name == QLatin1String("fSAA"))
            rule.kind = Capped;
        else if (name == QLatin1String("APTT") || name == QLatin1String("PT") ||
                 name == QLatin1String("TT") || name == QLatin1String("FIB"))
            rule.kind = Clotting;
        else if (name == QLatin1String("pH"))
            rule.kind = Acidity;
        return rule;
    }
};

// OBX-5 of a biochemistry value.
void putValueText(MessageBytes& out, const TestDB& t, NameRule rule)
{
    const auto formatted = [&out, &t] {
        // The unit kind belongs to this call: messages are built on several threads.
        const int unitKind = AnalyzeResult::getUnittype(t.name, t.unit);
        const int decimals = AnalyzeResult::resultDecimals(t.name, t.value, unitKind);
        if (decimals >= 0)
            out.number(t.value, 'f', decimals);
    };
    if (rule.kind == NameRule::Capped) {
        if (t.value > t.upperLimit)
            putSigned(out, ">", t.upperLimit);
        else
            formatted();
    } else if (rule.kind == NameRule::Clotting) {
        if (t.value <= 0)
            out.put("---");
        else
            formatted();
    } else if (rule.kind == NameRule::Acidity) {
        if (t.value <= 7.2)
            out.put("<=7.20");
        else if (t.value >= 7.7)
            out.put(">=7.70");
        else
            formatted();
    } else if (atUpperLimit(t, rule.computed)) {
        putSigned(out, ">=", t.upperLimit);
    } else if (t.value <= 0) {
        out.put("---");
    } else {
        formatted();
    }
}

const char* flagLetter(const TestDB& t, NameRule rule)
{
    if (rule.computed)
        return "N";
    return t.value < t.refLow ? "L" : t.value > t.refHigh ? "H" : "N";
}

void putImmValueText(MessageBytes& out, const ImmTestDB& t)
{
    const bool strictUpper = t.name == QLatin1String("cProg") || t.name == QLatin1String("cTT4");
    if (strictUpper ? t.value > t.upperLimit : t.value >= t.upperLimit)
        putSigned(out, strictUpper ? ">" : ">=", t.upperLimit);
    else if (t.value < t.lowerLimit)
        putSigned(out, "<", t.lowerLimit);
    else
        out.number(t.value);
}

const char* immFlagLetter(const ImmTestDB& t)
{
    if (t.rangeType != 1)
        return " ";
    return t.value < t.refLow ? "L" : t.value > t.refHigh ? "H" : "N";
}

// An OBX of a result value: OBX-5 is written by `putValue`, OBX-9 and
// OBX-10 (the immunoassay's) by `putJudgement`.
template <typename Test, typename PutValue, typename PutJudgement>
void valueSegment(MessageBytes& out, int index, const Test& t, const char* flag, Written tested,
                  PutValue putValue, PutJudgement putJudgement)
{
    Segment obx(out, HL7msg::HL7_OBX, 20);
    obx.number(1, index).set(2, "ST").escaped(4, t.name);
    const qsizetype value = obx.field(5).size();
    putValue(out, t);
    const qsizetype valueSize = out.size() - value;
    obx.escaped(6, t.unit);
    MessageBytes& range = obx.field(7);
    range.number(t.refLow);
    range.put('-');
    range.number(t.refHigh);
    obx.set(8, flag);
    putJudgement(obx);
    obx.field(13).again(value, valueSize);
    obx.field(14).again(tested.at, tested.size);
    obx.general(18, t.lowerLimit).general(19, t.upperLimit);
}

template <typename QcValue>
void qcSegments(MessageBytes& out, const QVector<QcValue>& values, int firstPart, int lastField,
                bool withTestTime)
{
    const QcValue first = values.value(0);
    const QStringList parts = first.discType.split('-');
    Segment(out, HL7msg::HL7_PID, 31).set(1, "1");
    {
        Segment obr(out, HL7msg::HL7_OBR, 48);
        obr.set(1, "1").set(4, HL7msg::HL7_USI);
        if (withTestTime)
            putTestTime(obr.field(7), first.analyzeDate, first.analyzeTime);
        obr.set(44, HL7msg::escape(first.discType));
        for (int i = 0; i < 3; ++i)
            obr.set(45 + i, HL7msg::escape(parts.value(firstPart - 1 + i)));
    }
    for (int i = 0; i < values.size(); ++i) {
        const QcValue& v = values.at(i);
        Segment obx(out, HL7msg::HL7_OBX, lastField);
        obx.number(1, i + 1).set(2, "ST").set(4, HL7msg::escape(v.name));
        obx.general(5, v.result).set(6, HL7msg::escape(v.unit));
        obx.set(9, HL7msg::escape(v.analyzeType)).set(10, HL7msg::escape(v.lot));
        obx.general(13, v.result);
        putTestTime(obx.field(14), v.analyzeDate, v.analyzeTime);
    }
}

} // namespace

HL7msg* HL7msg::Instance()
{
    return s_instance.get([] { return new HL7msg; });
}

void HL7msg::resetInstanceForTest()
{
    delete s_instance.take();
}

quint64 HL7msg::messagesBuilt()
{
    return s_built.load();
}

QString HL7msg::birthDate(int ageDays, const QDate& testDate)
{
    if (ageDays == -1 || !testDate.isValid())
        return QString();
    MessageBytes text(24);
    putBirthDate(text, ageDays, testDate);
    return QString::fromLatin1(text.take());
}

QString HL7msg::valueText(const TestDB& t)
{
    MessageBytes text(16);
    putValueText(text, t, NameRule::of(t.name));
    return QString::fromLatin1(text.take());
}

QString HL7msg::flag(const TestDB& t)
{
    return QString::fromLatin1(flagLetter(t, NameRule::of(t.name)));
}

QString HL7msg::immValueText(const ImmTestDB& t)
{
    MessageBytes text(16);
    putImmValueText(text, t);
    return QString::fromLatin1(text.take());
}

QString HL7msg::immFlag(const ImmTestDB& t)
{
    return QString::fromLatin1(immFlagLetter(t));
}

QByteArray HL7msg::packmessage(AnalyzeResult result, const PatientGet& worklist)
{
    ++s_built;
    const QVector<TestDB>& tests = result.getTestDB();
    MessageBytes message(kMessageHead + kValueSegment * tests.size());
    const QString species =
        worklistOr(worklist.Species, escape(speciesWord(result.getPatientSpecies(), false)));
    const QString sample =
        worklistOr(worklist.Swatchtype, escape(sampleWord(result.getswatchType(), false)));
    const QString quality = sampleQuality(result.getPanelErrcode(), result.getPanelGrade());
    msh(message, HL7_ORUR01, deviceId(), "0");
    const Written tested =
        patientSegments(message, result, species, sample, quality, worklist.Birthday);
    for (int i = 0; i < tests.size(); ++i) {
        const TestDB& t = tests.at(i);
        const NameRule rule = NameRule::of(t.name);
        valueSegment(
            message, i + 1, t, flagLetter(t, rule), tested,
            [rule](MessageBytes& out, const TestDB& test) { putValueText(out, test, rule); },
            [](Segment&) {});
    }
    return message.take();
}

QByteArray HL7msg::packimmmessage(AnalyzeResult result, const PatientGet& worklist)
{
    ++s_built;
    const QVector<ImmTestDB>& tests = result.getImmTestDB();
    MessageBytes message(kMessageHead + kValueSegment * tests.size());
    const QString species = escape(speciesWord(result.getPatientSpecies(), true));
    const QString sample = escape(sampleWord(result.getswatchType(), true));
    msh(message, HL7_ORUR01, escape(result.getMachineid()), "3");
    const Written tested =
        patientSegments(message, result, species, sample, QString(), worklist.Birthday);
    for (int i = 0; i < tests.size(); ++i) {
        const ImmTestDB& t = tests.at(i);
        valueSegment(message, i + 1, t, immFlagLetter(t), tested, putImmValueText,
                     [&t](Segment& obx) {
                         obx.number(9, t.rangeType);
                         MessageBytes& cutoffs = obx.field(10);
                         for (int c = 0; c < t.cutoffs.size(); ++c) {
                             if (c > 0)
                                 cutoffs.put('#');
                             cutoffs.number(t.cutoffs.at(c));
                         }
                     });
    }
    return message.take();
}

QByteArray HL7msg::packqcmessage(QVector<QualityControlResult> values)
{
    ++s_built;
    MessageBytes message(kMessageHead + kValueSegment * values.size());
    msh(message, HL7_ORUR01, deviceId(), "2");
    qcSegments(message, values, 5, 20, false);
    return message.take();
}

QByteArray HL7msg::packqcmessageEx(QVector<QualityControlResult> values)
{
    ++s_built;
    MessageBytes message(kMessageHead + kValueSegment * values.size());
    msh(message, HL7_ORUR01, deviceId(), "2");
    if (values.isEmpty())
        Segment(message, HL7_ERR, 2).set(1, "0");
    else
        qcSegments(message, values, 5, 21, true);
    return message.take();
}

QByteArray HL7msg::packimmqcmessage(QVector<ImmQualityControlResult> values)
{
    ++s_built;
    const QString machine = escape(values.value(0).machineid);
    MessageBytes message(kMessageHead + kValueSegment * values.size());
    msh(message, HL7_ORUR01, machine, "4");
    qcSegments(message, values, 4, 20, false);
    return message.take();
}

QByteArray HL7msg::ackmessage(bool accepted)
{
    MessageBytes message(kMessageHead);
    msh(message, HL7_ACKQ03, QString(), "");
    {
        Segment msa(message, accepted ? HL7_MSAAA : HL7_MSAAE, 7, 2);
        msa.set(2, "1").set(3, accepted ? "Message accepted" : "Segment sequence error");
        msa.set(6, accepted ? "0" : "100");
    }
    if (accepted)
        Segment(message, HL7_ERR, 2).set(1, "0");
    return message.take();
}
