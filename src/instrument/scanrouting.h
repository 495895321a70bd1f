#pragma once

// Where a scanned code goes. While the patient form is open the readers
// deliver plain patient IDs instead of disc codes, and the form notes which
// reader it took so that whoever closes the form can release that reader.
// The reader threads read it while the form's screen thread switches it.
namespace ScanRouting {

enum Reader
{
    NoReader = 0,
    BarcodeReader = 1,
    QrCamera = 2,
    ScanEngine = 3
};

void setPatientIds(bool on);
bool patientIds();
void setReader(Reader reader);
Reader reader();
// Disc codes again, no reader taken (a test starts, and the tests' reset).
void reset();

} // namespace ScanRouting
