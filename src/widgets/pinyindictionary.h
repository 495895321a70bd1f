#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class QIODevice;

// The pinyin dictionary as one flat table: the decoded text of the file and
// one entry per line pointing into it, sorted by pinyin and, within one
// pinyin, by line. A node map would cost an allocation and two strings per
// line. Copies share the table. Reads answer as a QMultiMap filled line by
// line would: the candidates of one pinyin newest first.
class PinyinDictionary
{
public:
    // Each line: up to a NUL, without its last two characters (the CR LF);
    // the first run of lower-case letters is the pinyin, the text before
    // it the candidate. A line without such letters files its text under "".
    static PinyinDictionary read(QIODevice& file);

    QList<QString> values(const QString& pinyin) const;
    // The first syllable of a pinyin typed as several: the longest pinyin
    // of the dictionary that `typed` begins with, shorter than it, whose
    // rest is made of pinyin of the dictionary too ("mi" of "mimi"). Empty
    // when `typed` does not split so.
    QString leadingPinyin(const QString& typed) const;
    // Every entry's pinyin, and every entry's candidate, in the order above.
    QList<QString> keys() const;
    QList<QString> values() const;
    qsizetype size() const;

private:
    struct Span
    {
        qsizetype begin;
        qsizetype size;
    };
    struct Entry
    {
        Span key;
        Span value;
    };
    struct Table
    {
        QString text;
        std::vector<Entry> entries;
    };

    static std::vector<Entry> entriesOf(const QString& decoded);
    QStringView keyOf(const Entry& entry) const;
    bool contains(QStringView pinyin) const;
    QString textOf(Span span) const;
    template <typename Visit> void forEachNewestFirst(Visit visit) const;

    std::shared_ptr<const Table> m_table;
};
