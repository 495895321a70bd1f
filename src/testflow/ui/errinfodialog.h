#pragma once

#include "widgets/basestyledialog.h"

class QLabel;
class QLineEdit;
class VXLPushButton;

// The error lookup: the operator types a code and the tip button shows its
// full explanation (TipDialog). The screen stays open for the next code and
// ends through its back button.
class ErrInfoDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit ErrInfoDialog(QWidget* parent = nullptr);
    ~ErrInfoDialog() override;

    static const int FONT_SIZE = 16;

public slots:
    void showErrtips();

private:
    struct Form
    {
        QLabel* label = nullptr;
        QLineEdit* lineEdit_Code = nullptr;
        VXLPushButton* pushButton_tip = nullptr;
        VXLPushButton* pushButton_Back = nullptr;

        void setupUi(ErrInfoDialog* dialog);
    };

    void InitDialog();

    Form ui;
};
