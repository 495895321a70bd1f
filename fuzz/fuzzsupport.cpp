#include "fuzzsupport.h"

#include "platform/systempaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

QTemporaryDir* s_root = nullptr;

void ignoreMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

void removeRoot()
{
    delete s_root;
    s_root = nullptr;
}

} // namespace

namespace FuzzSupport {

void setUp()
{
    // Before anything reads them: a stray device command ends the process
    // instead of running, and every instrument wait is a millisecond.
    qputenv("ANALYZER_HOST_ONLY", "1");
    qputenv("ANALYZER_TIME_SCALE", "0");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
    qInstallMessageHandler(ignoreMessage);
    s_root = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/analyzer-fuzz-XXXXXX"));
    if (!s_root->isValid())
        fail("temporary root", __FILE__, __LINE__);
    std::atexit(removeRoot);
    SystemPaths::setRoot(s_root->path());
    if (!SystemPaths::prepareHostTree())
        fail("host tree", __FILE__, __LINE__);
}

QString root()
{
    return s_root->path();
}

void fail(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "property broken: %s (%s:%d)\n", what, file, line);
    std::abort();
}

} // namespace FuzzSupport
