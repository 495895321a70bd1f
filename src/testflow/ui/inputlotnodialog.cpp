/*
 * Asks for the control's lot number and writes it to the caller's record, or lets the operator
 * cancel the test. Text travels between the line edit and an on-screen keyboard through signals in
 * both directions. The run and the record are held by reference, so both must outlive the dialog.
 */
#include "inputlotnodialog.h"

#include "config/interfacelanguage.h"
#include "screens/checkcanceldialog.h"
#include "store/analyzeresult.h"
#include "widgets/fonts.h"
#include "widgets/inputpanelrouter.h"
#include "widgets/mymessagebox.h"
#include "widgets/quenorim.h"
#include "widgets/vxlpushbutton.h"

#include <QLineEdit>
#include <QPainter>

InputLOTNODialog::InputLOTNODialog(const RunEnd& run, AnalyzeResult& record, QWidget* parent)
    : QDialog(parent), m_run(run), m_record(record)
{
    setObjectName(QStringLiteral("InputLOTNODialog"));
    resize(480, 272);
    // The rule selects on the object name set above, so it applies to this dialog and not to the
    // boxes opened from it.
    setStyleSheet(QStringLiteral(
        "QDialog#InputLOTNODialog{background-image: url(:/images_43/background.png);}"));
    setWindowTitle(tr("Dialog"));
    pushButton_cancel = VXLPushButton::formButton(this, "pushButton_cancel", QRect(7, 4, 112, 63));
    pushButton_Next = VXLPushButton::formButton(this, "pushButton_Next", QRect(243, 4, 112, 63));
    lineEdit = new QLineEdit(this);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setGeometry(90, 150, 300, 40);
    lineEdit->setFrame(false);
    lineEdit->setStyleSheet(QStringLiteral("border-radius: 5px;  border: 1px solid gray;\n"));
    lineEdit->setFont(Fonts::font(QStringLiteral("Noto Sans"), FONT_SIZE_MIDDLE));
    m_nextText = tr("下 一 步");
    m_cancelText = tr("取 消 检 测");
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    for (auto [button, caption] : {std::make_pair(pushButton_cancel, m_cancelText),
                                   std::make_pair(pushButton_Next, m_nextText)}) {
        button->setPicName(QStringLiteral(":/images_43/menu"));
        button->setText(caption);
        button->setFont(font, false);
    }
    connect(pushButton_Next, &VXLPushButton::clicked, this, &InputLOTNODialog::setLOT);
    connect(pushButton_cancel, &VXLPushButton::clicked, this, &InputLOTNODialog::cancel);
    auto* keyboard = new QuenorIM(false);
    InputPanelRouter::setInputContext(lineEdit, keyboard);
    // The committed text replaces the whole line. For the other direction the keyboard emits
    // gettextIm, and sendtext answers through linetext with the present content.
    connect(keyboard, &QuenorIM::setCommitString, lineEdit, &QLineEdit::setText);
    connect(keyboard, &QuenorIM::gettextIm, this, &InputLOTNODialog::sendtext);
    connect(this, &InputLOTNODialog::linetext, keyboard, &QuenorIM::Imlinetext);
    setWindowFlags(Qt::FramelessWindowHint);
    move(0, 0);
    // Focus goes to the dialog itself, so the line edit does not hold it from the start.
    setFocus(Qt::OtherFocusReason);
}

InputLOTNODialog::~InputLOTNODialog() = default;

void InputLOTNODialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);
    painter.setFont(Fonts::languageFont(FONT_SIZE_MIDDLE));
    const int language = InterfaceLanguage::current();
    // The prompt is painted, not laid out, so its left edge is chosen by language; those other
    // than SP and PO share the default.
    const int x = language == InterfaceLanguage::SP   ? NUMBERINPUT_POS_X_SP
                  : language == InterfaceLanguage::PO ? NUMBERINPUT_POS_X_PO
                                                      : NUMBERINPUT_POS_X;
    painter.drawText(QPoint(x, NUMBERINPUT_POS_Y), tr("请输入质控品批号:"));
}

void InputLOTNODialog::setLOT()
{
    const QString lot = lineEdit->text();
    // An empty line is stored as "-1", so Next always closes the screen. Other input is stored as
    // typed, without trimming or a check.
    m_record.setLotNo(lot.isEmpty() ? QStringLiteral("-1") : lot);
    accept();
}

void InputLOTNODialog::cancel()
{
    myMessageBox box(tr("确定取消检测?确定后盘片将作废!"), 2, QString());
    // Any answer but 1 returns to the input with the typed text intact.
    if (box.exec() != 1)
        return;
    // Emitted before the waiting box opens, because exec blocks until that box closes.
    emit cancelConfirmed();
    CheckCancelDialog wait(m_run, this);
    wait.exec();
}

void InputLOTNODialog::sendtext()
{
    emit linetext(lineEdit->text());
}
