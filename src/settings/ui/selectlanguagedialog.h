#pragma once

#include "settings/ui/languagepager.h"
#include "widgets/basestyledialog.h"

class VXLPushButton;

// The first-start language chooser: all thirteen languages, six a page,
// each named in its own language. A choice is stored at once and closes
// the chooser (French also turns SI units into conventional ones); start-up
// then loads the translation. There is no way out but a choice.
class SelectLanguageDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit SelectLanguageDialog(QWidget* parent = nullptr);

    const LanguagePager& pager() const { return m_pager; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void slots_checkButton();
    void pagenext();
    void pageup();

private:
    void InitDialog();

    VXLPushButton* pushButton_right;
    VXLPushButton* pushButton_left;
    LanguagePager m_pager;
};
