/*
 * Turns stored QC values into display groups, runs to send again and receipt lines. A search
 * condition is narrowed step by step, by name, lot and analysis time, and the store is asked at
 * each step for what the next one needs. The runs found this way can be handed to the dispatcher
 * as they are, while a display group feeds the lot text and the thermal receipt. The receipt lays
 * its columns out with spaces, so the widths used by the helpers have to agree with each other.
 */
#include "qcrecords.h"

#include "report/resultdispatcher.h"
#include "store/sqliteinterface.h"

#include <QCoreApplication>

namespace QcRecords {

namespace {

// Has to equal the context written out in the table's macros, which only mark the texts; the
// lookup itself happens in displayName().
const char kContext[] = "QCChkTypeSelectDialog";

struct DiscName
{
    const char* key;
    // The Chinese text is also the key of its translation, so a changed wording loses the
    // translations made for the old one.
    const char* text;
};

// Tried in this order; each key also stands for itself followed by "_wholeblood".
const DiscName kDiscNames[] = {
    {"zonghezhenduan", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "演示盘片")},
    {"mazuiqianjiancha", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "手术前检测盘片")},
    {"jizhongzheng", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "急重症检测盘片")},
    {"jiankangtaozu", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "健康检查盘片")},
    {"jiankangjiancha", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "健康检查盘片")},
    {"dianjiezhi", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "电解质检测盘片")},
    {"ganshenjiancha", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "肝肾检查盘片")},
    {"shengongjiancha", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "肾功检查盘片")},
    {"gangongjiancha", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "肝功检查盘片")},
    {"shoushuqianjiance2", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "手术前+检查盘片")},
    {"fucha2xiang", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "复查两项盘片")},
    {"fucha3xiang", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "复查三项盘片")},
    {"dadongwu", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "大动物检测盘片")},
    {"xuean", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "血氨检查盘片")},
    {"yichong", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "异宠健康检查盘片")},
    {"tangzhibanguangansuan",
     QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "糖脂同型半胱氨酸检测盘片")},
    {"dianjiezhijiance", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "电解质pH值检测盘片")},
    {"yixianyan", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "胰腺炎检测盘片")},
    {"xinjizhongzheng", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "血气检测盘片")},
    {"xueqi", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "血气检测盘片")},
    {"tangniaobing", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "糖尿病检测盘片")},
    {"shengongjiance", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "肾功检测盘片")},
    {"majiance", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "马检测盘片")},
    {"dianjiezhisixiang", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "电解质4项检测盘片")},
    {"jiankang19xiang", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "健康19项检查盘片")},
    {"tba", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "总胆汁酸检测盘片")},
    {"zonghe23xiang", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "综合23项检查盘片")},
    {"zonghe24xiang", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "综合24项检查盘片")},
    {"zonghe24xiangnew", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "综合24项检查盘片")},
    {"yixianyannew", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "犬炎症检查盘片")},
    {"ningxue4xiang", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "凝血四项检查盘片")},
    {"yanzheng", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "猫炎症检查盘片")},
    {"yanzheng2023", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "炎症检查盘片")},
    {"zonghejiancha7", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "综合检查盘片(20+7)")},
    {"zonghejiancha5", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "综合检查盘片(20+5)")},
    {"xueqinew", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "血气检查盘片(13+4)")},
    {"gangongjiancha4", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "肝功检查盘片(11+4)")},
    {"shengongjiancha6", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "肾功检查盘片(11+6)")},
    {"shuqianjiancha4", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "手术前＋检查盘片(10+4)")},
    {"majiancha4", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "马检查盘片(15+4)")},
    {"dianjiezhi42", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "电解质检查盘片(4+2)")},
    {"zonghe24xiangnew195", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "综合检查盘片(19+5)")},
    {"jiankang19xiang155", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "健康+检查盘片(15+5)")},
    {"jiankangjiancha145", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "健康检查盘片(14+5)")},
    {"tangniaobing4", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "糖尿病检查盘片(4)")},
    {"yichong124", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "异宠检查盘片(12+4)")},
    {"dadongwu103", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "大动物检查盘片(10+3)")},
    {"yixianyannew72", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "犬炎症检查盘片(7+2)")},
    {"yanzheng103", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "猫炎症检查盘片(10+3)")},
    {"ningxue4xiang4", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "凝血检查盘片(4)")},
    {"ganshenjiancha94", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "肝肾检查盘片(9+4)")},
    {"yanzheng62", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "炎症检查盘片(6+2)")},
    {"jiankangtaozu134", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "健康检查盘片(13+4)")},
    {"mazuiqianjiancha73", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "手术前检查盘片(7+3)")},
    {"shoushuqianjiance92", QT_TRANSLATE_NOOP("QCChkTypeSelectDialog", "手术前+检查盘片(9+2)")},
};
// Shown in Chinese in every language.
const DiscName kInternalDisc = {"neibudianjiezhi", "电解质内部检测盘片"};

