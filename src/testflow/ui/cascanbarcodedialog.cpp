#include "cascanbarcodedialog.h"

#include "instrument/qrctrl.h"
#include "widgets/vxlpushbutton.h"

CaScanBarcodeDialog::CaScanBarcodeDialog(int& ignored, int& lot, ProjectInfo& project,
                                         QVector<CorrectInfo>& corrections, TestSession& session,
                                         QWidget* parent)
    : DiscCodeDialog({false, false, false, true}, ignored, lot, project, corrections, session,
                     parent)
{
    connect(backButton(), &VXLPushButton::clicked, this, &CaScanBarcodeDialog::Close);
    if (!QRCtrl::GQRCtrlMap.isEmpty())
        m_camera = QRCtrl::GQRCtrlMap.first().ctrl;
    if (m_camera) {
        connect(m_camera, &QRCtrl::DecodeSuccess, this, &CaScanBarcodeDialog::DecodeQRCodeSuccess);
        connect(m_camera, &QRCtrl::getwrongcode, this, &CaScanBarcodeDialog::getwrongcode);
    }
    DravikCode::clearCurrentDisc();
    if (m_camera)
        m_camera->Start();
    resetScan();
}

CaScanBarcodeDialog::~CaScanBarcodeDialog() = default;

void CaScanBarcodeDialog::resetScan()
{
    DravikCode::clearCurrentDisc();
    if (m_camera)
        m_camera->QRCtrlSetCamara();
}

void CaScanBarcodeDialog::scanAgain()
{
    if (m_camera)
        m_camera->Start();
    resetScan();
}

void CaScanBarcodeDialog::getwrongcode()
{
    if (!codeTakenSinceMisread())
        resetScan();
}

void CaScanBarcodeDialog::DecodeQRCodeSuccess()
{
    beep();
    next();
}

void CaScanBarcodeDialog::Close()
{
    if (m_camera)
        m_camera->Stop();
    reject();
}
