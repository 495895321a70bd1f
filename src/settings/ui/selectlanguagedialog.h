#pragma once

#include "testflow/ui/selectdialog.h"

// The first-run language chooser: the thirteen interface languages, each
// named in its own language. A choice is stored as the device's language
// (Language/languagetype); leaving with the back button stores nothing.
class SelectLanguageDialog : public SelectDialog
{
    Q_OBJECT

public:
    explicit SelectLanguageDialog(QWidget* parent = nullptr);

    void done(int result) override;

    // The chooser's items: language index 1 to 13 and its own name.
    static QVector<Struct_SelectButtonInfo> languages();
};
