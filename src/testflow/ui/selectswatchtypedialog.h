#pragma once

#include "config/devicesettingini.h"
#include "widgets/basestyledialog.h"

class VXLPushButton;

// The sample-type chooser: whole blood always, serum and plasma as offered.
// A choice writes the patient's sample-type text and
// GlobalVariable::ssampletype and accepts; back leaves both as they were.
class SelectSwatchTypeDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    SelectSwatchTypeDialog(SampleTypeSelect& offered, QWidget* parent);
    ~SelectSwatchTypeDialog() override;

    static const int FONT_SIZE_MIDDLE = 19;
    // Sample-type codes of GlobalVariable::ssampletype.
    static const int SERUM = 0;
    static const int PLASMA = 1;
    static const int WHOLE_BLOOD = 2;

private slots:
    void selectwhole();
    void selectserum();
    void selectplasm();

private:
    struct Form
    {
        VXLPushButton* pushButton_back = nullptr;
        VXLPushButton* pushButton_plasm = nullptr;
        VXLPushButton* pushButton_serum = nullptr;
        VXLPushButton* pushButton_whole = nullptr;
    };

    void InitDialog();
    // The centrifugation prompt of the Chinese interface; false when declined.
    bool serumPromptAccepted();
    void choose(const QString& text, int code);

    Form* ui;
    SampleTypeSelect m_offered;
    QString m_backText;
};
