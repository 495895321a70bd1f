#pragma once

#include "store/sqlcondition.h"
#include "widgets/basestyledialog.h"

#include <QDateTime>
#include <QStringList>

class QButtonGroup;
class QStackedWidget;
class VXLPushButton;

// The third screen of the calibration-records chain: the panel's lots in
// the range that the calibration store holds, six a page. A lot opens the
// coefficient editor; on a Chinese instrument of the own brand only after
// the access code of the minute shown on the prompt.
class SelectLotDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    SelectLotDialog(SqlCondition condition, QStringList& lots, QString& name,
                    QWidget* parent = nullptr);
    ~SelectLotDialog() override;

    const QStringList& lots() const { return m_lots; }
    // True when a lot is guarded by the access code.
    static bool needsAccessCode();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void buttonClickResponse(int buttonid);
    void pageup();
    void pagedown();

private:
    void updatePageButtons();
    void createButtons();
    void openEditor(const QString& lot);

    QStackedWidget* stackedWidget;
    VXLPushButton* pushButton_right;
    VXLPushButton* pushButton_left;
    VXLPushButton* pushButton_Back;
    QButtonGroup* m_group;
    SqlCondition m_condition;
    QStringList m_lots;
    QString m_name;
};
