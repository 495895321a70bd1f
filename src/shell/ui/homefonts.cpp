#include "homefonts.h"

#include "config/interfacelanguage.h"
#include "shell/ui/mainwindow.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QFontMetrics>

namespace {

// The lines' texts are not bold, whatever the form's own font is.
QFont plain(QFont font)
{
    font.setWeight(QFont::Normal);
    return font;
}

bool chinese()
{
    return InterfaceLanguage::current() == InterfaceLanguage::CH;
}

} // namespace

namespace HomeFonts {

QFont pageKeys()
{
    return Fonts::languageFont(MainWindow::FONT_SIZE_BUTTON);
}

QFont serviceKeys()
{
    return Fonts::font(QStringLiteral("Noto Sans SC,Noto Sans"), MainWindow::FONT_SIZE_BUTTON);
}

QFont clock()
{
    return plain(Fonts::font(QStringLiteral("Noto Sans"), MainWindow::FONT_SIZE_LABEL1));
}

QFont account()
{
    return plain(Fonts::languageFont(MainWindow::FONT_SIZE_LABEL1));
}

QFont notice()
{
    return plain(Fonts::languageFont(chinese() ? MainWindow::FONT_SIZE_NOTICE_CH
                                               : MainWindow::FONT_SIZE_LABEL2));
}

void load()
{
    // A caption of the pages in the interface language and the clock's
    // figures: each script of the texts has a font engine of its own.
    const QString sample =
        MainWindow::functionText(FUNCTION_BIOCHEMISTRY) + QStringLiteral(" 0123456789:");
    for (const QFont& font : {pageKeys(), serviceKeys(), clock(), account(), notice()})
        QFontMetrics(font).horizontalAdvance(sample);
    // A translated caption longer than its key steps down a size at a time,
    // each size a font of its own.
    for (const Enum_FunctionType type :
         {FUNCTION_BIOCHEMISTRY, FUNCTION_IMMUNE, FUNCTION_NEWPRODUCTS})
        VXLPushButton::fitAhead(QStringLiteral(":/images_43/button"),
                                MainWindow::functionText(type), pageKeys());
    for (const QString& caption : MainWindow::serviceTexts())
        VXLPushButton::fitAhead(QStringLiteral(":/images_43/button1"), caption, serviceKeys());
}

} // namespace HomeFonts
