#include "selectlanguagedialog.h"

#include "config/devicesettingini.h"
#include "shell/languagecodes.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QLabel>

#include <iterator>

namespace {

// Language 1 to 13 in the order of their codes.
const char* const kNativeNames[] = {"中文",       "English", "Français", "Italiano", "Español",
                                    "Русский",    "Deutsch", "Polski",   "Türkçe",   "Português",
                                    "Tiếng Việt", "Čeština", "한국어"};

constexpr int kColumns = 3;
constexpr int kLeft = 35;
constexpr int kColumnStep = 145;
constexpr int kTop = 60;
constexpr int kRowStep = 42;
constexpr int kButtonFontSize = 15;

} // namespace

SelectLanguageDialog::SelectLanguageDialog(QWidget* parent) : BaseStyleDialog(parent)
{
    auto* title = new QLabel(tr("请选择语言"), this);
    title->setObjectName(QStringLiteral("label_title"));
    title->setGeometry(0, 12, 480, 36);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(Fonts::languageFont(VXLPushButton::FONT_SIZE_CH));
    for (int language = 1; language <= LanguageCodes::all().size(); ++language) {
        auto* button = new VXLPushButton(this);
        button->setObjectName(QStringLiteral("pushButton_") + LanguageCodes::codeOf(language));
        button->setPicName(QStringLiteral(":/images_43/button1"));
        button->setText(nativeName(language));
        button->setFont(Fonts::font(QStringLiteral("Noto Sans SC,Noto Sans"), kButtonFontSize),
                        false);
        const int slot = language - 1;
        button->move(kLeft + kColumnStep * (slot % kColumns), kTop + kRowStep * (slot / kColumns));
        connect(button, &VXLPushButton::clicked, this, [this, language] { choose(language); });
    }
}

QString SelectLanguageDialog::nativeName(int language)
{
    if (language < 1 || language > static_cast<int>(std::size(kNativeNames)))
        return QString();
    return QString::fromUtf8(kNativeNames[language - 1]);
}

void SelectLanguageDialog::choose(int language)
{
    DeviceSettingIni::Instance()->setLanguage(language);
    accept();
}
