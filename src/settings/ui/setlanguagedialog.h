#pragma once

#include "settings/ui/languagepager.h"
#include "widgets/basestyledialog.h"

class QTranslator;
class VXLPushButton;

// The language page of the settings: a choice takes effect at once (the
// given translator, the application's, is reloaded and the process-wide
// language changes); the choice is stored when the page closes. All
// thirteen languages are offered when none is stored or at a factory start,
// Chinese alone when Chinese is stored, else the twelve others.
class SetLanguageDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit SetLanguageDialog(QTranslator* translator, QWidget* parent = nullptr);

    // The languages offered for a stored language and start type, in display
    // order.
    static QVector<int> offered(int stored, int startType);
    const LanguagePager& pager() const { return m_pager; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void slots_checkButton();
    void pagenext();
    void pageup();

private:
    void translateLanguage();
    void captionFixedButtons();

    VXLPushButton* pushButton_Back;
    VXLPushButton* pushButton_right;
    VXLPushButton* pushButton_left;
    QTranslator* m_translator;
    int m_language = 0;
    LanguagePager m_pager;
};
