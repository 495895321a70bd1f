#include "printerctl.h"

#include "common/processinstance.h"
#include "config/interfacelanguage.h"
#include "platform/clock.h"
#include "platform/termiosport.h"

#include <QDebug>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QTextCodec>

#include <algorithm>

namespace {

constexpr char ESC = 0x1B;
constexpr char FS = 0x1C;
constexpr char GS = 0x1D;
constexpr int kBaud = 9600;
// The printer answers its identity and paper requests within a second at any
// time scale; the waits end with the answer, so a printer that answers costs
// only its answer's time, and a busy host's late answer is still heard.
constexpr int kAnswerWaitMs = 1000;
constexpr char kPaperOut = 0x01;

// ESC t m by the operation's argument and by the interface language.
const QMap<int, int> kCodeTableByNumber = {{1, 6}, {2, 16}, {3, 30}, {4, 32}};
const QMap<int, int> kCodeTableByLanguage = {{6, 6}, {8, 30}, {5, 16}, {7, 16}, {9, 32}, {10, 32}};

// Text encodings. Czech and Vietnamese texts are encoded although no code
// table is selected for them.
const QMap<int, QByteArray> kEncodingByNumber = {
    {1, "windows-1251"}, {2, "windows-1252"}, {3, "windows-1250"}, {4, "windows-1254"}};
const QMap<int, QByteArray> kEncodingByLanguage = {
    {6, "windows-1251"}, {8, "windows-1250"}, {12, "windows-1250"}, {5, "windows-1252"},
    {7, "windows-1252"}, {9, "windows-1254"}, {10, "windows-1254"}, {11, "windows-1258"}};

// The character sets of the printer's code tables, in the order a line that
// its own set cannot hold tries them.
const QList<QPair<int, QByteArray>> kTableSets = {
    {16, "windows-1252"}, {30, "windows-1250"}, {6, "windows-1251"}, {32, "windows-1254"}};

// Dots of one character cell: the Chinese mode prints ASCII in 8 dots and
// GB2312 characters in 16, the code tables print every character in 12.
constexpr int kChineseHalfDots = 8;
constexpr int kTableDots = 12;
// A guess for a raster line while no painter is installed.
constexpr int kUnpaintedDots = 24;

PrinterCtl::RasterPainter& rasterPainter()
{
    static PrinterCtl::RasterPainter painter;
    return painter;
}

// QTextCodec looks a name up afresh at every call, through the table of
// every alias of every converter, and fitting one receipt asks a few
// hundred times; a codec lives as long as the program, so each name is
// looked up once.
QTextCodec* codecNamed(const QByteArray& name)
{
    static QMutex lock;
    static QHash<QByteArray, QTextCodec*> found;
    QMutexLocker locked(&lock);
    auto known = found.constFind(name);
    if (known == found.constEnd())
        known = found.insert(name, QTextCodec::codecForName(name));
    return *known;
}

QByteArray encodingOfSet(int set)
{
    if (set == PrinterCtl::kChineseMode)
        return "GB2312";
    for (const auto& table : kTableSets) {
        if (table.first == set)
            return table.second;
    }
    return "ISO-8859-1"; // the start table: ASCII only, which every set shares
}

bool holds(int set, const QString& text)
{
    if (set == PrinterCtl::kRaster)
        return true;
    if (set == 0)
        return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    QTextCodec* codec = codecNamed(encodingOfSet(set));
    QTextCodec::ConverterState state;
    codec->fromUnicode(text.constData(), int(text.size()), &state);
    return state.invalidChars == 0;
}

} // namespace

PrinterCtl::PrinterCtl() = default;
PrinterCtl::~PrinterCtl() = default;

namespace {

// Created by the first Instance() call of any thread.
ProcessInstance<PrinterCtl> s_instance{&PrinterCtl::resetInstanceForTest};

} // namespace

PrinterCtl* PrinterCtl::Instance()
{
    return s_instance.get([] { return new PrinterCtl; });
}

void PrinterCtl::resetInstanceForTest()
{
    delete s_instance.take();
}

