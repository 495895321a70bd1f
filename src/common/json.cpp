/*
 * Reads JSON text into a tree of QVariants and writes such a tree back as text. The Parser shares
 * one byte position and one error among its methods: each starts at the character it handles and
 * on success leaves the position just past it, which lets values, objects and arrays call one
 * another. Once an error is set the loops stop, and document gives back an invalid QVariant
 * instead of a partial tree. Writing recurses in the same way and appends everything to a single
 * byte array.
 */
#include "json.h"

#include "numberformat.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>

#include <cmath>
#include <limits>

namespace Json {

namespace {

// The root is at depth 0 and each container adds one, so a value at depth 512 is read and one at
// 513 is refused. This bounds the recursion, and with it the stack a deeply nested text can use.
constexpr int kMaxDepth = 512;

// The one-letter escapes of a string and the characters they stand for. The
// writer uses every one but the solidus, which it writes as it is.
struct Escape
{
    char letter;
    char character;
};
// The u escape is not in the table because four digits follow it; parseString handles it on its
// own.
constexpr Escape kEscapes[] = {{'"', '"'},  {'\\', '\\'}, {'/', '/'},  {'b', '\b'},
                               {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'}};

// The character of a one-letter escape, or 0 when there is none.
char escapedCharacter(char letter)
{
    for (const Escape& e : kEscapes)
        if (e.letter == letter)
            return e.character;
    return 0;
}

// The letter that escapes `character` in written text, or 0 when it goes out
// as it is.
char escapeLetter(char character)
{
    if (character == '/')
        return 0;
    for (const Escape& e : kEscapes)
        if (e.character == character)
            return e.letter;
    return 0;
}

// Works on bytes, not characters: positions are offsets into the UTF-8 text. An object serves one
// document, since nothing sets the position or the error back.
class Parser
{
public:
    explicit Parser(const QByteArray& text) : m_text(text) {}

    // Empty or blank text succeeds with an invalid QVariant, the same value a failure gives, so a
    // caller has to look at ok to tell them apart. Here ok must not be null, while error may be.
    QVariant document(bool* ok, ParseError* error)
    {
        QVariant value;
        skipBlanks();
        if (atEnd()) {
            *ok = true;
        } else if (peek() != '{' && peek() != '[') {
            fail("the document must begin with an object or an array");
        } else {
            value = parseValue(0);
            skipBlanks();
            if (m_error.isEmpty() && !atEnd())
                fail("unexpected text after the document");
        }
        *ok = m_error.isEmpty();
        if (error) {
            error->message = m_error;
            error->offset = m_error.isEmpty() ? -1 : m_errorPos;
            locate(error);
        }
        return *ok ? value : QVariant();
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    // The characters from here up to the next quote, backslash or the end.
    int plainRun() const
    {
        // The bytes of a multi-byte UTF-8 character are all 0x80 or above, so neither stop
        // character can turn up inside one.
        const char* from = m_text.constData() + m_pos;
        const char* end = m_text.constData() + m_text.size();
        const char* at = from;
        while (at != end && *at != '"' && *at != '\\')
            ++at;
        return int(at - from);
    }
    // The end reads as NUL, which equals none of the characters the callers look for, so they may
    // peek without asking atEnd first.
    char peek() const { return atEnd() ? '\0' : m_text.at(m_pos); }

    void fail(const char* message)
    {
        // The first error wins, as later ones are only its consequences. An unterminated member
        // name, for instance, makes parseObject miss the colon too, and that second report is
        // dropped.
        if (m_error.isEmpty()) {
            m_error = QString::fromLatin1(message);
            m_errorPos = m_pos;
        }
    }

    void locate(ParseError* error) const
    {
        if (error->offset < 0)
            return;
        error->line = 1;
        int lineStart = 0;
        for (int i = 0; i < error->offset && i < m_text.size(); ++i) {
            if (m_text.at(i) == '\n') {
                ++error->line;
                lineStart = i + 1;
            }
        }
        error->column = error->offset - lineStart + 1;
    }

    void skipBlanks()
    {
        while (!atEnd()) {
            const char c = peek();
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                break;
            ++m_pos;
        }
    }

    bool expectWord(const char* word)
    {
        const int length = static_cast<int>(qstrlen(word));
        // Near the end mid returns fewer bytes, so "tru" simply compares unequal. The position has
        // not moved yet, and the error points at the start of the word. What follows the word is
        // left to the caller: "truex" passes here and fails where a comma or bracket is expected.
        if (m_text.mid(m_pos, length) != word) {
            fail("unknown literal");
            return false;
        }
        m_pos += length;
        return true;
    }

    QVariant parseValue(int depth)
    {
        if (depth > kMaxDepth) {
            fail("nesting too deep");
            return {};
        }
        skipBlanks();
        switch (peek()) {
        case '{':
            return parseObject(depth);
        case '[':
            return parseArray(depth);
        case '"':
            return parseString();
        case 't':
            return expectWord("true") ? QVariant(true) : QVariant();
        case 'f':
            return expectWord("false") ? QVariant(false) : QVariant();
        case 'n':
            // The result needs no check: null and a failure both give an invalid QVariant, and
            // m_error tells them apart.
            expectWord("null");
            return {};
        case '\0':
            // A NUL byte inside the text looks like the end to peek; it leaves the switch and is
            // reported as an unexpected character.
            if (atEnd()) {
                fail("unexpected end of text");
                return {};
            }
            break;
        default:
            if (peek() == '-' || (peek() >= '0' && peek() <= '9'))
                return parseNumber();
        }
        fail("unexpected character");
        return {};
    }

    QVariant parseObject(int depth)
    {
        QVariantMap map;
        ++m_pos; // '{'
        skipBlanks();
        // The empty object is settled before the loop, because the loop insists on a member name
        // each time round. That is also why a trailing comma, as in {"a":1,}, is an error.
        if (peek() == '}') {
            ++m_pos;
            return map;
        }
        while (m_error.isEmpty()) {
            skipBlanks();
            if (peek() != '"') {
                fail("expected a member name");
                break;
            }
            const QString key = parseString().toString();
            skipBlanks();
            if (peek() != ':') {
                fail("expected ':' after a member name");
                break;
            }
            ++m_pos;
            const QVariant value = parseValue(depth + 1);
            if (!m_error.isEmpty())
                break;
            // A repeated name replaces the earlier value, and the map sorts by name, so the order
            // of the members in the text is not kept.
            map.insert(key, value);
            skipBlanks();
            if (peek() == ',') {
                ++m_pos;
                continue;
            }
            if (peek() == '}') {
                ++m_pos;
                return map;
            }
            fail("expected ',' or '}' in an object");
        }
        return {};
    }

    QVariant parseArray(int depth)
    {
        QVariantList list;
        ++m_pos; // '['
        skipBlanks();
        if (peek() == ']') {
            ++m_pos;
            return list;
        }
        while (m_error.isEmpty()) {
            // A failed value is appended too, but the whole list is then dropped. After a comma a
            // value must follow: in [1,] parseValue meets the bracket and fails.
            list.append(parseValue(depth + 1));
            if (!m_error.isEmpty())
                break;
            skipBlanks();
            if (peek() == ',') {
                ++m_pos;
                continue;
            }
            if (peek() == ']') {
                ++m_pos;
                return list;
            }
            fail("expected ',' or ']' in an array");
        }
        return {};
    }

    int hex4()
    {
        if (m_pos + 4 > m_text.size()) {
            fail("short \\u escape");
            return -1;
        }
        bool ok = false;
        const int value = m_text.mid(m_pos, 4).toInt(&ok, 16);
        if (!ok) {
            fail("bad \\u escape");
            return -1;
        }
        // The position moves only on success, so an error points at the digits.
        m_pos += 4;
        return value;
    }

    QVariant parseString()
    {
        ++m_pos; // opening quote
        QByteArray raw;
        QString text;
        // Plain bytes gather in raw and become characters here, while u escapes go straight into
        // text as UTF-16 units.
        auto flush = [&] {
            text += QString::fromUtf8(raw);
            raw.clear();
        };
        while (true) {
            if (atEnd()) {
                fail("unterminated string");
                return {};
            }
            // A run without quote or escape is taken whole: a file's Base64
            // text is tens of megabytes of it.
            const int run = plainRun();
            if (run > 0) {
                raw.append(m_text.constData() + m_pos, run);
                m_pos += run;
                continue;
            }
            // A run of 0 before the end leaves only a quote or a backslash here, so whatever is
            // not the closing quote starts an escape.
            const char c = m_text.at(m_pos++);
            if (c == '"')
                break;
            if (atEnd()) {
                fail("unterminated string");
                return {};
            }
            const char e = m_text.at(m_pos++);
            switch (e) {
            case 'u': {
                int unit = hex4();
                if (unit < 0)
                    return {};
                flush();
                if (QChar::isHighSurrogate(static_cast<char16_t>(unit)) &&
                    m_text.mid(m_pos, 2) == "\\u") {
                    m_pos += 2;
                    const int low = hex4();
                    if (low < 0)
                        return {};
                    text += QChar(static_cast<char16_t>(unit));
                    unit = low;
                }
                text += QChar(static_cast<char16_t>(unit));
                break;
            }
            default:
                if (const char c = escapedCharacter(e)) {
                    raw.append(c);
                    break;
                }
                // Steps back so that the error points at the unknown letter, not past it.
                --m_pos;
                fail("unknown escape in a string");
                return {};
            }
        }
        flush();
        return text;
    }

    QVariant parseNumber()
    {
        const int start = m_pos;
        bool isInteger = true;
        if (peek() == '-')
            ++m_pos;
        // Tells whether at least one digit was there, which is what refuses "-", "1." and "1e".
        auto digits = [&] {
            const int from = m_pos;
            while (!atEnd() && peek() >= '0' && peek() <= '9')
                ++m_pos;
            return m_pos > from;
        };
        if (!digits()) {
            fail("bad number");
            return {};
        }
        if (peek() == '.') {
            isInteger = false;
            ++m_pos;
            if (!digits()) {
                fail("bad number");
                return {};
            }
        }
        if (peek() == 'e' || peek() == 'E') {
            isInteger = false;
            ++m_pos;
            if (peek() == '+' || peek() == '-')
                ++m_pos;
            if (!digits()) {
                fail("bad number");
                return {};
            }
        }
        const QByteArray text = m_text.mid(start, m_pos - start);
        bool ok = false;
        // An integer gets the narrowest type that holds it: 7 an int, 3000000000 a qlonglong,
        // 10000000000000000000 a qulonglong. One beyond even that falls through to a double and
        // may lose its low digits. A dot or an exponent gives a double at once, so 1e3 is not an
        // int.
        if (isInteger) {
            const qlonglong value = text.toLongLong(&ok);
            if (ok) {
                if (value >= std::numeric_limits<int>::min() &&
                    value <= std::numeric_limits<int>::max())
                    return static_cast<int>(value);
                return value;
            }
            const qulonglong big = text.toULongLong(&ok);
            if (ok)
                return big;
        }
        return text.toDouble();
    }

    // Only a reference: the bytes must outlive the parser, as they do in parse.
    const QByteArray& m_text;
    int m_pos = 0;
    QString m_error;
    int m_errorPos = -1;
};

// Runs without an escape go out whole: a range file is mostly names.
void writeString(const QString& text, QByteArray* out)
{
    out->append('"');
    const QByteArray utf8 = text.toUtf8();
    // Marks the first byte not yet written. For a"b the quote sends out the a, then a backslash
    // and the quote, and the b goes out after the loop.
    const char* from = utf8.constData();
    const char* const end = from + utf8.size();
    for (const char* at = from; at != end; ++at) {
        // The cast below matters where char is signed: bytes of non-ASCII characters would be
        // negative and count as control characters.
        const char c = *at;
        // Only control characters, quotes and backslashes can need an escape.
        if (static_cast<uchar>(c) >= 0x20 && c != '"' && c != '\\')
            continue;
        const char letter = escapeLetter(c);
        if (letter == 0)
            continue;
        out->append(from, at - from).append('\\').append(letter);
        from = at + 1;
    }
    out->append(from, end - from);
    out->append('"');
}

// Declared ahead because writeMap and writeValue call each other.
void writeValue(const QVariant& value, QByteArray* out);

void writeMap(const QVariantMap& map, QByteArray* out)
{
    out->append('{');
    bool first = true;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (!first)
            out->append(',');
        first = false;
        writeString(it.key(), out);
        out->append(':');
        writeValue(it.value(), out);
    }
    out->append('}');
}

void writeValue(const QVariant& value, QByteArray* out)
{
    // The stored type decides, not what the value could convert to: a string "12" keeps its quotes
    // and does not become a number.
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        out->append("null");
        return;
    case QMetaType::Bool:
        out->append(value.toBool() ? "true" : "false");
        return;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
        out->append(QByteArray::number(value.toLongLong()));
        return;
    // Unsigned values take their own path, as those above the signed 64-bit range would come out
    // negative through toLongLong.
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
        out->append(QByteArray::number(value.toULongLong()));
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        out->append(formatDouble(value.toDouble()));
        return;
    case QMetaType::QVariantMap:
        writeMap(value.toMap(), out);
        return;
    case QMetaType::QVariantHash: {
        // A hash has no fixed order; the sorted copy keeps the text from depending on it.
        QVariantMap sorted;
        const QVariantHash hash = value.toHash();
        for (auto it = hash.constBegin(); it != hash.constEnd(); ++it)
            sorted.insert(it.key(), it.value());
        writeMap(sorted, out);
        return;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        out->append('[');
        // toList also turns a QStringList into a list of variants, so one loop serves both types.
        const QVariantList list = value.toList();
        for (int i = 0; i < list.size(); ++i) {
            if (i > 0)
                out->append(',');
            writeValue(list.at(i), out);
        }
        out->append(']');
        return;
    }
    // The bytes are taken as UTF-8 text. Like the dates and times below, they come back from parse
    // as a plain string.
    case QMetaType::QByteArray:
        writeString(QString::fromUtf8(value.toByteArray()), out);
        return;
    case QMetaType::QDate:
        writeString(value.toDate().toString(Qt::ISODate), out);
        return;
    case QMetaType::QTime:
        writeString(value.toTime().toString(Qt::ISODate), out);
        return;
    case QMetaType::QDateTime:
        writeString(value.toDateTime().toString(Qt::ISODate), out);
        return;
    default:
        // Plain strings arrive here too. A type without a text form becomes null, so that a member
        // or an element never lacks its value.
        if (value.canConvert<QString>())
            writeString(value.toString(), out);
        else
            out->append("null");
    }
}

} // namespace

QString ParseError::toString() const
{
    if (message.isEmpty())
        return QString();
    return QStringLiteral("%1 at line %2, column %3 (offset %4)")
        .arg(message)
        .arg(line)
        .arg(column)
        .arg(offset);
}

QVariant parse(const QByteArray& text, bool* ok, ParseError* error)
{
    // The parser needs somewhere to put its verdict even when the caller passes no ok.
    bool parsed = false;
    Parser parser(text);
    const QVariant value = parser.document(&parsed, error);
    if (ok)
        *ok = parsed;
    return value;
}

QByteArray serialize(const QVariant& value)
{
    // Any value may be the root here, but parse takes only an object or an array: a lone 5 is
    // written as "5" and refused when read.
    QByteArray out;
    writeValue(value, &out);
    return out;
}

QByteArray formatDouble(double value)
{
    if (!std::isfinite(value))
        return "null"; // "nan" and "inf" are not JSON; no reader could take them back
    QByteArray text = NumberFormat::number(value, 'g', 6).toLatin1();
    // Keeps the number a double when read back: "3" becomes "3.0", which parseNumber does not take
    // for an int. With an exponent it is a double already.
    if (!text.contains('.') && !text.contains('e'))
        text.append(".0");
    return text;
}

} // namespace Json
