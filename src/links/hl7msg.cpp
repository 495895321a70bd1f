#include "hl7msg.h"

#include "common/numberformat.h"
#include "common/processinstance.h"
#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "platform/clock.h"

#include <QStringList>
#include <QTextCodec>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <initializer_list>
#include <limits>

namespace {

ProcessInstance<HL7msg> s_instance{&HL7msg::resetInstanceForTest};
std::atomic<quint64> s_built{0};

struct WordRow
{
    const char* chinese;
    const char* english;
    std::initializer_list<const char*> accepted;
    bool immuneOnly = false;
};

// Accepted species words, every language the screens offer. "Kрыса" begins
// with a Latin K, as the Russian screens have always written it.
const WordRow kSpecies[] = {
    {"猫", "cat", {"猫", "Cat", "cat", "Chat", "Gatto", "Кошка", "Gato", "Katze", "Kot", "Kedi"}},
    {"狗",
     "dog",
     {"狗", "Dog", "dog", "Chien", "Cane", "Собака", "Perro", "Hund", "Pies", "Köpek", "Cachorro"}},
    {"马",
     "horse",
     {"马", "Horse", "horse", "Cheval", "Cavallo", "Лошадь", "Caballo", "Pferd", "Koń", "At",
      "Cavalo"}},
    {"奶牛",
     "cow",
     {"奶牛", "Cow", "cow", "Vache", "Mucca", "Корова", "Vaca", "Kuh", "Krowa", "İnek"}},
    {"牛", "ox", {"牛", "Ox", "ox", "Boeuf", "Bue", "Бык", "Buey", "Ochse", "Wół", "Sığır", "Boi"}},
    {"兔子",
     "rabbit",
     {"兔子", "Rabbit", "rabbit", "Lapin", "Coniglio", "Кролик", "Conejo", "Hase", "Królik",
      "Tavşan", "Coelho"}},
    {"大象",
     "elephant",
     {"大象", "Elephant", "elephant", "Elefante", "Слон", "Elefant", "Słoń", "Fil"}},
    {"山羊",
     "goat",
     {"山羊", "Goat", "goat", "Chèvre", "Capra", "Коза", "Cabra", "Ziege", "Koza", "Keçi"}},
    {"猴子",
     "monkey",
     {"猴子", "Monkey", "monkey", "Singe", "Scimmia", "Обезьяна", "Mono", "Affe", "Małpa", "Maymun",
      "Macaco"}},
    {"绵羊",
     "sheep",
     {"绵羊", "Sheep", "sheep", "Mouton", "Pecora", "Овца", "Oveja", "Schaf", "Owca", "Koyun",
      "Ovelha"}},
    {"猪",
     "pig",
     {"猪", "Pig", "pig", "Cochon", "Maiale", "Свинья", "Cerdo", "Schwein", "Świnia", "Domuz",
      "Porco"}},
    {"大鼠", "rat", {"大鼠", "Rat", "rat", "Ratto", "Kрыса", "Rata", "Ratte", "Szczur", "Rato"}},
    {"小鼠",
     "mouse",
     {"小鼠", "Mouse", "mouse", "Souris", "Topo", "Мышь", "Ratón", "Maus", "Mysz", "Fare"}},
};

const WordRow kSampleTypes[] = {
    {"全血",
     "whole blood",
     {"全血", "whole blood", "Whole Blood", "Sang Total", "Sangue intero", "Цельная кровь",
      "Sangre Total", "Krew żylna", "Vollblut", "Tam Kan", "Sangue Total"}},
    {"血清",
     "serum",
     {"血清", "serum", "Serum", "Sérum", "Siero", "Сыворотка", "Suero", "Surowica", "Soro"}},
    {"血浆", "plasma", {"血浆", "plasma", "Plasma", "Плазма", "Osocze", "Plazma"}},
    {"粪便",
     "Stool",
     {"粪便", "Stool", "Sgabello", "стул", "Heces", "Tabouret", "Schemel", "Stołek"},
     true},
    {"结膜上皮细胞",
     "Conjunctival epithelial cells",
     {"结膜上皮细胞", "Conjunctival epithelial cells", "Cellule epiteliali congiuntivali",
      "эпителиальные клетки коньюктивы", "Células epiteliales conjuntivales",
      "Cellules épithéliales conjonctivales", "Bindehautepithelzellen",
      "Komórki nabłonka spojówki"},
     true},
    {"口腔上皮细胞",
     "Oral Epithelial Cells",
     {"口腔上皮细胞", "Oral Epithelial Cells", "Cellule epiteliali orali",
      "Оральные эпителиальные клетки", "Células Epiteliales Orales", "Cellules épithéliales orales",
      "Orale Epithelzellen", "Komórki nabłonka jamy ustnej", "Oral Epitel Hücreleri",
      "Células Epiteliais Orais"},
     true},
};

// Portuguese words the immunoassay messages have never recognised.
const std::initializer_list<const char*> kPortugueseWords = {
    "Cachorro", "Cavalo", "Boi",  "Coelho",       "Macaco",
    "Ovelha",   "Porco",  "Rato", "Sangue Total", "Soro"};

bool chinese()
{
    return InterfaceLanguage::current() == InterfaceLanguage::CH;
}

// The words are compared as UTF-8 bytes: the text is converted once per
// look-up instead of every word once per comparison.
bool listed(const std::initializer_list<const char*>& words, const QByteArray& utf8)
{
    for (const char* word : words)
        if (utf8 == word)
            return true;
    return false;
}

template <size_t N> QString lookUp(const WordRow (&table)[N], const QString& text, bool immune)
{
    const QByteArray utf8 = text.toUtf8();
    if (immune && listed(kPortugueseWords, utf8))
        return text;
    for (const WordRow& row : table) {
        if (row.immuneOnly && !immune)
            continue;
        if (listed(row.accepted, utf8))
            return QString::fromUtf8(chinese() ? row.chinese : row.english);
    }
    return text;
}

QString g6(double value)
{
    return NumberFormat::general(value);
}

// One segment: its head (the name, or for MSH the name and encoding
// characters) and fields firstField..lastField, each after one "|".
class Segment
{
public:
    Segment(const QString& head, int lastField, int firstField = 1)
        : m_head(head), m_first(firstField), m_fields(lastField - firstField + 1)
    {
    }
    Segment& set(int field, const QString& text)
    {
        m_fields[field - m_first] = text;
        return *this;
    }
    QByteArray encoded() const
    {
        qsizetype size = m_head.size() + m_fields.size() + 1;
        bool ascii = isAscii(m_head);
        for (const QString& field : m_fields) {
            size += field.size();
            ascii = ascii && isAscii(field);
        }
        // GB2312 writes ASCII as it stands.
        if (ascii) {
            QByteArray out(size, Qt::Uninitialized);
            char* at = out.data();
            auto put = [&at](const QString& text) {
                for (const QChar c : text)
                    *at++ = static_cast<char>(c.unicode());
            };
            put(m_head);
            for (const QString& field : m_fields) {
                *at++ = '|';
                put(field);
            }
            *at = '\r';
            return out;
        }
        QString text;
        text.reserve(size);
        text += m_head;
        for (const QString& field : m_fields) {
            text += QLatin1Char('|');
            text += field;
        }
        static QTextCodec* const codec = QTextCodec::codecForName("GB2312");
        return codec->fromUnicode(text) + '\r';
    }

private:
    static bool isAscii(const QString& text)
    {
        for (const QChar c : text) {
            if (c.unicode() >= 0x80)
                return false;
        }
        return true;
    }

