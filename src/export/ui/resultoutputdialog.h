#pragma once

#include "export/reporttext.h"
#include "export/storedreport.h"
#include "store/analyzeresult.h"
#include "widgets/basestyledialog.h"

#include <QMap>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

class QCheckBox;
class ReportDelegate;
class ReportTableWidget;
class VXLPushButton;

// The report of one stored record on the screen: a biochemistry result, an
// immune result or an error record (a failed run), as a paged table built
// once from the record's report. The item rows of biochemistry and
// error records carry check boxes; for a biochemistry record they choose the
// tests of the thermal receipt. "输 出" opens the output choice (not for
// error records).
class ResultOutputDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    // The record at `index` of `results`; `type` 1 biochemistry, 2 immune,
    // 3 error record.
    ResultOutputDialog(QVector<AnalyzeResult> results, int index, int type,
                       QWidget* parent = nullptr);
    ~ResultOutputDialog() override;

    void getTestStr();
    void getErrTestStr();
    void getTestCounts(int& count);
    void appendPrintResult();
    static QString Getresulttip(double value, QString name, QVector<double>& cutoffs);

    // The report of the record: the header of every kind, the rows of a
    // biochemistry or error record; an immune record's tests are in its
    // immune view.
    const ReportText::View& view() const { return report; }
    const StoredReport::ImmuneView& immuneView() const { return immuneReport; }
    ReportTableWidget* tableWidget() const { return table.data(); }
    QCheckBox* checkBox(int position) const { return checkBoxes.value(position); }
    ReceiptLines::Receipt receipt() const { return {printLines, printItemLines, printFootLines}; }

    static const int TABLEWIDGET_GEOMETRY_X = 7;
    static const int TABLEWIDGET_GEOMETRY_Y = 85;
    static const int TABLEWIDGET_GEOMETRY_W = 466;
    static const int TABLEWIDGET_GEOMETRY_H = 185;
    static const int TABLEWIDGET_COLUMN_WIDTH = 19;
    static const int TABLEWIDGET_ROW_HEIGHT = 20;
    static const int TABLEWIDGET_ROW_TEXT_HEIGHT = 35;
    static const int TABLEWIDGET_ROW_HEIGHT0 = 1;
    static const int CHECKBOX_WIDTH = 30;
    static const int CHECKBOX_HEIGHT = 30;
    static const int FONT_SIZE_SMALL = 15;
    static const int FONT_SIZE_MIDDLE = 19;
    static const int PAGE_NUMBER = 5;
    static const int FIRST_PAGE_NUMBER = 9;

public slots:
    void resultPrint();
    void up();
    void down();

private:
    // Column spans of the five item parts (name, result, flag, range, unit).
    struct ItemColumns
    {
        int first[5];
        int last[5];
    };

    void InitDialog();
    void showUIResult();
    void showResult();
    void showErrUIResult();
    void showImmuneResult();
    // A new table of `rows` rows with the rule rows given.
    void prepareTable(int rows, const QList<int>& ruleRows);
    void cell(int row, int first, int last, const QString& text,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    // The check boxes are kept by item position in the report, from
    // `firstPosition` on.
    void itemRows(int firstPosition, int rowOffset, const ItemColumns& columns);
    void patientCells(int row, const ReportText::Header& h);

    VXLPushButton* pushButton_print;
    VXLPushButton* pushButton_Back;
    VXLPushButton* pushButton_up;
    VXLPushButton* pushButton_down;
    AnalyzeResult record;
    QStringList printLines;
    QStringList printItemLines;
    QStringList printFootLines;
    int recordIndex;
    QMap<QString, QString> nameMap;
    QVector<AnalyzeResult> records;
    QSharedPointer<ReportTableWidget> table;
    QMap<int, QCheckBox*> checkBoxes;
    ReportText::View report;
    StoredReport::ImmuneView immuneReport;
    int unitType = 1;
    int recordType;
    QString backText;
    QString outputText;
    QString prevPageText;
    QString nextPageText;
    QSharedPointer<ReportDelegate> ruleDelegate;
};
