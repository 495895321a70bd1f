#pragma once

#include "inputcontext.h"

class EnglishQuenorPinyin;
class QuenorPinyin;

// The keyboard context of text fields: a panel request opens the pinyin
// keyboard (Chinese interface and a field that allows Chinese) or the Latin
// keyboard with the field's text, and the confirmed text goes to the screen
// through setCommitString() and into the field.
class QuenorIM : public InputContext
{
    Q_OBJECT

public:
    explicit QuenorIM(bool pinyin);
    ~QuenorIM() override;

    QString identifierName() override;
    QString language() override;
    void reset() override;
    bool isComposing() const override;
    bool filterEvent(const QEvent* event) override;

    void changeInputMethod();
    // Every opening shows the digit page first: for fields whose text is
    // digits as a rule though letters are allowed (the service password).
    void setDigitsFirst(bool digitsFirst) { m_digitsFirst = digitsFirst; }
    // The keyboard window this context opens, built at the first need.
    QWidget* keyboard();

signals:
    void setCommitString(QString text);
    void gettextIm();
    void Imlinetext(QString text);

public slots:
    void confirmString(QString text);

private:
    void createKeyboard();

    QuenorPinyin* m_pinyinKeyboard = nullptr;
    EnglishQuenorPinyin* m_latinKeyboard = nullptr;
    bool m_pinyin;
    bool m_pinyinChosen;
    bool m_digitsFirst = false;
};
