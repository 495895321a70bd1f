/*
 * Offers two kinds of control and stores the choice, 0 or 1, in the caller's session before
 * accepting. The constructor builds and dresses the buttons and ties each one to its action. The
 * session is held by reference, so it has to outlive the dialog.
 */
#include "selectcontroltypedialog.h"

#include "run/testsession.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

SelectControlTypeDialog::SelectControlTypeDialog(TestSession& session, QWidget* parent)
    : BaseStyleDialog(parent), m_session(session)
{
    resize(480, 272);
    pushButton_back = VXLPushButton::formButton(this, "pushButton_back", QRect(7, 4, 112, 63));
    pushButton_serum = VXLPushButton::formButton(this, "pushButton_serum", QRect(7, 129, 230, 44));
    pushButton_noserum =
        VXLPushButton::formButton(this, "pushButton_noserum", QRect(243, 129, 230, 44));
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    const std::tuple<VXLPushButton*, const char*, QString> buttons[] = {
        {pushButton_back, ":/images_43/menu", tr("返 回")},
        {pushButton_serum, ":/images_43/button", tr("血清基质质控")},
        {pushButton_noserum, ":/images_43/button", tr("非血清基质质控")}};
    for (const auto& [button, picture, caption] : buttons) {
        button->setPicName(QLatin1String(picture));
        button->setText(caption);
        button->setFont(font, false);
    }
    // Back leaves controlType untouched, and QDialog treats the close as a rejection.
    connect(pushButton_back, &VXLPushButton::clicked, this, &SelectControlTypeDialog::close);
    connect(pushButton_serum, &VXLPushButton::clicked, this, &SelectControlTypeDialog::selectserum);
    connect(pushButton_noserum, &VXLPushButton::clicked, this,
            &SelectControlTypeDialog::selectnoserum);
    // The dialog deletes itself once closed, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
}

SelectControlTypeDialog::~SelectControlTypeDialog() = default;

// The code is stored before accept, so the caller finds it set when the dialog ends.
void SelectControlTypeDialog::selectserum()
{
    m_session.controlType = SERUM_CONTROL;
    accept();
}

void SelectControlTypeDialog::selectnoserum()
{
    m_session.controlType = NON_SERUM_CONTROL;
    accept();
}
