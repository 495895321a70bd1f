#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class TermiosPort;

// The thermal printer behind a USB-serial adapter, spoken to with
// ESC/POS-style commands. The USB-serial role assignment opens its port when
// it finds the printer and closes it when the adapter goes away; the report
// screens print line by line. All calls come from the GUI thread.
class PrinterCtl
{
public:
    static PrinterCtl* Instance();
    static void resetInstanceForTest();

    // Opens "/dev/" + name and checks that the device is the printer; true
    // as well when the printer is open on that port already, false when it
    // is open on another one.
    bool StartComm(const QString& name);
    bool CloseComm();
    bool isOpen() const;
    // The port the printer is open on ("ttyUSB0"), empty while it is closed.
    QString portName() const { return isOpen() ? m_portName : QString(); }

    int writeMyCom(QByteArray data);
    QByteArray ReadMyCom();

    // Text lines: GB2312, or the code page chosen by `n` or by the language.
    bool LPrint(QString text);
    bool LPrint_other(QString text, int n);
    bool LPrint_other(QString text);

    void Reset();
    void Setprintmode(char n);
    void Setdirection(char n);
    void Setfonttest(char n);
    void SetArray(char n);
    void SetFont(char n);
    void PFeed(char n);
    void SetMode();
    void Setcanclemode();
    void Setstate();
    void Setpaper();
    // Asks the paper sensor and waits for its answer: true when the printer
    // says its paper is out. No answer reads as paper present, as it always did.
    bool askPaperOut();
    void Setcodepage(int n);
    void Setcodepage();
    // ESC t m for a code table m; nothing for a negative one.
    void selectCodeTable(int table);

    // The code table and the text encoding of the tables below; -1 and an
    // empty name where nothing is selected.
    static int codeTableFor(int n);
    static int codeTableForLanguage(int language);
    static QByteArray encodingFor(int n);
    static QByteArray encodingForLanguage(int language);

    // The printer's character sets besides its code tables (0: the table
    // the printer starts with, trusted for ASCII only).
    static constexpr int kChineseMode = -1; // GB2312, after a reset or FS &
    static constexpr int kRaster = -2;      // none holds the text: a picture
    static constexpr int kPaperDots = 384;

    // A line drawn as dots: `height` rows of (width + 7) / 8 bytes, the
    // leftmost dot in the highest bit, 1 printing black.
    struct Raster
    {
        int width = 0;
        int height = 0;
        QByteArray rows;
    };
    // Draws a text `magnification` times wide as one raster line. The
    // screens' layer installs it; fonts are not the printer link's to have.
    using RasterPainter = std::function<Raster(const QString& text, int magnification)>;
    static void setRasterPainter(RasterPainter painter);

    // The code table the language's lines are printed with: its own, or the
    // one of its text encoding where the language selects none; 0 where the
    // printer has no table for it.
    static int printTableForLanguage(int language);
    // The character set that shows the whole text as meant while the printer
    // is set to `current` (a code table or kChineseMode): `current` where it
    // holds the text, else another the printer has, else kRaster.
    static int characterSetFor(const QString& text, int current);
    // How wide the line prints from `current`, in dots.
    static int lineDots(const QString& text, int current, int magnification = 1);
    // Prints the text and a line feed legibly from `current`: a line that
    // needs another character set switches to it and back after the line;
    // one that none holds goes out as a raster line.
    void LPrintText(const QString& text, int current, int magnification = 1);
    // GS v 0: prints the raster line and moves the paper past it.
    void PrintRaster(const Raster& raster);

private:
    PrinterCtl();
    ~PrinterCtl();
    void command(char first, char second);
    void command(char first, char second, char n);
    bool printLine(const QByteArray& encoding, const QString& text);
    void enterSet(int set, int current);
    void leaveSet(int set, int current);

    std::unique_ptr<TermiosPort> m_port;
    QString m_portName;
};
