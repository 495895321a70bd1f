#pragma once

#include "widgets/basestyledialog.h"

class VXLPushButton;

// The three pre-test prompts switched on or off. A switch shows the chosen
// picture while its prompt is shown (flag 0); the flags are written when
// the page closes, all three, whatever changed.
class OperateSetDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit OperateSetDialog(QWidget* parent = nullptr);

    static const int POS_X1 = 7;
    static const int POS_X2 = 243;
    static const int POS_Y = 142;
    static const int FONT_SIZE_MIDDLE = 19;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void bluefilm_click();
    void waterbox_click();
    void swatchtype_click();

private:
    // A press: 1 becomes 0, anything else 1.
    static void toggle(int& flag, VXLPushButton* button);
    static void showFlag(int flag, VXLPushButton* button);

    VXLPushButton* pushButton_Back;
    VXLPushButton* pushButton_bluefilm;
    VXLPushButton* pushButton_waterbox;
    VXLPushButton* pushButton_swatchtype;
    int m_bluefilm = 0;
    int m_paneltype = 0;
    int m_swatchtype = 0;
    QString m_backText;
};
