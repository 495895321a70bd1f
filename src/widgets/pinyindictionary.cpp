/*
 * Decodes a dictionary file into one text and a table of entries, each a pair of spans into that
 * text, sorted by pinyin. Lookups search the table by halves and copy out just the strings they
 * return. Lines of one pinyin stay in file order, and the lists are filled by walking them
 * backwards, which gives the newest first. Without a table, values(), keys(), size() and
 * leadingPinyin() give empty results.
 */
#include "pinyindictionary.h"

#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>

namespace {

// A byte-order mark at the start goes, as QString::fromUtf8 drops it; the
// decoder carries a character cut between two reads over to the next.
QString decodedText(QIODevice& file)
{
    constexpr qint64 kPiece = 64 * 1024;
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text;
    text.reserve(decoder.requiredSpace(std::max<qint64>(file.size(), 0)));
    QByteArray piece(kPiece, Qt::Uninitialized);
    // 0 at the end and -1 on an error both stop the loop, so a failed read leaves the text got so
    // far.
    for (qint64 read; (read = file.read(piece.data(), kPiece)) > 0;) {
        const qsizetype used = text.size();
        // Room is made for the worst case and cut back after decoding: a three-byte character
        // fills one place.
        text.resize(used + decoder.requiredSpace(read));
        const QChar* end =
            decoder.appendToBuffer(text.data() + used, QByteArrayView(piece.constData(), read));
        text.truncate(end - text.constData());
    }
    return text;
}

bool isKeyLetter(char16_t c)
{
    return c >= u'a' && c <= u'z';
}

} // namespace

PinyinDictionary PinyinDictionary::read(QIODevice& file)
{
    PinyinDictionary dictionary;
    auto table = std::make_shared<Table>();
    table->text = decodedText(file);
    table->entries = entriesOf(table->text);
    // Has to be set before sorting: the comparison uses keyOf(), which reads the text through
    // m_table.
    dictionary.m_table = table;
    const auto before = [&dictionary](const Entry& a, const Entry& b) {
        const int order = dictionary.keyOf(a).compare(dictionary.keyOf(b));
        // Ties go by place in the file, so std::sort(), which is not stable, still keeps the lines
        // of one pinyin in file order.
        return order < 0 || (order == 0 && a.value.begin < b.value.begin);
    };
    // The shipped file lists its pinyin in order: no sort then.
    if (!std::is_sorted(table->entries.begin(), table->entries.end(), before))
        std::sort(table->entries.begin(), table->entries.end(), before);
    return dictionary;
}

// One entry per line, in file order.
std::vector<PinyinDictionary::Entry> PinyinDictionary::entriesOf(const QString& decoded)
{
    const auto* const text = reinterpret_cast<const char16_t*>(decoded.utf16());
    const char16_t* const end = text + decoded.size();
    const auto spanOf = [text](const char16_t* begin, const char16_t* stop) {
        return Span{begin - text, stop - begin};
    };
    // Counted first: grown line by line, the table would be copied over a
    // dozen times, each time into freshly mapped pages.
    std::vector<Entry> entries;
    entries.reserve(std::count(text, end, u'\n') + 1);
    for (const char16_t* rest = text; rest != end;) {
        const char16_t* const newline = std::find(rest, end, u'\n');
        const char16_t* const lineEnd = newline == end ? end : newline + 1;
        const char16_t* const nul = std::find(rest, lineEnd, u'\0');
        // Drops the last two characters, the CR LF, without looking at them; a NUL in the line
        // counts as its end. "你ni" with CR LF is 5 long, so the cut falls at 3, the key is 1 to 3
        // and the value 0 to 1. Two characters or fewer give an empty entry.
        const char16_t* const cut = nul - rest > 2 ? nul - 2 : rest;
        const char16_t* const keyBegin = std::find_if(rest, cut, isKeyLetter);
        const char16_t* const keyEnd =
            std::find_if(keyBegin, cut, [](char16_t c) { return !isKeyLetter(c); });
        // Without a key letter the whole line up to the cut is kept as a value under the empty
        // pinyin.
        if (keyBegin == keyEnd)
            entries.push_back({spanOf(cut, cut), spanOf(rest, cut)});
        else
            entries.push_back({spanOf(keyBegin, keyEnd), spanOf(rest, keyBegin)});
        rest = lineEnd;
    }
    return entries;
}

