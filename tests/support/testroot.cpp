#include "testroot.h"

#include "app/startupservices.h"
#include "cloud/networkstate.h"
#include "cloud/qmqttinstance.h"
#include "config/cfgencrypt.h"
#include "config/cfgsettingini.h"
#include "config/devicesettingini.h"
#include "config/diagnostics.h"
#include "config/interfacelanguage.h"
#include "config/noticescroll.h"
#include "config/resultsetini.h"
#include "config/serverhosts.h"
#include "config/startmode.h"
#include "config/syscfg.h"
#include "instrument/a4printerctl.h"
#include "instrument/motorctl.h"
#include "instrument/qdevicewatcher.h"
#include "instrument/scanrouting.h"
#include "links/worklist.h"
#include "platform/clock.h"
#include "platform/clockset.h"
#include "platform/systempaths.h"
#include "run/httprunstatus.h"
#include "run/testactivity.h"
#include "shell/globalvariable.h"
#include "store/usersession.h"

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
    return true;
}();

// What the network, the servers, the login, the remote run and the
// hardware last told the process.
void resetProcessFacts()
{
    NetworkState::resetInstanceForTest();
    ServerHosts::resetInstanceForTest();
    QMqttInstance::resetLoginPasswordForTest();
    UserSession::resetInstanceForTest();
    HttpRunStatus::resetInstanceForTest();
    ClockSet::resetInstanceForTest();
    NoticeScroll::resetInstanceForTest();
    QDeviceWatcher::resetInstanceForTest();
    MotorCtl::resetMotorTypeForTest();
    A4PrinterCtl::resetInstanceForTest();
}

} // namespace

TestRoot::TestRoot()
{
    liveRoots().append(this);
    SystemPaths::setRoot(m_dir.path());
    SystemPaths::prepareHostTree();
    QDir::setCurrent(SystemPaths::appDir());
    Clock::setNow(QDateTime());
    GlobalVariable::resetInstanceForTest();
    InterfaceLanguage::resetForTest();
    StartMode::resetForTest();
    Diagnostics::resetForTest();
    resetProcessFacts();
    Worklist::resetInstanceForTest();
    ScanRouting::reset();
    TestActivity::resetForTest();
    resetConfigStores();
    // A LAN manager gets its control server as in the program.
    StartupServices::provideControlServer();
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
