#pragma once

#include "export/reporttext.h"
#include "export/ui/printanswer.h"
#include "report/resultpipeline.h"
#include "report/tiptexts.h"
#include "run/runoutcome.h"

#include <QColor>
#include <QDialog>
#include <QSharedPointer>
#include <QStringList>

class QLabel;
class ReportTableWidget;
class VXLPushButton;

// The screen that closes a biochemistry or QC run. The road has put the
// record through the result pipeline before it opens; the screen shows the
// outcome on one of three roads and stores or sends nothing: a normal run
// is shown and printed; a failed run's fault is shown and printed; a
// cancelled run is shown as cancelled. The two roads without results ask
// for the disc to be taken out.
// A record the database refused is still shown and printed, and a fault
// box tells the operator that it is not stored. "进 舱" takes the drawer in
// and ends the test.
class CheckResultDialog : public QDialog
{
    Q_OBJECT

public:
    CheckResultDialog(const ResultPipeline::Outcome& finished, const RunOutcome& outcome,
                      analyzetype type, QWidget* parent = nullptr);
    ~CheckResultDialog() override;

    // The shown report and its receipt.
    const ReportText::View& report() const { return m_report; }
    // The remark rows under the items (mixing warning, temperature alarm,
    // EDTA tube).
    QStringList remarks() const { return m_remarks; }
    // The lines of the fault print of a failed run.
    QStringList faultLines() const;
    ReceiptLines::Receipt receipt() const { return m_receipt; }
    ReportTableWidget* table() const { return m_table.data(); }
    // The answer of the print the screen made by itself; empty before it.
    QLabel* printAnswer() const { return m_printAnswer; }
    // The record as the pipeline completed it, stored or not.
    const AnalyzeResult& record() const { return m_record; }

    static const int TABLEWIDGET_GEOMETRY_X = 7;
    static const int TABLEWIDGET_GEOMETRY_Y = 85;
    static const int TABLEWIDGET_GEOMETRY_W = 466;
    static const int TABLEWIDGET_GEOMETRY_H = 185;
    static const int TABLEWIDGET_ROW_HEIGHT = 20;
    static const int FONT_SIZE_SMALL = 12;
    static const int FONT_SIZE_MIDDLE = 19;
    static const int PAGE_NUMBER = 8;

signals:
    void finished();

public slots:
    void Chamber_In();
    void up();
    void down();

private:
    void InitDialog();
    void showReport();
    void showFault();
    void showCancel();
    void tellIfNotStored();
    void showEnding(const TipTexts::Tip& tip);
    void newTable();
    void addRow(const QStringList& cells, bool wholeRow = false,
                const QColor& colour = QColor(Qt::black));
    void addHeaderRows();
    void addPatientRow(const QStringList& cells);
    void addTextRows(const QString& text, const QColor& colour);
    void showUIResult();
    void printReceipt();
    void printFault();
    PrintAnswer::Outcome sendToThermalPrinter(const ReceiptLines::Receipt& receipt) const;
    void hidePaging();
    void collectRemarks();

    RunOutcome m_outcome;
    analyzetype m_type;
    AnalyzeResult m_record;
    bool m_stored = true;
    ReportText::View m_report;
    QString m_faultCode;
    QStringList m_remarks;
    ReceiptLines::Receipt m_receipt;
    QSharedPointer<ReportTableWidget> m_table;
    bool m_ended = false;
    bool m_printed = false;
    VXLPushButton* pushButton_down;
    VXLPushButton* pushButton_up;
    VXLPushButton* pushButton_ChamberIn;
    QLabel* m_printAnswer;
};
