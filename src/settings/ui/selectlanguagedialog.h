#pragma once

#include "widgets/basestyledialog.h"

class VXLPushButton;

// The first-run language chooser: one button per built-in interface
// language, each named in its own language. A choice is stored in the
// device settings and accepts the screen.
class SelectLanguageDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit SelectLanguageDialog(QWidget* parent = nullptr);

    // The name of language 1 to 13 as its speakers write it.
    static QString nativeName(int language);

private:
    void choose(int language);
};
