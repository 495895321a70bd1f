#include "testroot.h"

#include "config/cfgencrypt.h"
#include "config/cfgsettingini.h"
#include "config/devicesettingini.h"
#include "config/resultsetini.h"
#include "config/syscfg.h"
#include "instrument/scanrouting.h"
#include "links/pcconnect.h"
#include "links/worklist.h"
#include "platform/clock.h"
#include "platform/systempaths.h"
#include "refrange/referencerangeinterface.h"
#include "run/testactivity.h"
#include "shell/globalvariable.h"
#include "store/sqliteinterface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace {

// Roots alive in this process, oldest first.
QList<const TestRoot*>& liveRoots()
{
    static QList<const TestRoot*> roots;
    return roots;
}

// The root in force while no test has one of its own: a data function runs
// before its test builds a root, and a program starts before any test does.
// A test program is never in device mode unless a test asks for it.
QString fallbackRoot()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/analyzer-test-XXXXXX"));
    return dir.path();
}

const bool fallbackInForce = [] {
    SystemPaths::setRoot(fallbackRoot());
    SystemPaths::prepareHostTree();
    QDir::setCurrent(SystemPaths::appDir());
    // The sources the application's start-up names.
    ReferenceRangeInterface::serveSysCfg();
    SqliteInterface::serveDeviceSettings();
    pcconnect::takeUsbRole();
    return true;
}();

} // namespace

TestRoot::TestRoot()
{
    liveRoots().append(this);
    SystemPaths::setRoot(m_dir.path());
    SystemPaths::prepareHostTree();
    QDir::setCurrent(SystemPaths::appDir());
    Clock::setNow(QDateTime());
    GlobalVariable::resetInstanceForTest();
    Worklist::resetInstanceForTest();
    ScanRouting::reset();
    TestActivity::resetForTest();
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

// A test often builds its next root before the last one is dropped
// (`m_root = std::make_unique<TestRoot>()`), or a local root inside a
// fixture's: the root in force is always a live one, and the fallback root
// when none is left.
TestRoot::~TestRoot()
{
    liveRoots().removeOne(this);
    if (SystemPaths::root() != QDir(m_dir.path()).absolutePath())
        return;
    SystemPaths::setRoot(liveRoots().isEmpty() ? fallbackRoot() : liveRoots().constLast()->path());
    QDir::setCurrent(SystemPaths::appDir());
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
