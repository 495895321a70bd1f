/*
 * Picks one source for patient IDs and runs it. start() tries the serial scanner, then the first
 * camera, then the scan engine, and notes its choice in ScanRouting, which the stop methods
 * consult to halt the right device. A misread from the camera or engine triggers it again.
 */
#include "patientidreader.h"

#include "instrument/barcodectl.h"
#include "instrument/qrctrl.h"
#include "instrument/scanenginectl.h"
#include "instrument/scanrouting.h"

PatientIdReader::PatientIdReader(QObject* parent) : QObject(parent) {}

void PatientIdReader::start()
{
    // Before any reader is triggered: a camera or engine that answers at
    // once would otherwise have the ID judged as a disc code, and lost.
    ScanRouting::setPatientIds(true);
    BarCodeCtl* barcode = BarCodeCtl::Instance();
    ScanEngineCtl* engine = ScanEngineCtl::Instance();
    if (barcode->CommCanOpend()) {
        // The unique connections here let start() be called again without an ID being reported
        // twice.
        connect(barcode, &BarCodeCtl::getcode_ID, this, &PatientIdReader::typed,
                Qt::UniqueConnection);
        ScanRouting::setReader(ScanRouting::BarcodeReader);
    } else if (!QRCtrl::GQRCtrlMap.isEmpty() && QRCtrl::GQRCtrlMap.first().ctrl) {
        // Set in this branch alone, so the other methods must allow for a null m_camera.
        m_camera = QRCtrl::GQRCtrlMap.first().ctrl;
        connect(m_camera, &QRCtrl::getcode_QRCtrl_ID, this, &PatientIdReader::scanned,
                Qt::UniqueConnection);
        connect(m_camera, &QRCtrl::getwrongcode_ID, this, &PatientIdReader::continue_scan,
                Qt::UniqueConnection);
        m_camera->Start();
        m_camera->QRCtrlSetCamara();
        ScanRouting::setReader(ScanRouting::QrCamera);
    } else if (engine->isOpen()) {
        engine->StartThread();
        connect(engine, &ScanEngineCtl::getcode_ID, this, &PatientIdReader::scanned,
                Qt::UniqueConnection);
        connect(engine, &ScanEngineCtl::getwrongcode_ID, this,
                &PatientIdReader::engine_continue_scan, Qt::UniqueConnection);
        engine->SetScan();
        ScanRouting::setReader(ScanRouting::ScanEngine);
    }
}

void PatientIdReader::stop()
{
    stopReader(m_camera);
}

// Looks the camera up afresh instead of using m_camera, so it does not depend on which reader
// object called start().
void PatientIdReader::stopRouted()
{
    QRCtrl* camera = QRCtrl::GQRCtrlMap.isEmpty() ? nullptr : QRCtrl::GQRCtrlMap.first().ctrl;
    stopReader(camera);
}

void PatientIdReader::stopReader(QRCtrl* camera)
{
    switch (ScanRouting::reader()) {
    case ScanRouting::BarcodeReader:
        BarCodeCtl::Instance()->CloseComm();
        break;
    case ScanRouting::QrCamera:
        if (camera)
            camera->Stop();
        break;
    case ScanRouting::ScanEngine:
        ScanEngineCtl::Instance()->StopThread();
        break;
    default:
        break;
    }
}

// The camera is triggered once per scan, so a misread needs a new trigger to keep scanning.
void PatientIdReader::continue_scan()
{
    if (m_camera)
        m_camera->QRCtrlSetCamara();
}

void PatientIdReader::engine_continue_scan()
{
    ScanEngineCtl::Instance()->SetScan();
}
