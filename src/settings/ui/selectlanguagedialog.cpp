#include "selectlanguagedialog.h"

#include "config/devicesettingini.h"

#include <QDebug>

QVector<Struct_SelectButtonInfo> SelectLanguageDialog::languages()
{
    // Each language by its own name, so that anyone finds theirs whatever
    // the screen's language is.
    static const char* const names[] = {
        "中文",   "English", "Français",  "Italiano",   "Español", "Русский", "Deutsch",
        "Polski", "Türkçe",  "Português", "Tiếng Việt", "Čeština", "한국어"};
    QVector<Struct_SelectButtonInfo> items;
    for (int i = 0; i < int(std::size(names)); ++i)
        items.append({i + 1, QString::fromUtf8(names[i])});
    return items;
}

SelectLanguageDialog::SelectLanguageDialog(QWidget* parent) : SelectDialog(languages(), parent) {}

void SelectLanguageDialog::done(int result)
{
    const QVariant choice = getChoiceName();
    if (choice.isValid()) {
        qDebug() << "language chosen:" << choice.toInt();
        DeviceSettingIni::Instance()->setLanguage(choice.toInt());
    }
    SelectDialog::done(result);
}
