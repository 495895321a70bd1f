#pragma once

#include "widgets/titleddialog.h"

class QTranslator;

// The settings hub. Until the settings screens are built it is a titled
// screen with a back button; changeLanguage() tells the home screen to lay
// itself out again after the language changed.
class SystemSettingDialog : public TitledDialog
{
    Q_OBJECT

public:
    // `translator` is the installed translation, which the language page replaces.
    explicit SystemSettingDialog(QTranslator* translator, QWidget* parent = nullptr);

signals:
    void changeLanguage();
};
