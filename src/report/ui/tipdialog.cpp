/*
 * Lays out a one-button box around a single looked-up tip, which supplies the title, the title's
 * colour and the body text. The constructor does all the work, so the text stays as it was when
 * the box was built. Pressing the button leads to Exit(), which hides the box and emits Finshed().
 */
#include "tipdialog.h"

#include "config/interfacelanguage.h"
#include "report/tiptexts.h"
#include "shell/servicecontact.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QLabel>

TipDialog::TipDialog(QString kind, int brief, QWidget* parent)
    : BaseStyleDialog(parent), m_title(new QLabel(this)), m_body(new QLabel(this)),
      m_exit(new VXLPushButton(this))
{
    const TipTexts::Tip tip = TipTexts::of(kind, TipTexts::repeatCounter(kind));
    const bool chinese = InterfaceLanguage::current() == InterfaceLanguage::CH;
    m_exit->setObjectName(QStringLiteral("pushButton_Exit"));
    m_exit->setPicName(QStringLiteral(":/images_43/menu"));
    // The one answer of every one-button box reads the same.
    m_exit->setText(tr("是"));
    m_exit->setFont(Fonts::languageFont(FONT_SIZE_MIDDLE), false);
    m_exit->move(361, 4);
    connect(m_exit, &VXLPushButton::clicked, this, &TipDialog::Exit);

    m_title->setObjectName(QStringLiteral("label_title"));
    m_title->setGeometry(0, 78, 480, 32);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(Fonts::languageFont(FONT_SIZE_MIDDLE));
    m_title->setText(tip.title);
    QPalette title = m_title->palette();
    title.setColor(QPalette::WindowText, tip.isFault ? QColor(Qt::red) : QColor(Qt::black));
    m_title->setPalette(title);

    m_body->setObjectName(QStringLiteral("label_content"));
    m_body->setGeometry(10, 114, 460, 152);
    m_body->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_body->setWordWrap(true);
    m_body->setFont(Fonts::languageFont(chinese ? FONT_SIZE_TEXT_CH : FONT_SIZE_TEXT_EN));
    QStringList lines{tip.fault};
    if (brief == 0) {
        lines << tip.advice;
        if (tip.isFault)
            lines << ServiceContact::firstLine() << ServiceContact::secondLine();
    }
    // Empty entries would show as blank lines once joined; a fault with an empty advice and two
    // contact lines becomes three lines.
    lines.removeAll(QString());
    m_body->setText(lines.join(QLatin1Char('\n')));
}

void TipDialog::Exit()
{
    // Hidden first, so that a slot on Finshed() already finds the box off the screen.
    hide();
    emit Finshed();
}
