#pragma once

#include "store/analyzeresult.h"
#include "store/sqlcondition.h"
#include "widgets/basestyledialog.h"

#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>

class PleaseWaitWidget;
class ReportTableWidget;
class VXLPushButton;

// The QC values of one control lot, from the first analysis time stored:
// lot line, column titles, one row per analyte and the report time, scrolled
// with Up and Down and printed on the thermal printer or as an A4 page.
class QCResultDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    QCResultDialog(const SqlCondition& where, const QString& lot, int type,
                   QWidget* parent = nullptr);
    ~QCResultDialog() override;

    static const int TABLEWIDGET_GEOMETRY_X = 7;
    static const int TABLEWIDGET_GEOMETRY_Y = 85;
    static const int TABLEWIDGET_GEOMETRY_W = 466;
    static const int TABLEWIDGET_GEOMETRY_H = 185;
    static const int TABLEWIDGET_COLUMN_WIDTH = 19;
    static const int TABLEWIDGET_ROW_HEIGHT = 20;
    static const int TABLEWIDGET_ROW_TEXT_HEIGHT = 35;
    static const int TABLEWIDGET_ROW_HEIGHT0 = 1;
    static const int FONT_SIZE_SMALL = 15;
    static const int FONT_SIZE_MIDDLE = 19;
    static const int PAGE_NUMBER = 5;

    ReportTableWidget* table() const { return m_table.data(); }
    const QVector<QVector<QCDisplayStruct>>& groups() const { return m_groups; }
    void SaveQC();
    void printReport();

private slots:
    void print();
    void up();
    void down();

private:
    void InitDialog();
    void getQCresultvec();
    void showReport();
    QString valueText(const QCDisplayStruct& value);

    VXLPushButton* pushButton_Back;
    VXLPushButton* pushButton_print;
    VXLPushButton* pushButton_down;
    VXLPushButton* pushButton_up;
    SqlCondition m_where;
    QString m_lot;
    QSharedPointer<ReportTableWidget> m_table;
    QVector<QVector<QCDisplayStruct>> m_groups;
    int m_shown = 0;
    QMap<QString, QString> m_names;
    int m_unitKind = 1;
    int m_type;
    QPointer<PleaseWaitWidget> m_busy;
};
