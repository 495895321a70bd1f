#pragma once

#include "widgets/basestyledialog.h"

class VXLPushButton;

// The sample types a test start offers: whole blood always, serum and
// plasma switched by a press. Stored when the page closes.
class SampleTypeSelectDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit SampleTypeSelectDialog(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void wholeblood_click();
    void serum_click();
    void plasma_click();

private:
    void InitDialog();
    void load();
    // A press: 1 becomes 0, anything else 1.
    static void toggle(int& flag, VXLPushButton* button);

    VXLPushButton* pushButton_Back;
    VXLPushButton* wholeblood;
    VXLPushButton* serum;
    VXLPushButton* plasma;
    int m_wholeBlood = 1;
    int m_serum = 0;
    int m_plasma = 0;
};