QStringView PinyinDictionary::keyOf(const Entry& entry) const
{
    return QStringView(m_table->text).mid(entry.key.begin, entry.key.size);
}

QString PinyinDictionary::textOf(Span span) const
{
    return m_table->text.mid(span.begin, span.size);
}

QList<QString> PinyinDictionary::values(const QString& pinyin) const
{
    if (!m_table)
        return {};
    const auto& entries = m_table->entries;
    const auto first = std::lower_bound(
        entries.begin(), entries.end(), pinyin,
        [this](const Entry& entry, const QString& key) { return keyOf(entry).compare(key) < 0; });
    const auto last = std::upper_bound(first, entries.end(), pinyin,
                                       [this](const QString& key, const Entry& entry) {
                                           return QStringView(key).compare(keyOf(entry)) < 0;
                                       });
    QList<QString> found;
    found.reserve(last - first);
    for (auto entry = last; entry != first;)
        found.append(textOf((--entry)->value));
    return found;
}

// Needs a table; leadingPinyin() returns early when there is none.
bool PinyinDictionary::contains(QStringView pinyin) const
{
    const auto& entries = m_table->entries;
    const auto first = std::lower_bound(
        entries.begin(), entries.end(), pinyin,
        [this](const Entry& entry, QStringView key) { return keyOf(entry).compare(key) < 0; });
    return first != entries.end() && keyOf(*first) == pinyin;
}

QString PinyinDictionary::leadingPinyin(const QString& typed) const
{
    if (!m_table)
        return {};
    const qsizetype n = typed.size();
    // splits[i]: the text from i on is made of pinyin of the dictionary.
    std::vector<bool> splits(n + 1, false);
    splits[n] = true;
    // From right to left, since splits[i] rests on later places. Place 0 is not worked out, as the
    // whole text is no answer.
    for (qsizetype i = n - 1; i > 0; --i) {
        for (qsizetype end = n; end > i && !splits[i]; --end)
            splits[i] = splits[end] && contains(QStringView(typed).mid(i, end - i));
    }
    // Longest first, and shorter than the whole: with just "ni" and "hao" in the dictionary,
    // "nihao" has splits[2] true and gives "ni", while "ni" alone gives nothing.
    for (qsizetype length = n - 1; length > 0; --length) {
        if (splits[length] && contains(QStringView(typed).left(length)))
            return typed.left(length);
    }
    return {};
}

// Runs of one pinyin, each from its last line to its first.
template <typename Visit> void PinyinDictionary::forEachNewestFirst(Visit visit) const
{
    if (!m_table)
        return;
    const auto& entries = m_table->entries;
    for (auto run = entries.begin(); run != entries.end();) {
        const auto runEnd = std::find_if(
            run, entries.end(), [&](const Entry& entry) { return keyOf(entry) != keyOf(*run); });
        for (auto entry = runEnd; entry != run;)
            visit(*--entry);
        run = runEnd;
    }
}

// Holds a pinyin once for each of its lines, in the order of values(), so that equal places in
// both lists belong together.
QList<QString> PinyinDictionary::keys() const
{
    QList<QString> keys;
    keys.reserve(size());
    forEachNewestFirst([&](const Entry& entry) { keys.append(textOf(entry.key)); });
    return keys;
}

QList<QString> PinyinDictionary::values() const
{
    QList<QString> values;
    values.reserve(size());
    forEachNewestFirst([&](const Entry& entry) { values.append(textOf(entry.value)); });
    return values;
}

qsizetype PinyinDictionary::size() const
{
    // Counts lines, not different pinyin.
    return m_table ? qsizetype(m_table->entries.size()) : 0;
}
