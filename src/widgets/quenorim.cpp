#include "quenorim.h"

#include "englishquenorpinyin.h"
#include "fieldtext.h"
#include "quenorpinyin.h"

#include "shell/globalvariable.h"

#include <QDebug>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QSpinBox>

QuenorIM::QuenorIM(bool pinyin) : InputContext(nullptr), m_pinyin(pinyin)
{
    if (GlobalVariable::slanguage == GlobalVariable::CH && pinyin) {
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

QWidget* QuenorIM::keyboard() const
{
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
    if (m_pinyinKeyboard) {
        m_pinyinKeyboard->setEchoMode(echo);
        m_pinyinKeyboard->setLineText(text);
        m_pinyinKeyboard->setModal(true);
        m_pinyinKeyboard->show();
    } else {
        m_latinKeyboard->setEchoMode(echo);
        m_latinKeyboard->setLineText(text);
        m_latinKeyboard->setModal(true);
        m_latinKeyboard->show();
    }
    emit gettextIm();
    return true;
}

void QuenorIM::confirmString(QString text)
{
    emit setCommitString(text);
    QWidget* field = focusWidget();
    if (!field) {
        qDebug() << "confirmString return false";
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->setText(text);
    else if (auto* doubleBox = qobject_cast<QDoubleSpinBox*>(field))
        doubleBox->setValue(text.toDouble());
    else if (auto* intBox = qobject_cast<QSpinBox*>(field))
        intBox->setValue(text.toInt());
}

void QuenorIM::changeInputMethod()
{
    if (m_pinyinKeyboard)
        m_pinyinKeyboard->changeInputMethod();
}
