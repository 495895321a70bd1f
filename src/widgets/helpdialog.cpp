/*
 * Paints one of three preloaded pictures across a frameless dialog, with a row of four buttons on
 * top. The constructor creates the buttons, loads the pictures and then sets captions and fonts.
 * From then on a step button's click goes through its slot to showPage(), which stores the index
 * that paintEvent() reads.
 */
#include "helpdialog.h"

#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QPainter>

#include <utility>

// Must run before InitDialog(), which dereferences the four button pointers set here. The
// rectangles start 118 pixels apart and are 112 wide, so 6 pixels separate them; the last ends at
// 361 + 112 = 473, leaving the same 7 pixels at the right of the 480 as at the left.
void HelpDialog::Form::setupUi(HelpDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("HelpDialog"));
    dialog->resize(480, 272);
    dialog->setWindowTitle(HelpDialog::tr("Dialog"));
    pushButton_Back = VXLPushButton::formButton(dialog, "pushButton_Back", QRect(7, 4, 112, 63));
    pushButton_first =
        VXLPushButton::formButton(dialog, "pushButton_first", QRect(125, 4, 112, 63));
    pushButton_second =
        VXLPushButton::formButton(dialog, "pushButton_second", QRect(243, 4, 112, 63));
    pushButton_third =
        VXLPushButton::formButton(dialog, "pushButton_third", QRect(361, 4, 112, 63));
    QObject::connect(pushButton_Back, &VXLPushButton::clicked, dialog, &HelpDialog::close);
    QObject::connect(pushButton_first, &VXLPushButton::clicked, dialog, &HelpDialog::pagefirst);
    QObject::connect(pushButton_second, &VXLPushButton::clicked, dialog, &HelpDialog::pagesecond);
    QObject::connect(pushButton_third, &VXLPushButton::clicked, dialog, &HelpDialog::pagethird);
}

HelpDialog::HelpDialog(QWidget* parent) : QDialog(parent)
{
    ui.setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    move(0, 0);
    m_pages[0] = VXLPushButton::picture(QStringLiteral(":/images_43/help1.png"));
    m_pages[1] = VXLPushButton::picture(QStringLiteral(":/images_43/help2.png"));
    m_pages[2] = VXLPushButton::picture(QStringLiteral(":/images_43/help3.png"));
    InitDialog();
}

HelpDialog::~HelpDialog() = default;

void HelpDialog::InitDialog()
{
    m_backText = tr("返 回");
    m_firstText = tr("第 一 步");
    m_secondText = tr("第 二 步");
    m_thirdText = tr("第 三 步");
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    const std::pair<VXLPushButton*, QString> captions[] = {{ui.pushButton_Back, m_backText},
                                                           {ui.pushButton_first, m_firstText},
                                                           {ui.pushButton_second, m_secondText},
                                                           {ui.pushButton_third, m_thirdText}};
    for (const auto& [button, caption] : captions) {
        button->setPicName(QStringLiteral(":/images_43/menu"));
        button->setText(caption);
        button->setFont(font, false);
    }
}

void HelpDialog::pagefirst()
{
    showPage(0);
}

void HelpDialog::pagesecond()
{
    showPage(1);
}

void HelpDialog::pagethird()
{
    showPage(2);
}

// The index is not checked, so callers must pass 0 to 2. repaint() paints the new page before it
// returns, where update() would only queue the painting.
void HelpDialog::showPage(int page)
{
    m_page = page;
    repaint();
}

void HelpDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Drawn unscaled from the top left corner. Child widgets are painted after their parent, so
    // the buttons stay visible over the picture.
    painter.drawPixmap(0, 0, m_pages[m_page]);
}
