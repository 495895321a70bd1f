#include "simprinter.h"

#include "platform/systempaths.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QSaveFile>
#include <QTextCodec>
#include <QThread>

#include <cstring>

namespace {

constexpr char ESC = 0x1B;
constexpr char FS = 0x1C;
constexpr char GS = 0x1D;
constexpr int kPaperDots = 384;
constexpr int kLineDots = 24;
constexpr int kChineseHalfDots = 8;
constexpr int kTableDots = 12;
constexpr int kRasterHead = 8;
const QByteArray kIdentity = "RD-PRINTER V2.3\r\n";

// ESC commands that take one argument byte.
const QByteArray kEscWithArgument = "!{M1UJt";

const QMap<int, QByteArray> kTableEncodings = {
    {6, "windows-1251"}, {16, "windows-1252"}, {30, "windows-1250"}, {32, "windows-1254"}};

} // namespace

SimPrinter::SimPrinter(SimUsb* usb, quint16 product)
    : SimSerialDevice(usb, SimUsb::Kind::Pl2303, 0x067B, product)
{
}

SimPrinter::~SimPrinter()
{
    unplug();
}

QString SimPrinter::textFile()
{
    return SystemPaths::simFile(QStringLiteral("printer.txt"));
}

QString SimPrinter::receiptFile()
{
    return SystemPaths::simFile(QStringLiteral("receipt.png"));
}

QByteArray SimPrinter::encodingOfTable(int table)
{
    return kTableEncodings.value(table, "IBM437");
}

QList<SimPrinter::Line> SimPrinter::lines() const
{
    // A list of its own, not a share of the printing thread's: that thread
    // would grow a list no one else shares in place, and Qt tells it so from
    // a share count it reads without ordering, while this thread still reads
    // the elements of its share.
    QMutexLocker lock(&m_linesMutex);
    return QList<Line>(m_lines.cbegin(), m_lines.cend());
}

QStringList SimPrinter::textLines() const
{
    QStringList texts;
    for (const Line& line : lines()) {
        if (line.feedDots == 0 && line.raster.isNull())
            texts << line.text;
    }
    return texts;
}

QList<QImage> SimPrinter::rasterLines() const
{
    QList<QImage> pictures;
    for (const Line& line : lines()) {
        if (!line.raster.isNull())
            pictures << line.raster;
    }
    return pictures;
}

void SimPrinter::clearLines()
{
    QMutexLocker lock(&m_linesMutex);
    m_lines.clear();
}

namespace {

// The cells of a text line: each character's width in dots.
QList<int> cellDots(const SimPrinter::Line& line)
{
    QList<int> cells;
    QTextCodec* gb2312 = QTextCodec::codecForName("GB2312");
    for (const QChar c : line.text) {
        const int dots = line.chinese
                             ? int(gb2312->fromUnicode(QString(c)).size()) * kChineseHalfDots
                             : kTableDots;
        cells << dots * line.widthScale;
    }
    return cells;
}

} // namespace

int SimPrinter::Line::widthDots() const
{
    if (!raster.isNull())
        return raster.width();
    int dots = 0;
    for (const int cell : cellDots(*this))
        dots += cell;
    return dots;
}

void SimPrinter::receive(const QByteArray& bytes)
{
    if (m_silent)
        return;
    m_pending += bytes;
    for (int used = interpret(); used > 0; used = interpret())
        m_pending.remove(0, used);
}

void SimPrinter::reset()
{
    m_chinese = true;
    m_codeTable = 0;
    m_printMode = 0;
    m_magnification = 1;
    m_upsideDown = true;
}

int SimPrinter::interpret()
{
    if (m_pending.isEmpty())
        return 0;
    const char first = m_pending.at(0);
    if (first == GS)
        return rasterCommand();
    if (first == FS) {
        if (m_pending.size() < 2)
            return 0;
        if (m_pending.at(1) == '&')
            m_chinese = true;
        else if (m_pending.at(1) == '.')
            m_chinese = false;
        return 2;
    }
    if (first != ESC) {
        if (first == '\n')
            endLine();
        else
            m_lineBytes.append(first);
        return 1;
    }
    if (m_pending.size() < 2)
        return 0;
    const char command = m_pending.at(1);
    if (!kEscWithArgument.contains(command)) {
        if (command == '@')
            reset();
        else if (command == 'u')
            send(kIdentity);
        else if (command == 'v')
            answerPaper();
        return 2;
    }
    if (m_pending.size() < 3)
        return 0;
    const int n = static_cast<quint8>(m_pending.at(2));
    switch (command) {
    case '!':
        m_printMode = n;
        break;
    case '{':
        m_upsideDown = n & 1;
        break;
    case 'U':
        m_magnification = qBound(1, n, 4);
        break;
    case 'J':
        feed(n);
        break;
    case 't':
        m_codeTable = n;
        break;
    default:
        break; // ESC M and ESC 1 change nothing that is drawn
    }
    return 3;
}

int SimPrinter::rasterCommand()
{
    if (m_pending.size() < 2)
        return 0;
    if (m_pending.at(1) != 'v')
        return 2; // no other GS command is known here
    if (m_pending.size() < kRasterHead)
        return 0;
    const auto byte = [this](int i) { return int(quint8(m_pending.at(i))); };
    const int rowBytes = byte(4) | byte(5) << 8;
    const int height = byte(6) | byte(7) << 8;
    if (m_pending.size() < kRasterHead + rowBytes * height)
        return 0;
    QImage picture(rowBytes * 8, height, QImage::Format_Mono);
    picture.setColor(0, qRgb(255, 255, 255));
    picture.setColor(1, qRgb(0, 0, 0));
    for (int y = 0; y < height; ++y)
        memcpy(picture.scanLine(y), m_pending.constData() + kRasterHead + y * rowBytes,
               size_t(rowBytes));
    Line line;
    line.raster = picture;
    line.upsideDown = m_upsideDown;
    append(line);
    return kRasterHead + rowBytes * height;
}