    QString m_head;
    int m_first;
    QVector<QString> m_fields;
};

// The text changes once a second; making it costs a time-zone look-up,
// more than the rest of a message's header.
QString messageTime()
{
    thread_local qint64 second = std::numeric_limits<qint64>::min();
    thread_local QString text;
    const qint64 now = Clock::msecsSinceEpoch() / 1000;
    if (now != second) {
        text = QDateTime::fromSecsSinceEpoch(now).toString("yyyyMMddHHmmss");
        second = now;
    }
    return text;
}

// "yyyyMMdd" and "HHmmss" (each empty when not valid), without the
// general date formatter: a batch writes two per message.
QString testTime(const QDate& date, const QTime& time)
{
    char text[16] = {};
    int at = 0;
    if (date.isValid() && date.year() >= 0 && date.year() <= 9999)
        at =
            std::snprintf(text, sizeof text, "%04d%02d%02d", date.year(), date.month(), date.day());
    else if (date.isValid())
        return date.toString("yyyyMMdd") + time.toString("HHmmss");
    if (time.isValid())
        std::snprintf(text + at, sizeof text - at, "%02d%02d%02d", time.hour(), time.minute(),
                      time.second());
    return QString::fromLatin1(text);
}

QString deviceId()
{
    return HL7msg::escape(DeviceSettingIni::Instance()->getDeviceID());
}

Segment msh(const QString& type, const QString& device, const QString& kind)
{
    Segment s(HL7msg::HL7_HEADER, 21, 3);
    s.set(3, HL7msg::HL7_COMPANY).set(4, HL7msg::HL7_EQUIPMENT).set(7, messageTime());
    s.set(8, HL7msg::HL7_VEXTAL_VERSION).set(9, type).set(10, "1").set(11, HL7msg::HL7_CONTROLID);
    s.set(12, HL7msg::HL7_VERSIONID).set(13, device).set(16, kind).set(18, HL7msg::HL7_CHARACTER);
    return s;
}

QString sexLetter(const QString& sex)
{
    if (sex == "male")
        return "M";
    if (sex == "female")
        return "F";
    if (sex == "neuter")
        return "N";
    return "O";
}

QString worklistOr(const QString& worklist, const QString& derived)
{
    return worklist.isEmpty() ? derived : HL7msg::escape(worklist);
}

// PID and OBR of a result message; the callers pass the texts that differ.
QByteArray patientSegments(const AnalyzeResult& r, const QString& species, const QString& sample,
                           const QString& quality, const QString& worklistBirthday = QString())
{
    const QString id = HL7msg::escape(r.getPatientId());
    const QString birthday =
        worklistOr(worklistBirthday, HL7msg::birthDate(r.getPatientAge(), r.getDate()));
    Segment pid(HL7msg::HL7_PID, 33);
    pid.set(1, "1").set(3, id).set(5, species).set(6, HL7msg::escape(r.getPetName()));
    pid.set(7, HL7msg::escape(r.getMasterName())).set(9, birthday);
    pid.set(10, sexLetter(r.getPatientSex()));
    Segment obr(HL7msg::HL7_OBR, 48);
    obr.set(1, "1").set(3, id).set(4, HL7msg::HL7_USI).set(7, testTime(r.getDate(), r.getTime()));
    obr.set(15, sample).set(18, quality).set(44, HL7msg::escape(r.getDiscType()));
    obr.set(45, HL7msg::escape(r.getPanelID())).set(46, HL7msg::escape(r.panellot));
    obr.set(47, QString::number(r.panelindex));
    return pid.encoded() + obr.encoded();
}

Segment valueSegment(int index, const TestDB& t, const QString& value, const QString& flag,
                     const QString& tested)
{
    Segment obx(HL7msg::HL7_OBX, 20);
    obx.set(1, QString::number(index)).set(2, "ST").set(4, HL7msg::escape(t.name));
    obx.set(5, value).set(6, HL7msg::escape(t.unit));
    obx.set(7, g6(t.refLow) + '-' + g6(t.refHigh)).set(8, flag).set(13, value).set(14, tested);
    obx.set(18, g6(t.lowerLimit)).set(19, g6(t.upperLimit));
    return obx;
}

template <typename QcValue>
QByteArray qcSegments(const QVector<QcValue>& values, int firstPart, int lastField,
                      bool withTestTime)
{
    const QcValue first = values.value(0);
    const QStringList parts = first.discType.split('-');
    Segment pid(HL7msg::HL7_PID, 31);
    pid.set(1, "1");
    Segment obr(HL7msg::HL7_OBR, 48);
    obr.set(1, "1").set(4, HL7msg::HL7_USI).set(44, HL7msg::escape(first.discType));
    for (int i = 0; i < 3; ++i)
        obr.set(45 + i, HL7msg::escape(parts.value(firstPart - 1 + i)));
    if (withTestTime)
        obr.set(7, testTime(first.analyzeDate, first.analyzeTime));
    QByteArray message = pid.encoded() + obr.encoded();
    for (int i = 0; i < values.size(); ++i) {
        const QcValue& v = values.at(i);
        Segment obx(HL7msg::HL7_OBX, lastField);
        obx.set(1, QString::number(i + 1)).set(2, "ST").set(4, HL7msg::escape(v.name));
        obx.set(5, g6(v.result)).set(6, HL7msg::escape(v.unit));
        obx.set(9, HL7msg::escape(v.analyzeType)).set(10, HL7msg::escape(v.lot));
        obx.set(13, g6(v.result)).set(14, testTime(v.analyzeDate, v.analyzeTime));
        message += obx.encoded();
    }
    return message;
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

QString HL7msg::escape(const QString& text)
{
    // Most texts hold none of the delimiters: they are passed on as they are.
    const auto delimiter = [](QChar c) {
        const char16_t u = c.unicode();
        return u == '\\' || u == '|' || u == '^' || u == '~' || u == '&' || u == '\r' ||
               u == '\n' || u == 0x0B || u == 0x1C;
    };
    if (std::none_of(text.cbegin(), text.cend(), delimiter))
        return text;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += "\\E\\";
            break;
        case '|':
            out += "\\F\\";
            break;
        case '^':
            out += "\\S\\";
            break;
        case '~':
            out += "\\R\\";
            break;
        case '&':
            out += "\\T\\";
            break;
        // A line end would end the segment, so it travels as its byte.
        case '\r':
            out += "\\X0D\\";
            break;
        case '\n':
            out += "\\X0A\\";
            break;
        // The frame's start and end bytes mean nothing inside a text.
        case 0x0B:
        case 0x1C:
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString HL7msg::speciesWord(const QString& text, bool immune)
{
    return lookUp(kSpecies, text, immune);
}

QString HL7msg::sampleWord(const QString& text, bool immune)
{
    return lookUp(kSampleTypes, text, immune);
}

QString HL7msg::sampleQuality(int errorCode, int grade)
{
    const bool zh = chinese();
    const QString icterus = grade & 4 ? " 3+" : grade & 2 ? " 2+" : grade & 1 ? " 1+" : "";
    QString hemolysis = grade & 32 ? " 3+" : grade & 16 ? " 2+" : grade & 8 ? " 1+" : "";
    // The one form the receivers have always got without the blank.
    if (zh && (errorCode & 7) == 2)
        hemolysis = hemolysis.mid(1);
    QStringList parts;
    if (errorCode & 1)
        parts << (zh ? QStringLiteral("黄疸") : QStringLiteral("icterus")) + icterus;
    if (errorCode & 2)
        parts << (zh ? QStringLiteral("溶血") : QStringLiteral("hemolysis")) + hemolysis;
    if (errorCode & 4)
        parts << (zh ? QStringLiteral("脂血") : QStringLiteral("lipemia"));
    return parts.join(' ');
}

QString HL7msg::birthDate(int ageDays, const QDate& testDate)
{
    if (ageDays == -1 || !testDate.isValid())
        return QString();
    if (ageDays % 365 == 0)
        return testDate.addYears(-ageDays / 365).toString("yyyy") + "0000000000";
    if (ageDays % 30 == 0)
        return testDate.addMonths(-ageDays / 30).toString("yyyyMM") + "00000000";
    return testDate.addDays(-ageDays).toString("yyyyMMdd") + "000000";
}

QString HL7msg::valueText(const TestDB& t)
{
    // The unit kind belongs to this call: messages are built on several threads.
    const int unitKind = AnalyzeResult::getUnittype(t.name, t.unit);
    const QString formatted = AnalyzeResult::getResultStr(t.name, t.value, unitKind);
    if (t.name == "cCRP" || t.name == "fSAA")
        return t.value > t.upperLimit ? ">" + g6(t.upperLimit) : formatted;
    if (t.name == "APTT" || t.name == "PT" || t.name == "TT" || t.name == "FIB")
        return t.value <= 0 ? "---" : formatted;
    if (t.name == "pH")
        return t.value <= 7.2 ? "<=7.20" : t.value >= 7.7 ? ">=7.70" : formatted;
    if (atUpperLimit(t))
        return ">=" + g6(t.upperLimit);
    return t.value <= 0 ? "---" : formatted;
}

QString HL7msg::flag(const TestDB& t)
{
    if (isComputedItem(t.name))
        return "N";
    return t.value < t.refLow ? "L" : t.value > t.refHigh ? "H" : "N";
}

QString HL7msg::immValueText(const ImmTestDB& t)
{
    const bool strictUpper = t.name == "cProg" || t.name == "cTT4";
    if (strictUpper ? t.value > t.upperLimit : t.value >= t.upperLimit)
        return (strictUpper ? ">" : ">=") + g6(t.upperLimit);
    if (t.value < t.lowerLimit)
        return "<" + g6(t.lowerLimit);
    return g6(t.value);
}

QString HL7msg::immFlag(const ImmTestDB& t)
{
    if (t.rangeType != 1)
        return " ";
    return t.value < t.refLow ? "L" : t.value > t.refHigh ? "H" : "N";
}

QByteArray HL7msg::packmessage(AnalyzeResult result, const PatientGet& worklist)
{
    ++s_built;
    const QString species =
        worklistOr(worklist.Species, escape(speciesWord(result.getPatientSpecies(), false)));
    const QString sample =
        worklistOr(worklist.Swatchtype, escape(sampleWord(result.getswatchType(), false)));
    const QString quality = sampleQuality(result.getPanelErrcode(), result.getPanelGrade());
    QByteArray message = msh(HL7_ORUR01, deviceId(), "0").encoded();
    message += patientSegments(result, species, sample, quality, worklist.Birthday);
    const QString tested = testTime(result.getDate(), result.getTime());
    const QVector<TestDB>& tests = result.getTestDB();
    for (int i = 0; i < tests.size(); ++i)
        message +=
            valueSegment(i + 1, tests.at(i), valueText(tests.at(i)), flag(tests.at(i)), tested)
                .encoded();
    return message;
}

QByteArray HL7msg::packimmmessage(AnalyzeResult result, const PatientGet& worklist)
{
    ++s_built;
    const QString species = escape(speciesWord(result.getPatientSpecies(), true));
    const QString sample = escape(sampleWord(result.getswatchType(), true));
    QByteArray message = msh(HL7_ORUR01, escape(result.getMachineid()), "3").encoded();
    message += patientSegments(result, species, sample, QString(), worklist.Birthday);
    const QString tested = testTime(result.getDate(), result.getTime());
    const QVector<ImmTestDB>& tests = result.getImmTestDB();
    for (int i = 0; i < tests.size(); ++i) {
        const ImmTestDB& t = tests.at(i);
        QStringList cutoffs;
        for (double c : t.cutoffs)
            cutoffs << g6(c);
        Segment obx = valueSegment(i + 1, t, immValueText(t), immFlag(t), tested);
        obx.set(9, QString::number(t.rangeType)).set(10, cutoffs.join('#'));
        message += obx.encoded();
    }
    return message;
}

QByteArray HL7msg::packqcmessage(QVector<QualityControlResult> values)
{
    ++s_built;
    return msh(HL7_ORUR01, deviceId(), "2").encoded() + qcSegments(values, 5, 20, false);
}

QByteArray HL7msg::packqcmessageEx(QVector<QualityControlResult> values)
{
    ++s_built;
    const QByteArray head = msh(HL7_ORUR01, deviceId(), "2").encoded();
    if (values.isEmpty())
        return head + Segment(HL7_ERR, 2).set(1, "0").encoded();
    return head + qcSegments(values, 5, 21, true);
}

QByteArray HL7msg::packimmqcmessage(QVector<ImmQualityControlResult> values)
{
    ++s_built;
    const QString machine = escape(values.value(0).machineid);
    return msh(HL7_ORUR01, machine, "4").encoded() + qcSegments(values, 4, 20, false);
}

QByteArray HL7msg::ackmessage(bool accepted)
{
    QByteArray message = msh(HL7_ACKQ03, QString(), QString()).encoded();
    Segment msa(accepted ? HL7_MSAAA : HL7_MSAAE, 7, 2);
    msa.set(2, "1").set(3, accepted ? "Message accepted" : "Segment sequence error");
    msa.set(6, accepted ? "0" : "100");
    message += msa.encoded();
    if (accepted)
        message += Segment(HL7_ERR, 2).set(1, "0").encoded();
    return message;
}
