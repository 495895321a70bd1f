/*
 * Builds a full-screen dialog with one button and one line of text, and switches them between the
 * states of a drawer. The constructor leaves the button hidden; dress() sets fonts and texts and
 * enters the moving state, after which showMoving() and showOpen() swap text and background.
 * offerDrawerIn() needs an earlier dress(), because the caption it shows is stored there.
 */
#include "drawerscreen.h"

#include "screens/shutdowndialog.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QLabel>

namespace {

const char kMovingBackground[] = ":/images_43/mainwindow_background.png";
const char kOpenBackground[] = ":/images_43/background.png";
const char kButtonPicture[] = ":/images_43/menu";

} // namespace

DrawerScreen::DrawerScreen(const char* objectName, QWidget* parent) : QDialog(parent)
{
    setObjectName(QLatin1String(objectName));
    resize(480, 272);
    pushButton_Next = VXLPushButton::formButton(this, "pushButton_Next", QRect(7, 4, 112, 63));
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(0, 120, 480, 25);
    label->setAlignment(Qt::AlignCenter);
    setWindowFlags(Qt::FramelessWindowHint);
    move(0, 0);
    pushButton_Next->hide();
}

DrawerScreen::~DrawerScreen() = default;

void DrawerScreen::dress(const QString& next, const QString& in, const QString& moving)
{
    m_inText = in;
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    pushButton_Next->setPicName(QLatin1String(kButtonPicture));
    pushButton_Next->setText(next);
    pushButton_Next->setFont(font, false);
    label->setFont(font);
    showMoving(moving);
}

void DrawerScreen::showMoving(const QString& text)
{
    label->setText(text);
    setBackground(kMovingBackground);
}

void DrawerScreen::showOpen(const QString& text)
{
    label->setText(text);
    setBackground(kOpenBackground);
}

void DrawerScreen::setBackground(const char* picture)
{
    // The selector carries the object name, so the picture applies to this dialog and not to its
    // child widgets. The name therefore has to be set before the first call, as the constructor
    // does.
    setStyleSheet(QStringLiteral("QDialog#%1{background-image: url(%2);}")
                      .arg(objectName(), QLatin1String(picture)));
}

void DrawerScreen::offerDrawerIn()
{
    pushButton_Next->setPicName(QLatin1String(kButtonPicture));
    pushButton_Next->setText(m_inText);
    pushButton_Next->show();
}

void DrawerScreen::shutdown()
{
    auto* screen = new ShutDownDialog(this);
    screen->show();
    screen->shutdown();
}
