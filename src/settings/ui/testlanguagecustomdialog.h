#pragma once

#include "settings/ui/twooptiondialog.h"

// The language of test names on reports: "英文" (print/printtype 1) or
// "中文" (0).
class testLanguageCustomDialog : public TwoOptionDialog
{
    Q_OBJECT

public:
    explicit testLanguageCustomDialog(QWidget* parent = nullptr);

private slots:
    void etype_click();
    void ctype_click();

private:
    int readValue() const override;
    void writeValue(int value) override;
};
