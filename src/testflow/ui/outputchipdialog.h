#pragma once

#include "run/testsession.h"

#include "screens/drawerscreen.h"

#include <QPointer>
#include <QStringList>

class PleaseWaitWidget;
class QTimer;

// The disc loading screen. The caller has sent the drawer out; the screen
// waits for the board to report it out, runs the optical checks while the
// drawer stands open, asks for the disc, closes the drawer on Next and
// accepts once the board reports it in. A drawer that does not get there
// within 60 polls ends in a fault box whose confirmation powers off.
//
// Finshed() is a second way out, reached only through the meta-object
// system: it reports the hardware fault "0304" of the current test on the
// A4 printer (language 1 or 2 with "/dev/lp0") or the thermal printer, asks
// for the disc to be taken out, closes the drawer and rejects.
class OutputChipDialog : public DrawerScreen
{
    Q_OBJECT

public:
    // `record` is the test's record as the road has it: its time heads the fault report.
    OutputChipDialog(analyzetype type, const AnalyzeResult& record, QWidget* parent);
    ~OutputChipDialog() override;
    // The run's data folder: the checks' readings go to its device data log.
    void setDataFolder(const QString& folder) { m_dataFolder = folder; }

    // The dark readings agree with the stored dark values.
    bool DarkCurrent();
    // Fires the lamp at every wavelength and restores the factory DA values
    // when a reading saturates; then offers the drawer-in button.
    void XENONFlash_Force();

    // The text of the hardware fault "0304" by machine type and language.
    QString Geterrcontent();
    // Empties `lines` and fills it with the thermal fault report.
    void appendPrintError(QStringList& lines);
    // Prints the lines on the thermal printer.
    void printError(QStringList& lines);
    // Renders the A4 fault report to "./report.pdf" under a busy indicator.
    void SaveErr();
    // Sends "./report.pdf" to the A4 printer and closes the busy indicator.
    void printReport();

    static const int POLL_MS = 200;
    static const int POLL_LIMIT = 60;

signals:
    // The dark check failed (readings off the stored values, or none taken);
    // the run notes it in its record.
    void darkCollected();

private slots:
    void startTimer();
    void updatetime_ChamberOut();
    void updatetime_ChamberIn();
    void Finshed();

private:
    void drawerFault(const char* code, const char* logText);
    QString testTime() const;

    QTimer* m_timer = nullptr;
    int m_count = 0;
    analyzetype m_type;
    const AnalyzeResult m_record;
    QString m_dataFolder;
    QPointer<PleaseWaitWidget> m_wait;
};
