#include "testroot.h"

#include "app/startupservices.h"
#include "cloud/net3gconfigthread.h"
#include "cloud/networkstate.h"
#include "cloud/qmqttinstance.h"
#include "cloud/qmqttinstanceeth.h"
#include "cloud/wificonfig.h"
#include "common/processinstance.h"
#include "config/cfgencrypt.h"
#include "config/diagnostics.h"
#include "config/interfacelanguage.h"
#include "config/noticescroll.h"
#include "config/serverhosts.h"
#include "config/startmode.h"
#include "instrument/a4printerctl.h"
#include "instrument/motorctl.h"
#include "instrument/qdevicewatcher.h"
#include "instrument/qrctrl.h"
#include "instrument/scanrouting.h"
#include "links/pcconnect.h"
#include "platform/clock.h"
#include "platform/clockset.h"
#include "platform/systempaths.h"
#include "refrange/referencerangeinterface.h"
#include "run/httprunstatus.h"
#include "run/testactivity.h"
#include "shell/homeservices.h"
#include "store/sqliteinterface.h"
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
    // The sources the application's start-up names.
    ReferenceRangeInterface::serveSysCfg();
    SqliteInterface::serveDeviceSettings();
    pcconnect::takeUsbRole();
    return true;
}();

// Process state that is no instance: reset with the instances. The cloud
// links' resets are here too, because they also undo test settings (ports,
// time-outs) that a test may make without building the link.
const bool stateResetsRegistered = [] {
    for (const ProcessInstanceRegistry::Reset reset : {
             +[] { Clock::setNow(QDateTime()); },
             &Net3GConfigThread::resetInstanceForTest,
             &QMqttInstance::resetInstanceForTest,
             &QMqttInstanceeth::resetInstanceForTest,
             &WiFiConfig::resetInstanceForTest,
             &InterfaceLanguage::resetForTest,
             &StartMode::resetForTest,
             &Diagnostics::resetForTest,
             &NetworkState::resetInstanceForTest,
             &ServerHosts::resetInstanceForTest,
             &QMqttInstance::resetLoginPasswordForTest,
             &UserSession::resetInstanceForTest,
             &HttpRunStatus::resetInstanceForTest,
             &ClockSet::resetInstanceForTest,
             &NoticeScroll::resetInstanceForTest,
             &QDeviceWatcher::resetInstanceForTest,
             &MotorCtl::resetMotorTypeForTest,
             &A4PrinterCtl::resetInstanceForTest,
             &HomeServices::resetForTest,
             &ScanRouting::reset,
             &QRCtrl::resetForTest,
             &TestActivity::resetForTest,
             +[] { CfgEncrypt::setEncryptState(true); },
         })
        ProcessInstanceRegistry::addStateReset(reset);
    return true;
}();

} // namespace

// The old instances go while their root is still in force: what their
// destructors write lands there.
TestRoot::TestRoot()
{
    resetProcessState();
    liveRoots().append(this);
    SystemPaths::setRoot(m_dir.path());
    SystemPaths::prepareHostTree();
    QDir::setCurrent(SystemPaths::appDir());
    // A LAN manager gets its control server as in the program.
    StartupServices::provideControlServer();
}

// A test often builds its next root before the last one is dropped, or a
// local root inside a fixture's: the root in force is always a live one,
// and the fallback root when none is left.
TestRoot::~TestRoot()
{
    liveRoots().removeOne(this);
    if (SystemPaths::root() != QDir(m_dir.path()).absolutePath())
        return;
    resetProcessState();
    SystemPaths::setRoot(liveRoots().isEmpty() ? fallbackRoot() : liveRoots().constLast()->path());
    QDir::setCurrent(SystemPaths::appDir());
}

void TestRoot::resetProcessState()
{
    ProcessInstanceRegistry::resetAll();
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
