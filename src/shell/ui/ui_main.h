#pragma once

class QLabel;
class QMainWindow;
class QWidget;
class VXLPushButton;

// The home screen's form: every widget at its place on the 480x272 screen.
// The buttons get their pictures and captions from the home screen.
class Ui_Main
{
public:
    QWidget* centralWidget = nullptr;
    QLabel* label = nullptr; // the clock
    VXLPushButton* pushButton_Debug = nullptr;
    VXLPushButton* pushButton_debugAging = nullptr;
    VXLPushButton* pushButton_Set = nullptr;
    VXLPushButton* pushButton_Net = nullptr;
    VXLPushButton* pushButton_Report = nullptr;
    VXLPushButton* pushButton_Exit = nullptr;
    VXLPushButton* pushButton_Quality = nullptr;
    VXLPushButton* pushButton_Help = nullptr;
    VXLPushButton* pushButton_Aging = nullptr;
    QLabel* label_user = nullptr;
    VXLPushButton* pushButton_SwitchUser = nullptr;
    QLabel* label_2 = nullptr; // the notice line
    VXLPushButton* pushButton_ErrInfo = nullptr;

    void setupUi(QMainWindow* Main);
};

namespace Ui {
class Main : public Ui_Main
{
};
} // namespace Ui
