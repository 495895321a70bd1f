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

namespace {

constexpr char ESC = 0x1B;
constexpr char FS = 0x1C;
constexpr int kPaperDots = 384;
constexpr int kLineDots = 24;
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
    QMutexLocker lock(&m_linesMutex);
    return m_lines;
}

QStringList SimPrinter::textLines() const
{
    QStringList texts;
    for (const Line& line : lines()) {
        if (line.feedDots == 0)
            texts << line.text;
    }
    return texts;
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
    m_upsideDown = false;
}

int SimPrinter::interpret()
{
    if (m_pending.isEmpty())
        return 0;
    const char first = m_pending.at(0);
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
            send(QByteArray(1, m_paperOut ? 1 : 0));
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

void SimPrinter::endLine()
{
    const QByteArray encoding = m_chinese ? QByteArray("GB2312") : encodingOfTable(m_codeTable);
    Line line;
    line.text = QTextCodec::codecForName(encoding)->toUnicode(m_lineBytes);
    line.widthScale = ((m_printMode & 0x20) ? 2 : 1) * m_magnification;
    line.heightScale = (m_printMode & 0x10) ? 2 : 1;
    line.bold = m_printMode & 0x08;
    line.upsideDown = m_upsideDown;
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

bool SimPrinter::renderReceipt(const QString& path) const
{
    // Drawing text needs the font database of a GUI application.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QList<Line> all = lines();
    int height = 16;
    for (const Line& line : all)
        height += line.feedDots > 0 ? line.feedDots / 2 : kLineDots * line.heightScale;
    QImage image(kPaperDots, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    int y = 8;
    for (const Line& line : all) {
        if (line.feedDots > 0) {
            y += line.feedDots / 2;
            continue;
        }
        const int lineHeight = kLineDots * line.heightScale;
        QFont font(QStringLiteral("monospace"));
        font.setPixelSize(lineHeight - 4);
        font.setBold(line.bold);
        font.setStretch(100 * line.widthScale / line.heightScale);
        painter.setFont(font);
        painter.save();
        if (line.upsideDown) {
            painter.translate(kPaperDots, 2 * y + lineHeight);
            painter.rotate(180);
        }
        painter.drawText(QRect(4, y, kPaperDots - 8, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         line.text);
        painter.restore();
        y += lineHeight;
    }
    painter.end();
    // Written whole and then renamed, so a reader never sees half an image.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}
