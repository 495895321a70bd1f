#pragma once

#include "widgets/titleddialog.h"

// The sound settings page. Until its own screen is built it is a titled screen with a back
// button.
class SoundSetDialog : public TitledDialog
{
    Q_OBJECT

public:
    explicit SoundSetDialog(QWidget* parent = nullptr);
};
