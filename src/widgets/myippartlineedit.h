#pragma once

#include <QLineEdit>

// One octet of the IP-address editor: whole numbers from 0 to 255 only. The
// focus moves on to the next octet by itself once the octet is complete, or
// when "." is typed; a field that gains the focus selects its text, so the
// next digit replaces it.
class MyIpPartLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit MyIpPartLineEdit(QWidget* parent = nullptr);

    // The octet that takes over the focus; none for the last one.
    void setNextField(MyIpPartLineEdit* next) { m_next = next; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private slots:
    void text_edited(const QString& text);

private:
    void focusNext();

    MyIpPartLineEdit* m_next = nullptr;
};
