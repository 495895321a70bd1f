#include "testroot.h"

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
