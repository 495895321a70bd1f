#pragma once

#include "widgets/titleddialog.h"

// The sample-type page. Until its own screen is built it is a titled screen with a back
// button.
class SampleTypeSelectDialog : public TitledDialog
{
    Q_OBJECT

public:
    explicit SampleTypeSelectDialog(QWidget* parent = nullptr);
};
