/*
 * Puts thirteen language buttons on a paged screen and turns a press on one into a stored setting.
 * InitDialog creates the paging buttons, then the pager's language buttons, and routes the latter
 * to one slot. That slot reads the language code from the pressed button, stores it and closes the
 * dialog. Paging stores nothing.
 */
#include "selectlanguagedialog.h"

#include "config/devicesettingini.h"
#include "settings/ui/settingspage.h"
#include "widgets/vxlpushbutton.h"

#include <QDebug>

SelectLanguageDialog::SelectLanguageDialog(QWidget* parent) : BaseStyleDialog(parent)
{
    setWindowTitle(tr("Dialog"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    InitDialog();
}

void SelectLanguageDialog::InitDialog()
{
    pushButton_left = SettingsPage::menuButton(this, "pushButton_left", tr("上 一 页"), 125);
    pushButton_right = SettingsPage::menuButton(this, "pushButton_right", tr("下 一 页"), 243);
    QVector<int> all;
    for (int language = 1; language <= 13; ++language)
        all.append(language);
    // The last argument is the language to mark; 0 lies outside 1 to 13, so it matches none of
    // them. The buttons connected below come from this call, so the loop has to follow it.
    m_pager.build(this, all, QStringLiteral(":/images_43/button"), 0);
    for (VXLPushButton* button : m_pager.buttons())
        connect(button, &VXLPushButton::clicked, this, &SelectLanguageDialog::slots_checkButton);
    connect(pushButton_left, &VXLPushButton::clicked, this, &SelectLanguageDialog::pageup);
    connect(pushButton_right, &VXLPushButton::clicked, this, &SelectLanguageDialog::pagenext);
}

void SelectLanguageDialog::paintEvent(QPaintEvent* event)
{
    BaseStyleDialog::paintEvent(event);
    m_pager.showPageButtons(pushButton_left, pushButton_right);
}

void SelectLanguageDialog::showEvent(QShowEvent* event)
{
    m_pager.showPageButtons(pushButton_left, pushButton_right);
    BaseStyleDialog::showEvent(event);
}

void SelectLanguageDialog::pagenext()
{
    m_pager.step(1);
}

void SelectLanguageDialog::pageup()
{
    m_pager.step(-1);
}

// One slot serves all language buttons, so it depends on sender(): called directly instead of
// through a signal, it logs and stores nothing.
void SelectLanguageDialog::slots_checkButton()
{
    auto* button = qobject_cast<VXLPushButton*>(sender());
    if (!button) {
        qCritical() << "!pButton = true";
        return;
    }
    const int type = button->property("languageType").toInt();
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    // French reports use conventional units.
    if (type == 3 && settings->getUnittype() == 1)
        settings->setUnittype(0);
    settings->setLanguage(type);
    qInfo() << "language chosen:" << type;
    close();
}
