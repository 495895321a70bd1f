#pragma once

#include <QByteArray>
#include <QString>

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

    // Opens "/dev/" + name and checks that the device is the printer.
    bool StartComm(const QString& name);
    bool CloseComm();
    bool isOpen() const;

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
    void Setcodepage(int n);
    void Setcodepage();

    // The code table and the text encoding of the tables below; -1 and an
    // empty name where nothing is selected.
    static int codeTableFor(int n);
    static int codeTableForLanguage(int language);
    static QByteArray encodingFor(int n);
    static QByteArray encodingForLanguage(int language);

private:
    PrinterCtl();
    ~PrinterCtl();
    void command(char first, char second);
    void command(char first, char second, char n);
    void selectCodeTable(int table);
    bool printLine(const QByteArray& encoding, const QString& text);

    std::unique_ptr<TermiosPort> m_port;
};
