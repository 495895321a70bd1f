#include "computeditems.h"

const QVector<ComputedItem>& computedItemTable()
{
    static const QVector<ComputedItem> table = {
        {"BUN/CRE", ComputedItem::Ratio, {"BUN", "CRE"}, true},
        {"Na+/K+", ComputedItem::Ratio, {"Na+", "K+"}, false},
        {"A/G", ComputedItem::Ratio, {"ALB", "GLO"}, false},
        {"AST/ALT", ComputedItem::Ratio, {"AST", "ALT"}, false},
        {"Ca*P", ComputedItem::Product, {"Ca", "P"}, false},
        {"AG", ComputedItem::AnionGap, {"Na+", "K+", "Cl-", "tCO2"}, false},
    };
    return table;
}

bool isComputedItem(const QString& name)
{
    for (const ComputedItem& item : computedItemTable())
        if (name == QLatin1String(item.name))
            return true;
    return false;
}

bool isDerivedTest(const QString& name)
{
    return name == QLatin1String("GLO") || name == QLatin1String("IBIL");
}
