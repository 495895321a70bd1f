#pragma once

#include "widgets/basestyledialog.h"

class VXLPushButton;

// A settings page that chooses one of two values of one setting with two
// option buttons: the stored value is read when the page is built, marked,
// changed by the buttons and written whenever the page closes. A stored
// value that is neither marks nothing and is written back unchanged.
class TwoOptionDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    int value() const { return m_value; }

protected:
    struct Option
    {
        const char* objectName;
        QString caption;
        int value;
    };
    TwoOptionDialog(const Option& left, const Option& right, QWidget* parent);

    // The page's setting.
    virtual int readValue() const = 0;
    virtual void writeValue(int value) = 0;

    // Reads the stored value and marks its button.
    void load();
    void choose(int value);
    VXLPushButton* leftButton() const { return m_left; }
    VXLPushButton* rightButton() const { return m_right; }

    void closeEvent(QCloseEvent* event) override;

private:
    VXLPushButton* pushButton_Back;
    VXLPushButton* m_left;
    VXLPushButton* m_right;
    int m_leftValue;
    int m_rightValue;
    int m_value = 0;
};
