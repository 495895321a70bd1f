#pragma once

#include "widgets/basestyledialog.h"

class VXLPushButton;

// The special items with a unit of their own: the eight enzymes, or uric acid.
class SingleUnitSetDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit SingleUnitSetDialog(QWidget* parent = nullptr);
    ~SingleUnitSetDialog() override;

    static const int FONT_SIZE_MIDDLE = 19;
    static const int ENZYMES_FONT_SIZE = 15;

private slots:
    void Set_Enzymes();
    void Set_UA();

private:
    struct Form
    {
        VXLPushButton* pushButton_Back = nullptr;
        VXLPushButton* pushButton_Enzymes = nullptr;
        VXLPushButton* pushButton_UA = nullptr;

        void setupUi(QDialog* dialog);
    };

    void InitDialog();

    Form ui;
};
