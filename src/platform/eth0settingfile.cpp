/*
 * Keeps the stored wired addresses as a list of text lines, in which a value is found by its
 * position and not by its key. load() fills the list, the setters change single lines in memory,
 * and nothing reaches the disc until save() writes all lines back.
 */
#include "platform/eth0settingfile.h"

#include "platform/clock.h"
#include "platform/networkinterfaces.h"
#include "platform/savefile.h"
#include "platform/systempaths.h"

#include <QDebug>
#include <QFile>

namespace {

const QString kAddressKey = QStringLiteral("IP=");
const QString kMacKey = QStringLiteral("MAC=");

} // namespace

bool Eth0SettingFile::useDhcp(int waitMs)
{
    const CommandResult lease =
        NetworkInterfaces::requestLease(QStringLiteral("eth0"), Clock::scaled(waitMs));
    // An exit code of 1 still gives true; only a negative one means false.
    return lease.exitCode >= 0;
}

bool Eth0SettingFile::load()
{
    QFile file(SystemPaths::map(QString::fromLatin1(kPath)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "Cannot　open　eth0-setting";
        return false;
    }
    m_lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // The file's final newline leaves an empty last element after the split. If it stayed, each
    // load() and save() would add a blank line.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
    return true;
}

// Replaced whole, and on the disc before the call returns: a power cut
// never leaves the interface without its addresses.
bool Eth0SettingFile::save() const
{
    QString error;
    if (!SaveFile::writeWhole(SystemPaths::map(QString::fromLatin1(kPath)),
                              (m_lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(),
                              &error)) {
        qWarning() << "cannot write eth0-setting:" << error;
        return false;
    }
    return true;
}

QString Eth0SettingFile::address() const
{
    return value(0, kAddressKey);
}

QString Eth0SettingFile::mac() const
{
    return value(1, kMacKey);
}

void Eth0SettingFile::setAddress(const QString& address)
{
    setValue(0, kAddressKey, address);
}

void Eth0SettingFile::setMac(const QString& mac)
{
    setValue(1, kMacKey, mac);
}

QString Eth0SettingFile::value(int line, const QString& key) const
{
    return m_lines.value(line).mid(key.size()).trimmed();
}

void Eth0SettingFile::setValue(int line, const QString& key, const QString& value)
{
    // Setting the second line of an empty list first adds a blank first one, so each value keeps
    // its position.
    while (m_lines.size() <= line)
        m_lines.append(QString());
    m_lines[line] = key + value;
}
