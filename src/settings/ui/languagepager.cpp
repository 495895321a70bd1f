/*
 * Shows a list of language codes six at a time on one reused set of buttons. build() creates the
 * buttons, and a page turn rewrites their captions and "languageType" properties instead of making
 * new ones. The marking compares that property with the wanted language, so it belongs after a
 * page turn, not before it. m_cursor decides which slice of m_languages is visible.
 */
#include "languagepager.h"

#include "config/languagecodes.h"
#include "settings/ui/settingspage.h"
#include "widgets/choosergrid.h"
#include "widgets/fonts.h"
#include "widgets/pagebuttons.h"
#include "widgets/vxlpushbutton.h"

#include <QDebug>
#include <QGridLayout>

void LanguagePager::build(QWidget* page, const QVector<int>& languages, const QString& picture,
                          int chosen)
{
    m_languages = languages;
    m_cursor.setCount(int(languages.size()));
    QGridLayout* grid = ChooserGrid::make(page, 6);
    // Stops at six buttons or at the end of a shorter list, so m_buttons may hold fewer than
    // kPerPage entries. Entry 3 lands in row 1, column 1.
    for (int i = 0; i < kPerPage && i < m_languages.size(); ++i) {
        const int language = m_languages.at(i);
        auto* button = new VXLPushButton(page);
        button->setPicName(language == chosen ? SettingsPage::optionPicture(true) : picture);
        button->setProperty("languageType", language);
        button->setText(LanguageCodes::captionOf(language));
        button->setFont(
            Fonts::font(LanguageCodes::captionFamily(language), SettingsPage::kFontSize), false);
        grid->addWidget(button, i / 2, i % 2);
        m_buttons.append(button);
    }
}

int LanguagePager::getTotalPage() const
{
    return m_cursor.pages();
}

bool LanguagePager::HideAllButton()
{
    for (VXLPushButton* button : std::as_const(m_buttons)) {
        button->hide();
        button->setChecked(false);
    }
    return true;
}

bool LanguagePager::UpdateButtonByPageIndex(int page)
{
    HideAllButton();
    m_cursor.setPage(page);
    for (int p = m_cursor.first(); p < m_cursor.end(); ++p) {
        // Turns the list index into a button index: with first() at 6, entry 7 uses button 1.
        // Buttons beyond a short last page stay hidden by HideAllButton().
        VXLPushButton* button = m_buttons.at(p - m_cursor.first());
        button->show();
        button->setText(LanguageCodes::captionOf(m_languages.at(p)));
        button->setProperty("languageType", m_languages.at(p));
    }
    return true;
}

bool LanguagePager::step(int delta)
{
    // A refused step leaves the buttons untouched.
    if (!m_cursor.step(delta))
        return false;
    return UpdateButtonByPageIndex(m_cursor.page());
}

bool LanguagePager::UpdateButtonByLanguageType(int language)
{
    for (VXLPushButton* button : std::as_const(m_buttons)) {
        if (!button) {
            qCritical() << "!pButton = true";
            return false;
        }
        SettingsPage::markOption(button, button->property("languageType").toInt() == language);
    }
    return true;
}

void LanguagePager::showPageButtons(VXLPushButton* previous, VXLPushButton* next) const
{
    PageButtons::hideAtEnds(previous, next, m_cursor);
}
