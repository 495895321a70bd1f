#pragma once

#include "settings/ui/twooptiondialog.h"

// The prompt tones: "静音" (sound/volume 0) or "提示音" (1); choosing the
// tones sounds a 300 ms test beep on the FPGA's beeper.
class SoundSetDialog : public TwoOptionDialog
{
    Q_OBJECT

public:
    explicit SoundSetDialog(QWidget* parent = nullptr);

private slots:
    void quiet_click();
    void volume_click();

private:
    int readValue() const override;
    void writeValue(int value) override;
};
