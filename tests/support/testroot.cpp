#include "testroot.h"

#include "config/cfgencrypt.h"
#include "config/cfgsettingini.h"
#include "config/devicesettingini.h"
#include "config/resultsetini.h"
#include "config/syscfg.h"
#include "platform/clock.h"
#include "platform/systempaths.h"
#include "shell/globalvariable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TestRoot::TestRoot()
{
    SystemPaths::setRoot(m_dir.path());
    SystemPaths::prepareHostTree();
    QDir::setCurrent(SystemPaths::appDir());
    Clock::setNow(QDateTime());
    GlobalVariable::resetInstanceForTest();
    resetConfigStores();
}

// The configuration stores hold their files open: the next use reopens
// them in this root.
void TestRoot::resetConfigStores()
{
    DeviceSettingIni::resetInstanceForTest();
    CfgSettingIni::resetInstanceForTest();
    ResultSetIni::resetInstanceForTest();
    SysCfg::resetInstanceForTest();
    CfgEncrypt::setEncryptState(true);
}

TestRoot::~TestRoot()
{
    QDir::setCurrent(QDir::tempPath());
    SystemPaths::setRoot(QString());
}

QString TestRoot::path() const
{
    return m_dir.path();
}

QString TestRoot::app(const QString& relative) const
{
    return relative.isEmpty() ? SystemPaths::appDir() : SystemPaths::appDir() + "/" + relative;
}

QString TestRoot::sys(const QString& absolute) const
{
    return m_dir.path() + "/sys" + absolute;
}

bool TestRoot::writeFile(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(contents) == contents.size();
}

QByteArray TestRoot::readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
