#pragma once

#include "widgets/basestyledialog.h"

class QCheckBox;
class QTextBrowser;
class VXLPushButton;

// The privacy statement and the upload consent (setting type 1 of the
// result database). Every click of the box stores the consent at once.
class PrivacyDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit PrivacyDialog(QWidget* parent = nullptr);

    // The statement picture of a language; English where it has none.
    static QString statementPicture(int language);

    static const int FONT_SIZE_MIDDLE = 19;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void Slot_btnClickAction();

private:
    VXLPushButton* pushButton_back;
    QTextBrowser* textBrowser;
    QCheckBox* checkBox_AgreePrivacy;
};
