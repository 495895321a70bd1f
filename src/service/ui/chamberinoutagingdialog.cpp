#include "chamberinoutagingdialog.h"

ChamberInOutAgingDialog::ChamberInOutAgingDialog(QWidget* parent)
    : TitledDialog(tr("仓门进出老化"), parent)
{
}
