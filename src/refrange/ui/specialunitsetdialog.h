#pragma once

#include "widgets/basestyledialog.h"

class VXLPushButton;

// The unit of a special item: U/L or ukat/L for the enzymes (kind 1);
// umol/L, mg/dL or mmol/L for uric acid (kind 2). The choice is stored, and
// the ranges converted, when the screen closes.
class SpecialUnitSetDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    enum Kind
    {
        Enzymes = 1,
        UricAcid = 2
    };

    SpecialUnitSetDialog(int kind, QWidget* parent = nullptr);
    ~SpecialUnitSetDialog() override;

    static const int FONT_SIZE_MIDDLE = 19;
    static const int POS_TYPE1_X = 7;
    static const int POS_TYPE2_X = 243;
    static const int POS_TYPE_Y = 142;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void type1_click();
    void type2_click();
    void type3_click();

private:
    struct Form
    {
        VXLPushButton* pushButton_Back = nullptr;
        VXLPushButton* type1 = nullptr;
        VXLPushButton* type2 = nullptr;
        VXLPushButton* type3 = nullptr;

        void setupUi(QDialog* dialog);
    };

    void InitDialog();
    void load();
    void choose(int option);

    Form ui;
    int m_kind = 0;
    int m_enzymes = 0;
    int m_uricAcid = 0;
    int m_uricAcidAtOpening = 0;
};
