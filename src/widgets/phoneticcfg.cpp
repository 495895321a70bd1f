#include "phoneticcfg.h"

#include "common/processinstance.h"
#include "messageprompt.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

const char* const PhoneticCfg::FILE_NAME = "./pinyin/ziku";

namespace {

ProcessInstance<PhoneticCfg> g_instance;

// The map's strings point into this store instead of each owning a copy,
// which would cost an allocation per entry. It takes only what the map
// uses (the candidates and one copy of each run's pinyin), not the whole
// file, and stays for the rest of the process, as the dictionary does: the
// strings the keyboards take from the map must stay valid.
QString keptString(QStringView text)
{
    struct Store
    {
        std::vector<std::unique_ptr<char16_t[]>> blocks;
        char16_t* next = nullptr;
        qsizetype room = 0;
    };
    constexpr qsizetype kBlockSize = 4096;
    static Store store;
    if (store.room < text.size()) {
        store.room = std::max(kBlockSize, text.size());
        store.blocks.emplace_back(new char16_t[size_t(store.room)]);
        store.next = store.blocks.back().get();
    }
    char16_t* const kept = store.next;
    store.next = std::copy(text.utf16(), text.utf16() + text.size(), kept);
    store.room -= text.size();
    return QString::fromRawData(reinterpret_cast<const QChar*>(kept), text.size());
}

bool isKeyLetter(char16_t c)
{
    return c >= u'a' && c <= u'z';
}

struct Entry
{
    QStringView key;
    QStringView value;
};

// The first run of lower-case letters is the key, the text before it the
// candidate; a line without such letters files its text under "".
Entry entryOf(QStringView line)
{
    const char16_t* const begin = line.utf16();
    const char16_t* const end = begin + line.size();
    const char16_t* const keyBegin = std::find_if(begin, end, isKeyLetter);
    const char16_t* const keyEnd =
        std::find_if(keyBegin, end, [](char16_t c) { return !isKeyLetter(c); });
    if (keyBegin == keyEnd)
        return {QStringView(), line};
    return {QStringView(keyBegin, keyEnd), QStringView(begin, keyBegin)};
}

// Calls `add` with the entry of each line of the text, in file order.
template <typename Add> void forEachEntry(QStringView text, Add add)
{
    const char16_t* rest = text.utf16();
    const char16_t* const end = rest + text.size();
    while (rest != end) {
        const char16_t* const newline = std::find(rest, end, u'\n');
        const char16_t* const lineEnd = newline == end ? end : newline + 1;
        // A line is read up to a NUL; then its last two characters (the CR LF) go.
        const QStringView line(rest, std::find(rest, lineEnd, u'\0'));
        add(entryOf(line.size() > 2 ? line.chopped(2) : QStringView()));
        rest = lineEnd;
    }
}

// The same for each line of the file. It is read and decoded a piece of
// whole lines at a time, so the load never holds the whole file, nor its
// decoded text, beside the dictionary.
template <typename Add> void forEachEntry(QIODevice& file, Add add)
{
    constexpr qsizetype kPiece = 8192;
    QByteArray bytes;
    for (bool atEnd = false; !atEnd;) {
        const qsizetype carried = bytes.size();
        bytes.resize(carried + kPiece);
        const qint64 read = file.read(bytes.data() + carried, kPiece);
        atEnd = read <= 0;
        bytes.resize(carried + std::max<qint64>(read, 0));
        const qsizetype lines = atEnd ? bytes.size() : bytes.lastIndexOf('\n') + 1;
        forEachEntry(QString::fromUtf8(bytes.constData(), lines), add);
        bytes.remove(0, lines);
    }
}

// Fills the map one run of lines with the same pinyin at a time. The map
// gives the newest entry of a key first, so a run goes in from its last
// line, each just before the same place. The file's pinyin mostly ascend:
// then that place is the end of the map and no entry costs a search.
class DictionaryBuilder
{
public:
    void add(const Entry& entry)
    {
        if (!m_run.empty() && entry.key != m_runKey)
            flush();
        if (m_run.empty())
            m_runKey = keptString(entry.key);
        m_run.push_back(keptString(entry.value));
    }

    std::multimap<QString, QString> take()
    {
        flush();
        return std::move(m_map);
    }

private:
    void flush()
    {
        if (m_run.empty())
            return;
        const bool last = m_map.empty() || m_runKey > m_maxKey;
        const auto place = last ? m_map.cend() : m_map.lower_bound(m_runKey);
        for (auto value = m_run.crbegin(); value != m_run.crend(); ++value)
            m_map.emplace_hint(place, m_runKey, *value);
        if (last)
            m_maxKey = m_runKey;
        m_run.clear();
    }

    std::multimap<QString, QString> m_map;
    std::vector<QString> m_run;
    QString m_runKey;
    QString m_maxKey;
};

} // namespace

PhoneticCfg* PhoneticCfg::Instance()
{
    return g_instance.get([] { return new PhoneticCfg; });
}

void PhoneticCfg::resetInstanceForTest()
{
    delete g_instance.take();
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
    DictionaryBuilder builder;
    forEachEntry(file, [&](const Entry& entry) { builder.add(entry); });
    file.close();
    m_dictionary = QMultiMap<QString, QString>(builder.take());
}
