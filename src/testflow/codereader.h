#pragma once

#include <QObject>

class QRCtrl;

// One source of disc or card codes as a code screen reads it: the serial
// scanner, a Bluetooth peer, the QR camera or the built-in scan engine. The
// biochemistry and the immune code screens differ only in the kind of code
// they wait for.
//
// The serial scanner and a Bluetooth peer send on their own: the reader
// listens from arm() to the first code and then stops listening until it is
// armed again, so a code scanned while a box is open is not taken. The
// camera and the engine read only when triggered: arm() triggers them, and
// they stay heard for the reader's lifetime. The camera is the camera map's
// first; without one the camera reader does nothing.
class CodeReader : public QObject
{
    Q_OBJECT

public:
    enum Source
    {
        SerialScanner,
        Bluetooth,
        QrCamera,
        ScanEngine
    };
    enum Code
    {
        DiscCode,
        CardCode
    };

    // The camera's and the engine's reader threads start here.
    CodeReader(Source source, Code code, QObject* parent = nullptr);
    // Closes the serial scanner's port (the next test opens it again) or
    // stops the engine's reader thread (its port stays open). The camera
    // stops reading on its own after a code.
    ~CodeReader() override;

    // Listens for the next code; the camera or the engine is triggered. A
    // disc code reader first forgets what the scanner or engine had gathered.
    void arm();
    // The camera's or the engine's reader thread runs again and it is triggered.
    void restart();
    // Stops the camera's reader thread (the operator went back).
    void stopCamera();

signals:
    // A code of the kind waited for was read; the source's decoder holds it.
    void read();
    // The camera or the engine read something that did not decode as the
    // code waited for.
    void misread();
    // The camera or the engine read a disc code while a card code was waited for.
    void otherCode();

private:
    void take();
    void listenToCamera();
    void listenToEngine();

    const Source m_source;
    const Code m_code;
    QRCtrl* m_camera = nullptr;
};
