#pragma once

#include "widgets/basestyledialog.h"

class VXLPushButton;
struct TestSession;

// The first screen of the QC road: a serum-matrix or a non-serum-matrix
// control. The choice goes into the road's session.
class SelectControlTypeDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    SelectControlTypeDialog(TestSession& session, QWidget* parent);
    ~SelectControlTypeDialog() override;

    static const int FONT_SIZE_MIDDLE = 19;
    static const int SERUM_CONTROL = 0;
    static const int NON_SERUM_CONTROL = 1;

private slots:
    void selectserum();
    void selectnoserum();

private:
    VXLPushButton* pushButton_back = nullptr;
    VXLPushButton* pushButton_serum = nullptr;
    VXLPushButton* pushButton_noserum = nullptr;
    TestSession& m_session;
};
