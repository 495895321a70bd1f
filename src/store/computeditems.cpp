/*
 * Holds one static table of ratio, product and anion gap items, and answers by exact,
 * case-sensitive name whether a test is one of them or one of the two derived tests, which the
 * table does not list.
 */
#include "computeditems.h"

#include <algorithm>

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
    // The names measured once: a list, a report or a batch asks for every
    // value it shows or sends.
    static const QVector<QLatin1String> names = [] {
        QVector<QLatin1String> list;
        for (const ComputedItem& item : computedItemTable())
            list << QLatin1String(item.name);
        return list;
    }();
    return std::any_of(names.cbegin(), names.cend(), [&name](QLatin1String item) {
        // Comparing the lengths first turns down a name of another length, such as "ALB" against
        // "BUN/CRE", without reading its characters.
        return item.size() == name.size() && item == name;
    });
}

bool isDerivedTest(const QString& name)
{
    return name == QLatin1String("GLO") || name == QLatin1String("IBIL");
}
