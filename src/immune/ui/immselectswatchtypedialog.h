#pragma once

#include "run/testsession.h"
#include "widgets/basestyledialog.h"

class VXLPushButton;

// The sample type of an immune test: six types; a choice writes its text,
// in the interface language, into the session's patient and accepts.
// Back (in quick mode: cancel test) rejects. Deletes itself when closed.
class ImmSelectSwatchTypeDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    ImmSelectSwatchTypeDialog(TestSession& session, QWidget* parent);
    ~ImmSelectSwatchTypeDialog() override;

    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_SMALL = 17;

private slots:
    void selectwhole();
    void selectserum();
    void selectplasm();
    void selectstool();
    void selectcell();
    void selectoral();

private:
    void choose(const char* sampleType);

    VXLPushButton* pushButton_back = nullptr;
    VXLPushButton* pushButton_serum = nullptr;
    VXLPushButton* pushButton_whole = nullptr;
    VXLPushButton* pushButton_plasm = nullptr;
    VXLPushButton* pushButton_stool = nullptr;
    VXLPushButton* pushButton_cell = nullptr;
    VXLPushButton* pushButton_oral = nullptr;
    QString m_backText;
    QString m_cancelText;
    TestSession& m_session;
};
