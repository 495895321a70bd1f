#pragma once

#include "widgets/basestyledialog.h"

class VXLPushButton;

// A screen of two choices side by side and a back button. A choice runs
// the screen's choose() with 0 (left) or 1 (right) and accepts; back
// rejects. Deletes itself when closed.
class TwoChoiceDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    static const int FONT_SIZE_MIDDLE = 19;

protected:
    TwoChoiceDialog(const QString& left, const QString& right, QWidget* parent);
    ~TwoChoiceDialog() override;

    virtual void choose(int choice) = 0;

private:
    VXLPushButton* pushButton_back = nullptr;
    VXLPushButton* pushButton_left = nullptr;
    VXLPushButton* pushButton_right = nullptr;
};
