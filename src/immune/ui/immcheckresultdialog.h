#pragma once

#include "export/immreport.h"
#include "export/ui/printanswer.h"
#include "immune/immresult.h"
#include "run/testsession.h"

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

class A4Page;
class PleaseWaitWidget;
class QLabel;
class ReportTableWidget;
class VXLPushButton;

// The screen that closes an immune test. The road has put the record
// through the result pipeline before it opens; the screen shows the outcome
// and stores or sends nothing: a cancelled run shows nothing; a failed run
// prints its fault report; a normal run is shown and printed. A record the
// database refused is still printed, and a fault box tells the operator
// that it is not stored. "进 舱" takes the tray in, or in quick mode offers the next quick
// test.
class ImmCheckResultDialog : public QDialog
{
    Q_OBJECT

public:
    ImmCheckResultDialog(const ResultPipeline::Outcome& finished, TestSession session,
                         ImmRunResult run, immanalyzetype type, QWidget* parent = nullptr);
    ~ImmCheckResultDialog() override;

    static QString gettestname(int projectIndex);
    static QString Getresulttip(double value, QString name, QVector<double>& cutoffs);
    // The fault line of this screen's run in the interface language.
    QString Geterrcontent() const;
    void getTestCounts(int& count) const;

    // The A4 result and fault pages ("./report.pdf").
    void SaveReport();
    void SaveErr();
    void showUIResult();

    // The thermal print lines of the result and of the fault, and their
    // print with the printer's answer.
    void appendPrintResult(QStringList& lines, QStringList& itemLines, QStringList& footLines);
    void appendPrintError(QStringList& lines);
    PrintAnswer::Outcome printReport(QStringList& lines, QStringList& itemLines,
                                     QStringList& footLines);
    PrintAnswer::Outcome printError(QStringList& lines);
    // Prints the rendered A4 file and closes the busy overlay.
    PrintAnswer::Outcome printReport();
    void shutdown();

    // The record as the pipeline returned it.
    const AnalyzeResult& record() const { return m_record; }
    // "进 舱" was answered with the next quick test.
    bool nextTestAsked() const { return m_nextTest; }
    // The report as shown and printed: of the result, and the patient block
    // of a fault.
    const ImmReport::TestReport& report() const { return m_report; }
    const ImmReport::PatientFields& faultPatient() const { return m_faultPatient; }
    ReportTableWidget* table() const { return m_table.data(); }
    // The answer of the print the screen made by itself; empty before it.
    QLabel* printAnswer() const { return m_printAnswer; }

    static const int TABLEWIDGET_GEOMETRY_X = 7;
    static const int TABLEWIDGET_GEOMETRY_Y = 85;
    static const int TABLEWIDGET_GEOMETRY_W = 466;
    static const int TABLEWIDGET_GEOMETRY_H = 185;
    static const int TABLEWIDGET_ROW_HEIGHT = 20;
    static const int TABLEWIDGET_ROW_HEIGHT0 = 1;
    static const int TABLEWIDGET_COLUMN_WIDTH = 19;
    static const int FONT_SIZE_SMALL = 12;
    static const int FONT_SIZE_MIDDLE = 19;
    static const int PAGE_NUMBER = 8;

signals:
    void finished();

public slots:
    void Chamber_In();
    void up();
    void down();

private slots:
    void print();
    void printErr();

private:
    void InitDialog();
    // The report of a result, and the patient block of a fault.
    void getTestStr();
    void getPatientStr();
    void tellIfNotStored(bool stored);
    void releaseScanner();
    void hidePaging();
    void endTest();
    void drawPatientBlock(A4Page& page, const ImmReport::PatientFields& patient);
    void drawPageFooter(A4Page& page, const ImmReport::PatientFields& patient);

    TestSession m_session;
    ImmRunResult m_run;
    AnalyzeResult m_record;
    immanalyzetype m_type;
    bool m_nextTest = false;
    QSharedPointer<ReportTableWidget> m_table;
    ImmReport::TestReport m_report;
    ImmReport::PatientFields m_faultPatient;
    QMap<QString, QString> chineseNames;
    QPointer<PleaseWaitWidget> m_printWait;
    QString m_captionUp;
    QString m_captionDown;
    QString m_captionChamberIn;
    VXLPushButton* pushButton_down;
    VXLPushButton* pushButton_up;
    VXLPushButton* pushButton_ChamberIn;
    QLabel* m_printAnswer;
};
