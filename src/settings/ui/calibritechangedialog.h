#pragma once

#include "store/sqlcondition.h"
#include "widgets/basestyledialog.h"

#include <QMap>
#include <QVariant>
#include <QVector>

class QLabel;
class QLineEdit;
class QStackedWidget;
class VXLPushButton;

// The last screen of the calibration-records chain: one row a test of the
// panel lot (stored results in the range and a calibration line), four a
// page, each with a coefficient preset to 1. Saving multiplies the changed
// tests' lines (Na+ and Cl- with their second lines) in the calibration
// store; a coefficient that is not a number above 0 refuses the save.
class CalibriteChangeDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    struct Calibrate
    {
        QLabel* name = nullptr;
        QLabel* caption = nullptr;
        QLineEdit* coefficient = nullptr;
    };

    CalibriteChangeDialog(SqlCondition condition, QString name, QString lot,
                          QWidget* parent = nullptr);
    ~CalibriteChangeDialog() override;

    const QVector<QString>& tests() const { return m_tests; }

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void pageup();
    void pagenext();
    void saveCalibrite();

private:
    void updatePageButtons();
    void InitDialog();
    void updateTest();
    // The typed coefficients by test; false (after the message) when one is invalid.
    bool readCoefficients(QMap<QString, double>& out) const;

    VXLPushButton* pushButton_back;
    VXLPushButton* pushButton_right;
    VXLPushButton* pushButton_left;
    VXLPushButton* pushButton_save;
    QStackedWidget* stackedWidget;
    SqlCondition m_condition;
    QString m_name;
    QString m_lot;
    QVector<QString> m_tests;
    QVector<Calibrate> m_rows;
    QMap<QString, QVariant> m_lines;
};
