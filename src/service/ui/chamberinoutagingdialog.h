#pragma once

#include "widgets/titleddialog.h"

// The drawer in-and-out aging dialog. Until the service tools are built it is a titled screen with
// a back button.
class ChamberInOutAgingDialog : public TitledDialog
{
    Q_OBJECT

public:
    explicit ChamberInOutAgingDialog(QWidget* parent = nullptr);
};
