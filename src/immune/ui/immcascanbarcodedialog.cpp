#include "immcascanbarcodedialog.h"

#include "disc/dravikcode.h"
#include "instrument/qrctrl.h"
#include "widgets/vxlpushbutton.h"

ImmCaScanBarcodeDialog::ImmCaScanBarcodeDialog(TestSession& session, QWidget* parent)
    : ImmCodeDialog(session, parent)
{
    connect(backButton(), &VXLPushButton::clicked, this, &ImmCaScanBarcodeDialog::Close);
    if (!QRCtrl::GQRCtrlMap.isEmpty())
        m_camera = QRCtrl::GQRCtrlMap.first().ctrl;
    if (m_camera) {
        connect(m_camera, &QRCtrl::ImmDecodeSuccess, this,
                &ImmCaScanBarcodeDialog::DecodeQRCodeSuccess);
        connect(m_camera, &QRCtrl::getimmwrongcode, this, &ImmCaScanBarcodeDialog::getwrongcode);
        // A disc code stops the camera as a card would; it must read on.
        connect(m_camera, &QRCtrl::DecodeSuccess, this, &ImmCaScanBarcodeDialog::scanAgain);
        m_camera->Start();
    }
    resetScan();
}

ImmCaScanBarcodeDialog::~ImmCaScanBarcodeDialog() = default;

void ImmCaScanBarcodeDialog::resetScan()
{
    DravikCode::clearCurrentCard();
    if (m_camera)
        m_camera->QRCtrlSetCamara();
}

void ImmCaScanBarcodeDialog::scanAgain()
{
    if (m_camera)
        m_camera->Start();
    resetScan();
}

void ImmCaScanBarcodeDialog::getwrongcode()
{
    resetScan();
}

void ImmCaScanBarcodeDialog::DecodeQRCodeSuccess()
{
    beep();
    next();
}

void ImmCaScanBarcodeDialog::Close()
{
    if (m_camera)
        m_camera->Stop();
    reject();
}
