#include "immanalytes.h"

namespace ImmAnalytes {

namespace {

constexpr Analyte kAnalytes[] = {
    {1, "cCRP", 0, 200},          {2, "fSAA", 0, 300},   {3, "CDV-Ab", 0, 640},
    {4, "CPV-Ab", 0, 640},        {5, "FPV-Ab", 0, 640}, {6, "FHV-Ab", 0, 640},
    {7, "FCV-Ab", 0, 640},        {8, "CPV", 0.5, 50},   {9, "CDV", 2.5, 50},
    {10, "CCV", 0.5, 50},         {11, "cProg", 1, 64},  {12, "fPL", 1, 20},
    {13, "cPL", 10, 600},         {14, "FCoV", 0.2, 50}, {15, "FHV", 0.5, 20},
    {16, "FPV", 0.2, 50},         {17, "cTT4", 5, 128},  {18, "cNT-proBNP", 500, 11000},
    {19, "fNT-proBNP", 50, 5500}, {20, "COR", 10, 300},  {21, "SDMA", 5, 50},
    {22, "FeLV Ag", 1, 20},
};

} // namespace

const Analyte* byIndex(int projectIndex)
{
    for (const Analyte& analyte : kAnalytes) {
        if (analyte.index == projectIndex)
            return &analyte;
    }
    return nullptr;
}

QString name(int projectIndex)
{
    const Analyte* analyte = byIndex(projectIndex);
    return analyte ? QString::fromLatin1(analyte->name) : QString();
}

} // namespace ImmAnalytes
