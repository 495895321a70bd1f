#pragma once

#include "testflow/scanbeep.h"
#include "widgets/basestyledialog.h"

#include <QRect>
#include <QString>

class VXLPushButton;

// What every disc-code and card-code screen shares: the back button, the
// prompt drawn under it, the beeper, and the walk from a decoded code to
// its check's outcome. A source that signals again while a check's boxes
// are open starts no second check.
class CodeScreen : public BaseStyleDialog
{
    Q_OBJECT

public:
    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_SMALL = 17;

protected slots:
    // Checks the decoded code and acts on the outcome: another scan, back,
    // or accepted.
    void next();

protected:
    enum class Outcome
    {
        Rescan,
        Back,
        Accept,
    };

    // The back button at `backGeometry`, named "pushButton_back".
    CodeScreen(const QRect& backGeometry, QWidget* parent);
    ~CodeScreen() override;

    void paintEvent(QPaintEvent* event) override;
    VXLPushButton* backButton() const { return pushButton_back; }
    // Beeps on the FPGA when the volume setting is on; off 300 ms later,
    // or when the screen goes first.
    void beep();

    // The prompt drawn across the screen, in the screen's words.
    virtual QString prompt() const = 0;
    // The check of the code the source decoded, with its boxes.
    virtual Outcome checkDecoded() = 0;
    // Arms the source again after a refused code.
    virtual void scanAgain() = 0;

private:
    VXLPushButton* pushButton_back = nullptr;
    bool m_checking = false;
    ScanBeeper m_beeper;
};
