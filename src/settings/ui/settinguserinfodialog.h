#pragma once

#include "widgets/basestyledialog.h"

class QCheckBox;
class VXLPushButton;

// Account management: the login switch (effective at the next start) and
// the way to the user list, both behind the administrator password. The
// first use of the switch creates the administrator account.
class SettingUserInfoDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit SettingUserInfoDialog(QWidget* parent = nullptr);

    // Asks the administrator password; true when it is right.
    bool VerifAdminPassword();

    static const int FONT_SIZE_MIDDLE = 19;

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void Slot_btnClickAction();
    void Slot_btnClickModify();

private:
    // The administrator exists, or was just created; false leaves the switch alone.
    bool adminReady();
    // The edit button can be pressed, and looks so, exactly while the switch is ticked.
    void showEditState();

    VXLPushButton* pushButton_Back;
    QCheckBox* m_switch;
    VXLPushButton* m_edit;
};
