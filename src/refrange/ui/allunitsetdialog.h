#pragma once

#include "widgets/basestyledialog.h"

class VXLPushButton;

// The unit system of all analytes: conventional or SI units. The choice is
// stored, and the ranges converted, when the screen closes.
class AllUnitSetDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit AllUnitSetDialog(QWidget* parent = nullptr);
    ~AllUnitSetDialog() override;

    static const int FONT_SIZE_MIDDLE = 19;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void english_click();
    void international_click();

private:
    struct Form
    {
        VXLPushButton* pushButton_Back = nullptr;
        VXLPushButton* english = nullptr;
        VXLPushButton* international = nullptr;

        void setupUi(QDialog* dialog);
    };

    void InitDialog();
    void load();
    void choose(int unitType);

    Form ui;
    int m_unitType = 1;
};
