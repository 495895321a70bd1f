#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The items a biochemistry record holds beside its measured tests: computed
// from other reported values when the report is made, stored with the
// record, and read back by every report, message and list. One table, so
// that the report that computes them and every reader that treats them
// apart name the same items.
struct ComputedItem
{
    const char* name;
    enum Kind
    {
        Ratio,
        Product,
        AnionGap
    } kind;
    QStringList inputs;
    // The inputs are taken in conventional units, so that the item reads
    // alike in both unit systems.
    bool conventional;
};

// In the order the report appends them.
const QVector<ComputedItem>& computedItemTable();
bool isComputedItem(const QString& name);

// Tests the calculation derives from two measured ones (GLO from TP and
// ALB, IBIL from TBIL and DBIL): they are stored like measured tests but
// have no calibration of their own.
bool isDerivedTest(const QString& name);
