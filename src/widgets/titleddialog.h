#pragma once

#include "widgets/basestyledialog.h"

class QLabel;
class VXLPushButton;

// A screen that so far shows its title and a back button that closes it:
// the screens of subsystems still to be built start from it.
class TitledDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit TitledDialog(const QString& title, QWidget* parent = nullptr);

    static const int FONT_SIZE_MIDDLE = 19;

protected:
    QLabel* titleLabel() const { return m_title; }
    VXLPushButton* backButton() const { return m_back; }

private:
    QLabel* m_title;
    VXLPushButton* m_back;
};