void SimPrinter::answerPaper()
{
    if (m_paperAnswerDelayMs > 0)
        QThread::msleep(static_cast<unsigned long>(m_paperAnswerDelayMs.load()));
    send(QByteArray(1, m_paperOut ? 1 : 0));
}

void SimPrinter::endLine()
{
    const QByteArray encoding = m_chinese ? QByteArray("GB2312") : encodingOfTable(m_codeTable);
    Line line;
    line.text = QTextCodec::codecForName(encoding)->toUnicode(m_lineBytes);
    line.widthScale = ((m_printMode & 0x20) ? 2 : 1) * m_magnification;
    line.heightScale = (m_printMode & 0x10) ? 2 : 1;
    line.bold = m_printMode & 0x08;
    line.upsideDown = m_upsideDown;
    line.chinese = m_chinese;
    m_lineBytes.clear();
    append(line);
    QFile file(textFile());
    if (file.open(QIODevice::Append))
        file.write(line.text.toUtf8() + '\n');
}

void SimPrinter::feed(int dots)
{
    Line line;
    line.feedDots = dots;
    append(line);
    renderReceipt(receiptFile());
}

void SimPrinter::append(const Line& line)
{
    QMutexLocker lock(&m_linesMutex);
    m_lines.append(line);
}

namespace {

// The ideographs, kana, hangul and full-width forms: a double-byte cell's own
// width.
bool isWideCharacter(QChar c)
{
    return c.unicode() >= 0x2E80;
}

int lineHeight(const SimPrinter::Line& line)
{
    if (line.feedDots > 0)
        return line.feedDots / 2;
    return line.raster.isNull() ? kLineDots * line.heightScale : line.raster.height();
}

void drawText(QPainter& painter, const SimPrinter::Line& line, int y)
{
    const int height = kLineDots * line.heightScale;
    QFont font(QStringLiteral("monospace"));
    font.setPixelSize((line.chinese ? 16 : 20) * line.heightScale);
    font.setBold(line.bold);
    painter.setFont(font);
    const QList<int> cells = cellDots(line);
    int x = 0;
    for (int i = 0; i < line.text.size() && x < kPaperDots; ++i) {
        // A glyph keeps its shape and is stretched over its cell. A letter
        // that GB2312 holds in a double-byte cell (è, é, ü of its pinyin row)
        // is drawn as wide as a single-byte one, in the middle of its cell:
        // stretched over the whole cell it grows far past its neighbours.
        const QChar c = line.text.at(i);
        const int half = kChineseHalfDots * line.widthScale;
        const int cell =
            line.chinese && !isWideCharacter(c) ? qMin(cells.at(i), half) : cells.at(i);
        painter.save();
        painter.translate(x + (cells.at(i) - cell) / 2, y);
        const int natural = qMax(1, painter.fontMetrics().horizontalAdvance(c));
        painter.scale(double(cell) / natural, 1.0);
        painter.drawText(QRect(0, 0, natural, height), Qt::AlignCenter, c);
        painter.restore();
        x += cells.at(i);
    }
}

} // namespace

namespace {

// The paper of one receipt as it left the printer, first line at the top.
QImage paperOf(const QList<SimPrinter::Line>& lines)
{
    int height = 0;
    for (const SimPrinter::Line& line : lines)
        height += lineHeight(line);
    QImage image(kPaperDots, qMax(1, height), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.setClipRect(0, 0, kPaperDots, height);
    int y = 0;
    for (const SimPrinter::Line& line : lines) {
        const int h = lineHeight(line);
        if (line.feedDots == 0) {
            painter.save();
            if (line.upsideDown) {
                painter.translate(kPaperDots, 2 * y + h);
                painter.rotate(180);
            }
            if (line.raster.isNull())
                drawText(painter, line, y);
            else
                painter.drawImage(0, y, line.raster);
            painter.restore();
        }
        y += h;
    }
    return image;
}

// A person turns a receipt whose lines are mostly upside down.
bool readTurned(const QList<SimPrinter::Line>& lines)
{
    int turned = 0;
    int printed = 0;
    for (const SimPrinter::Line& line : lines) {
        if (line.feedDots > 0)
            continue;
        ++printed;
        turned += line.upsideDown ? 1 : 0;
    }
    return 2 * turned > printed;
}

// The roll cut after each paper feed, as a person tears the receipts off.
QList<QList<SimPrinter::Line>> receiptsOf(const QList<SimPrinter::Line>& lines)
{
    QList<QList<SimPrinter::Line>> receipts{{}};
    for (const SimPrinter::Line& line : lines) {
        receipts.last() << line;
        if (line.feedDots > 0)
            receipts.append(QList<SimPrinter::Line>());
    }
    if (receipts.last().isEmpty())
        receipts.removeLast();
    return receipts;
}

} // namespace

QImage SimPrinter::readableReceipt() const
{
    QList<QImage> pieces;
    int height = 16;
    for (const QList<Line>& receipt : receiptsOf(lines())) {
        QImage paper = paperOf(receipt);
        if (readTurned(receipt))
            paper = paper.transformed(QTransform().rotate(180));
        height += paper.height();
        pieces << paper;
    }
    QImage image(kPaperDots, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    int y = 8;
    for (const QImage& piece : pieces) {
        painter.drawImage(0, y, piece);
        y += piece.height();
    }
    return image;
}

bool SimPrinter::renderReceipt(const QString& path) const
{
    // Drawing text needs the font database of a GUI application.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QImage image = readableReceipt();
    // Written whole and then renamed, so a reader never sees half an image.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}
