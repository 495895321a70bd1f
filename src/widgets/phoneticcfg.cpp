/*
 * Loads the dictionary file and keeps it in a process-wide instance. The first Instance() runs the
 * constructor, whose load() waits for a read begun by readAhead() or, with none begun, reads the
 * file itself. g_ahead has no lock, so these calls belong on one thread.
 */
#include "phoneticcfg.h"

#include "common/processinstance.h"
#include "messageprompt.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <future>
#include <optional>

const char* const PhoneticCfg::FILE_NAME = "./pinyin/ziku";

namespace {

ProcessInstance<PhoneticCfg> g_instance{&PhoneticCfg::resetInstanceForTest};

QString dictionaryFile()
{
    // Resolved against the current folder at each call, so a change of folder shows as a different
    // path in load().
    return QFileInfo(QString::fromLatin1(PhoneticCfg::FILE_NAME)).absoluteFilePath();
}

std::optional<PinyinDictionary> readDictionary(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return PinyinDictionary::read(file);
}

// The read started ahead, and the file it reads: the installation folder may
// have moved since (tests move it), and then the dictionary is read again.
struct ReadAhead
{
    QString file;
    std::future<std::optional<PinyinDictionary>> read;
};
ReadAhead g_ahead;

} // namespace

PhoneticCfg* PhoneticCfg::Instance()
{
    return g_instance.get([] { return new PhoneticCfg; });
}

void PhoneticCfg::resetInstanceForTest()
{
    delete g_instance.take();
    if (g_ahead.read.valid())
        g_ahead.read.get();
}

void PhoneticCfg::readAhead()
{
    if (g_instance.peek() || g_ahead.read.valid())
        return;
    g_ahead.file = dictionaryFile();
    g_ahead.read = std::async(std::launch::async, readDictionary, g_ahead.file);
}

PhoneticCfg::PhoneticCfg()
{
    load();
}

void PhoneticCfg::Load(PinyinDictionary& out)
{
    out = m_dictionary;
}

void PhoneticCfg::load()
{
    const QString file = dictionaryFile();
    std::optional<PinyinDictionary> read;
    if (g_ahead.read.valid()) {
        // get() waits for the thread and empties the future, so the read is used once and a later
        // load() reads the file afresh.
        read = g_ahead.read.get();
        if (g_ahead.file != file)
            read = readDictionary(file);
    } else {
        read = readDictionary(file);
    }
    if (!read) {
        MessagePrompt::show(QCoreApplication::translate("PhoneticCfg", "请确定已经安装中文字库"),
                            1);
        // m_dictionary stays as it was: empty in a new instance.
        return;
    }
    m_dictionary = *read;
}
