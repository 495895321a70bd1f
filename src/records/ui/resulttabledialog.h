#pragma once

#include "records/resultlist.h"
#include "store/sqlcondition.h"
#include "widgets/basestyledialog.h"
#include "widgets/pagecursor.h"

#include <QString>

class QTableWidget;
class VXLPushButton;

// The list of a search's records, four to a page: record number, date and
// status. A tapped row opens the stored report, or for a failed or
// cancelled run the explanation of its fault; the upload button hands the
// list, a page at a time, to the batch output.
class ResultTableDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    ResultTableDialog(const SqlCondition& where, int kind, QWidget* parent = nullptr);

    static const int FONT_SIZE_SMALL1 = 19;
    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_SMALL = 15;
    static const int TABLEWIDGET_GEOMETRY_H = 34;

    // Loads the records; shows the list (displayResultDialog()) or tells
    // that nothing was found.
    void querysearchResult();
    const ResultList& list() const { return m_list; }
    // The page shown, counted from 1.
    int currentPage() const { return m_cursor.page() + 1; }
    QTableWidget* table() const { return tableWidget; }

signals:
    void displayResultDialog();

public slots:
    void displayResult(int step = 0);
    void pageUp();
    void pageDown();
    void displayAnalyzeResult(int row, int column);
    void upload();

private:
    void InitDialog();

    VXLPushButton* previouspage;
    VXLPushButton* nextpage;
    VXLPushButton* pushButton_upload;
    VXLPushButton* pushButton_Back;
    QTableWidget* tableWidget;
    SqlCondition m_where;
    int m_kind;
    ResultList m_list;
    static constexpr int kRows = 4;
    PageCursor m_cursor{kRows};
};
