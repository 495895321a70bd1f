/*
 * Keeps one immune test record in an INI file through a single shared store. The constructor opens
 * the file and, on a first run, writes a placeholder record; afterwards the record is written,
 * read or removed as a whole. m_mutex guards the settings object, so a reload cannot replace it in
 * the middle of an access.
 */
#include "resultsetini.h"

#include "common/processinstance.h"
#include "config/inifile.h"
#include "platform/systempaths.h"

#include <QFile>
#include <QSettings>

namespace {

// Created by the first Instance() call of any thread; the store goes at exit.
ProcessInstance<ResultSetIni, true> s_instance{&ResultSetIni::resetInstanceForTest};

} // namespace

ResultSetIni* ResultSetIni::Instance()
{
    return s_instance.get([] { return new ResultSetIni; });
}

void ResultSetIni::resetInstanceForTest()
{
    delete s_instance.take();
}

bool ResultSetIni::mayHoldRecord()
{
    return s_instance.peek() || QFile::exists(SystemPaths::map(kFileName));
}

ResultSetIni::ResultSetIni()
{
    // Must come first, since setDeviceID() uses the settings object opened here. The lock is
    // released again before setDeviceID() takes it; the mutex is not recursive.
    reloadIni();
    if (QFile::exists(SystemPaths::map(kFileName)))
        return;
    ResultInfo first;
    first.machineid = QStringLiteral("unset");
    first.id = QStringLiteral("0");
    setDeviceID(first);
}

ResultSetIni::~ResultSetIni() = default;

void ResultSetIni::reloadIni()
{
    QMutexLocker lock(&m_mutex);
    // Destroying the old QSettings writes out its pending changes before the file is opened again.
    settings.reset();
    settings = IniFile::open(kFileName);
}

bool ResultSetIni::setDeviceID(ResultInfo info)
{
    // Held over all the keys and the sync, so a reader on another thread never sees half of a new
    // record.
    QMutexLocker lock(&m_mutex);
    settings->setValue("imm/machineid", info.machineid);
    settings->setValue("imm/chkdate", info.chkdate);
    settings->setValue("imm/id", info.id);
    settings->setValue("imm/qrcode", info.qrcode);
    settings->setValue("imm/species", info.species);
    settings->setValue("imm/name", info.name);
    settings->setValue("imm/mastername", info.mastername);
    settings->setValue("imm/sex", info.sex);
    settings->setValue("imm/age", info.age);
    settings->setValue("imm/swatchtype", info.swatchtype);
    settings->setValue("imm/versionsoft", info.versionsoft);
    settings->setValue("imm/versionhardware", info.versionhardware);
    return IniFile::sync(*settings);
}

void ResultSetIni::getDeviceID(ResultInfo& info)
{
    QMutexLocker lock(&m_mutex);
    info.machineid = settings->value("imm/machineid").toString();
    info.chkdate = settings->value("imm/chkdate").toInt();
    info.id = settings->value("imm/id").toString();
    info.qrcode = settings->value("imm/qrcode").toByteArray();
    info.species = settings->value("imm/species").toString();
    info.name = settings->value("imm/name").toString();
    info.mastername = settings->value("imm/mastername").toString();
    info.sex = settings->value("imm/sex").toString();
    // A missing age reads as 0, not as the -1 that a fresh ResultInfo carries.
    info.age = settings->value("imm/age").toInt();
    info.swatchtype = settings->value("imm/swatchtype").toString();
    info.versionsoft = settings->value("imm/versionsoft").toString();
    info.versionhardware = settings->value("imm/versionhardware").toString();
}

bool ResultSetIni::removeDeviceID()
{
    QMutexLocker lock(&m_mutex);
    // Removing the group name drops all the keys below it.
    settings->remove("imm");
    return IniFile::sync(*settings);
}