bool PrinterCtl::StartComm(const QString& name)
{
    if (isOpen())
        return portName() == name;
    m_port = std::make_unique<TermiosPort>();
    if (!m_port->open(QStringLiteral("/dev/") + name, kBaud)) {
        qDebug() << "can't open ttySAC1";
        return false;
    }
    SetArray(6);
    SetFont(1);
    Setstate();
    QByteArray answer;
    if (Clock::awaitFullReply(kAnswerWaitMs, [&] {
            answer += ReadMyCom();
            return answer.contains("RD-PRINTER");
        })) {
        m_portName = name;
        return true;
    }
    CloseComm();
    return false;
}

bool PrinterCtl::CloseComm()
{
    m_port.reset();
    return true;
}

bool PrinterCtl::isOpen() const
{
    return m_port && m_port->isOpen();
}

int PrinterCtl::writeMyCom(QByteArray data)
{
    if (!isOpen())
        return 0;
    return static_cast<int>(m_port->write(data));
}

QByteArray PrinterCtl::ReadMyCom()
{
    QByteArray all;
    if (!isOpen())
        return all;
    for (QByteArray part = m_port->read(); !part.isEmpty(); part = m_port->read())
        all += part;
    return all;
}

namespace {

bool isToneMark(QChar c)
{
    const ushort u = c.unicode();
    return u == 0x0300 || u == 0x0301 || u == 0x0303 || u == 0x0309 || u == 0x0323;
}

// cp1258 holds most Vietnamese letters only as the letter (with its
// circumflex, breve or horn) followed by a combining tone mark; the codec
// does not decompose, so "ệ" would print as "?". Each letter goes out
// precomposed where the code page has it and as letter plus tone otherwise.
QString vietnameseForm(const QString& text, QTextCodec* codec)
{
    const auto single = [codec](const QString& s) {
        const QString joined = s.normalized(QString::NormalizationForm_C);
        return joined.size() == 1 && codec->canEncode(joined) ? joined : QString();
    };
    QString out;
    const QString composed = text.normalized(QString::NormalizationForm_C);
    for (const QChar c : composed) {
        const QString parts = QString(c).normalized(QString::NormalizationForm_D);
        QString letter = parts.left(1);
        QString tones;
        for (const QChar part : parts.mid(1))
            (isToneMark(part) ? tones : letter) += part;
        const QString base = single(letter);
        if (!base.isEmpty())
            letter = base;
        const QString whole = tones.isEmpty() ? QString() : single(letter + tones);
        out += whole.isEmpty() ? letter + tones : whole;
    }
    return out;
}

} // namespace

bool PrinterCtl::printLine(const QByteArray& encoding, const QString& text)
{
    QByteArray line;
    if (QTextCodec* codec = encoding.isEmpty() ? nullptr : codecNamed(encoding))
        line = codec->fromUnicode(encoding == "windows-1258" ? vietnameseForm(text, codec) : text);
    line.append('\n');
    writeMyCom(line);
    return true;
}

bool PrinterCtl::LPrint(QString text)
{
    return printLine("GB2312", text);
}

bool PrinterCtl::LPrint_other(QString text, int n)
{
    return printLine(encodingFor(n), text);
}

bool PrinterCtl::LPrint_other(QString text)
{
    return printLine(encodingForLanguage(InterfaceLanguage::current()), text);
}

void PrinterCtl::command(char first, char second)
{
    const char bytes[] = {first, second};
    writeMyCom(QByteArray(bytes, sizeof(bytes)));
}

void PrinterCtl::command(char first, char second, char n)
{
    const char bytes[] = {first, second, n};
    writeMyCom(QByteArray(bytes, sizeof(bytes)));
}

void PrinterCtl::Reset()
{
    command(ESC, 0x40);
}
void PrinterCtl::Setprintmode(char n)
{
    command(ESC, 0x21, n);
}
void PrinterCtl::Setdirection(char n)
{
    command(ESC, 0x7B, n);
}
void PrinterCtl::Setfonttest(char n)
{
    command(ESC, 0x4D, n);
}
void PrinterCtl::SetArray(char n)
{
    command(ESC, 0x31, n);
}
void PrinterCtl::SetFont(char n)
{
    command(ESC, 0x55, n);
}
void PrinterCtl::PFeed(char n)
{
    command(ESC, 0x4A, n);
}
void PrinterCtl::SetMode()
{
    command(FS, 0x26);
}
void PrinterCtl::Setcanclemode()
{
    command(FS, 0x2E);
}
void PrinterCtl::Setstate()
{
    command(ESC, 0x75);
}
void PrinterCtl::Setpaper()
{
    command(ESC, 0x76);
}

