/*
 * Fills a host-mode root with what the program needs to run against the simulator. prepare()
 * enters the installation folder first and then tests two settings files separately: a missing
 * photometer file gets simulated records, and a missing device settings file marks a fresh root,
 * which also gets its language, FPGA images and dictionary. The two simulated...() functions only
 * change the copy they are given, so fields they don't set keep the stored values.
 */
#include "hostroot.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "platform/systempaths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace HostRoot {

namespace {

// wl340 ... wl800.
constexpr quint8 kSimulatedDa[9] = {40, 30, 25, 22, 20, 22, 24, 28, 35};
constexpr quint16 kSimulatedPlus12 = 30000;
constexpr quint16 kSimulatedMinus12 = 20000;
constexpr quint16 kSimulatedIr = 2490;

// Serves both record types, which share these field names. The pointers must stay in the order of
// kSimulatedDa: index 0 puts 40 into wl340, index 8 puts 35 into wl800.
template <typename Record> void setDaValues(Record& record)
{
    quint8* fields[] = {&record.wl340, &record.wl405, &record.wl450, &record.wl505, &record.wl546,
                        &record.wl600, &record.wl630, &record.wl700, &record.wl800};
    for (int i = 0; i < 9; ++i)
        *fields[i] = kSimulatedDa[i];
}

bool isFresh()
{
    return !QFileInfo::exists(SystemPaths::map(QString::fromLatin1(DeviceSettingIni::kFileName)));
}

void writePhotometer()
{
    CfgSettingIni* cfg = CfgSettingIni::Instance();
    cfg->setRecords(simulatedPhotometer(cfg->getMcucfg()),
                    simulatedFactoryValues(cfg->getFacInf()));
}

// The simulated FPGA takes any bitstream; a fixed pattern keeps every root alike.
void writeFpgaImages()
{
    // The fixed seed yields the same bytes on each run.
    QRandomGenerator pattern(0x46504741);
    QByteArray image(kFpgaImageBytes, '\0');
    for (char& byte : image)
        byte = static_cast<char>(pattern.bounded(256));
    for (const char* name : {"Corvianta_FPGA.rbf", "Corvianta_FPGA.bit"}) {
        QFile file(SystemPaths::map(QStringLiteral("./") + QLatin1String(name)));
        // NewOnly makes the open fail when the file exists, so an image already in the root is
        // kept.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            file.write(image);
    }
}

// A build keeps its dictionary in <build>/pinyin, beside the program's folder.
void copyDictionary()
{
    const QString target = SystemPaths::map(QStringLiteral("./pinyin/ziku"));
    const QString built =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../pinyin/ziku");
    if (QFileInfo::exists(target) || !QFileInfo::exists(built))
        return;
    // QFile::copy() creates no folders, so the target's folder has to exist first.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::copy(built, target);
}

} // namespace

void prepare()
{
    if (!SystemPaths::isHostMode())
        return;
    // On the device the program runs in its installation folder, and code that
    // names files relative to it ("./", QDir::currentPath()) relies on that.
    QDir().mkpath(SystemPaths::appDir());
    if (!QDir::setCurrent(SystemPaths::appDir()))
        qWarning() << "cannot enter" << SystemPaths::appDir();
    if (!QFileInfo::exists(SystemPaths::map(QString::fromLatin1(CfgSettingIni::kFileName))))
        writePhotometer();
    // Tested before the language is stored, because the presence of the device settings file is
    // what ends the fresh state.
    if (!isFresh())
        return;
    DeviceSettingIni::Instance()->setLanguage(InterfaceLanguage::EN);
    writeFpgaImages();
    copyDictionary();
}

McuCfg simulatedPhotometer(McuCfg base)
{
    setDaValues(base);
    // Emptied first, since the loop appends: otherwise entries in the base would stay in front of
    // the nine new ones. The values run from 60 to 60 + 3 * 8 = 84 and from 70 to 70 + 2 * 8 = 86.
    base.wl1id.clear();
    base.wl2id.clear();
    for (int wl = 0; wl < 9; ++wl) {
        base.wl1id << static_cast<quint8>(60 + 3 * wl);
        base.wl2id << static_cast<quint8>(70 + 2 * wl);
    }
    return base;
}

FacInf simulatedFactoryValues(FacInf base)
{
    setDaValues(base);
    base.p12V_threshold = kSimulatedPlus12;
    base.n12V_threshold = kSimulatedMinus12;
    base.IR_threshold = kSimulatedIr;
    return base;
}

} // namespace HostRoot
