#pragma once

#include "widgets/basestyledialog.h"

class VXLPushButton;

// The species settings hub: add and delete species, edit their reference
// ranges, choose the common species, restore the factory ranges.
class SpeciesSetDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit SpeciesSetDialog(QWidget* parent = nullptr);
    ~SpeciesSetDialog() override;

    static const int FONT_SIZE_MIDDLE = 19;

private slots:
    void addspecies();
    void delspecies();
    void referencerange();
    void restorefactoryset();
    void slots_commonType();

private:
    struct Form
    {
        VXLPushButton* pushButton_Back = nullptr;
        VXLPushButton* pushButton_restore = nullptr;
        VXLPushButton* pushButton_addspecies = nullptr;
        VXLPushButton* pushButton_delspecies = nullptr;
        VXLPushButton* pushButton_referencerange = nullptr;
        VXLPushButton* pushButton_commonType = nullptr;

        void setupUi(QDialog* dialog);
    };

    void InitDialog();

    Form ui;
};
