#pragma once

#include <QString>

// The identity of one disc or card. The duplicate checks compare the first three fields.
struct PanelLotIndex
{
    int panelid = 0;
    QString panellot;
    int panelindex = 0;
    QString panelmark;
    int variant = 0; // mixing-script variant: 1 the second, 2 the third, else the first
};
