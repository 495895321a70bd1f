#pragma once

#include "config/devicesettingini.h"
#include "run/testsession.h"
#include "widgets/basestyledialog.h"

class VXLPushButton;

// The sample-type chooser: whole blood always, serum and plasma as offered.
// A choice writes the sample type and the patient's sample-type text into
// the road's session and accepts; back leaves both as they were.
class SelectSwatchTypeDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    SelectSwatchTypeDialog(SampleTypeSelect& offered, TestSession& session, QWidget* parent);
    ~SelectSwatchTypeDialog() override;

    static const int FONT_SIZE_MIDDLE = 19;
    // Sample-type codes of TestSession::sampleType.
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
    TestSession& m_session;
    QString m_backText;
};
