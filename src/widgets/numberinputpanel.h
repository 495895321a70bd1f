#pragma once

#include <QLineEdit>
#include <QString>
#include <QWidget>

class QSignalMapper;
class VXLPushButton;

// The digits of the number panel's keys 1 to 11 ("1" ... "9", "0", ".").
extern const QString number_letter[11];

// The full-screen number panel: a display line, ten digits, a dot (a long
// press gives "-"), delete and confirm. It edits a copy of the field's text
// and hands the confirmed text back with sendNumber().
class NumberInputPanel : public QWidget
{
    Q_OBJECT

public:
    static const int FONT_SIZE_BIG = 20;
    enum KeyId
    {
        KeyDot = 11,
        KeyDelete = 12,
        KeyConfirm = 13
    };

    NumberInputPanel();
    ~NumberInputPanel() override;

    bool setlinetext(QString text);
    void SelectAll();
    // Masks the display for a password field.
    void setEchoMode(QLineEdit::EchoMode mode);
    QLineEdit* display() const { return lineEdit_window; }

signals:
    void sendNumber(QString text);

public slots:
    void saveFocusWidget(QWidget* oldFocus, QWidget* newFocus);
    void buttonClicked(int id);
    void buttonminus();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void typeText(const QString& text);
    void sendKey(int key, const QString& text);
    void affirmString();

    QLineEdit* lineEdit_window;
    VXLPushButton* pushButton_ok;
    VXLPushButton* pushButton_dot;
    QSignalMapper* m_mapper;
};
