/*
 * Builds a modal dialog whose type, fixed at construction, decides which buttons exist. The
 * constructor creates the labels, the hidden input field and the hidden text browser, then the
 * captions and last the buttons that use them. The answer buttons end the dialog through accept()
 * or reject(), while the page buttons move the browser's invisible scroll bar. Painting a type 3
 * box also brings the page buttons in line with the scroll position.
 */
#include "mymessagebox.h"

#include "config/interfacelanguage.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBrowser>

namespace {

const char* const kBackground = ":/images_43/background.png";
const char* const kButtonPicture = ":/images_43/menu";

// The language is read when the box is built; a box that already exists keeps its font.
QFont labelFont()
{
    return Fonts::languageFont(InterfaceLanguage::current() == InterfaceLanguage::CH
                                   ? myMessageBox::FONT_SIZE_CH
                                   : myMessageBox::FONT_SIZE_EN);
}

} // namespace

myMessageBox::myMessageBox(const QString& text, int type, const QString& title, QWidget* parent)
    : QDialog(parent), m_type(type)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setGeometry(GEOMETRY_X, GEOMETRY_Y, GEOMETRY_W, GEOMETRY_H);
    setObjectName(QStringLiteral("myMessageBox"));
    // The selector matches by the object name set above, which keeps the picture on the dialog
    // itself and off its child widgets.
    setStyleSheet(QStringLiteral("QDialog#myMessageBox{background-image: url(%1);}")
                      .arg(QLatin1String(kBackground)));
    buildLabels(text, title);
    buildTextBrowser();
    // The captions have to be filled before buildButtons(), which passes them to the new buttons.
    m_captionYes = tr("是");
    m_captionNo = tr("否");
    m_captionPrevious = tr("上 一 页");
    m_captionNext = tr("下 一 页");
    buildButtons();
}

myMessageBox::~myMessageBox()
{
    // The line edit is a child of the message label: release it first, so
    // the label does not delete it behind its shared pointer's back.
    m_lineEdit.reset();
    // These widgets belong both to a shared pointer and to their Qt parent. Deleting them here,
    // while the dialog still exists, takes them off its list of children, so the QDialog
    // destructor does not delete them a second time.
    m_label.reset();
    m_labelTitle.reset();
    m_textBrowser.reset();
    // Buttons that the type did not call for are still null, and deleting null does nothing.
    delete m_button1;
    delete m_button2;
    delete m_buttonLeft;
    delete m_buttonRight;
}

void myMessageBox::buildLabels(const QString& text, const QString& title)
{
    const QFont font = labelFont();
    m_label.reset(new QLabel(this));
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setGeometry(LABEL_GEOMETRY_X, LABEL_GEOMETRY_Y, LABEL_GEOMETRY_W, LABEL_GEOMETRY_H);
    m_label->setFont(font);
    m_label->setText(text);
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_label->setWordWrap(true);

    m_labelTitle.reset(new QLabel(this));
    m_labelTitle->setObjectName(QStringLiteral("labelTitle"));
    m_labelTitle->setGeometry(LABELTITLE_GEOMETRY_X, LABELTITLE_GEOMETRY_Y, LABELTITLE_GEOMETRY_W,
                              LABELTITLE_GEOMETRY_H);
    m_labelTitle->setFont(font);
    m_labelTitle->setText(title);

    // As a child of the message label the field is placed relative to it: (41, 0) in a label at y
    // 140 is y 140 on the dialog. When setupdateinfo() moves the label to y 68, the field moves
    // along.
    m_lineEdit.reset(new QLineEdit(m_label.data()));
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    m_lineEdit->setGeometry(LINEEDIT_GEOMETRY_X, LINEEDIT_GEOMETRY_Y, LINEEDIT_GEOMETRY_W,
                            LINEEDIT_GEOMETRY_H);
    m_lineEdit->setFont(Fonts::font(QStringLiteral("Noto Sans"), LINEEDIT_FONT_SIZE_EN));
    m_lineEdit->hide();
}

void myMessageBox::buildTextBrowser()
{
    m_textBrowser.reset(new QTextBrowser(this));
    m_textBrowser->setObjectName(QStringLiteral("textBrowser"));
    m_textBrowser->setGeometry(TEXTBROWER_GEOMETRY_X, TEXTBROWER_GEOMETRY_Y, TEXTBROWER_GEOMETRY_W,
                               TEXTBROWER_GEOMETRY_H);
    m_textBrowser->setFrameShadow(QFrame::Plain);
    m_textBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The text can be neither selected nor scrolled from the keyboard, which leaves the page
    // buttons to move it.
    m_textBrowser->setTextInteractionFlags(Qt::NoTextInteraction);
    m_textBrowser->setFont(Fonts::languageFont(FONT_SIZE_TEXTBROWER));
    m_textBrowser->setStyleSheet(QStringLiteral(
        "QTextBrowser{background-image: url(:/images_43/mainwindow_background.png);}"));
    m_textBrowser->hide();
}

