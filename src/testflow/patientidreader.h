#pragma once

#include <QObject>

class QRCtrl;

// The reader that delivers patient IDs to the patient form: the first that
// can serve of the serial scanner, the QR camera and the scan engine. The
// choice is noted in ScanRouting so that whoever closes the form can
// release that reader. A camera or engine reading that did not decode
// triggers the reader again.
class PatientIdReader : public QObject
{
    Q_OBJECT

public:
    explicit PatientIdReader(QObject* parent = nullptr);

    // Switches the readers to patient IDs, then takes a reader and starts
    // it; none serving leaves the reader routing as it was.
    void start();
    // Releases the reader this one took.
    void stop();
    // Releases the reader the routing names; a camera is the camera map's first.
    static void stopRouted();

signals:
    // An ID from the serial scanner.
    void typed(const QString& id);
    // An ID from the camera or the engine, which the form acknowledges with a beep.
    void scanned(const QString& id);

private:
    void continue_scan();
    void engine_continue_scan();
    static void stopReader(QRCtrl* camera);

    QRCtrl* m_camera = nullptr;
};
