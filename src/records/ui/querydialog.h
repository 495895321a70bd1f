#pragma once

#include "records/ui/daterangedialog.h"
#include "store/sqlcondition.h"

class QLineEdit;

// The search form of stored results: biochemistry results (1), immune
// results (2) or error records (3) of a date range, optionally of one
// medical record number; a search opens the result list and the form stays
// for the next one.
class queryDialog : public DateRangeDialog
{
    Q_OBJECT

public:
    queryDialog(int type, QWidget* parent = nullptr);

    // Builds the search's condition; always true.
    bool set();
    const SqlCondition& condition() const { return m_where; }

public slots:
    void query() override;
    void back();

signals:
    void deletedialog();

private:
    QLabel* label_id;
    QLineEdit* lineEdit_id;
    SqlCondition m_where;
    int m_type;
};
