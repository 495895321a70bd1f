#pragma once

#include "widgets/basestyledialog.h"

#include <QString>

class QLabel;
class VXLPushButton;

// The explanation of a run-error code, of a cancelled test ("Cancel") or of
// the monthly sponge reminder ("Sponge"). With brief 1 it shows the fault
// line only; with brief 0 also the advice and, for a fault, whom to
// contact. Its button hides it and then reports Finshed().
class TipDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    TipDialog(QString kind, int brief, QWidget* parent = nullptr);

    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_TEXT_CH = 17;
    static const int FONT_SIZE_TEXT_EN = 15;

public slots:
    void Exit();

signals:
    void Finshed();

private:
    QLabel* m_title;
    QLabel* m_body;
    VXLPushButton* m_exit;
};