// Rule lengths in dashes, one for the languages of codePageLanguage() and one for the others.
constexpr int kCodePageRule = 32;
constexpr int kGb2312Rule = 47;

bool codePageLanguage(int language)
{
    return language >= 5 && language <= 13;
}

// Compares whole names, so "dianjiezhi" does not catch "dianjiezhi42", while
// "dianjiezhi_wholeblood" still matches "dianjiezhi". Keys that begin alike can therefore stand in
// any order.
bool matches(const QString& name, const char* key)
{
    const QLatin1String k(key);
    return name == k || name == k + QLatin1String("_wholeblood");
}

QString stampText(quint32 stamp)
{
    // Zero stands for no time and is kept from the conversion, which would treat it as a real
    // moment.
    return stamp == 0 ? QStringLiteral("0") : AnalyzeResult::ConvertTimeToString(int(stamp));
}

QString padded(const QString& text, int width)
{
    // Only pads: a text longer than the width is kept whole and pushes the following columns to
    // the right.
    return text.leftJustified(width, QLatin1Char(' '));
}

// A Chinese name's line: a long name is cut into pieces of eight, the
// pieces standing last first so that the first piece meets its value.
QString chineseNameLine(const QString& name, const QString& value, const QString& unit)
{
    QString head;
    if (name.size() <= 8) {
        // A Chinese character takes two columns, so five characters need 19 - 10 = 9 spaces and
        // eight need 3. The value then starts after column 19 in both cases.
        head = name + QString(qMax(0, 19 - 2 * int(name.size())), QLatin1Char(' '));
    } else {
        QStringList pieces;
        // A name of eleven characters gives pieces of eight and three. Prepending puts the three
        // on the first line and the full eight last, beside the value.
        for (int i = 0; i < name.size(); i += 8)
            pieces.prepend(name.mid(i, 8));
        // A full piece of eight takes 16 columns and gets 3 spaces to reach 19. The named analyte
        // has a one-column hyphen in that piece, so it takes 15 and needs 4.
        head = pieces.join(QLatin1Char('\n')) +
               QString(name == QStringLiteral("γ-谷氨酰基转移酶") ? 4 : 3, QLatin1Char(' '));
    }
    // 19 columns of name and 20 of value put the unit after column 39, as in the abbreviated lines
    // of thermalReceipt().
    return head + padded(value, 20) + unit + QLatin1Char('\n');
}

} // namespace

QString displayName(const QString& name)
{
    // Without a loaded translation, translate() gives back the Chinese source text, so a name in
    // the table still gets a readable label.
    for (const DiscName& disc : kDiscNames)
        if (matches(name, disc.key))
            return QCoreApplication::translate(kContext, disc.text);
    // Bypasses translate(), which keeps this text the same in every language.
    if (matches(name, kInternalDisc.key))
        return QString::fromUtf8(kInternalDisc.text);
    return name;
}

// This and the two functions below take the condition by value and return the narrowed copy, so a
// loop can start from the same condition for each name, lot or time.
SqlCondition withName(SqlCondition where, const QString& name)
{
    return where.equals(QStringLiteral("analyzeType"), name);
}

SqlCondition withLot(SqlCondition where, const QString& lot)
{
    return where.equals(QStringLiteral("lot"), lot);
}

SqlCondition withTime(SqlCondition where, const QTime& time)
{
    return where.equals(QStringLiteral("analyzeTime"), time);
}

QVector<QVector<QCDisplayStruct>> groups(const SqlCondition& lotCondition)
{
    SqliteInterface* store = SqliteInterface::Instance();
    QList<QTime> times;
    // The distinct times come first, then one query for each of them; a lot without stored times
    // gives no groups.
    store->getQCTime(lotCondition, times);
    QVector<QVector<QCDisplayStruct>> all;
    for (const QTime& time : times) {
        QVector<QCDisplayStruct> lines;
        store->getQCResult(withTime(lotCondition, time), lines);
        all.append(lines);
    }
    return all;
}

