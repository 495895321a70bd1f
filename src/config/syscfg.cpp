/*
 * Moves the legacy settings into DeviceSettingIni when the single instance is made, and answers
 * lookups for wavelengths, units and limits. Units and limits come from callbacks kept outside the
 * instance, so they survive its reset; the limit lookups turn the age into a group before asking
 * them.
 */
#include "syscfg.h"

#include "common/processinstance.h"
#include "config/devicesettingini.h"
#include "platform/systempaths.h"

#include <QFile>
#include <QTextCodec>

namespace {

const QStringList kWavelengthNames = {"340nm", "405nm", "450nm", "505nm", "546nm",
                                      "600nm", "630nm", "700nm", "800nm", "WHT"};

SysCfg::ReferenceSource& referenceSource()
{
    static SysCfg::ReferenceSource source;
    return source;
}

} // namespace

namespace {

// Created by the first Instance() call of any thread; the store goes at exit.
ProcessInstance<SysCfg, true> s_instance{&SysCfg::resetInstanceForTest};

} // namespace

SysCfg* SysCfg::Instance()
{
    return s_instance.get([] { return new SysCfg; });
}

void SysCfg::resetInstanceForTest()
{
    delete s_instance.take();
}

void SysCfg::setReferenceSource(ReferenceSource source)
{
    referenceSource() = std::move(source);
}

SysCfg::SysCfg()
{
    DeviceSettingIni::Instance();
    migrateLegacyFile();
}

void SysCfg::migrateLegacyFile()
{
    const QString path = SystemPaths::map(kLegacyFile);
    if (!QFile::exists(path))
        return;
    bool carried = true;
    if (load()) {
        DeviceSettingIni* settings = DeviceSettingIni::Instance();
        // The chain stops at the first failed write; as the old file then stays, the next start
        // writes all the settings again.
        carried = settings->setPrinttips(printtips) && settings->setPrinttype(printtype) &&
                  settings->setHosptialinfo({reporttitle, QString(), QString()}) &&
                  settings->setLastuploaddate(lastuploaddate);
    }
    // The old file is the only copy until its settings are on disk: a failed
    // write keeps it for the next start.
    if (carried)
        QFile::remove(path);
}

QString SysCfg::getWL(int index) const
{
    // value() gives an empty text for an index outside the list, so no range check is needed.
    return kWavelengthNames.value(index);
}

QString SysCfg::getUnit(QString analyte) const
{
    const ReferenceSource& source = referenceSource();
    // An unset callback tests false; calling it would throw.
    return source.unit ? source.unit(analyte) : QString();
}

QString SysCfg::getUnit_u(QString analyte) const
{
    return getUnit(analyte);
}

QString SysCfg::ageGroup(int age)
{
    // 0 and 209 give "young", 210 and -1 give "adult".
    return age != -1 && age <= kYoungMaxAgeDays ? QStringLiteral("young") : QStringLiteral("adult");
}

bool SysCfg::getLimitMap(QString species, QString sex, int age, QMap<QString, QVariant>& map) const
{
    // Cleared first, so entries from an earlier patient cannot remain when there is no source.
    map.clear();
    const ReferenceSource& source = referenceSource();
    return source.limits && source.limits(species, sex, ageGroup(age), map);
}

QPair<double, double> SysCfg::getLimitPair(QString species, QString sex, int age,
                                           QString analyte) const
{
    QMap<QString, QVariant> map;
    getLimitMap(species, sex, age, map);
    const QVariantList limits = map.value(analyte).toList();
    // An unknown analyte yields an empty list and ends here. Entry 0 is the unit, so the limits
    // are entries 1 and 2.
    if (limits.size() < 3)
        return {0.0, 0.0};
    return {limits.at(1).toDouble(), limits.at(2).toDouble()};
}

bool SysCfg::Load(QStringList& list, const QString& path)
{
    QFile file(SystemPaths::map(path));
    QTextCodec* codec = QTextCodec::codecForName("GB2312");
    // Opening with ReadWrite would create a missing file, hence the exists() test before it. Text
    // mode turns CRLF into a plain line feed.
    if (!codec || !file.exists() || !file.open(QIODevice::ReadWrite | QIODevice::Text))
        return false;
    const QString text = codec->toUnicode(file.readAll());
    list = text.split(QLatin1Char('\n'));
    // A final line feed leaves an empty last piece: "a\nb\nc\n" splits into four, and three
    // remain. split() returns at least one piece, so last() is valid even for an empty file.
    if (list.last().isEmpty())
        list.removeLast();
    return true;
}

bool SysCfg::load()
{
    QStringList lines;
    // The line count is checked before any field is assigned, so a refused file leaves the fields
    // as they were.
    if (!Load(lines, kLegacyFile) || lines.size() < 3 || lines.size() > 4)
        return false;
    printtips = lines.at(0).toInt();
    reporttitle = lines.at(1);
    printtype = lines.at(2).toInt();
    // Gives an empty text when the file has only three lines.
    lastuploaddate = lines.value(3);
    return true;
}
