#pragma once

#include <QMultiMap>
#include <QString>

// The pinyin dictionary "./pinyin/ziku", read once per process: each line
// is a candidate text followed by its pinyin in lower-case letters, ended
// by CR LF. The map holds every candidate under its pinyin; the candidates
// of one pinyin come back newest first, that is in reverse file order.
class PhoneticCfg
{
public:
    static PhoneticCfg* Instance();
    static void resetInstanceForTest();

    // A shared (copy-on-write) copy of the dictionary.
    void Load(QMultiMap<QString, QString>& out);
    void load();

    static const char* const FILE_NAME;

private:
    PhoneticCfg();

    void addLine(const char* begin, const char* end);

    QMultiMap<QString, QString> m_dictionary;
    // The last line's key and where it went, so that the lines of one
    // pinyin, which follow each other, are added without a search.
    QString m_lastKey;
    QMultiMap<QString, QString>::iterator m_lastEntry;
};
