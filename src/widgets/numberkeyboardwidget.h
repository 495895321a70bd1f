#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class VXLPushButton;

// A numeric keypad to embed below a line edit: it keeps its own text,
// shows it in the line edit after every key, and refuses (with a message)
// any key that would make the text longer than its maximum length.
class NumberKeyBoardWidget : public QWidget
{
    Q_OBJECT

public:
    static const int FONT_SIZE_BIG = 20;

    NumberKeyBoardWidget(QLineEdit& edit, int maxLength, QWidget* parent = nullptr);

    void clear();
    void setText(QString text);
    QString getText() const { return m_text; }
    int getTextSize() const { return m_text.size(); }
    bool isEmpty() const { return m_text.isEmpty(); }
    // The refusal shown for a maximum length, "输入不能超出999" for 3.
    static QString outOfRangeText(int maxLength);

public slots:
    void inputNum_clear();

private slots:
    void inputNum_0();
    void inputNum_1();
    void inputNum_2();
    void inputNum_3();
    void inputNum_4();
    void inputNum_5();
    void inputNum_6();
    void inputNum_7();
    void inputNum_8();
    void inputNum_9();
    void inputNum_dot();
    void inputNum_minus();
    void inputNum_backspace();
    void info_outRange();

private:
    void append(const QString& character);
    void showText();

    QLineEdit& m_edit;
    QString m_text;
    int m_maxLength;
};
