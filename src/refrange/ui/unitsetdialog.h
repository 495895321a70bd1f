#pragma once

#include "widgets/basestyledialog.h"

class VXLPushButton;

// The units hub: the unit system of all analytes, or the unit of a special
// item (the enzymes or uric acid).
class UnitSetDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit UnitSetDialog(QWidget* parent = nullptr);
    ~UnitSetDialog() override;

    static const int FONT_SIZE_MIDDLE = 19;

private slots:
    void Set_All();
    void Set_Single();

private:
    struct Form
    {
        VXLPushButton* pushButton_Back = nullptr;
        VXLPushButton* pushButton_all = nullptr;
        VXLPushButton* pushButton_single = nullptr;

        void setupUi(QDialog* dialog);
    };

    void InitDialog();

    Form ui;
};
