/*
 * Builds a search condition from the date range and the record number and runs the result list on
 * it. Each search makes a new list and drops it afterwards, while the form keeps its input.
 */
#include "querydialog.h"

#include "records/recordquery.h"
#include "records/ui/resulttabledialog.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopedPointer>

queryDialog::queryDialog(int type, QWidget* parent) : DateRangeDialog(152, parent), m_type(type)
{
    label_id = formLabel("label_id", {0, 105, 122, 40}, tr("病  历  号："));
    lineEdit_id = new QLineEdit(this);
    lineEdit_id->setObjectName(QStringLiteral("lineEdit_id"));
    lineEdit_id->setGeometry(125, 105, 348, 40);
    lineEdit_id->setFrame(false);
    lineEdit_id->setStyleSheet(QStringLiteral("border-radius: 5px;  border: 1px solid gray;"));
    lineEdit_id->setFont(Fonts::font(QStringLiteral("Noto Sans"), FONT_SIZE_MIDDLE));
    connect(pushButton_Back, &VXLPushButton::clicked, this, &queryDialog::back);
    initForm();
    setFocus(Qt::OtherFocusReason);
    // The field is hidden but still read by set, so for error records it contributes the empty
    // text it started with.
    if (m_type == RecordQuery::Errors) {
        label_id->hide();
        lineEdit_id->hide();
    }
}

bool queryDialog::set()
{
    m_where = RecordQuery::searchCondition(m_type, startDate(), endDate(), lineEdit_id->text());
    return true;
}

void queryDialog::query()
{
    set();
    QScopedPointer<ResultTableDialog> list(new ResultTableDialog(m_where, m_type, this));
    // Connected before the search, because the list opens only when it emits this signal; the
    // scoped pointer deletes it when query returns.
    connect(list.data(), &ResultTableDialog::displayResultDialog, list.data(), &QDialog::exec);
    list->querysearchResult();
}

void queryDialog::back()
{
    emit deletedialog();
    close();
}
