/*
 * Lets the user switch the interface language while the program runs, and stores the choice on
 * closing. The constructor creates the fixed buttons without captions; translateLanguage then
 * captions them, reads the stored language and builds the pager from what offered() allows. A
 * press updates m_language, the process-wide language and the translator in turn, then captions
 * the fixed buttons again. m_language carries the choice from there to closeEvent, which writes it
 * to the settings.
 */
#include "setlanguagedialog.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "config/languagecodes.h"
#include "config/startmode.h"
#include "settings/ui/settingspage.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QCloseEvent>
#include <QDebug>
#include <QTranslator>

SetLanguageDialog::SetLanguageDialog(QTranslator* translator, QWidget* parent)
    : BaseStyleDialog(parent), m_translator(translator)
{
    setWindowTitle(tr("Dialog"));
    pushButton_Back = SettingsPage::menuButton(this, "pushButton_Back", QString(), 7);
    pushButton_right = SettingsPage::menuButton(this, "pushButton_right", QString(), 243);
    pushButton_left = SettingsPage::menuButton(this, "pushButton_left", QString(), 125);
    connect(pushButton_Back, &VXLPushButton::clicked, this, &QDialog::close);
    connect(pushButton_left, &VXLPushButton::clicked, this, &SetLanguageDialog::pageup);
    connect(pushButton_right, &VXLPushButton::clicked, this, &SetLanguageDialog::pagenext);
    translateLanguage();
}

// With thirteen languages, offered(1, 0) gives only 1, offered(5, 0) gives 2 to 13, and offered(0,
// 0) and offered(5, 1) both give 1 to 13.
QVector<int> SetLanguageDialog::offered(int stored, int startType)
{
    // A Chinese instrument stays Chinese and an export one never turns
    // Chinese; only the factory (or a first choice) sees every language.
    const int count = int(LanguageCodes::all().size());
    if (stored == 1 && startType != 1)
        return {1};
    const int first = stored == 0 || startType == 1 ? 1 : 2;
    QVector<int> languages;
    for (int language = first; language <= count; ++language)
        languages.append(language);
    return languages;
}

// The captions go through tr() on each call, so a repeat call after the translator has been
// reloaded picks up the new language.
void SetLanguageDialog::captionFixedButtons()
{
    const QFont font = Fonts::languageFont(SettingsPage::kFontSize);
    const QList<QPair<VXLPushButton*, QString>> fixed{{pushButton_Back, tr("返 回")},
                                                      {pushButton_left, tr("上 一 页")},
                                                      {pushButton_right, tr("下 一 页")}};
    for (const auto& [button, caption] : fixed) {
        button->setText(caption);
        button->setFont(font, false);
    }
}

void SetLanguageDialog::translateLanguage()
{
    captionFixedButtons();
    // m_language keeps the 0 of an unset language and only the mark falls back to 1, so closing
    // without a press writes 0 back rather than Chinese.
    m_language = DeviceSettingIni::Instance()->getLanguage();
    // With nothing stored Chinese is shown as the choice.
    const int marked = m_language == 0 ? 1 : m_language;
    m_pager.build(this, offered(m_language, StartMode::type()), SettingsPage::optionPicture(false),
                  marked);
    for (VXLPushButton* button : m_pager.buttons())
        connect(button, &VXLPushButton::clicked, this, &SetLanguageDialog::slots_checkButton);
}

void SetLanguageDialog::paintEvent(QPaintEvent* event)
{
    BaseStyleDialog::paintEvent(event);
    m_pager.showPageButtons(pushButton_left, pushButton_right);
}

void SetLanguageDialog::showEvent(QShowEvent* event)
{
    m_pager.showPageButtons(pushButton_left, pushButton_right);
    BaseStyleDialog::showEvent(event);
}

void SetLanguageDialog::pagenext()
{
    if (m_pager.step(1))
        m_pager.UpdateButtonByLanguageType(m_language);
}

void SetLanguageDialog::pageup()
{
    if (m_pager.step(-1))
        m_pager.UpdateButtonByLanguageType(m_language);
}

// The new language is set and its translation loaded before the captions are redone, because tr()
// reads whatever is loaded at that moment. If loading fails, the choice still stands and is stored
// on closing; only a warning is logged.
void SetLanguageDialog::slots_checkButton()
{
    auto* button = qobject_cast<VXLPushButton*>(sender());
    if (!button) {
        qCritical() << "!pButton = true";
        return;
    }
    const int type = button->property("languageType").toInt();
    m_language = type;
    qInfo().noquote() << QStringLiteral("slots_checkButton m_language = %1").arg(type);
    m_pager.UpdateButtonByLanguageType(type);
    InterfaceLanguage::set(type);
    if (m_translator && !m_translator->load(LanguageCodes::translationResource(type)))
        qWarning() << "no translation for language" << type;
    captionFixedButtons();
}

// Passes the event straight to QWidget. A language change is not handled here: slots_checkButton
// renews the captions itself.
void SetLanguageDialog::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
}

// The back button reaches this through QDialog::close. The language is written even if nothing was
// pressed, which then repeats the value read at construction.
void SetLanguageDialog::closeEvent(QCloseEvent* event)
{
    DeviceSettingIni::Instance()->setLanguage(m_language);
    event->accept();
}
