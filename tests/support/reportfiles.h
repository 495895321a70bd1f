#pragma once

#include "export/reporttext.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Reading the report files the screens write: A4 PDFs through poppler's
// tools, with positions in the device pixels the pages are drawn in.
namespace ReportFiles {

inline QByteArray run(const QString& program, const QStringList& args, const QByteArray& input = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, args);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

struct Word
{
    QString text;
    double x = 0;
    double y = 0; // the baseline's distance from the page top, in points (approximate)
    int page = 0;
};

// The words of every page of a PDF with their boxes, read by pdftotext.
inline QList<Word> pdfWords(const QString& pdf)
{
    const QString html = QString::fromUtf8(run("pdftotext", {"-bbox", pdf, "-"}));
    QList<Word> words;
    const QRegularExpression re("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                                "xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    auto it = re.globalMatch(html);
    int page = 0;
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.captured(0) == QLatin1String("<page ")) {
            ++page;
            continue;
        }
        // Compatibility forms (radicals such as U+2F5D for 犬) read as their letters.
        QString text =
            m.captured(4).replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">");
        words << Word{text.normalized(QString::NormalizationForm_KC), m.captured(1).toDouble(),
                      m.captured(3).toDouble(), page};
    }
    return words;
}

// A device-pixel position of the 300 dpi page inside its 8 mm margins, in points.
inline double points(int pixels)
{
    return 8.0 / 25.4 * 72.0 + pixels * 72.0 / 300.0;
}

inline QString dump(const QList<Word>& words)
{
    QStringList out;
    for (const Word& w : words)
        out << QStringLiteral("%1@%2,%3p%4").arg(w.text).arg(w.x).arg(w.y).arg(w.page);
    return out.join(' ');
}

// The word `text` at (x, y) within a few points (y: the baseline), on
// `page` (1-based; 0: any).
inline bool hasWordAt(const QList<Word>& words, const QString& text, int x, int y, int page = 0)
{
    for (const Word& w : words) {
        if (w.text == text && qAbs(w.x - points(x)) < 3 && qAbs(w.y - points(y)) < 5 &&
            (page == 0 || w.page == page))
            return true;
    }
    return false;
}

// The thermal bytes of a print, built by Python from its lines: the set-up
// sequence and the code page for languages 5 to 13, otherwise GB2312 last
// line first after a reset each, title lines in font 2.
inline QByteArray thermalBytes(const ReceiptLines::Receipt& receipt, int titleLines, int language)
{
    const char* script = R"(
import sys, json
r = json.loads(sys.stdin.read())
lang, titles = r['language'], r['titles']
pages = {6: 'cp1251', 8: 'cp1250', 12: 'cp1250', 5: 'cp1252', 7: 'cp1252', 9: 'cp1254', 10: 'cp1254', 11: 'cp1258'}
tables = {6: 6, 8: 30, 5: 16, 7: 16, 9: 32, 10: 32}
out = b''
def setup():
    s = b'\x1b@\x1c.'
    if lang in tables:
        s += b'\x1bt' + bytes([tables[lang]])
    return s + b'\x1b!\x00\x1b{\x00'
if 5 <= lang <= 13:
    out += setup()
    for l in r['lines']:
        out += l.encode(pages[lang], 'replace') + b'\n'
    for l in r['items']:
        out += b'\x1b@\x1b1\x06\x1bU\x01\x1b{\x00' + l.encode('gb2312') + b'\n'
    out += setup()
    for l in r['foot']:
        out += l.encode(pages[lang], 'replace') + b'\n'
else:
    for i in reversed(range(len(r['lines']))):
        out += b'\x1b@\x1b1\x06\x1bU' + bytes([2 if i < titles else 1]) + r['lines'][i].encode('gb2312') + b'\n'
out += b'\x1bJ\x32'
sys.stdout.write(out.hex())
)";
    const QJsonObject input{{"language", language},
                            {"titles", titleLines},
                            {"lines", QJsonArray::fromStringList(receipt.lines)},
                            {"items", QJsonArray::fromStringList(receipt.itemLines)},
                            {"foot", QJsonArray::fromStringList(receipt.footLines)}};
    return QByteArray::fromHex(run("/usr/bin/python3", {"-c", script},
                                   QJsonDocument(input).toJson(QJsonDocument::Compact)));
}

} // namespace ReportFiles
