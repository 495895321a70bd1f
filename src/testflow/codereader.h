#pragma once

#include <QObject>

// One source of disc or card codes as a code screen reads it: the serial
// scanner, a Bluetooth peer or the built-in scan engine. The biochemistry
// and the immune code screens differ only in the kind of code they wait for.
//
// The serial scanner and a Bluetooth peer send on their own: the reader
// listens from arm() to the first code and then stops listening until it is
// armed again, so a code scanned while a box is open is not taken. The scan
// engine reads only when triggered: arm() triggers it, and it stays heard
// for the reader's lifetime.
class CodeReader : public QObject
{
    Q_OBJECT

public:
    enum Source
    {
        SerialScanner,
        Bluetooth,
        ScanEngine
    };
    enum Code
    {
        DiscCode,
        CardCode
    };

    // The engine's reader thread starts here.
    CodeReader(Source source, Code code, QObject* parent = nullptr);
    // Closes the serial scanner's port (the next test opens it again) or
    // stops the engine's reader thread (its port stays open).
    ~CodeReader() override;

    // Listens for the next code; the engine is triggered. A disc code reader
    // first forgets what the scanner had gathered.
    void arm();
    // The engine's reader thread runs again and the engine is triggered.
    void restart();

signals:
    // A code of the kind waited for was read; the source's decoder holds it.
    void read();
    // The engine read something that did not decode as the code waited for.
    void misread();
    // The engine read a disc code while a card code was waited for.
    void otherCode();

private:
    void take();

    const Source m_source;
    const Code m_code;
};
