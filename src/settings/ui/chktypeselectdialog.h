#pragma once

#include "store/sqlcondition.h"
#include "widgets/basestyledialog.h"

#include <QVector>

class QButtonGroup;
class QStackedWidget;
class VXLPushButton;

// The second screen of the calibration-records chain: the panels run in the
// chosen range that the calibration store holds, four a page. A panel opens
// the choice of its lots in the range; this screen stays for another choice.
class ChkTypeSelectDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    ChkTypeSelectDialog(SqlCondition condition, QVector<int> const& ids, QWidget* parent = nullptr);
    ~ChkTypeSelectDialog() override;

    const QVector<int>& panelIds() const { return m_ids; }

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void ButtonClicked(int index);
    void pageup();
    void pagedown();

private:
    void InitDialog();
    void updatePageButtons();

    QStackedWidget* stackedWidget;
    VXLPushButton* pushButton_right;
    VXLPushButton* pushButton_back;
    VXLPushButton* pushButton_left;
    QButtonGroup* m_group;
    SqlCondition m_condition;
    QVector<int> m_ids;
};
