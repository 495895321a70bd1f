#pragma once

#include "widgets/titleddialog.h"

class QTranslator;

// The language page; it loads the chosen translation into the given (the application's) translator.
// Until its own screen is built it is a titled screen with a back button.
class SetLanguageDialog : public TitledDialog
{
    Q_OBJECT

public:
    explicit SetLanguageDialog(QTranslator* translator, QWidget* parent = nullptr);
};
