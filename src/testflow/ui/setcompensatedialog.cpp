/*
 * Builds a fixed-layout form of three text fields, fills it from the stored report header and
 * writes it back on submit. Text entry runs through two QuenorIM contexts: gettextIm asks for the
 * present text, sendsystext answers with linetext or linetext1, and the composed text comes back
 * through setCommitString. Both slots find their field by keyboard focus, so nothing is passed on
 * while none of the three has it. Set accepts the dialog once the three are filled.
 */
#include "setcompensatedialog.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "widgets/fonts.h"
#include "widgets/formwidgets.h"
#include "widgets/inputpanelrouter.h"
#include "widgets/mymessagebox.h"
#include "widgets/quenorim.h"
#include "widgets/vxlpushbutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

const char kFieldStyle[] = "background-image: url(:/images/hospitaledit.png);\n"
                           "border-radius: 5px;  border: 1px solid gray;";

} // namespace

SetCompensateDialog::SetCompensateDialog(QWidget* parent) : BaseStyleDialog(parent)
{
    setWindowTitle(tr("Dialog"));
    pushButton_set = VXLPushButton::formButton(this, "pushButton_set", {361, 4, 112, 63});
    label_hospital = FormWidgets::label(this, "label_hospital", {0, 80, 152, 40});
    label_hospital->setText(tr("*医院名称："));
    lineEdit_hospital = FormWidgets::field(this, "lineEdit_hospital", {156, 80, 300, 40},
                                           QLatin1String(kFieldStyle));
    label_phone = FormWidgets::label(this, "label_phone", {0, 130, 152, 40});
    label_phone->setText(tr("*手机号："));
    lineEdit_phone =
        FormWidgets::field(this, "lineEdit_phone", {156, 130, 300, 40}, QLatin1String(kFieldStyle));
    label_dealer = FormWidgets::label(this, "label_dealer", {0, 180, 152, 40});
    label_dealer->setText(tr("*经销商公司名："));
    lineEdit_dealer = FormWidgets::field(this, "lineEdit_dealer", {156, 180, 300, 40},
                                         QLatin1String(kFieldStyle));
    textBrowser = new QTextBrowser(this);
    textBrowser->setObjectName(QStringLiteral("textBrowser"));
    // The dealer field ends at y 220 (180 + 40), so the hint band starts just below it. Moving the
    // rows means moving this band too.
    textBrowser->setGeometry(10, 221, 460, 51);
    textBrowser->setStyleSheet(
        QStringLiteral("border: 0px;\nbackground-color: rgb(230, 230, 230);"));
    connect(pushButton_set, &VXLPushButton::clicked, this, &SetCompensateDialog::Set);

    const int language = InterfaceLanguage::current();
    pushButton_set->setPicName(QStringLiteral(":/images_43/menu"));
    pushButton_set->setText(tr("提 交"));
    // Button and labels shrink for different languages: with 3 or 9 the button takes the small
    // font while the labels stay at the middle size; with 6 or 7 both are small.
    const bool narrowCaption = language == 3 || language == 6 || language == 7 || language == 9;
    pushButton_set->setFont(Fonts::languageFont(narrowCaption ? FONT_SIZE_SMALL : FONT_SIZE_MIDDLE),
                            false);
    const QFont labels =
        Fonts::languageFont(language == 6 || language == 7 ? FONT_SIZE_SMALL : FONT_SIZE_MIDDLE);
    for (QLabel* label : {label_hospital, label_phone, label_dealer})
        label->setFont(labels);
    for (QLineEdit* field : {lineEdit_hospital, lineEdit_phone, lineEdit_dealer})
        field->setFont(Fonts::languageFont(FONT_SIZE_MIDDLE));
    textBrowser->setFont(
        Fonts::languageFont(language == InterfaceLanguage::CH ? FONT_SIZE_MIDDLE : FONT_SIZE_HINT));

    setFocus();
    // From here on, focus given to the dialog itself goes to the hospital field, so typing can
    // start there.
    setFocusProxy(lineEdit_hospital);
    // Hospital and dealer share one context and the phone field has its own, built with the other
    // flag. The grouping must match the signals in sendsystext, or a field's text would reach the
    // wrong context.
    auto* text = new QuenorIM(true);
    InputPanelRouter::setInputContext(lineEdit_hospital, text);
    InputPanelRouter::setInputContext(lineEdit_dealer, text);
    auto* phone = new QuenorIM(false);
    InputPanelRouter::setInputContext(lineEdit_phone, phone);
    for (QuenorIM* context : {text, phone}) {
        connect(context, &QuenorIM::setCommitString, this, &SetCompensateDialog::setCommitString);
        connect(context, &QuenorIM::gettextIm, this, &SetCompensateDialog::sendsystext);
    }
    connect(this, &SetCompensateDialog::linetext, text, &QuenorIM::Imlinetext);
    connect(this, &SetCompensateDialog::linetext1, phone, &QuenorIM::Imlinetext);

    const HosptialInfo header = DeviceSettingIni::Instance()->getHosptialinfo();
    lineEdit_hospital->setText(header.reporttitle);
    lineEdit_phone->setText(header.phone);
    lineEdit_dealer->setText(header.dealer);

    textBrowser->setFrameShape(QFrame::NoFrame);
    textBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textBrowser->setTextInteractionFlags(Qt::NoTextInteraction);
    const QString hint = tr("请准确填写经销商公司名称，无经销商请填写“无”") + QLatin1Char('\n') +
                         tr("请确认信息无误，以便货物正确送达");
    // HTML treats a plain newline as a space, so it is turned into a break to keep the two
    // sentences on separate lines.
    textBrowser->setHtml(QStringLiteral("<html><body><p  align=left style=\"color:red\">") +
                         QString(hint).replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
                         QStringLiteral("</body></html>"));
    // Both hint lines in the band under the dealer field.
    textBrowser->document()->setDocumentMargin(0);
}

SetCompensateDialog::~SetCompensateDialog() = default;

// Replaces the whole content of the focused field, so `text` has to be the complete new value and
// not just the added characters.
void SetCompensateDialog::setCommitString(QString text)
{
    for (QLineEdit* field : {lineEdit_hospital, lineEdit_dealer, lineEdit_phone}) {
        if (field->hasFocus()) {
            field->setText(text);
            return;
        }
    }
}

// Hands the focused field's text to the context that serves it: linetext for hospital and dealer,
// linetext1 for the phone.
void SetCompensateDialog::sendsystext()
{
    if (lineEdit_hospital->hasFocus())
        emit linetext(lineEdit_hospital->text());
    else if (lineEdit_dealer->hasFocus())
        emit linetext(lineEdit_dealer->text());
    else if (lineEdit_phone->hasFocus())
        emit linetext1(lineEdit_phone->text());
}

void SetCompensateDialog::Set()
{
    // One empty field is enough to keep the form open with its entries untouched. A hospital
    // without a dealer enters “无”, as the hint asks.
    if (lineEdit_hospital->text().isEmpty() || lineEdit_phone->text().isEmpty() ||
        lineEdit_dealer->text().isEmpty()) {
        myMessageBox box(tr("请输入信息！"), 1, QString());
        box.exec();
        return;
    }
    HosptialInfo header;
    header.reporttitle = lineEdit_hospital->text();
    header.phone = lineEdit_phone->text();
    header.dealer = lineEdit_dealer->text();
    // The header is stored before the dialog closes, so a caller that sees Accepted can already
    // read the new values from the settings.
    DeviceSettingIni::Instance()->setHosptialinfo(header);
    accept();
}
