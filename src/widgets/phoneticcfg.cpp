#include "phoneticcfg.h"

#include "messageprompt.h"

#include <QCoreApplication>
#include <QFile>

#include <list>

const char* const PhoneticCfg::FILE_NAME = "./pinyin/ziku";

namespace {

PhoneticCfg* g_instance = nullptr;

bool isKeyLetter(QChar c)
{
    return c >= u'a' && c <= u'z';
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
    const QString& text = keptText(QString::fromUtf8(file.readAll()));
    file.close();
    m_lastKey = QString();
    m_maxKey = QString();
    QStringView rest(text);
    while (!rest.isEmpty()) {
        const qsizetype newline = rest.indexOf(u'\n');
        QStringView line = newline < 0 ? rest : rest.first(newline + 1);
        rest = rest.sliced(line.size());
        // A line is read up to a NUL; then its last two characters (the CR LF) go.
        const qsizetype nul = line.indexOf(QChar(u'\0'));
        if (nul >= 0)
            line = line.first(nul);
        addLine(line.size() > 2 ? line.chopped(2) : QStringView());
    }
}

// The entries point into the file's text instead of copying each piece of
// it, so the text stays for the rest of the process, as the dictionary does.
const QString& PhoneticCfg::keptText(QString text)
{
    static std::list<QString> texts;
    texts.push_back(std::move(text));
    return texts.back();
}

// The first run of lower-case letters is the key, the text before it the
// candidate; a line without such letters files its text under "".
void PhoneticCfg::addLine(QStringView line)
{
    qsizetype keyBegin = 0;
    while (keyBegin < line.size() && !isKeyLetter(line.at(keyBegin)))
        ++keyBegin;
    qsizetype keyEnd = keyBegin;
    while (keyEnd < line.size() && isKeyLetter(line.at(keyEnd)))
        ++keyEnd;
    const QStringView keyText = line.sliced(keyBegin, keyEnd - keyBegin);
    const QStringView valueText = keyBegin == keyEnd ? line : line.first(keyBegin);
    const QString value = QString::fromRawData(valueText.data(), valueText.size());
    const bool sameKey = !m_dictionary.isEmpty() && keyText == m_lastKey;
    const QString key = sameKey ? m_lastKey : QString::fromRawData(keyText.data(), keyText.size());
    // The newest entry of a key comes first. The lines of one pinyin follow
    // each other and the pinyin mostly ascend, so most entries go in
    // without a search: before the key's last entry, or at the end.
    if (sameKey) {
        m_lastEntry = m_dictionary.insert(m_lastEntry, key, value);
    } else if (m_dictionary.isEmpty() || key > m_maxKey) {
        m_lastEntry = m_dictionary.insert(m_dictionary.cend(), key, value);
        m_maxKey = key;
    } else {
        m_lastEntry = m_dictionary.insert(key, value);
    }
    m_lastKey = key;
}
