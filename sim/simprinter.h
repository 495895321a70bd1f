#pragma once

#include "simserialdevice.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>

// The thermal printer behind a PL2303 adapter. It answers the
// identification and paper-sensor requests and prints what it is sent:
// each line is decoded in the active character set (GB2312 in Chinese mode,
// otherwise the code table chosen with ESC t) and kept with its size, written
// to <root>/sim/printer.txt, and drawn into <root>/sim/receipt.png, a 384-dot
// receipt a person can look at (drawn when paper is fed, or on request).
// The instrument's printer sits with its paper coming out towards the
// operator: after power-on and ESC @ it prints turned (upside down), so that
// a receipt sent last line first reads top to bottom; ESC { 0 prints the
// other way, for a receipt sent first line first. The picture shows each
// receipt (up to its paper feed) the way up a person reads it.
// Raster lines (GS v 0) are kept as pictures. Characters take the printer's
// cells: 8 dots for ASCII and 16 for GB2312 characters in Chinese mode, 12
// dots in a code table, times the width magnification; what passes the
// paper's edge is cut off as on paper.
class SimPrinter : public SimSerialDevice
{
public:
    struct Line
    {
        QString text;
        int widthScale = 1;
        int heightScale = 1;
        bool bold = false;
        bool upsideDown = false;
        int feedDots = 0; // a paper feed instead of text
        bool chinese = true;
        QImage raster; // a raster line instead of text
        // The dots the text takes, whether or not the paper has them.
        int widthDots() const;
    };

    explicit SimPrinter(SimUsb* usb, quint16 product = 0x2303);
    ~SimPrinter() override;

    void setPaperOut(bool out) { m_paperOut = out; }
    bool paperOut() const { return m_paperOut; }
    // Silent: the device behind the adapter does not answer (not a printer).
    void setSilent(bool silent) { m_silent = silent; }
    // The paper sensor answers this many milliseconds late (a busy printer).
    void setPaperAnswerDelayMs(int ms) { m_paperAnswerDelayMs = ms; }
    QList<Line> lines() const;
    QStringList textLines() const;
    QList<QImage> rasterLines() const;
    // Forgets what was printed, as a fresh roll.
    void clearLines();
    int codeTable() const { return m_codeTable; }
    bool chineseMode() const { return m_chinese; }
    // The character set of a code table ("windows-1251"), IBM437 for others.
    static QByteArray encodingOfTable(int table);

    // Everything printed so far, each receipt the way up a person reads it
    // (needs a GUI application for the fonts).
    QImage readableReceipt() const;
    // Draws that picture into a PNG file.
    bool renderReceipt(const QString& path) const;
    static QString textFile();
    static QString receiptFile();

protected:
    void receive(const QByteArray& bytes) override;

private:
    void reset();
    // Interprets one command or text byte at the start of `m_pending`;
    // 0 when more bytes are needed.
    int interpret();
    // GS v 0; 0 when more bytes are needed.
    int rasterCommand();
    void answerPaper();
    void endLine();
    void feed(int dots);
    void append(const Line& line);

    QByteArray m_pending;
    QByteArray m_lineBytes;
    mutable QMutex m_linesMutex;
    QList<Line> m_lines;
    std::atomic<bool> m_paperOut{false};
    std::atomic<bool> m_silent{false};
    std::atomic<int> m_paperAnswerDelayMs{0};
    std::atomic<bool> m_chinese{true};
    std::atomic<int> m_codeTable{0};
    int m_printMode = 0;
    int m_magnification = 1;
    bool m_upsideDown = true;
};
