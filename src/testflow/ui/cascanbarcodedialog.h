#pragma once

#include "testflow/ui/disccodedialog.h"

#include <memory>

class CodeReader;

// The disc-code screen of the QR camera. The camera's reader stops itself
// after each decoded code; a rescan starts it again.
class CaScanBarcodeDialog : public DiscCodeDialog
{
    Q_OBJECT

public:
    // The caller opens it only while a camera is registered.
    CaScanBarcodeDialog(int& ignored, int& lot, ProjectInfo& project,
                        QVector<CorrectInfo>& corrections, TestSession& session,
                        QWidget* parent = nullptr);
    ~CaScanBarcodeDialog() override;

private slots:
    void getwrongcode();
    void resetScan();
    void DecodeQRCodeSuccess();
    void Close();

protected:
    void scanAgain() override;

private:
    std::unique_ptr<CodeReader> m_reader;
};
