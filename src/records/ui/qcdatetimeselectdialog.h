#pragma once

#include "records/ui/daterangedialog.h"

// The first screen of the QC records: a date range whose QC test names
// open the test-name chooser.
class QCDateTimeSelectDialog : public DateRangeDialog
{
    Q_OBJECT

public:
    QCDateTimeSelectDialog(int type, QWidget* parent = nullptr);

public slots:
    void query() override;

private:
    int m_type;
};
