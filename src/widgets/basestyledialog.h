#pragma once

#include <QDialog>

// The common base of the screens: a frameless 480x272 dialog at (0,0) on the
// background picture. The background rule selects on the object name
// "BaseStyleDialog", so a subclass keeps that name.
class BaseStyleDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BaseStyleDialog(QWidget* parent = nullptr);
    ~BaseStyleDialog() override;
};
