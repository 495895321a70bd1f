#include "phoneticcfg.h"

#include "messageprompt.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>

const char* const PhoneticCfg::FILE_NAME = "./pinyin/ziku";

namespace {

PhoneticCfg* g_instance = nullptr;

bool isKeyLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

} // namespace

PhoneticCfg* PhoneticCfg::Instance()
{
    if (!g_instance)
        g_instance = new PhoneticCfg;
    return g_instance;
}

void PhoneticCfg::resetInstanceForTest()
{
    delete g_instance;
    g_instance = nullptr;
}

PhoneticCfg::PhoneticCfg()
{
    load();
}

void PhoneticCfg::Load(QMultiMap<QString, QString>& out)
{
    out = m_dictionary;
}

void PhoneticCfg::load()
{
    QFile file(QString::fromLatin1(FILE_NAME));
    if (!file.open(QIODevice::ReadOnly)) {
        MessagePrompt::show(QCoreApplication::translate("PhoneticCfg", "请确定已经安装中文字库"),
                            1);
        return;
    }
    const QByteArray contents = file.readAll();
    file.close();
    const char* pos = contents.constData();
    const char* const end = pos + contents.size();
    m_lastKey.clear();
    while (pos < end) {
        const char* newline = static_cast<const char*>(std::memchr(pos, '\n', size_t(end - pos)));
        const char* lineEnd = newline ? newline + 1 : end;
        addLine(pos, lineEnd);
        pos = lineEnd;
    }
}

// One line with its line end. Its last two characters (the CR LF) go, and
// the first run of lower-case letters is the key, the text before it the
// candidate; a line without such letters files its text under "".
void PhoneticCfg::addLine(const char* begin, const char* end)
{
    const char* nul = static_cast<const char*>(std::memchr(begin, '\0', size_t(end - begin)));
    QString line;
    const char* textEnd = nul ? nul : end;
    const bool plainEnd =
        !nul && textEnd - begin >= 2 && textEnd[-2] == '\r' && textEnd[-1] == '\n';
    if (plainEnd) {
        textEnd -= 2;
    } else {
        // A last line without CR LF, or one cut at a NUL byte: characters, not bytes, go.
        line = QString::fromUtf8(begin, textEnd - begin);
        line.chop(2);
    }
    QString key;
    QString value;
    if (plainEnd) {
        const char* keyBegin = begin;
        while (keyBegin < textEnd && !isKeyLetter(*keyBegin))
            ++keyBegin;
        const char* keyEnd = keyBegin;
        while (keyEnd < textEnd && isKeyLetter(*keyEnd))
            ++keyEnd;
        value = QString::fromUtf8(begin, keyBegin - begin);
        const QLatin1String latinKey(keyBegin, keyEnd - keyBegin);
        key = latinKey == m_lastKey ? m_lastKey : QString(latinKey);
        if (keyBegin == keyEnd)
            value = QString::fromUtf8(begin, textEnd - begin);
    } else {
        int keyBegin = 0;
        while (keyBegin < line.size() && !(line.at(keyBegin) >= u'a' && line.at(keyBegin) <= u'z'))
            ++keyBegin;
        int keyEnd = keyBegin;
        while (keyEnd < line.size() && line.at(keyEnd) >= u'a' && line.at(keyEnd) <= u'z')
            ++keyEnd;
        key = line.mid(keyBegin, keyEnd - keyBegin);
        value = keyBegin == keyEnd ? line : line.left(keyBegin);
    }
    // The newest entry of a key comes first: one more line of the last key
    // goes just before that key's last entry.
    if (!m_lastKey.isNull() && key == m_lastKey)
        m_lastEntry = m_dictionary.insert(m_lastEntry, key, value);
    else
        m_lastEntry = m_dictionary.insert(key, value);
    m_lastKey = key;
}
