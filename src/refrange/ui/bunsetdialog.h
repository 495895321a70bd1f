#pragma once

#include "widgets/basestyledialog.h"

class VXLPushButton;

// The name of the urea item on reports: "BUN" or "UREA", stored whenever
// the screen closes.
class BunSetDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit BunSetDialog(QWidget* parent = nullptr);
    ~BunSetDialog() override;

    static const int FONT_SIZE_MIDDLE = 19;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void BUN_click();
    void UREA_click();

private:
    struct Form
    {
        VXLPushButton* pushButton_Back = nullptr;
        VXLPushButton* pushButton_BUN = nullptr;
        VXLPushButton* pushButton_UREA = nullptr;

        void setupUi(QDialog* dialog);
    };

    void InitDialog();
    void load();
    void choose(int name);

    Form ui;
    int m_name = 0;
};
