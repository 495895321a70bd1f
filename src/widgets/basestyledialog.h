#pragma once

#include <QDialog>

// The common base of the screens: a frameless 480x272 dialog at (0,0) on the
// background picture, opaque whether it is a window of its own or drawn
// inside its parent's. Its object name is "BaseStyleDialog" unless the
// screen names itself.
class BaseStyleDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BaseStyleDialog(QWidget* parent = nullptr);
    ~BaseStyleDialog() override;

protected:
    // Escape closes a screen the way its back button does, so a screen that
    // stores its choice on closing stores it whichever way it is left.
    void keyPressEvent(QKeyEvent* event) override;
};