void myMessageBox::buildButtons()
{
    // Any other type gets no buttons at all, and the four pointers stay null.
    if (m_type < 1 || m_type > 3)
        return;
    m_button1 =
        VXLPushButton::captioned(this, QLatin1String(kButtonPicture), m_captionYes,
                                 QPoint(PUSHBUTTON1_POS_X, PUSHBUTTON1_POS_Y), FONT_SIZE_MIDDLE);
    m_button1->setObjectName(QStringLiteral("pushButton1"));
    connect(m_button1, &VXLPushButton::clicked, this, &myMessageBox::button1_clicked);
    if (m_type == 2) {
        m_button2 = VXLPushButton::captioned(this, QLatin1String(kButtonPicture), m_captionNo,
                                             QPoint(PUSHBUTTON2_POS_X, PUSHBUTTON2_POS_Y),
                                             FONT_SIZE_MIDDLE);
        m_button2->setObjectName(QStringLiteral("pushButton2"));
        connect(m_button2, &VXLPushButton::clicked, this, &myMessageBox::button2_clicked);
    } else if (m_type == 3) {
        m_buttonLeft = VXLPushButton::captioned(
            this, QLatin1String(kButtonPicture), m_captionPrevious,
            QPoint(PUSHBUTTONLEFT_POS_X, PUSHBUTTONLEFT_POS_Y), FONT_SIZE_MIDDLE);
        m_buttonLeft->setObjectName(QStringLiteral("pushButtonLeft"));
        connect(m_buttonLeft, &VXLPushButton::clicked, this, &myMessageBox::buttonleft_clicked);
        m_buttonRight = VXLPushButton::captioned(
            this, QLatin1String(kButtonPicture), m_captionNext,
            QPoint(PUSHBUTTONRIGHT_POS_X, PUSHBUTTONRIGHT_POS_Y), FONT_SIZE_MIDDLE);
        m_buttonRight->setObjectName(QStringLiteral("pushButtonRight"));
        connect(m_buttonRight, &VXLPushButton::clicked, this, &myMessageBox::buttonright_clicked);
    }
}

void myMessageBox::settext(const QString& text)
{
    m_label->setText(text);
}

void myMessageBox::settitle(const QString& title)
{
    m_labelTitle->setText(title);
}

void myMessageBox::setLineEditVisible(bool visible)
{
    m_lineEdit->setVisible(visible);
}

void myMessageBox::setupdateinfo(const QString& info)
{
    // The label now covers y 68 to 103, just clear of the browser, which starts at y 105. The
    // constructor's position is not restored by any method here.
    m_label->setGeometry(LABEL_UPDATE_X, LABEL_UPDATE_Y, LABEL_UPDATE_W, LABEL_UPDATE_H);
    m_label->setAlignment(Qt::AlignCenter);
    m_textBrowser->show();
    m_textBrowser->setText(info);
}

void myMessageBox::button1_clicked()
{
    accept();
}

void myMessageBox::button2_clicked()
{
    // Gives the same result as the Escape key, which QDialog also turns into reject().
    reject();
}

void myMessageBox::buttonleft_clicked()
{
    QScrollBar* bar = m_textBrowser->verticalScrollBar();
    const int value = bar->value();
    // The scroll bar limits the position to its range, so a step from 40 to -20 ends at 0.
    bar->setSliderPosition(value < 1 ? 0 : value - PAGE_STEP);
}

void myMessageBox::buttonright_clicked()
{
    QScrollBar* bar = m_textBrowser->verticalScrollBar();
    const int value = bar->value();
    // A step past the end is limited in the same way: with a maximum of 100, going from 60 to 120
    // stops at 100.
    bar->setSliderPosition(bar->maximum() > value ? value + PAGE_STEP : bar->maximum());
}

// The page buttons follow the scroll position: no way back at the top, no
// way on at the end. The bar's range is kept although it is never shown.
void myMessageBox::showPageButtons()
{
    const QScrollBar* bar = m_textBrowser->verticalScrollBar();
    const int value = bar->value();
    const int maximum = bar->maximum();
    // With a maximum of 150, position 0 shows only the right button, 60 shows both and 150 only
    // the left one. At position 0 the right button is shown whatever the maximum is.
    m_buttonLeft->setVisible(value > 0);
    m_buttonRight->setVisible(value <= 0 || maximum > value);
}

void myMessageBox::paintEvent(QPaintEvent* event)
{
    // Only type 3 creates the page buttons; for the other types showPageButtons() would use null
    // pointers.
    if (m_type == 3)
        showPageButtons();
    QDialog::paintEvent(event);
}
