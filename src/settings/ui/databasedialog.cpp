#include "databasedialog.h"

DatabaseDialog::DatabaseDialog(QWidget* parent) : TitledDialog(tr("数据库"), parent) {}
