/*
 * Turns four kinds of code source into one set of signals. The camera and engine are connected in
 * the constructor and report straight through read(), misread() and otherCode(). The scanner and
 * the Bluetooth peer are connected by arm() and pass through take(), which disconnects them before
 * read() goes out. After construction, arm() is needed before a code can be expected, and again
 * for each further one.
 */
#include "codereader.h"

#include "instrument/barcodectl.h"
#include "instrument/qrctrl.h"
#include "instrument/scanenginectl.h"
#include "links/bluetoothconnect.h"

namespace {

// The signal of `Reader` that carries the code waited for.
template <typename Reader> auto codeSignal(CodeReader::Code code)
{
    // Both signals of a reader must have the same signature, or the two branches would have no
    // common type.
    return code == CodeReader::DiscCode ? &Reader::getcode : &Reader::getimmcode;
}

} // namespace

CodeReader::CodeReader(Source source, Code code, QObject* parent)
    : QObject(parent), m_source(source), m_code(code)
{
    if (m_source == QrCamera)
        listenToCamera();
    else if (m_source == ScanEngine)
        listenToEngine();
}

void CodeReader::listenToCamera()
{
    if (!QRCtrl::GQRCtrlMap.isEmpty())
        m_camera = QRCtrl::GQRCtrlMap.first().ctrl;
    // The map may be empty, or its first entry may hold no camera.
    if (!m_camera)
        return;
    if (m_code == DiscCode) {
        connect(m_camera, &QRCtrl::DecodeSuccess, this, &CodeReader::read);
        connect(m_camera, &QRCtrl::getwrongcode, this, &CodeReader::misread);
    } else {
        connect(m_camera, &QRCtrl::ImmDecodeSuccess, this, &CodeReader::read);
        connect(m_camera, &QRCtrl::getimmwrongcode, this, &CodeReader::misread);
        // Only a card reader tells the other kind apart; a disc reader makes no such connection.
        connect(m_camera, &QRCtrl::DecodeSuccess, this, &CodeReader::otherCode);
    }
    // Started after the connections, so that an early code finds its listener.
    m_camera->Start();
}

void CodeReader::listenToEngine()
{
    ScanEngineCtl* engine = ScanEngineCtl::Instance();
    connect(engine, codeSignal<ScanEngineCtl>(m_code), this, &CodeReader::read);
    if (m_code == DiscCode) {
        connect(engine, &ScanEngineCtl::getwrongcode, this, &CodeReader::misread);
    } else {
        connect(engine, &ScanEngineCtl::getimmwrongcode, this, &CodeReader::misread);
        connect(engine, &ScanEngineCtl::getcode, this, &CodeReader::otherCode);
    }
    engine->StartThread();
}

CodeReader::~CodeReader()
{
    if (m_source == SerialScanner)
        BarCodeCtl::Instance()->CloseComm();
    else if (m_source == ScanEngine)
        ScanEngineCtl::Instance()->StopThread();
}

void CodeReader::arm()
{
    switch (m_source) {
    case SerialScanner: {
        BarCodeCtl* scanner = BarCodeCtl::Instance();
        if (m_code == DiscCode)
            scanner->ClearBarCodeInfo();
        // Arming twice before a code arrives must not connect twice, or one code would call take()
        // twice.
        connect(scanner, codeSignal<BarCodeCtl>(m_code), this, &CodeReader::take,
                Qt::UniqueConnection);
        break;
    }
    case Bluetooth:
        connect(BluetoothConnect::Instance(), codeSignal<BluetoothConnect>(m_code), this,
                &CodeReader::take, Qt::UniqueConnection);
        break;
    case QrCamera:
        if (m_camera)
            m_camera->QRCtrlSetCamara();
        break;
    case ScanEngine: {
        ScanEngineCtl* engine = ScanEngineCtl::Instance();
        if (m_code == DiscCode)
            engine->ClearBarCodeInfo();
        engine->SetScan();
        break;
    }
    }
}

// The reader thread is started before arm() triggers it. For the scanner and Bluetooth this is the
// same as arm().
void CodeReader::restart()
{
    if (m_source == ScanEngine)
        ScanEngineCtl::Instance()->StartThread();
    else if (m_source == QrCamera && m_camera)
        m_camera->Start();
    arm();
}

void CodeReader::stopCamera()
{
    if (m_camera)
        m_camera->Stop();
}

// Only arm() connects this slot, and only for the scanner and Bluetooth, so the else branch is
// Bluetooth.
void CodeReader::take()
{
    if (m_source == SerialScanner)
        disconnect(BarCodeCtl::Instance(), codeSignal<BarCodeCtl>(m_code), this, &CodeReader::take);
    else
        disconnect(BluetoothConnect::Instance(), codeSignal<BluetoothConnect>(m_code), this,
                   &CodeReader::take);
    // Comes after the disconnect: a slot that calls arm() directly from read() would otherwise
    // have its new connection removed again.
    emit read();
}
