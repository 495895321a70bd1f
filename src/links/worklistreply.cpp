#include "links/worklistreply.h"

#include "links/worklist.h"

#include <QList>

#include <algorithm>
#include <cctype>

namespace WorklistReply {

namespace {

// The DSP segments in PatientGet order, by their set ID.
struct Wanted
{
    const char* setId;
    QString PatientGet::*field;
};
const Wanted kWanted[] = {
    {"1", &PatientGet::ID},          {"3", &PatientGet::Species},  {"4", &PatientGet::PetName},
    {"5", &PatientGet::MasterName},  {"6", &PatientGet::Birthday}, {"7", &PatientGet::Sex},
    {"28", &PatientGet::Swatchtype},
};
// DSP-3, the data line: a text without components, taken whole.
const int kValueField = 3;

// The separators a message declares in MSH-1 and MSH-2; HL7's own when it
// has no MSH segment.
struct Encoding
{
    char field = '|';
    char component = '^';
    char repetition = '~';
    char escape = '\\';
    char subcomponent = '&';
};

// A segment ends at CR (LF and CRLF are taken as well); the frame bytes
// 0x0B and 0x1C end one too, for a reply still in its frame.
bool endsSegment(char c)
{
    return c == '\r' || c == '\n' || c == '\x0b' || c == '\x1c';
}

QList<QByteArray> segmentsOf(const QByteArray& reply)
{
    QList<QByteArray> segments;
    int begin = 0;
    for (int i = 0; i <= reply.size(); ++i) {
        if (i < reply.size() && !endsSegment(reply.at(i)))
            continue;
        if (i > begin)
            segments << reply.mid(begin, i - begin);
        begin = i + 1;
    }
    return segments;
}

Encoding encodingOf(const QList<QByteArray>& segments)
{
    Encoding encoding;
    for (const QByteArray& segment : segments) {
        if (!segment.startsWith("MSH") || segment.size() < 4)
            continue;
        encoding.field = segment.at(3);
        const QByteArray characters = segment.mid(4).split(encoding.field).value(0);
        char* const targets[] = {&encoding.component, &encoding.repetition, &encoding.escape,
                                 &encoding.subcomponent};
        for (int i = 0; i < characters.size() && i < 4; ++i)
            *targets[i] = characters.at(i);
        break;
    }
    return encoding;
}

// The text an escape sequence (between its escape characters) stands for;
// false for a sequence this reader does not know.
bool decodeSequence(const QByteArray& code, const Encoding& encoding, QByteArray& text)
{
    const QList<QPair<char, char>> kSeparators = {{'F', encoding.field},
                                                  {'S', encoding.component},
                                                  {'T', encoding.subcomponent},
                                                  {'R', encoding.repetition},
                                                  {'E', encoding.escape}};
    for (const auto& [letter, separator] : kSeparators) {
        if (code.size() == 1 && code.at(0) == letter) {
            text = QByteArray(1, separator);
            return true;
        }
    }
    // \Xhh..\: the bytes themselves, two hexadecimal digits each.
    const QByteArray hex = code.mid(1);
    const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    if (!code.startsWith('X') || hex.isEmpty() || hex.size() % 2 != 0 ||
        !std::all_of(hex.cbegin(), hex.cend(), isHex))
        return false;
    text = QByteArray::fromHex(hex);
    return true;
}

// A field's text with its escape sequences decoded; an unknown or unclosed
// sequence is kept as it came.
QByteArray unescaped(const QByteArray& field, const Encoding& encoding)
{
    QByteArray out;
    for (int i = 0; i < field.size(); ++i) {
        const int end = field.at(i) == encoding.escape ? field.indexOf(encoding.escape, i + 1) : -1;
        QByteArray decoded;
        if (end < 0) {
            out += field.at(i);
        } else if (decodeSequence(field.mid(i + 1, end - i - 1), encoding, decoded)) {
            out += decoded;
            i = end;
        } else {
            out += field.mid(i, end - i + 1);
            i = end;
        }
    }
    return out;
}

} // namespace

bool parse(const QByteArray& reply, PatientGet* patient)
{
    const QList<QByteArray> segments = segmentsOf(reply);
    const Encoding encoding = encodingOf(segments);
    PatientGet entry;
    for (const Wanted& wanted : kWanted) {
        bool found = false;
        for (const QByteArray& segment : segments) {
            const QList<QByteArray> fields = segment.split(encoding.field);
            if (fields.size() < 2 || fields.at(0) != "DSP" || fields.at(1) != wanted.setId)
                continue;
            entry.*wanted.field = QString::fromUtf8(unescaped(fields.value(kValueField), encoding));
            found = true;
            break;
        }
        if (!found)
            return false;
    }
    *patient = entry;
    return true;
}

bool list(const PatientGet& patient)
{
    return Worklist::Instance()->add(patient);
}

} // namespace WorklistReply
