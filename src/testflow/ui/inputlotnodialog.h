#pragma once

#include <QDialog>

class AnalyzeResult;
class RunEnd;
class QLineEdit;
class VXLPushButton;

// The control lot of a QC run, typed while the run goes on. Next writes it
// into the run's record ("-1" for an empty field); a confirmed cancel is
// announced, so that the run's end cancels the run, and the cancel wait
// watches it stop.
class InputLOTNODialog : public QDialog
{
    Q_OBJECT

public:
    InputLOTNODialog(const RunEnd& run, AnalyzeResult& record, QWidget* parent);
    ~InputLOTNODialog() override;

    static const int NUMBERINPUT_POS_X = 90;
    static const int NUMBERINPUT_POS_X_SP = 125;
    static const int NUMBERINPUT_POS_X_PO = 125;
    static const int NUMBERINPUT_POS_Y = 135;
    static const int FONT_SIZE_MIDDLE = 19;

signals:
    void linetext(QString text);
    void cancelConfirmed();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void setLOT();
    void cancel();
    void sendtext();

private:
    VXLPushButton* pushButton_cancel = nullptr;
    VXLPushButton* pushButton_Next = nullptr;
    QLineEdit* lineEdit = nullptr;
    const RunEnd& m_run;
    AnalyzeResult& m_record;
    QString m_nextText;
    QString m_cancelText;
};
