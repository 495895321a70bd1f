#include "wificonfiguredialog.h"

WiFiConfigureDialog::WiFiConfigureDialog(QWidget* parent) : TitledDialog(tr("无线网络"), parent) {}