bool PrinterCtl::askPaperOut()
{
    Setpaper();
    QByteArray answer;
    Clock::awaitFullReply(kAnswerWaitMs, [&] {
        answer += ReadMyCom();
        return !answer.isEmpty();
    });
    return answer.startsWith(kPaperOut);
}

void PrinterCtl::Setcodepage(int n)
{
    selectCodeTable(codeTableFor(n));
}

void PrinterCtl::Setcodepage()
{
    selectCodeTable(codeTableForLanguage(InterfaceLanguage::current()));
}

void PrinterCtl::selectCodeTable(int table)
{
    if (table >= 0)
        command(ESC, 0x74, static_cast<char>(table));
}

int PrinterCtl::codeTableFor(int n)
{
    return kCodeTableByNumber.value(n, -1);
}

int PrinterCtl::codeTableForLanguage(int language)
{
    return kCodeTableByLanguage.value(language, -1);
}

QByteArray PrinterCtl::encodingFor(int n)
{
    return kEncodingByNumber.value(n);
}

QByteArray PrinterCtl::encodingForLanguage(int language)
{
    return kEncodingByLanguage.value(language);
}

void PrinterCtl::setRasterPainter(RasterPainter painter)
{
    rasterPainter() = std::move(painter);
}

int PrinterCtl::printTableForLanguage(int language)
{
    const int own = codeTableForLanguage(language);
    if (own >= 0)
        return own;
    const QByteArray encoding = encodingForLanguage(language);
    for (const auto& table : kTableSets) {
        if (table.second == encoding)
            return table.first;
    }
    return 0;
}

int PrinterCtl::characterSetFor(const QString& text, int current)
{
    // Its own set first, then the code tables, then the Chinese mode.
    QList<int> sets = {current};
    for (const auto& table : kTableSets)
        sets << table.first;
    sets << kChineseMode;
    for (const int set : std::as_const(sets)) {
        if (holds(set, text))
            return set;
    }
    // Without a painter the text goes out as near as its own set comes.
    return rasterPainter() ? kRaster : current;
}

int PrinterCtl::lineDots(const QString& text, int current, int magnification)
{
    const int set = characterSetFor(text, current);
    if (set == kRaster)
        return rasterPainter()(text, magnification).width;
    if (set != kChineseMode)
        return int(text.size()) * kTableDots * magnification;
    QTextCodec* codec = codecNamed("GB2312");
    return int(codec->fromUnicode(text).size()) * kChineseHalfDots * magnification;
}

void PrinterCtl::LPrintText(const QString& text, int current, int magnification)
{
    for (const QString& segment : text.split(QLatin1Char('\n'))) {
        const int set = characterSetFor(segment, current);
        if (set == kRaster) {
            PrintRaster(rasterPainter()(segment, magnification));
            continue;
        }
        if (set != current)
            enterSet(set, current);
        printLine(encodingOfSet(set), segment);
        if (set != current)
            leaveSet(set, current);
    }
}

// The Chinese mode is left with FS . and entered with FS &; the code table
// stays chosen across both.
void PrinterCtl::enterSet(int set, int current)
{
    if (set == kChineseMode) {
        SetMode();
        return;
    }
    if (current == kChineseMode)
        Setcanclemode();
    selectCodeTable(set);
}

void PrinterCtl::leaveSet(int set, int current)
{
    if (current == kChineseMode)
        SetMode();
    else if (set == kChineseMode)
        Setcanclemode();
    else
        selectCodeTable(current);
}

void PrinterCtl::PrintRaster(const Raster& raster)
{
    const int rowBytes = (raster.width + 7) / 8;
    const char head[] = {GS,
                         'v',
                         '0',
                         0,
                         char(rowBytes & 0xFF),
                         char(rowBytes >> 8),
                         char(raster.height & 0xFF),
                         char(raster.height >> 8)};
    writeMyCom(QByteArray(head, sizeof(head)) + raster.rows.left(rowBytes * raster.height));
}
