#include "soundsetdialog.h"

SoundSetDialog::SoundSetDialog(QWidget* parent) : TitledDialog(tr("声音设置"), parent) {}
