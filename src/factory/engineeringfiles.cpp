#include "factory/engineeringfiles.h"

#include "common/confinedpath.h"
#include "config/cfgsettingini.h"
#include "config/devicesettingini.h"
#include "platform/systempaths.h"

#include <QDebug>

EngineeringFiles::EngineeringFiles(EngineeringReply reply) : m_reply(std::move(reply)) {}

QList<EngineeringCommand> EngineeringFiles::commands()
{
    return {
        {0x41, 1, [this](const QByteArray& payload) { Loadfile(payload); }},
        {0x42, 2, [this](const QByteArray& payload) { Savefile(payload); }},
    };
}

void EngineeringFiles::Loadfile(const QByteArray& payload)
{
    const QByteArray name = payload.mid(1);
    const QString path = EngineeringRecords::fileFor(QString::fromUtf8(name));
    QByteArray contents;
    const ConfinedPath::Outcome outcome =
        path.isEmpty() ? ConfinedPath::Outcome::Refused
                       : ConfinedPath::readWhole(SystemPaths::appDir(), path, contents);
    if (outcome == ConfinedPath::Outcome::Refused) {
        qDebug() << "file name refused:" << name;
        return;
    }
    if (outcome != ConfinedPath::Outcome::Done && outcome != ConfinedPath::Outcome::Absent) {
        qDebug() << QStringLiteral("Cannot　open　file") << path;
        return;
    }
    QByteArray record = EngineeringRecords::tagged(0x41);
    record.append(static_cast<char>(name.size() & 0xFF));
    record += name;
    // Read as text: line ends lose their carriage returns.
    record += QString::fromUtf8(contents.replace('\r', QByteArray())).toUtf8();
    m_reply(record);
}

void EngineeringFiles::Savefile(const QByteArray& payload)
{
    const int length = EngineeringRecords::byteAt(payload, 1);
    if (payload.size() < 2 + length) {
        qDebug() << "file name longer than the command";
        return;
    }
    const QString name = QString::fromUtf8(payload.mid(2, length));
    const QString path = EngineeringRecords::fileFor(name);
    QString error;
    // Only the panel folder can be missing on the way; it is made on the first upload.
    const ConfinedPath::Outcome outcome =
        path.isEmpty()
            ? ConfinedPath::Outcome::Refused
            : ConfinedPath::writeWhole(SystemPaths::appDir(), path, payload.mid(2 + length),
                                       ConfinedPath::Folders::Create, &error);
    if (outcome == ConfinedPath::Outcome::Refused) {
        qDebug() << "file name refused:" << name;
        return;
    }
    if (outcome != ConfinedPath::Outcome::Done) {
        qDebug() << "file not stored:" << path << error;
        return;
    }
    if (name == QLatin1String("Setting.ini"))
        DeviceSettingIni::Instance()->reloadIni();
    else if (name == QLatin1String("CfgSetting.ini"))
        CfgSettingIni::Instance()->reloadIni();
}
