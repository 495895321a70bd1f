#include "setlanguagedialog.h"

SetLanguageDialog::SetLanguageDialog(QTranslator* translator, QWidget* parent)
    : TitledDialog(tr("语言设置"), parent)
{
    Q_UNUSED(translator)
}
