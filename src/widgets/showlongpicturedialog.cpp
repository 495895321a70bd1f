#include "showlongpicturedialog.h"

#include "config/interfacelanguage.h"
#include "config/languagecodes.h"
#include "widgets/fonts.h"
#include "widgets/longpicture.h"
#include "widgets/touchscroll.h"
#include "widgets/vxlpushbutton.h"

#include <QScrollBar>
#include <QTextBrowser>

namespace {

const char* const kImageFolder = ":/images_43/";

} // namespace

void ShowLongPictureDialog::Form::setupUi(ShowLongPictureDialog* dialog)
{
    // The dialog keeps the base's object name: the background rule selects on it.
    pushButton_back = new VXLPushButton(dialog);
    pushButton_back->setObjectName(QStringLiteral("pushButton_back"));
    pushButton_back->setGeometry(7, 4, 112, 63);
    textBrowser = new QTextBrowser(dialog);
    textBrowser->setObjectName(QStringLiteral("textBrowser"));
    textBrowser->setGeometry(20, 90, 440, 161);
    textBrowser->setStyleSheet(
        QStringLiteral("border: 0px;\nbackground-color: rgb(230, 230, 230);"));
    QObject::connect(pushButton_back, &VXLPushButton::clicked, dialog,
                     &ShowLongPictureDialog::close);
}

ShowLongPictureDialog::ShowLongPictureDialog(QString name, QWidget* parent)
    : BaseStyleDialog(parent), m_name(std::move(name))
{
    ui.setupUi(this);
    InitDialog();
}

ShowLongPictureDialog::~ShowLongPictureDialog() = default;

QString ShowLongPictureDialog::getDatabaseNameByType(InterfaceLanguage::Language code)
{
    // The pictures are named after the language codes of the translations.
    return LanguageCodes::codeOf(code).toLower();
}

QString ShowLongPictureDialog::languagePicture(const QString& name, int language)
{
    const QString folder = QLatin1String(kImageFolder);
    const QString chosen =
        language == InterfaceLanguage::CH
            ? QStringLiteral("%1%2.png").arg(folder, name)
            : QStringLiteral("%1%2_%3.png")
                  .arg(folder, name,
                       getDatabaseNameByType(static_cast<InterfaceLanguage::Language>(language)));
    // A language without its own page shows the English one; where that is
    // missing too the view stays empty rather than showing another language.
    if (LongPicture::exists(chosen))
        return chosen;
    return QStringLiteral("%1%2_en.png").arg(folder, name);
}

QString ShowLongPictureDialog::pictureFile() const
{
    return languagePicture(m_name, InterfaceLanguage::current());
}

void ShowLongPictureDialog::InitDialog()
{
    m_backText = tr("返 回");
    ui.pushButton_back->setPicName(QStringLiteral(":/images_43/menu"));
    ui.pushButton_back->setText(m_backText);
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    ui.pushButton_back->setFont(font, false);
    ui.textBrowser->setFont(font);
    // Rich text scales a picture by its layout device's dpi over the
    // screen's: the browser's own keeps the page at its size, where a 96-dpi
    // device on the panel's 72 dpi drew it a third wider than the view.
    ui.textBrowser->setTextInteractionFlags(Qt::NoTextInteraction);
    LongPicture::show(ui.textBrowser, pictureFile());
    // Inserting leaves the cursor after the picture, and the browser keeps
    // the cursor in view: without this the page opened at its far end.
    ui.textBrowser->moveCursor(QTextCursor::Start);
    // Without a bar the 400-pixel picture fits the browser's width whole.
    TouchScroll::install(ui.textBrowser);
}

void ShowLongPictureDialog::showEvent(QShowEvent* event)
{
    // Every showing starts at the top left of the picture.
    ui.textBrowser->verticalScrollBar()->setValue(0);
    ui.textBrowser->horizontalScrollBar()->setValue(0);
    BaseStyleDialog::showEvent(event);
}