QVector<QVector<QualityControlResult>> runs(const SqlCondition& where, const QStringList& names)
{
    SqliteInterface* store = SqliteInterface::Instance();
    QVector<QVector<QualityControlResult>> all;
    for (const QString& name : names) {
        // Each level narrows the condition of the level above, so a lot is looked up only under
        // its own name and a time only under its own lot. Two names with two lots each and three
        // times per lot give 2 x 2 x 3 = 12 runs.
        const SqlCondition byName = withName(where, name);
        QStringList lots;
        store->getQCLot(byName, lots);
        for (const QString& lot : lots) {
            const SqlCondition byLot = withLot(byName, lot);
            QList<QTime> times;
            store->getQCTime(byLot, times);
            for (const QTime& time : times) {
                QVector<QualityControlResult> values;
                store->getQCResult(withTime(byLot, time), values);
                // A name listed twice in `names` adds its runs twice, and resend() would then send
                // them twice.
                all.append(values);
            }
        }
    }
    return all;
}

void resend(const QVector<QVector<QualityControlResult>>& runs)
{
    using Kind = ResultDispatcher::Kind;
    // The links are chosen once, before the loop, and serve all the runs of this call.
    const ResultDispatcher links =
        ResultDispatcher::forRecord(Kind::QualityControl, ResultDispatcher::Occasion::Resent);
    for (const QVector<QualityControlResult>& values : runs) {
        // A fresh result for each run keeps the values of one run out of the next.
        AnalyzeResult run;
        run.setQualityControlDB(values);
        links.dispatch(Kind::QualityControl, run);
    }
}

QString lotText(const QCDisplayStruct& first)
{
    // With both stamps 0, the disc type "tba" gives "tba-0-0".
    return first.discType + QLatin1Char('-') + stampText(quint32(first.curvestamp)) +
           QLatin1Char('-') + stampText(quint32(first.lastcalibratetime));
}

bool showsChineseNames(int language, int printType)
{
    return language == 1 && printType == 0;
}

ReceiptLines::Receipt thermalReceipt(const QVector<QCDisplayStruct>& group, int language,
                                     int printType, const QMap<QString, QString>& chineseNames)
{
    ReceiptLines::Receipt receipt;
    // Has to come before first(), which needs at least one element; an empty group gives a receipt
    // without lines.
    if (group.isEmpty())
        return receipt;
    const QCDisplayStruct& first = group.first();
    const bool codePage = codePageLanguage(language);
    const QString rule(codePage ? kCodePageRule : kGb2312Rule, QLatin1Char('-'));
    // The lot is spread over two lines here: the disc type with a trailing dash, then the two
    // stamps. Together they read like lotText().
    receipt.lines
        << QStringLiteral(" ")
        << QCoreApplication::translate("QCResultDialog", "盘片批号: %1-").arg(first.discType)
        << QStringLiteral("%1-%2").arg(stampText(quint32(first.curvestamp)),
                                       stampText(quint32(first.lastcalibratetime)))
        << rule
        << QCoreApplication::translate("QCResultDialog",
                                       "检验项目           检验结果            单位\n");
    // In language 1, print type 0 prints Chinese names and print type 1 abbreviations; other
    // languages print abbreviations whatever the print type.
    const bool abbreviations = language != 1 || printType == 1;
    for (const QCDisplayStruct& value : group) {
        // The unit type is worked out from the unit as stored, before its spelling is changed for
        // printing below.
        const QString text =
            AnalyzeResult::getResultStr(value.name, value.result.toDouble(),
                                        AnalyzeResult::getUnittype(value.name, value.unit));
        QString unit = value.unit;
        // The printed unit is a copy with a plain "u" in place of the Greek letter; the stored
        // value keeps its own spelling.
        if (unit == QStringLiteral("μkat/L"))
            unit = QStringLiteral("ukat/L");
        if (abbreviations) {
            // The name is padded to 19 columns and the whole line to 39: "ALT" gets 16 spaces, and
            // a value of four characters after it gets another 16 before the unit.
            QString line = padded(value.name, 19) + text;
            line = padded(line, 39) + unit;
            (codePage ? receipt.itemLines : receipt.lines) << line;
        } else if (printType == 0) {
            // An analyte without an entry in the map is printed under its abbreviation.
            receipt.lines << chineseNameLine(chineseNames.value(value.name, value.name), text,
                                             unit);
        }
    }
    // Bound by reference, so the closing lines land in the receipt itself: in the foot for
    // code-page languages, otherwise straight after the values.
    QStringList& tail = codePage ? receipt.footLines : receipt.lines;
    tail
        << rule
        << QCoreApplication::translate("QCResultDialog", "报告时间: %1").arg(first.analyzeDateTime);
    return receipt;
}

} // namespace QcRecords
