/*
 * Turns the chosen date range into a QC condition, reads the test names stored under it and opens
 * a modal chooser that receives both, so the chooser works on the same range the names came from.
 */
#include "qcdatetimeselectdialog.h"

#include "records/recordquery.h"
#include "records/ui/qcchktypeselectdialog.h"
#include "store/sqliteinterface.h"
#include "widgets/vxlpushbutton.h"

QCDateTimeSelectDialog::QCDateTimeSelectDialog(int type, QWidget* parent)
    : DateRangeDialog(129, parent), m_type(type)
{
    connect(pushButton_Back, &VXLPushButton::clicked, this, &QDialog::close);
    initForm();
}

void QCDateTimeSelectDialog::query()
{
    const SqlCondition where = RecordQuery::qcCondition(startDate(), endDate());
    QStringList names;
    SqliteInterface::Instance()->getQCChktype(where, names);
    auto* chooser = new QCChkTypeSelectDialog(where, names, m_type, this);
    chooser->exec();
    chooser->deleteLater();
}
