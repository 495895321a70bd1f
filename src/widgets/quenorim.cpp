/*
 * Links the focused field with one on-screen keyboard. A panel request reaches filterEvent(),
 * which reads the field's text and echo mode, builds the keyboard if there is none yet, fills it
 * and shows it as modal. The keyboard answers with sendPinyin, and confirmString() passes that
 * text on as a signal and writes it into the field that has the focus by then. One context creates
 * at most one of the two keyboards.
 */
#include "quenorim.h"

#include "englishquenorpinyin.h"
#include "fieldtext.h"
#include "quenorpinyin.h"

#include "config/interfacelanguage.h"

#include <QDebug>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QSpinBox>

QuenorIM::QuenorIM(bool pinyin)
    : InputContext(nullptr), m_pinyin(pinyin),
      m_pinyinChosen(InterfaceLanguage::current() == InterfaceLanguage::CH && pinyin)
{
}

// Built at the first need, not with the context: its fifty-odd keys would
// cost every screen with text fields most of a frame at each opening, and
// most screens close with no keyboard opened. The kind is still the one
// the interface language chose when the context was made.
void QuenorIM::createKeyboard()
{
    if (m_pinyinKeyboard || m_latinKeyboard)
        return;
    if (m_pinyinChosen) {
        m_pinyinKeyboard = new QuenorPinyin;
        m_pinyinKeyboard->move(0, 0);
        connect(m_pinyinKeyboard, &QuenorPinyin::sendPinyin, this, &QuenorIM::confirmString);
        connect(this, &QuenorIM::Imlinetext, m_pinyinKeyboard, &QuenorPinyin::setlinetext);
    } else {
        m_latinKeyboard = new EnglishQuenorPinyin;
        m_latinKeyboard->move(0, 0);
        connect(m_latinKeyboard, &EnglishQuenorPinyin::sendPinyin, this, &QuenorIM::confirmString);
        connect(this, &QuenorIM::Imlinetext, m_latinKeyboard, &EnglishQuenorPinyin::setlinetext);
    }
}

// The keyboards are created without a parent, so the context has to dispose of them. deleteLater()
// waits for the event loop, so a keyboard still busy with its own signal is not destroyed under
// it.
QuenorIM::~QuenorIM()
{
    if (m_pinyinKeyboard)
        m_pinyinKeyboard->deleteLater();
    if (m_latinKeyboard)
        m_latinKeyboard->deleteLater();
}

QString QuenorIM::identifierName()
{
    return QStringLiteral("QuenorIM input");
}

QString QuenorIM::language()
{
    return QStringLiteral("QuenorPinyinDialog");
}

void QuenorIM::reset() {}

bool QuenorIM::isComposing() const
{
    return true;
}

QWidget* QuenorIM::keyboard()
{
    createKeyboard();
    return m_pinyinKeyboard ? static_cast<QWidget*>(m_pinyinKeyboard) : m_latinKeyboard;
}

bool QuenorIM::filterEvent(const QEvent* event)
{
    if (event->type() != QEvent::RequestSoftwareInputPanel)
        return false;
    QWidget* field = focusWidget();
    if (!field) {
        qDebug() << "filterEvent return false";
        return false;
    }
    const QString text = FieldText::text(field);
    const QLineEdit::EchoMode echo = FieldText::echoMode(field);
    createKeyboard();
    if (m_pinyinKeyboard) {
        // Without this flag the pinyin keyboard reopens on the page it was left on.
        if (m_digitsFirst)
            m_pinyinKeyboard->changenumber();
        // Echo mode and text are set before show(), so a password is masked from the first paint.
        m_pinyinKeyboard->setEchoMode(echo);
        m_pinyinKeyboard->setLineText(text);
        m_pinyinKeyboard->setModal(true);
        m_pinyinKeyboard->show();
    } else {
        if (m_digitsFirst)
            m_latinKeyboard->changenumber();
        m_latinKeyboard->setEchoMode(echo);
        m_latinKeyboard->setLineText(text);
        m_latinKeyboard->setModal(true);
        m_latinKeyboard->show();
    }
    emit gettextIm();
    return true;
}

// The signal goes out even when no field has the focus; only the write into the field is skipped.
void QuenorIM::confirmString(QString text)
{
    emit setCommitString(text);
    QWidget* field = focusWidget();
    if (!field) {
        qDebug() << "confirmString return false";
        return;
    }
    // Text that is not a number converts to 0, which the spin box then limits to its range: "1.5"
    // gives 0 in an integer box.
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->setText(text);
    else if (auto* doubleBox = qobject_cast<QDoubleSpinBox*>(field))
        doubleBox->setValue(text.toDouble());
    else if (auto* intBox = qobject_cast<QSpinBox*>(field))
        intBox->setValue(text.toInt());
}

void QuenorIM::changeInputMethod()
{
    // Past this check createKeyboard() is sure to have made the pinyin keyboard, so the pointer
    // below is not null.
    if (!m_pinyinChosen)
        return;
    createKeyboard();
    m_pinyinKeyboard->changeInputMethod();
}
